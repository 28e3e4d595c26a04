// Drives Debian's Chromium through its DevTools protocol over a pipe, with nothing but Node and
// Chromium: tabs, script evaluation, real touches, screenshots, the console. Just what the page's
// test needs; one browser, one profile that lives as long as the browser.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

class Connection {
  constructor(proc) {
    this.proc = proc;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = new Set();
    this.closed = null;
    let buffered = '';
    // Chromium reads commands from its fd 3 and answers on its fd 4, each message ended by a NUL.
    proc.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      for (let end; (end = buffered.indexOf('\0')) >= 0;) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        this.receive(message);
      }
    });
    proc.on('exit', (code, signal) => {
      this.closed = new Error(`the browser stopped (${signal || code})`);
      for (const { reject } of this.waiting.values()) reject(this.closed);
      this.waiting.clear();
    });
  }
  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
    } else {
      for (const listen of this.listeners) listen(message);
    }
  }
  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(this.closed);
    const id = this.next++;
    this.proc.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }
}

// The pixels of an 8-bit, non-interlaced RGB or RGBA PNG (what Chromium's screenshots are):
// { width, height, at(x, y) -> [r, g, b] }.
export function decodePng(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), depth = png[24], type = png[25];
  if (depth !== 8 || (type !== 2 && type !== 6) || png[28] !== 0) throw new Error('an unexpected kind of PNG');
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8);
    if (kind === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 255;
    }
  }
  return { width, height, at: (x, y) => [...pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)] };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class Page {
  constructor(connection, targetId, sessionId) {
    this.connection = connection;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.handlers = { console: [], pageerror: [], load: [] };
    connection.listeners.add((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        for (const h of this.handlers.console) h(text);
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        const text = (d.exception && d.exception.description) || d.text;
        for (const h of this.handlers.pageerror) h(text);
      } else if (m.method === 'Page.loadEventFired') {
        for (const h of this.handlers.load.splice(0)) h();
      }
    });
  }
  on(event, handler) {
    this.handlers[event].push(handler);
  }
  send(method, params) {
    return this.connection.send(method, params, this.sessionId);
  }
  // Opens `url` (the same address again is a reload) and waits for the page's load event.
  async goto(url, timeoutMs = 60000) {
    const loaded = new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error(`${url} did not load in ${timeoutMs} ms`)), timeoutMs);
      this.handlers.load.push(() => { clearTimeout(timer); done(); });
    });
    const r = await this.send('Page.navigate', { url });
    if (r.errorText) throw new Error(`${url}: ${r.errorText}`);
    await loaded;
  }
  // Runs `fn(arg)` in the page and hands back its (awaited) value.
  async evaluate(fn, arg) {
    const expression = `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error((d.exception && d.exception.description) || d.text);
    }
    return r.result.value;
  }
  // Waits until `fn(arg)` is true in the page; a page between two documents just counts as false.
  async waitForFunction(fn, arg, timeoutMs) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      try {
        if (await this.evaluate(fn, arg)) return;
      } catch (e) {
        if (this.connection.closed) throw e;
      }
      if (Date.now() > until) throw new Error(`waited ${timeoutMs} ms for ${fn}`);
      await sleep(100);
    }
  }
  waitForTimeout(ms) {
    return sleep(ms);
  }
  // A finger down and up again at a point of the page, in CSS pixels.
  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  // The page as a PNG file, and its pixels (decoded, for checks of what the screen shows).
  async screenshot(file) {
    const r = await this.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(r.data, 'base64');
    if (file) writeFileSync(file, png);
    return decodePng(png);
  }
  close() {
    return this.connection.send('Target.closeTarget', { targetId: this.targetId });
  }
}

export class Browser {
  static async launch({ executablePath = '/usr/bin/chromium', args = [] } = {}) {
    const profile = mkdtempSync(path.join(os.tmpdir(), 'fs-chromium-'));
    const proc = spawn(executablePath, [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--no-default-browser-check', '--hide-scrollbars', ...args, 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let stderr = '';
    proc.stderr.on('data', (d) => { stderr = (stderr + d).slice(-4000); });
    const browser = new Browser(new Connection(proc), profile, () => stderr);
    await browser.connection.send('Browser.getVersion');
    return browser;
  }
  constructor(connection, profile, stderr) {
    this.connection = connection;
    this.profile = profile;
    this.stderr = stderr;
    this.downloads = [];
    connection.listeners.add((m) => {
      if (m.method === 'Browser.downloadWillBegin') this.downloads.push(m.params.suggestedFilename);
    });
  }
  // Downloads are kept in `dir`; the names of those begun so far are in `downloads`.
  keepDownloads(dir) {
    return this.connection.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: dir, eventsEnabled: true });
  }
  // A new tab shown as a phone would show it: `width`x`height` CSS pixels at `scale`, touch only.
  async newPage({ width, height, scale }) {
    const { targetId } = await this.connection.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this.connection, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }
  async close() {
    await this.connection.send('Browser.close').catch(() => {});
    if (this.connection.proc.exitCode === null)
      await Promise.race([new Promise((done) => this.connection.proc.once('exit', done)), sleep(5000)]);
    if (this.connection.proc.exitCode === null) this.connection.proc.kill('SIGKILL');
    rmSync(this.profile, { recursive: true, force: true });
  }
}
