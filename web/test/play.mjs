// Plays the browser build the way a phone player would: Debian's headless Chromium, a
// phone-sized landscape touch screen, real touches on the canvas. From the splash to the main
// menu, Play, an event, a few items, the look handed in and paid; then the page is reloaded and
// the coins must still be there. Screenshots and figures go to the output folder.
//   node play.mjs GAME_DIR OUT_DIR
import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './browser.mjs';

const [gameDir, outDir] = process.argv.slice(2);
if (!gameDir || !outDir) {
  console.error('usage: node play.mjs GAME_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
const here = path.dirname(fileURLToPath(import.meta.url));
const figures = {};
let failures = 0;

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
  return ok;
}

// The page's server on a free loopback port: web/serve.py, or (plain) Python's own static server,
// which sends no headers of its own, as a static host would.
function serve(dir = gameDir, plain = false) {
  return new Promise((resolve, reject) => {
    const args = plain ? ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir]
      : [path.join(here, '..', 'serve.py'), dir, '--port', '0', '--quiet'];
    const server = spawn('python3', args, { stdio: ['ignore', 'pipe', plain ? 'ignore' : 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /http:\/\/[\d.]+:\d+\//.exec(String(d)) || (/port (\d+)/.exec(String(d)) && [`http://127.0.0.1:${/port (\d+)/.exec(String(d))[1]}/`]);
      // ?log: the game's log goes to the console, which is kept with the screenshots.
      if (m) resolve({ server, url: m[0] + 'fashion-stage.html?log' });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

const { server, url } = await serve();
const browserArgs = ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                     '--autoplay-policy=no-user-gesture-required'];
const browser = await Browser.launch({ args: browserArgs });
// A 19.5:9 phone held sideways.
const phone = { width: 844, height: 390, scale: 2 };
await browser.keepDownloads(path.join(outDir, 'downloads'));
const page = await browser.newPage(phone);
page.on('pageerror', (e) => console.log('page error: ' + e));
const consoleLines = [];
page.on('console', (text) => consoleLines.push(text));

const gameOn = (page) => ({
  scene: () => page.evaluate(() => Module.ccall('fs_scene', 'string', [], [])),
  int: (key) => page.evaluate((k) => Module.ccall('fs_int', 'number', ['string'], [k]), key),
  text: (name) => page.evaluate((n) => Module.ccall('fs_text', 'string', ['string'], [n]), name),
  smallestText: () => page.evaluate(() => Module.ccall('fs_smallest_text', 'string', [], [])),
  // Design space (1920x1080, y up, centre origin) to the page's CSS pixels, as the letterbox fits it.
  async where(name) {
    const xy = await page.evaluate((n) => Module.ccall('fs_where', 'string', ['string'], [n]), name);
    if (!xy) return null;
    const [dx, dy] = xy.split(' ').map(Number);
    const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
    const scale = Math.min(w / 1920, h / 1080);
    return { x: (w - 1920 * scale) / 2 + (dx + 960) * scale, y: (h - 1080 * scale) / 2 + (540 - dy) * scale };
  },
  async tap(name) {
    // On a loaded machine a panel may take a moment to come up: it gets a few seconds.
    let p = await this.where(name);
    for (let i = 0; i < 25 && p === null; i++) {
      await page.waitForTimeout(200);
      p = await this.where(name);
    }
    if (!check(p !== null, `"${name}" is on screen to tap`)) return false;
    await page.tap(p.x, p.y);
    await page.waitForTimeout(150);
    return true;
  },
  async waitScene(name, seconds) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
      if ((await this.scene().catch(() => '')) === name) return true;
      await page.waitForTimeout(100);
    }
    return false;
  },
  clock: () => page.evaluate(() => Module.ccall('fs_clock', 'string', [], [])),
  // What the mode selection may put in front of its buttons: the privacy question on a fresh
  // install, then the daily gift, which a player claims and closes.
  async dismissPopups() {
    if (await this.where('NotNow')) await this.tap('NotNow');
    await page.waitForTimeout(800);
    if (await this.where('Claim')) {
      await this.tap('Claim');
      await page.waitForTimeout(800);
      if (await this.where('CloseReward')) await this.tap('CloseReward');
      await page.waitForTimeout(800);
    }
  },
  // From the main menu to an event of free mode (EventSelection N), as a player taps there.
  async toFreeEvent(n, event, seconds) {
    await this.tap('Play');
    if (!check(await this.waitScene('MainSelection', seconds), 'Play opens the mode selection')) return null;
    await page.waitForTimeout(1500);
    await this.dismissPopups();
    await this.tap('SceneSelection 1');
    if (!check(await this.waitScene('SelectionFreeMode', seconds), 'free mode opens its event list')) return null;
    await page.waitForTimeout(1500);
    const tapped = await page.evaluate(() => performance.now());
    await this.tap(`EventSelection ${n}`);
    const at = await stageAt(page, onScene(event), seconds);
    check(at !== null, `the event ${event} opens`);
    return at === null ? null : Math.round(at - tapped);
  },
});
const game = gameOn(page);

// The smallest text on screen, in the page's CSS pixels (the letterbox's scale of design pixels):
// the smallest over the screens it is asked on is a figure of the run.
async function noteSmallestText(where) {
  const said = await game.smallestText();
  if (!said) return;
  const [px, ...name] = said.split(' ');
  const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  const css = Number(px) * Math.min(w / 1920, h / 1080);
  if (figures.smallestTextCssPx === undefined || css < figures.smallestTextCssPx) {
    figures.smallestTextCssPx = Number(css.toFixed(1));
    figures.smallestText = `${where}: ${name.join(' ')}, ${Number(px).toFixed(0)} design px`;
  }
}


// Opens the game in a tab of its own and waits for the page to say it is broken; the tab closed
// before lets go of its lock a moment later, so "already open" is tried again.
async function openAlone(tab) {
  let said = '';
  for (let tries = 0; tries < 20; tries++) {
    await tab.goto(url);
    await tab.waitForFunction(() => /broken|already open/.test(document.getElementById('status').textContent), null, 30000)
      .catch(() => {});
    said = await tab.evaluate(() => document.getElementById('status').textContent);
    if (!/already open/.test(said)) break;
    await tab.waitForTimeout(500);
  }
  return said;
}

async function open() {
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.fsFirstFrameAt !== undefined, null, 120000);
  return Date.now() - t0;
}

// The figures the browser build aims at on a slow phone connection; the test reports them beside
// what it measured and fails only when a stage never comes.
const targets = { slowFirstPaintMs: 1000, slowFirstFrameColdMs: 8000, slowMainMenuColdMs: 15000,
                  slowEventOpenColdMs: 10000, slowFirstFrameWarmMs: 1500, offlineMainMenuMs: 2000 };
// Chromium's throttled network: 1.6 Mbps down, 0.75 Mbps up, 150 ms round trip.
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

// The page's own clock (ms since it was asked for) when `fn` first holds, or null if it never does.
async function stageAt(tab, fn, seconds) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    const at = await tab.evaluate(`(() => (${fn})() ? performance.now() : null)`).catch(() => null);
    if (at !== null) return Math.round(at);
    await tab.waitForTimeout(50);
  }
  return null;
}
const onScene = (name) => `() => window.fsGameStarted && Module.ccall('fs_scene', 'string', [], []) === ${JSON.stringify(name)}`;

