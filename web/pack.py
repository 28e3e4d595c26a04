#!/usr/bin/env python3
"""Packs the browser build's assets into the downloads the page fetches as the game needs them.

    pack.py WEB_ASSETS OUT_DIR

A pack is its files one after the other; OUT_DIR/packs.json lists, for each pack, its file
name (with a hash of its contents, so a browser never mixes an old pack with a new list), its
size and, in order, every file's path, size and CRC-32, which the page checks as each file
arrives. It also says which packs each scene needs:

  start   what the game reads before its first frame: the data files, the pictures' lists and
          the splash's pictures (fetched before the game starts)
  home    what the main menu needs beyond that: the pictures of every image it holds (its
          panels too, as pictures/scene-pictures.json lists them), the fonts and the taps'
          sounds, fetched while the splash plays, whose bar waits for it
  menus   every picture not named elsewhere (the mode and event selections...) and the sounds,
          fetched once the home pack is here, while the main menu shows
  stage   what every dress-up scene shows whatever its event (the girl, her make-up, the tools),
          fetched once the menus' pack is here, before the player has chosen an event
  symbols the font of the characters the game's own fonts lack (emoji in looks' names), fetched
          once the stage pack is here; no scene waits for it
  match   the multiplayer match (opponents, their cards and flags)
  EVENT   one per wardrobe: the pictures and thumbnails of the folders only that event uses

A pack that Brotli or gzip makes clearly smaller gets a .br and a .gz beside it
(web/compressed.py), which web/serve.py sends to a browser that takes them. Packs whose contents
did not change are left as they are.
"""
import hashlib
import json
import os
import sys
import zlib

from compressed import sent_size, write_copies

# The splash's pictures (content/SplashScene.cpp): its first frame needs nothing more.
SPLASH = ['splash/', 'bag/bg9.png', 'ui/BarFrame.png', 'ui/BarFill.png']
# Pictures of every dress-up scene beyond the wardrobes' shared folders: the backgrounds a
# dress-up cycles through that no menu shows, and the scene's own buttons and panels.
STAGE = ['I/', 'bag/bg1.png', 'bag/bg2.png', 'bag/bg3.png', 'bag/bg4.png']
MATCH = ['MultiEventPop/', 'opponents/', 'cards/', 'flags/']
# The font of the characters the game's own fonts lack (emoji in a look's name), 3.2 MB, more than
# the rest of the stage pack: it follows that pack, so a dress-up scene opens without waiting for
# it; a text drawn before it is here goes without.
LATER_FONTS = ['fonts/symbols.ttf']
# What the main menu needs beyond the start pack and its pictures: the fonts (the splash shows
# no words) and the sounds of a tap.
HOME = ['fonts/text.ttf', 'fonts/display.ttf', 'sounds/click/']


def home_pictures(assets):
    """Every picture the main menu holds, as the scenes' picture lists (made by the desktop build)
    name them; None without the lists (the main menu then waits for the menus' pack)."""
    try:
        with open(os.path.join(assets, 'pictures', 'scene-pictures.json'), encoding='utf-8') as f:
            menu = json.load(f)['MainMenu']
    except (OSError, ValueError, KeyError):
        return None
    return {'pictures/%s.png' % p for k in ('first', 'soon', 'every') for p in menu.get(k, [])}


def challenge(assets):
    """The challenge scene and the wardrobe it dresses from, as assets/data/events.json names them."""
    with open(os.path.join(assets, 'data', 'events.json'), encoding='utf-8') as f:
        table = json.load(f)
    number = table['challenge']['dresses_from']
    return table['challenge']['scene'], next(e['wardrobe'] for e in table['events'] if e['number'] == number)


def under(path, prefixes):
    return any(path == p or (p.endswith('/') and path.startswith(p)) for p in prefixes)


def wardrobe_folders(assets):
    """Scene, twin and the top picture folders each wardrobe names, read from its file."""
    out = []
    folder = os.path.join(assets, 'data', 'wardrobes')
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.json'):
            continue
        with open(os.path.join(folder, name), encoding='utf-8') as f:
            w = json.load(f)
        tops = set()

        def walk(x):
            if isinstance(x, str) and '/' in x:
                tops.add(x.split('/')[0])
            elif isinstance(x, list):
                for y in x:
                    walk(y)
            elif isinstance(x, dict):
                for y in x.values():
                    walk(y)
        walk(w)
        out.append((w.get('scene', name[:-5]), w.get('multi'), tops))
    return out


