#!/usr/bin/env python3
"""Builds the game's assets: pictures (SVG → PNG via rsvg-convert), thumbnails,
sprites.json, sounds, fonts and data files.

    build_assets.py --root REPO --out BUILD/assets [--jobs N]

Every output is keyed by a hash of what produced it (SVG text, render settings,
sound recipe, source file), kept in OUT/.cache/manifest.json, so an unchanged
build only hashes and exits. A broken or missing source stops the build with
the file named.
"""
import argparse
import hashlib
import io
import json
import os
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

RENDER_VERSION = '6'
THUMB = 160          # thumbnail edge in pixels
THUMB_PAD = 10

# A picture is kept as a palette of 256 colours when that changes no channel of any pixel by
# more than PALETTE_MAX_CHANGE, colours weighted by their alpha (what shows when drawn); the
# asset test holds every picture to it and the mean change over every pixel of every picture
# to PALETTE_MEAN_CHANGE. Any other picture stays in full colour, losslessly.
PALETTE_MAX_CHANGE = 24
PALETTE_MEAN_CHANGE = 0.1


class BuildError(Exception):
    pass


def sha(*parts):
    h = hashlib.sha1()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b'\0')
    return h.hexdigest()


def render_picture(pic, out):
    """Render one picture; returns its sprites.json entry (or None) and files written."""
    from PIL import Image
    svg = pic.svg.encode()
    try:
        res = subprocess.run(['rsvg-convert', '-z', '%g' % pic.scale, '-f', 'png'],
                             input=svg, capture_output=True, check=True)
    except subprocess.CalledProcessError as e:
        raise BuildError('%s: rsvg-convert failed on %s: %s' % (pic.source, pic.name, e.stderr.decode(errors='replace').strip()))
    img = Image.open(io.BytesIO(res.stdout)).convert('RGBA')
    entry = None
    files = []
    dest = os.path.join(out, 'pictures', pic.name + '.png')
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    cw, ch = pic.canvas
    if pic.trim:
        bbox = img.getchannel('A').getbbox()
        if bbox is None:
            raise BuildError('%s: picture %s is empty' % (pic.source, pic.name))
        s = pic.scale
        # snap the crop to whole logical units so rects are exact
        x0 = int(bbox[0] // s) * s
        y0 = int(bbox[1] // s) * s
        x1 = min(img.width, -(-bbox[2] // s) * s)
        y1 = min(img.height, -(-bbox[3] // s) * s)
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        crop = img.crop((x0, y0, x1, y1))
        entry = {'canvas': [cw, ch], 'rect': [x0 / s, y0 / s, (x1 - x0) / s, (y1 - y0) / s]}
        entry['rect'] = [int(v) if float(v).is_integer() else v for v in entry['rect']]
    else:
        crop = img
    change = save_picture(crop, dest)
    files.append(dest)
    if pic.thumb:
        src = crop
        if pic.thumb_svg:
            # A small item with a drawing of its own for the thumbnail (a bag whole, where the
            # picture leaves out the fingers holding it) is drawn larger, to stay sharp.
            zoom = '2' if pic.trim and max(crop.width, crop.height) < THUMB else '1'
            try:
                r2 = subprocess.run(['rsvg-convert', '-z', zoom, '-f', 'png'], input=pic.thumb_svg.encode(),
                                    capture_output=True, check=True)
            except subprocess.CalledProcessError as e:
                raise BuildError('%s: rsvg-convert failed on the thumbnail of %s: %s' % (pic.source, pic.name, e.stderr.decode(errors='replace').strip()))
            src = Image.open(io.BytesIO(r2.stdout)).convert('RGBA')
        elif pic.trim and max(crop.width, crop.height) < THUMB:
            # A small item (an earring, a bracelet) is drawn again, only its own box and larger,
            # so its thumbnail is sharp rather than blown up from a few pixels.
            src = render_region(svg, [v for v in entry['rect']], THUMB * 2) or crop
        t = make_thumb(src)
        tdest = os.path.join(out, 'pictures', 'thumbs', pic.name + '.png')
        os.makedirs(os.path.dirname(tdest), exist_ok=True)
        tchange = save_picture(t, tdest)
        change = [max(change[0], tchange[0]), change[1] + tchange[1], change[2] + tchange[2]]
        files.append(tdest)
    return entry, files, change


def shown(a):
    """The colour an RGBA array shows when drawn: each channel weighted by the alpha."""
    import numpy as np
    a = a.astype(np.int32)
    return np.concatenate([a[..., :3] * a[..., 3:4] // 255, a[..., 3:4]], axis=-1)


def save_picture(img, dest):
    """Writes `img` as a PNG, as a palette where it keeps the look (see PALETTE_MAX_CHANGE);
    returns [largest channel change, sum of the changes, channels compared]."""
    import numpy as np
    from PIL import Image
    def encoded(level):
        b = io.BytesIO()
        img.save(b, 'PNG', compress_level=level)
        return b.getvalue()
    q = subprocess.run(['pngquant', '--nofs', '--speed', '7', '--strip', '-'], input=encoded(1), capture_output=True)
    best, change = None, [0, 0, img.width * img.height * 4]
    if q.returncode == 0:
        diff = np.abs(shown(np.asarray(Image.open(io.BytesIO(q.stdout)).convert('RGBA'))) - shown(np.asarray(img)))
        worst = int(diff.max()) if diff.size else 0
        if worst <= PALETTE_MAX_CHANGE:
            best, change = q.stdout, [worst, int(diff.sum()), diff.size]
    elif q.returncode not in (98, 99):
        raise BuildError('pngquant failed on %s: %s' % (dest, q.stderr.decode(errors='replace').strip()))
    if best is None:
        best = encoded(9)
    with open(dest, 'wb') as fh:
        fh.write(best)
    return change


def render_region(svg, rect, edge):
    """The part `rect` (logical units) of a picture, rendered with its longer side `edge` pixels."""
    import re
    from PIL import Image
    x, y, w, h = rect
    k = edge / float(max(w, h))
    text = svg.decode()
    m = re.match(r'<svg [^>]*>', text)
    if not m or 'viewBox=' not in m.group(0):
        return None
    root = re.sub(r'width="[^"]*"', 'width="%d"' % max(1, round(w * k)), m.group(0), count=1)
    root = re.sub(r'height="[^"]*"', 'height="%d"' % max(1, round(h * k)), root, count=1)
    root = re.sub(r'viewBox="[^"]*"', 'viewBox="%g %g %g %g"' % (x, y, w, h), root, count=1)
    try:
        r = subprocess.run(['rsvg-convert', '-f', 'png'], input=(root + text[m.end():]).encode(),
                           capture_output=True, check=True)
    except subprocess.CalledProcessError:
        return None
    return Image.open(io.BytesIO(r.stdout)).convert('RGBA')


def one_of_a_pair(img):
    """A pair drawn far apart on the character (earrings, bracelets, blush) as one piece:
    two runs of columns with a gap wider than both is a pair, and the left one stands for it."""
    peak = img.getchannel('A').getextrema()[1]
    alpha = img.getchannel('A').point(lambda a: 255 if a > peak // 4 else 0)
    w, h = img.size
    cols = [alpha.crop((x, 0, x + 1, h)).getbbox() is not None for x in range(w)]
    runs, start = [], None
    for x, on in enumerate(cols + [False]):
        if on and start is None:
            start = x
        elif not on and start is not None:
            runs.append((start, x))
            start = None
    if len(runs) < 2:
        return img
    left, right = runs[0], runs[-1]
    widest = max(b - a for a, b in runs)
    gap = right[0] - left[1]
    if gap < 1.5 * widest:
        return img  # shoes, eyes: a pair that reads best together
    part = img.crop((left[0], 0, left[1], h))
    bbox = part.getchannel('A').getbbox()
    return part.crop(bbox) if bbox else img


def make_thumb(img):
    from PIL import Image
    bbox = img.getchannel('A').getbbox()
    if bbox:
        img = img.crop(bbox)
    img = one_of_a_pair(img)
    # Soft make-up (blush) is nearly clear on the character; at button size it must show.
    peak = img.getchannel('A').getextrema()[1]
    if 0 < peak < 200:
        img = img.copy()
        img.putalpha(img.getchannel('A').point(lambda a: min(255, a * 255 // peak)))
    room = THUMB - 2 * THUMB_PAD
    k = min(room / img.width, room / img.height)
    w, h = max(1, int(img.width * k)), max(1, int(img.height * k))
    img = img.resize((w, h), Image.LANCZOS)
    t = Image.new('RGBA', (THUMB, THUMB), (0, 0, 0, 0))
    t.paste(img, ((THUMB - w) // 2, (THUMB - h) // 2), img)
    return t


def data_picture_refs(root):
    """Every picture named by the picture-naming data files: their strings containing '/'."""
    refs = {}
    ddir = os.path.join(root, 'assets', 'data')
    names = [os.path.join('wardrobes', f) for f in sorted(os.listdir(os.path.join(ddir, 'wardrobes')))]
    names += [f for f in PICTURE_DATA if f != 'wardrobes']
    for rel in names:
        if True:
            f = os.path.basename(rel)
            p = os.path.join(ddir, rel)
            try:
                with open(p) as fh:
                    doc = json.load(fh)
            except OSError:
                raise BuildError('%s: missing data file' % p)
            except ValueError as e:
                raise BuildError('%s: broken JSON: %s' % (p, e))
            stack = [doc]
            while stack:
                v = stack.pop()
                if isinstance(v, dict):
                    stack.extend(v.values())
                elif isinstance(v, list):
                    stack.extend(v)
                elif isinstance(v, str) and '/' in v:
                    refs.setdefault(v, p)
    return refs


def copy_tree_if_changed(src, dst, manifest, key):
    n = 0
    for dirpath, _, files in os.walk(src):
        for f in files:
            s = os.path.join(dirpath, f)
            rel = os.path.relpath(s, src)
            d = os.path.join(dst, rel)
            with open(s, 'rb') as fh:
                h = sha(fh.read())
            k = key + ':' + rel
            if manifest.get(k) == h and os.path.exists(d):
                continue
            os.makedirs(os.path.dirname(d), exist_ok=True)
            shutil.copyfile(s, d)
            manifest[k] = h
            n += 1
    return n


# data files whose '/'-strings are picture names (other data files may hold paths or links)
PICTURE_DATA = ['wardrobes', 'events.json', 'opponents.json', 'players.json', 'profile.json', 'emoji.json', 'tags.json']

FONTS = {
    'display.ttf': ['/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf'],
    'text.ttf': ['/usr/share/fonts/truetype/lato/Lato-Bold.ttf'],
    # what the two lack (emoji in a look's name, symbols) is drawn from this one
    'symbols.ttf': ['/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf'],
}


def write_change_report(out, pics_m):
    """What the palettes changed, for the asset test: .cache/picture-change.json."""
    worst = max((r.get('change', [0, 0, 0])[0] for r in pics_m.values()), default=0)
    total = sum(r.get('change', [0, 0, 0])[1] for r in pics_m.values())
    count = sum(r.get('change', [0, 0, 0])[2] for r in pics_m.values())
    report = {'bound_max': PALETTE_MAX_CHANGE, 'bound_mean': PALETTE_MEAN_CHANGE, 'max': worst,
              'mean': total / count if count else 0.0, 'channels': count,
              'files': sum(len(r['files']) for r in pics_m.values()),
              'worst': sorted(((r.get('change', [0, 0, 0])[0], n) for n, r in pics_m.items()), reverse=True)[:5]}
    with open(os.path.join(out, '.cache', 'picture-change.json'), 'w') as fh:
        json.dump(report, fh, indent=1)


def dir_size(path, skip=()):
    total = 0
    count = 0
    for dirpath, dirs, files in os.walk(path):
        dirs[:] = [d for d in dirs if d not in skip]
        for f in files:
            total += os.path.getsize(os.path.join(dirpath, f))
            count += 1
    return total, count


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.dirname(HERE))
    ap.add_argument('--out', required=True)
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    ap.add_argument('--stamp')
    args = ap.parse_args()
    t0 = time.time()
    root, out = os.path.abspath(args.root), os.path.abspath(args.out)
    os.makedirs(os.path.join(out, '.cache'), exist_ok=True)
    mpath = os.path.join(out, '.cache', 'manifest.json')
    try:
        with open(mpath) as fh:
            manifest = json.load(fh)
    except (OSError, ValueError):
        manifest = {}
    pics_m = manifest.setdefault('pictures', {})
    misc_m = manifest.setdefault('files', {})

    try:
        from artgen import catalog
        pictures = catalog.all_pictures(root)
        names = {}
        for p in pictures:
            if p.name in names:
                raise BuildError('%s: picture %s is also made by %s' % (p.source, p.name, names[p.name]))
            names[p.name] = p.source
        for ref, src in sorted(data_picture_refs(root).items()):
            if ref.startswith('thumbs/'):
                base = ref[len('thumbs/'):]
                ok = base in names and next(p for p in pictures if p.name == base).thumb
            else:
                ok = ref in names
            if not ok:
                raise BuildError('%s: names picture "%s", which no source makes' % (src, ref))

        todo = []
        for p in pictures:
            h = sha(RENDER_VERSION, p.svg, p.scale, p.trim, p.thumb, p.canvas, p.thumb_svg)
            old = pics_m.get(p.name)
            if old and old['hash'] == h and all(os.path.exists(f) for f in old['files']):
                continue
            todo.append((p, h))
        done = [0]

        def work(item):
            p, h = item
            entry, files, change = render_picture(p, out)
            return p.name, {'hash': h, 'sprite': entry, 'files': files, 'change': change}

        t_r = time.time()
        if todo:
            with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as ex:
                for name, rec in ex.map(work, todo):
                    pics_m[name] = rec
                    done[0] += 1
        # forget pictures no source makes any more
        for name in list(pics_m):
            if name not in names:
                for f in pics_m[name]['files']:
                    if os.path.exists(f):
                        os.remove(f)
                del pics_m[name]
        sprites = {n: r['sprite'] for n, r in sorted(pics_m.items()) if r.get('sprite')}
        sp = os.path.join(out, 'pictures', 'sprites.json')
        text = json.dumps(sprites, indent=0, sort_keys=True)
        if not os.path.exists(sp) or open(sp).read() != text:
            with open(sp, 'w') as fh:
                fh.write(text)
        t_render = time.time() - t_r
        write_change_report(out, pics_m)

        # data files
        n_data = copy_tree_if_changed(os.path.join(root, 'assets', 'data'), os.path.join(out, 'data'), misc_m, 'data')
        # fonts
        for dst, cands in FONTS.items():
            src = next((c for c in cands if os.path.exists(c)), None)
            if not src:
                raise BuildError('font for %s not found (looked for %s); install the packages in tools/debian-packages.txt' % (dst, ', '.join(cands)))
            d = os.path.join(out, 'fonts', dst)
            if not os.path.exists(d) or misc_m.get('font:' + dst) != src:
                os.makedirs(os.path.dirname(d), exist_ok=True)
                shutil.copyfile(src, d)
                misc_m['font:' + dst] = src
        # sounds
        from artgen import sounds
        t_s = time.time()
        try:
            n_snd = sounds.build(root, out, misc_m, args.jobs)
        except RuntimeError as e:
            raise BuildError('tools/artgen/sounds.py: %s' % e)
        t_sound = time.time() - t_s
    except BuildError as e:
        with open(mpath, 'w') as fh:
            json.dump(manifest, fh)
        print('asset build failed: %s' % e, file=sys.stderr)
        return 1
    with open(mpath, 'w') as fh:
        json.dump(manifest, fh)
    if args.stamp:
        with open(args.stamp, 'w') as fh:
            fh.write('%d\n' % time.time())
    psize, pcount = dir_size(os.path.join(out, 'pictures'))
    ssize, scount = dir_size(os.path.join(out, 'sounds'))
    print('assets: %d pictures (%d rendered now, %.1f s), %.1f MB of PNG in %d files; '
          '%d sounds (%d made now, %.1f s), %.2f MB of audio; %d data files copied; total %.1f s'
          % (len(pictures), done[0], t_render, psize / 1e6, pcount, scount, n_snd, t_sound,
             ssize / 1e6, n_data, time.time() - t0))
    return 0


if __name__ == '__main__':
    sys.exit(main())