// The more-apps page fetches its list through the browser's fetch: here from this very server,
// with the game's own page standing in for the list (it is not one, so nothing shows).
await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
  let module;
  Object.defineProperty(window, 'Module', { get: () => module, set: (m) => {
    module = m;
    m.onRuntimeInitialized = () => {
      const file = '/assets/data/settings.json', settings = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
      settings.MoreAppsUrl = location.origin + '/fashion-stage.html';
      // Far beyond the size the promotions may take: the fetch stops as it passes the cap.
      settings.SelfCrossPromoUrl = location.origin + '/fashion-stage.wasm';
      FS.writeFile(file, JSON.stringify(settings));
    };
  } });` });

// What the page has downloaded so far: bytes on the wire, and the packs by name.
const transferred = () => page.evaluate(() =>
  performance.getEntriesByType('resource').reduce((n, r) => n + (r.transferSize || r.encodedBodySize || 0), 0));
const packsFetched = () => page.evaluate(() => performance.getEntriesByType('resource')
  .map((r) => /\/packs\/(.+)-[0-9a-f]+\.pack$/.exec(r.name)).filter(Boolean).map((m) => m[1]));

try {
  figures.firstFrameColdMs = await open();
  // Everything the first visit downloaded before its first frame, and before the main menu.
  figures.transferToFirstFrameBytes = await transferred();
  await page.screenshot(path.join(outDir, 'splash.png'));
  check(await game.waitScene('MainMenu', 30), 'the splash hands over to the main menu');
  figures.transferToMenuBytes = await transferred();
  figures.packsToMenu = await packsFetched();
  // (the other menus' pack follows the main menu's, and what every dress-up needs follows that)
  check(figures.packsToMenu.slice(0, 2).join() === 'start,home' && figures.packsToMenu.slice(2).every((n) => ['menus', 'stage', 'symbols'].includes(n)),
        `the main menu came with the start and the home packs alone (${figures.packsToMenu})`);
  await page.waitForTimeout(1000);
  const menu = await page.screenshot(path.join(outDir, 'menu.png'));
  await noteSmallestText('main menu');
  // The screen is wider than 16:9: beside the play area the scene goes on, no black bars.
  {
    const bar = Math.floor((menu.width - menu.height * 16 / 9) / 2), y = Math.floor(menu.height * 0.2);
    const outside = menu.at(Math.floor(bar / 4), y), inside = menu.at(bar + 3, y);
    check(bar > 8 && outside.reduce((a, b) => a + b) > 60 && outside.every((v, i) => Math.abs(v - inside[i]) < 48),
          `the bars beside the play area carry on its picture (${outside} beside ${inside})`);
  }

  await game.tap('Play');
  check(await game.waitScene('MainSelection', 15), 'Play opens the mode selection');
  // What arrived was the page's HTML: the list's parser stops at its first '<'.
  const fetched = () => consoleLines.some((l) => l.startsWith('MoreAppsPage: Json parse error') && l.includes("last read: '<'"));
  for (let i = 0; i < 100 && !fetched(); i++) await page.waitForTimeout(100);
  check(fetched(), "the more-apps list came through the browser's fetch");
  await page.waitForTimeout(1500);
  await game.dismissPopups();
  const gift = await game.int('TotalCoins');
  await game.tap('SceneSelection 1');
  check(await game.waitScene('SelectionFreeMode', 15), 'free mode opens its event list');
  await page.waitForTimeout(1500);
  await page.screenshot(path.join(outDir, 'events.png'));
  await noteSmallestText('event list');
  // The phone's back key: the on-screen button, then the browser's own back gesture.
  const back = await page.evaluate(() => {
    const r = document.getElementById('back').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.tap(back.x, back.y);
  check(await game.waitScene('MainSelection', 15), 'the on-screen back button leads back to the mode selection');
  await page.waitForTimeout(1500);
  await game.dismissPopups();
  await game.tap('SceneSelection 1');
  check(await game.waitScene('SelectionFreeMode', 15), 'free mode opens its event list again');
  await page.waitForTimeout(1500);
  await page.evaluate(() => history.back());
  check(await game.waitScene('MainSelection', 15), "the browser's back gesture leads back as well");
  await page.waitForTimeout(1500);
  await game.dismissPopups();
  await game.tap('SceneSelection 1');
  check(await game.waitScene('SelectionFreeMode', 15), 'and free mode opens once more');
  await page.waitForTimeout(1500);
  const wardrobes = (await packsFetched()).filter((n) => !['start', 'home', 'menus', 'stage', 'symbols'].includes(n));
  check(wardrobes.length === 0, `no wardrobe was downloaded before an event opened (${wardrobes})`);
  await game.tap('EventSelection 3');
  check(await game.waitScene('PromNightEvent', 20), 'an event opens its dress-up scene');
  const now = await packsFetched();
  check(now.includes('PromNightEvent') && now.includes('stage') && !now.includes('BeachEvent'),
        `opening it downloaded its wardrobe and nothing of another event's (${now})`);
  await page.waitForTimeout(3500);

  // Frames per second while dressing: the page's own animation frames over two seconds.
  figures.dressUpFps = await page.evaluate(() => new Promise((done) => {
    let n = 0;
    const t0 = performance.now();
    const tick = () => { n++; if (performance.now() - t0 < 2000) requestAnimationFrame(tick); else done(n / 2); };
    requestAnimationFrame(tick);
  }));
  for (const name of ['DressChange 5', 'MainSelectionButton 3', 'ShoesChange 2']) await game.tap(name);
  await page.waitForTimeout(500);
  await page.screenshot(path.join(outDir, 'dressup.png'));
  await noteSmallestText('dress-up');

  // The lookbook's name field takes a phone keyboard's typing: while the field is open the page's
  // hidden input has the focus, and what the keyboard inserts there (here as an input method's
  // text, without key presses), takes back and enters arrives in the game.
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
  await game.tap('SaveLook');
  await page.waitForTimeout(600);
  check(await focused() === 'typing', `the name field gives the page's text input the focus (${await focused()})`);
  await page.send('Input.insertText', { text: 'Gala' });
  await page.waitForTimeout(300);
  await page.send('Input.insertText', { text: 's' });
  await page.waitForTimeout(300);
  // A phone's delete key: the input's last character goes, and no key is pressed.
  await page.evaluate(() => {
    const t = document.getElementById('typing');
    t.value = t.value.slice(0, -1);
    t.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
  });
  await page.waitForTimeout(300);
  const named = await game.text('NameText');
  check(named === 'Gala|', `the typing arrives in the name field ("${named}")`);
  await page.screenshot(path.join(outDir, 'typing.png'));
  await noteSmallestText('naming a look');
  // A phone keyboard's Enter, which carries no key code.
  for (const type of ['keyDown', 'keyUp'])
    await page.send('Input.dispatchKeyEvent', { type, key: 'Enter', code: '', windowsVirtualKeyCode: 13 });
  await page.waitForTimeout(600);
  check(!(await game.where('NameText')) && (await focused()) !== 'typing',
        'Enter saves the look, and the text input lets go of the focus as the field closes');
  await game.tap('OkBtnClickCameraOn');
  await page.waitForTimeout(800);
  // A photo of the look: saved, it arrives as a download; shared, it goes to the browser's share
  // sheet, or where there is none (this browser) arrives as a download too.
  await game.tap('GoForSS');
  await page.waitForTimeout(3000);
  await game.tap('CaptureScreenshot');
  await page.waitForTimeout(3000);
  check(browser.downloads.some((n) => /^Fashion Stage_Capture1_.*\.png$/.test(n)),
        `the saved photo arrived as a download (${browser.downloads})`);
  const before = browser.downloads.length;
  await game.tap('ShareAutoImage');
  await page.waitForTimeout(1500);
  check(browser.downloads.length > before, `the shared photo arrived as a download (${browser.downloads})`);
  await game.tap('CrossScreenShot');
  await page.waitForTimeout(800);
  await game.tap('DoneBtn');
  await page.waitForTimeout(4000);
  const coins = await game.int('TotalCoins');
  check(coins > gift, `the level paid coins (${coins}, ${gift} before it)`);
  await page.screenshot(path.join(outDir, 'paid.png'));
  await noteSmallestText('result');

  // Saved once the page's copy to the browser storage has finished. Changes that follow each
  // other closely (in the same second, the same millisecond) must all arrive: a file below the
  // save folder rewritten, each time right after the copy before it finished, and one removed.
  const saved = () => page.waitForFunction(() => !window.fsSavesPending(), null, 15000);
  await page.evaluate(() => FS.writeFile('/saves/gone.txt', 'soon removed'));
  await saved();
  let slowest = 0;
  for (let i = 1; i <= 5; i++) {
    const wrote = Date.now();
    await page.evaluate((n) => {
      FS.writeFile('/saves/probe.txt', 'write ' + n);
      if (n === 3) FS.unlink('/saves/gone.txt');
    }, i);
    await saved();
    slowest = Math.max(slowest, Date.now() - wrote);
  }
  // How long a change, made right after a copy, waits until it is in the browser's storage (as
  // the test sees it: checked every 100 ms or so).
  figures.saveWithinMs = slowest;
  figures.firstFrameWarmMs = await open();
  check(await game.waitScene('MainMenu', 30), 'the reloaded page reaches the main menu');
  const after = await game.int('TotalCoins');
  check(after === coins, `the coins survived a reload (${after} after, ${coins} before)`);
  const kept = await page.evaluate(() => ({
    probe: FS.analyzePath('/saves/probe.txt').exists ? FS.readFile('/saves/probe.txt', { encoding: 'utf8' }) : null,
    gone: FS.analyzePath('/saves/gone.txt').exists,
  }));
  check(kept.probe === 'write 5' && !kept.gone,
        `each of several quick changes reached the storage ("${kept.probe}", removed file back: ${kept.gone})`);

  // A match: the multiplayer twin of an event not opened yet brings the match's pack and that
  // event's wardrobe (the pictures-missing check at the end covers it too).
  await page.waitForTimeout(1500);
  await page.screenshot(path.join(outDir, 'menu-again.png'));
  await game.tap('Play');
  check(await game.waitScene('MainSelection', 15), 'Play opens the mode selection again');
  await page.waitForTimeout(1500);
  await game.dismissPopups();
  await game.tap('SceneSelection 2');
  check(await game.waitScene('SelectionMultiEvents', 15), 'multiplayer opens its event list');
  await page.waitForTimeout(1500);
  await game.tap('EventSelection 2');
  check(await game.waitScene('Multi-HighSchoolCasualEvent', 30), 'a match opens its dress-up scene');
  const matchPacks = await packsFetched();
  check(matchPacks.includes('match') && matchPacks.includes('HighSchoolCasualEvent'),
        `the match downloaded its own pack and the event's wardrobe (${matchPacks})`);
  await page.waitForTimeout(3000);
  await page.screenshot(path.join(outDir, 'match.png'));
  await noteSmallestText('match');

  // The phone held upright (412x915): the page asks to turn it, and the game stands still as in
  // the background (the engine's clocks, the match's clock); a tap on the picture asks for full
  // screen and never reaches the game. Turned again, it goes on.
  {
    const matchClock = async () => `${await game.text('TimerObj/Min')}:${await game.text('TimerObj/sec')}`;
    await page.waitForTimeout(2000);
    await page.send('Emulation.setDeviceMetricsOverride', { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true,
                                                             screenOrientation: { type: 'portraitPrimary', angle: 0 } });
    await page.waitForTimeout(600);
    const turnShown = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    check(await turnShown(), 'held upright, the page asks to turn the phone');
    await page.screenshot(path.join(outDir, 'upright.png'));
    const before = [await game.clock(), await matchClock()];
    await page.waitForTimeout(1500);
    // What the tap asks of the browser is noted on the way.
    await page.evaluate(() => {
      window.fsAsked = [];
      const full = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function (...a) { fsAsked.push('full screen'); return full.apply(this, a); };
      if (screen.orientation) {
        const lock = screen.orientation.lock.bind(screen.orientation);
        screen.orientation.lock = (o) => { fsAsked.push('lock ' + o); return lock(o); };
      }
    });
    await page.tap(206, 800);
    await page.waitForTimeout(1500);
    const after = [await game.clock(), await matchClock()];
    check(before.join() === after.join() && await game.scene() === 'Multi-HighSchoolCasualEvent',
          `upright, every clock stands still and a tap does not reach the game (${before} then ${after})`);
    const asked = await page.evaluate(() => window.fsAsked);
    check(asked[0] === 'full screen', `the tap asks for full screen, then a landscape lock where that is granted (${asked})`);
    await page.evaluate(() => document.fullscreenElement && document.exitFullscreen()).catch(() => {});
    await page.send('Emulation.setDeviceMetricsOverride', { width: phone.width, height: phone.height, deviceScaleFactor: phone.scale,
                                                             mobile: true, screenOrientation: { type: 'landscapePrimary', angle: 90 } });
    await page.waitForTimeout(2500);
    const turned = [await game.clock(), await matchClock()];
    check(!(await turnShown()) && turned[0] !== after[0],
          `turned, the game goes on (${turned})`);
    await page.screenshot(path.join(outDir, 'turned.png'));
  }

  // The network cut after this visit: the game starts from what the service worker kept, with
  // the saves, and a level plays and pays.
  {
    const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller));
    check(kept, 'a service worker looks after the page');
    await page.waitForFunction(() => !window.fsSavesPending(), null, 15000);
    const coinsBefore = await game.int('TotalCoins');
    server.kill();
    await page.send('Network.enable');
    await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await page.goto(url);
    const menuAt = await stageAt(page, onScene('MainMenu'), 60);
    if (check(menuAt !== null, 'offline, the reloaded page reaches the main menu')) figures.offlineMainMenuMs = menuAt;
    const coinsOffline = await game.int('TotalCoins');
    check(coinsOffline === coinsBefore, `offline, the saves are there (${coinsOffline} coins, ${coinsBefore} before)`);
    await page.waitForTimeout(1500);
    if (await game.toFreeEvent(3, 'PromNightEvent', 30) !== null) {
      await page.waitForTimeout(3500);
      for (const name of ['DressChange 5', 'MainSelectionButton 3', 'ShoesChange 2']) await game.tap(name);
      await page.waitForTimeout(500);
      await game.tap('OkBtnClickCameraOn');  // the whole look, then hand it in
      await page.waitForTimeout(800);
      await game.tap('DoneBtn');
      await page.waitForTimeout(4000);
      const paid = await game.int('TotalCoins');
      check(paid > coinsOffline, `offline, a level plays and pays (${paid} coins, ${coinsOffline} before)`);
      await page.screenshot(path.join(outDir, 'offline-paid.png'));
    }
  }

  // A second tab on the same game says so instead of playing on the same saves.
  const second = await browser.newPage(phone);
  await second.goto(url);
  await second.waitForTimeout(1500);
  const text = await second.evaluate(() => document.getElementById('status').textContent);
  check(/already open/.test(text), `a second tab refuses to play ("${text}")`);
  await second.close();

  // A broken file of the game stops it with its name on the page (no exit code in a browser).
  await page.close();
  const broken = await browser.newPage(phone);
  await broken.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    let module;
    Object.defineProperty(window, 'Module', { get: () => module, set: (m) => {
      module = m;
      m.onRuntimeInitialized = () => FS.writeFile('/assets/data/events.json', '{"broken');
    } });` });
  let said = await openAlone(broken);
  check(/cannot start: a file of the game is broken \(.*events\.json/.test(said), `a broken file is named on the page ("${said}")`);

  // A download that arrives damaged (here the last file of the menus' pack) is fetched again,
  // and when it stays damaged the page names the file.
  await broken.close();
  const damaged = await browser.newPage(phone);
  await damaged.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    const realFetch = window.fetch;
    window.fetch = async function (url, options) {
      const r = await realFetch.call(this, url, options);
      if (!/(^|\\/)packs\\/menus-/.test(String(url))) return r;
      const bytes = new Uint8Array(await r.arrayBuffer());
      bytes[bytes.length - 10] ^= 0xff;
      window.fsDamagedFetches = (window.fsDamagedFetches || 0) + 1;
      return new Response(bytes, { status: 200 });
    };` });
  said = await openAlone(damaged);
  const fetches = await damaged.evaluate(() => window.fsDamagedFetches);
  check(/cannot go on: a file of the game is broken \((pictures|sounds)\/.+\.(png|ogg): arrived damaged\)/.test(said) && fetches === 3,
        `a damaged download is fetched again, then named on the page (${fetches} fetches: "${said}")`);

  // A cold start on a slow phone connection (a fresh profile), then a warm one. The page goes
  // past the service worker until the event is open, so that every download is held to the
  // throttled network; what it fetched meanwhile the worker keeps from the browser's cache.
  {
    const again = await serve();
    const slow = await Browser.launch({ args: browserArgs });
    try {
      const tab = await slow.newPage(phone);
      const slowGame = gameOn(tab);
      await tab.send('Network.enable');
      await tab.send('Network.setBypassServiceWorker', { bypass: true });
      await tab.send('Network.emulateNetworkConditions', SLOW);
      await tab.goto(again.url, 120000);
      const paint = `() => performance.getEntriesByName('first-contentful-paint').length > 0`;
      figures.slowFirstPaintMs = (await stageAt(tab, paint, 60)) !== null
        ? Math.round(await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime)) : null;
      await tab.screenshot(path.join(outDir, 'slow-page.png'));  // the page's own splash, before the code is here
      figures.slowFirstFrameColdMs = await stageAt(tab, '() => window.fsFirstFrameAt !== undefined', 120);
      if (figures.slowFirstFrameColdMs !== null) figures.slowFirstFrameColdMs = Math.round(await tab.evaluate(() => window.fsFirstFrameAt));
      figures.slowMainMenuColdMs = await stageAt(tab, onScene('MainMenu'), 120);
      check(figures.slowFirstPaintMs !== null && figures.slowFirstFrameColdMs !== null && figures.slowMainMenuColdMs !== null,
            'on the slow connection the page, the first frame and the main menu all arrive');
      await tab.screenshot(path.join(outDir, 'slow-menu.png'));
      figures.slowTransferToMenuBytes = await tab.evaluate(() =>
        performance.getEntriesByType('resource').reduce((n, r) => n + (r.transferSize || 0), 0));
      await tab.waitForTimeout(1000);
      figures.slowEventOpenColdMs = await slowGame.toFreeEvent(3, 'PromNightEvent', 120);
      await tab.send('Network.setBypassServiceWorker', { bypass: false });
      const looked = await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true)).catch(() => false);
      await tab.waitForTimeout(3000);  // the worker keeps what the page fetched
      check(looked, 'the service worker came up during the slow visit');
      await tab.goto(again.url, 120000);
      figures.slowFirstFrameWarmMs = await stageAt(tab, '() => window.fsFirstFrameAt !== undefined', 60);
      if (figures.slowFirstFrameWarmMs !== null) figures.slowFirstFrameWarmMs = Math.round(await tab.evaluate(() => window.fsFirstFrameAt));
      check(figures.slowFirstFrameWarmMs !== null, 'the warm start on the slow connection reaches its first frame');
    } finally {
      await slow.close();
      again.server.kill();
    }
  }

  // A plain static server, which sends none of the isolation headers: the service worker gives
  // them, after one reload on the first visit, and the game plays. Then a new version on that
  // host: it installs beside the old one, takes over at the next start, says so, and the old
  // cache goes.
  {
    const copy = mkdtempSync(path.join(os.tmpdir(), 'fs-static-'));
    cpSync(gameDir, copy, { recursive: true, filter: (src) => !/(^|\/)(CMakeFiles|generated|test-out)$/.test(src) && !/\.(ninja|txt|log|cmake|rsp)$/.test(src) });
    const plain = await serve(copy, true);
    const other = await Browser.launch({ args: browserArgs });
    try {
      const tab = await other.newPage(phone);
      const plainGame = gameOn(tab);
      await tab.goto(plain.url);
      const first = await stageAt(tab, '() => window.fsFirstFrameAt !== undefined', 120);
      const isolated = await tab.evaluate(() => window.crossOriginIsolated && performance.getEntriesByType('navigation')[0].type);
      check(first !== null && isolated === 'reload',
            `served without isolation headers, the page reloads once through its service worker and starts (${isolated})`);
      check(await plainGame.waitScene('MainMenu', 60), 'and it reaches the main menu');
      await tab.waitForTimeout(1000);
      await plainGame.tap('Play');
      check(await plainGame.waitScene('MainSelection', 30), 'and Play opens the mode selection');

      const workerFile = path.join(copy, 'service-worker.js');
      const source = readFileSync(workerFile, 'utf8');
      const oldVersion = /const VERSION = "([0-9a-f]+)"/.exec(source)[1];
      unlinkSync(workerFile);
      writeFileSync(workerFile, source.replace(`"${oldVersion}"`, '"0a1b2c3d4e5f"'));
      await tab.goto(plain.url);
      const waiting = () => tab.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)));
      let ready = false;
      for (let i = 0; i < 300 && !(ready = await waiting().catch(() => false)); i++) await tab.waitForTimeout(100);
      check(ready, 'a new version installs beside the running one');
      await tab.goto(plain.url);
      const updated = await stageAt(tab, '() => window.fsFirstFrameAt !== undefined && window.fsUpdated', 60);
      const said = await tab.evaluate(() => document.getElementById('notice').textContent);
      const caches = await tab.evaluate(() => caches.keys());
      // What the player had kept comes along: the menus' pack, unchanged, from the old cache.
      const carried = await tab.evaluate(() => caches.open('fashion-stage-0a1b2c3d4e5f')
        .then((c) => c.keys()).then((keys) => keys.some((r) => /\/packs\/menus-[0-9a-f]{12}\.pack$/.test(r.url))));
      check(carried, 'the new version keeps the packs the old one had, so it plays offline too');
      check(updated !== null && /updated/.test(said) && caches.join() === 'fashion-stage-0a1b2c3d4e5f',
            `at the next start the new version takes over, says so ("${said}") and the old cache is gone (${caches})`);
      check(await plainGame.waitScene('MainMenu', 60), 'the new version reaches the main menu');
      await tab.screenshot(path.join(outDir, 'updated.png'));
    } finally {
      await other.close();
      plain.server.kill();
      rmSync(copy, { recursive: true, force: true });
    }
  }

  const capped = consoleLines.find((l) => /^SelfCrossPromo: response larger than/.test(l));
  check(capped !== undefined, `a download beyond its size cap is stopped (${capped})`);

  const missing = consoleLines.filter((l) => /missing (picture|font)|cannot decode (picture|font)/.test(l));
  check(missing.length === 0, `every picture and font the play-through used had arrived (${missing.slice(0, 3)})`);
} catch (e) {
  check(false, 'the play-through ran to its end: ' + e.message);
} finally {
  writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify({ ...figures, targets }, null, 2) + '\n');
  writeFileSync(path.join(outDir, 'console.log'), consoleLines.join('\n') + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  for (const [name, target] of Object.entries(targets))
    console.log(`figure ${name}: ${figures[name] ?? 'never'} ms (target ${target} ms)`);
  await browser.close();
  server.kill();
}
console.log(`${failures === 0 ? 1 : 0} passed, ${failures === 0 ? 0 : 1} failed`);
process.exit(failures === 0 ? 0 : 1);