def plan(assets):
    """{pack: [relative paths]} and {scene: [packs]}."""
    wardrobes = wardrobe_folders(assets)
    users = {}
    for scene, _, tops in wardrobes:
        for t in tops:
            users.setdefault(t, set()).add(scene)
    shared = sorted(t + '/' for t, u in users.items() if len(u) > 1)
    own = {scene: sorted(t + '/' for t in tops if len(users[t]) == 1) for scene, _, tops in wardrobes}

    home = home_pictures(assets)
    packs = {'start': [], 'home': [], 'menus': [], 'stage': [], 'symbols': [], 'match': []}
    packs.update({scene: [] for scene in own})
    for folder, dirs, files in os.walk(assets):
        dirs[:] = sorted(d for d in dirs if d != '.cache')
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), assets).replace(os.sep, '/')
            # The lists of the pictures folder (sprites.json, the scenes' picture lists) are read
            # before the first frame, like every file outside it.
            if rel in LATER_FONTS:
                packs['symbols'].append(rel)
                continue
            if home is not None and (under(rel, HOME) or rel in home and not under(rel[len('pictures/'):], SPLASH)):
                packs['home'].append(rel)
                continue
            # The sounds: nothing before the main menu plays one (the splash is silent) and the
            # main menu only a tap's (in the home pack): they come with the menus' pack.
            if rel.startswith('sounds/'):
                packs['menus'].append(rel)
                continue
            if not rel.startswith('pictures/') or rel.count('/') == 1 and rel.endswith('.json'):
                packs['start'].append(rel)
                continue
            pic = rel[len('pictures/'):]
            thumb = pic[len('thumbs/'):] if pic.startswith('thumbs/') else None
            if under(pic, SPLASH):
                packs['start'].append(rel)
            elif under(pic, MATCH):
                packs['match'].append(rel)
            elif under(pic, STAGE) or under(pic, shared) or (thumb and under(thumb, shared)):
                packs['stage'].append(rel)
            else:
                event = next((s for s, tops in own.items() if under(thumb or pic, tops)), None)
                packs[event or 'menus'].append(rel)

    menus = ['home', 'menus'] if home is not None else ['menus']
    scenes = {'Splash': ['start'], 'MainMenu': ['home'] if home is not None else ['menus']}
    for scene, multi, _ in wardrobes:
        scenes[scene] = menus + ['stage', scene]
        if multi:
            scenes[multi] = menus + ['stage', 'match', scene]
    # The challenge has no wardrobe of its own: it dresses from an event's (the events table says which).
    scene, wardrobe = challenge(assets)
    if wardrobe in own:
        scenes[scene] = menus + ['stage', wardrobe]
    return packs, scenes, menus


def write_pack(assets, out, name, files, old):
    entries, digest, data = [], hashlib.sha256(), []
    for rel in files:
        with open(os.path.join(assets, rel), 'rb') as f:
            b = f.read()
        entries.append([rel, len(b), zlib.crc32(b)])
        digest.update(rel.encode() + b'\0' + b)
        data.append(b)
    file = '%s-%s.pack' % (name, digest.hexdigest()[:12])
    body = b''.join(data)
    path = os.path.join(out, file)
    # (a pack made before its Brotli copy was: that copy now)
    if not (old.get('file') == file and os.path.exists(path)) or os.path.exists(path + '.gz') and not os.path.exists(path + '.br'):
        with open(path + '.tmp', 'wb') as f:
            f.write(body)
        os.replace(path + '.tmp', path)
        write_copies(path, body)
    return {'file': file, 'size': len(body), 'sent': sent_size(path), 'files': entries}


def main():
    assets, out = (os.path.abspath(a) for a in sys.argv[1:3])
    os.makedirs(out, exist_ok=True)
    index = os.path.join(out, 'packs.json')
    try:
        with open(index, encoding='utf-8') as f:
            old = json.load(f).get('packs', {})
    except (OSError, ValueError):
        old = {}
    packs, scenes, menus = plan(assets)
    made = {name: write_pack(assets, out, name, files, old.get(name, {})) for name, files in packs.items() if files}
    keep = {m['file'] + s for m in made.values() for s in ('', '.gz', '.br')} | {'packs.json', 'packs.json.gz', 'packs.json.br'}
    for name in os.listdir(out):
        if name not in keep:
            os.remove(os.path.join(out, name))
    manifest = {'packs': made, 'scenes': scenes, 'otherScenes': menus,
                'after': {'home': ['menus'], 'menus': ['stage'], 'stage': ['symbols']}}
    text = json.dumps(manifest, separators=(',', ':'), sort_keys=True)
    try:
        with open(index, encoding='utf-8') as f:
            same = f.read() == text
    except OSError:
        same = False
    if not same:
        with open(index + '.tmp', 'w', encoding='utf-8') as f:
            f.write(text)
        os.replace(index + '.tmp', index)
        write_copies(index, text.encode())
        print('web: packs ' + ', '.join('%s %.1f MB' % (n, m['sent'] / 1e6) for n, m in made.items()), flush=True)


if __name__ == '__main__':
    main()
