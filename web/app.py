#!/usr/bin/env python3
"""Makes the browser build an installable app that plays offline, on any static host.

    app.py GAME_DIR

Run after the game is linked and its packs are made (web/build.sh). In GAME_DIR it writes:
  fashion-stage-HASH.js/.wasm/.worker.js  the game's code under names that carry its hash, so
                       that a server may let browsers keep them for good (web/serve.py does),
                       each with a .br and a .gz beside it (web/compressed.py); the page names
                       them (fashion-stage.html)
  icons/               the launcher icon (tools/desktop/make_icon.py) at 192 and 512 pixels
  manifest.webmanifest the web app's name, icons, landscape and full screen
  service-worker.js    web/service-worker.js with this version's hash and the files every start
                       needs (the page, the code, the list of packs, the start pack)
  index.html           a step to fashion-stage.html, for a host that serves a folder's index
The page gets the icon inlined (its splash shows it before anything else has arrived).
Code under older names is removed.
"""
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'desktop'))
from make_icon import icon_svg  # noqa: E402
from compressed import write_copies  # noqa: E402

NAME = 'fashion-stage'
THEME = '#5a1a7a'
CODE = {'js': NAME + '.js', 'wasm': NAME + '.wasm', 'worker': NAME + '.worker.js'}
HASHED_CODE = re.compile(r'^%s-[0-9a-f]{12}\.(js|wasm|worker\.js)(\.gz|\.br)?$' % NAME)


def write(path, data, always=False):
    """Writes only what changed (the server and the browsers go by the files' times)."""
    if isinstance(data, str):
        data = data.encode()
    try:
        with open(path, 'rb') as f:
            if f.read() == data and not always:
                return
    except OSError:
        pass
    with open(path + '.tmp', 'wb') as f:
        f.write(data)
    os.replace(path + '.tmp', path)


def main():
    game = os.path.abspath(sys.argv[1])
    named, sizes, digest = {}, {}, hashlib.sha256()
    for kind, plain in CODE.items():
        with open(os.path.join(game, plain), 'rb') as f:
            body = f.read()
        h = hashlib.sha256(body).hexdigest()[:12]
        name = plain.replace(NAME, '%s-%s' % (NAME, h), 1)
        named[kind] = name
        sizes[kind] = len(body)
        digest.update(body)
        write(os.path.join(game, name), body)
        if not os.path.exists(os.path.join(game, name + '.br')):
            write_copies(os.path.join(game, name), body)
    for f in os.listdir(game):
        m = HASHED_CODE.match(f)
        if m and re.sub(r'\.(gz|br)$', '', f) not in named.values():
            os.remove(os.path.join(game, f))

    icons = os.path.join(game, 'icons')
    os.makedirs(icons, exist_ok=True)
    svg = icon_svg()
    write(os.path.join(icons, 'icon.svg'), svg)
    for n in (192, 512):
        png = os.path.join(icons, 'icon-%d.png' % n)
        if not os.path.exists(png) or os.path.getmtime(png) < os.path.getmtime(os.path.join(icons, 'icon.svg')):
            subprocess.run(['rsvg-convert', '-w', str(n), '-h', str(n), '-f', 'png', '-o', png + '.tmp',
                            os.path.join(icons, 'icon.svg')], check=True)
            os.replace(png + '.tmp', png)

    with open(os.path.join(game, 'packs', 'packs.json'), 'rb') as f:
        packs_json = f.read()
    start = json.loads(packs_json)['packs']['start']['file']

    # The page as the toolchain wrote it, with the code's names, what it asks for first and the
    # icon filled in.
    page_path = os.path.join(game, NAME + '.html')
    with open(page_path, encoding='utf-8') as f:
        page = f.read()
    page = re.sub(r'const CODE = \{[^\n]*\};', 'const CODE = %s;' % json.dumps(dict(named, sizes=sizes)), page, count=1)
    early = ''.join('<link rel="preload" href="%s" as="fetch" crossorigin>' % url
                    for url in (named['wasm'], named['js'], 'packs/packs.json', 'packs/' + start, named['worker']))
    page = re.sub(r'<!-- preload -->.*?<!-- /preload -->', lambda _: '<!-- preload -->' + early + '<!-- /preload -->',
                  page, count=1, flags=re.S)
    logo = re.sub(r'^<svg ', '<svg class="logo" aria-hidden="true" ', svg.strip())
    logo = re.sub(r' width="\d+" height="\d+"', '', logo, count=1)
    page = re.sub(r'<!-- logo -->.*?<!-- /logo -->', lambda _: '<!-- logo -->' + logo + '<!-- /logo -->', page,
                  count=1, flags=re.S)
    write(page_path, page)
    # (newer than the page, which the toolchain may have just written again: serve.py sends them)
    write_copies(page_path, page.encode())
    digest.update(page.encode())

    digest.update(packs_json)

    manifest = {
        'name': 'Fashion Stage', 'short_name': 'Fashion Stage', 'id': NAME + '.html',
        'start_url': NAME + '.html', 'scope': './', 'display': 'fullscreen', 'orientation': 'landscape',
        'background_color': '#2a0a3a', 'theme_color': THEME,
        'description': 'Dress up for the event, hand the look in and get judged.',
        'icons': [{'src': 'icons/icon-192.png', 'sizes': '192x192', 'type': 'image/png'},
                  {'src': 'icons/icon-512.png', 'sizes': '512x512', 'type': 'image/png'},
                  {'src': 'icons/icon.svg', 'sizes': 'any', 'type': 'image/svg+xml'}],
    }
    manifest_text = json.dumps(manifest, indent=1)
    write(os.path.join(game, 'manifest.webmanifest'), manifest_text)
    digest.update(manifest_text.encode())

    core = ['index.html', NAME + '.html', named['js'], named['wasm'], named['worker'], 'packs/packs.json',
            'packs/' + start, 'manifest.webmanifest', 'icons/icon-192.png']
    write(os.path.join(game, 'index.html'),
          '<!doctype html><meta charset="utf-8"><title>Fashion Stage</title>'
          '<meta http-equiv="refresh" content="0; url=%s.html">' % NAME)
    with open(os.path.join(ROOT, 'web', 'service-worker.js'), encoding='utf-8') as f:
        worker = f.read()
    digest.update(worker.encode())
    worker = worker.replace("'@VERSION@'", json.dumps(digest.hexdigest()[:12])).replace('@CORE@', json.dumps(core))
    write(os.path.join(game, 'service-worker.js'), worker)


if __name__ == '__main__':
    main()
