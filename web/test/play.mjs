// Plays the browser build the way a phone player would: Debian's headless Chromium, a
// phone-sized landscape touch screen, real touches on the canvas. From the splash to the main
// menu, Play, an event, a few items, the look handed in and paid; then the page is reloaded and
// the coins must still be there. Screenshots and figures go to the output folder.
//   node play.mjs GAME_DIR OUT_DIR
import { spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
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

// The page's server on a free loopback port.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '..', 'serve.py'), gameDir, '--port', '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (d) => {
      const m = /http:\/\/[\d.]+:\d+\//.exec(String(d));
      // ?log: the game's log goes to the console, which is kept with the screenshots.
      if (m) resolve({ server, url: m[0] + 'fashion-stage.html?log' });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

const { server, url } = await serve();
const browser = await Browser.launch({
  args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
// A 19.5:9 phone held sideways.
const phone = { width: 844, height: 390, scale: 2 };
await browser.keepDownloads(path.join(outDir, 'downloads'));
const page = await browser.newPage(phone);
page.on('pageerror', (e) => console.log('page error: ' + e));
const consoleLines = [];
page.on('console', (text) => consoleLines.push(text));

const game = {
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
    const p = await this.where(name);
    if (!check(p !== null, `"${name}" is on screen to tap`)) return false;
    await page.tap(p.x, p.y);
    await page.waitForTimeout(150);
    return true;
  },
  async waitScene(name, seconds) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
      if ((await this.scene()) === name) return true;
      await page.waitForTimeout(100);
    }
    return false;
  },
};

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

// What the mode selection may put in front of its buttons: the privacy question on a fresh
// install, then the daily gift, which a player claims and closes.
async function dismissPopups() {
  if (await game.where('NotNow')) await game.tap('NotNow');
  await page.waitForTimeout(800);
  if (await game.where('Claim')) {
    await game.tap('Claim');
    await page.waitForTimeout(800);
    if (await game.where('CloseReward')) await game.tap('CloseReward');
    await page.waitForTimeout(800);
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
  check(figures.packsToMenu.join() === 'start,menus', `the menus came with the start and the menus' packs alone (${figures.packsToMenu})`);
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
  await dismissPopups();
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
  await dismissPopups();
  await game.tap('SceneSelection 1');
  check(await game.waitScene('SelectionFreeMode', 15), 'free mode opens its event list again');
  await page.waitForTimeout(1500);
  await page.evaluate(() => history.back());
  check(await game.waitScene('MainSelection', 15), "the browser's back gesture leads back as well");
  await page.waitForTimeout(1500);
  await dismissPopups();
  await game.tap('SceneSelection 1');
  check(await game.waitScene('SelectionFreeMode', 15), 'and free mode opens once more');
  await page.waitForTimeout(1500);
  const wardrobes = (await packsFetched()).filter((n) => !['start', 'menus'].includes(n));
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
  await dismissPopups();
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

  // A download that arrives damaged (here the last picture of the menus' pack) is fetched again,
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
  check(/cannot go on: a file of the game is broken \(pictures\/.+\.png: arrived damaged\)/.test(said) && fetches === 3,
        `a damaged download is fetched again, then named on the page (${fetches} fetches: "${said}")`);

  const capped = consoleLines.find((l) => /^SelfCrossPromo: response larger than/.test(l));
  check(capped !== undefined, `a download beyond its size cap is stopped (${capped})`);

  const missing = consoleLines.filter((l) => /missing picture|cannot decode picture/.test(l));
  check(missing.length === 0, `every picture the play-through showed had arrived (${missing.slice(0, 3)})`);
} catch (e) {
  check(false, 'the play-through ran to its end: ' + e.message);
} finally {
  writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  writeFileSync(path.join(outDir, 'console.log'), consoleLines.join('\n') + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  await browser.close();
  server.kill();
}
console.log(`${failures === 0 ? 1 : 0} passed, ${failures === 0 ? 0 : 1} failed`);
process.exit(failures === 0 ? 0 : 1);
