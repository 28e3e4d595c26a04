#!/usr/bin/env python3
"""Makes the browser build's copy of the game's assets, with smaller pictures.

    shrink.py ASSETS WEB_ASSETS

Each PNG is reduced to a palette with pngquant; one it cannot keep close to the original, or
would not make smaller, is copied as it is, like every other file, except that a picture with
no transparent pixel (a background's smooth gradients) loses its alpha channel where that makes
it smaller: the same pixels, about a tenth fewer bytes (Debian's python3-pil; without it, the
picture stays as it is). Each font loses its hinting
instructions (pyftsubset, every glyph kept): at the sizes a phone draws the game's text they
change nothing one can see, and they are a third of the text font and more of the symbols'. Only what changed since the
last run is redone, and files gone from ASSETS go from the copy. When anything changed,
WEB_ASSETS.stamp is touched.
"""
import concurrent.futures
import os
import shutil
import io
import subprocess
import sys

try:
    from PIL import Image
except ImportError:  # an interpreter without Debian's python3-pil: the pictures stay as they are
    Image = None


def without_alpha(path):
    """The PNG at `path` again without its alpha channel, if it has one that is opaque everywhere
    and dropping it makes the file smaller; the pixels stay the same."""
    if Image is None:
        return
    with Image.open(path) as im:
        if im.mode != 'RGBA' or im.getextrema()[3] != (255, 255):
            return
        out = io.BytesIO()
        im.convert('RGB').save(out, 'PNG', optimize=True)
    if out.tell() < os.path.getsize(path):
        with open(path + '.tmp', 'wb') as f:
            f.write(out.getvalue())
        os.replace(path + '.tmp', path)


def main():
    src, dst = (os.path.abspath(a) for a in sys.argv[1:3])
    wanted, pictures, changed = set(), [], False
    for folder, dirs, files in os.walk(src):
        dirs[:] = [d for d in dirs if d != '.cache']
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), src)
            wanted.add(rel)
            a, b = os.path.join(src, rel), os.path.join(dst, rel)
            # (a font copied as it is came from a run before fonts were shrunk too)
            if (os.path.exists(b) and os.path.getmtime(b) >= os.path.getmtime(a)
                    and not (name.endswith('.ttf') and os.path.getsize(a) == os.path.getsize(b))):
                continue
            os.makedirs(os.path.dirname(b), exist_ok=True)
            if name.endswith('.png') or name.endswith('.ttf'):
                pictures.append((a, b))
            else:
                shutil.copy2(a, b)
            changed = True

    def shrink(job):
        a, b = job
        if a.endswith('.ttf'):
            subprocess.run(['pyftsubset', a, '--unicodes=*', '--glyphs=*', '--layout-features=*', '--name-IDs=*',
                            '--notdef-outline', '--no-hinting', '--output-file=' + b],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shutil.copystat(a, b)
            return
        # 98: it would be larger, 99: not close enough to the original; both keep the original.
        r = subprocess.run(['pngquant', '--quality=70-95', '--speed', '7', '--strip', '--skip-if-larger',
                            '--force', '--output', b, a], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if r.returncode in (98, 99):
            shutil.copy2(a, b)
            without_alpha(b)
        elif r.returncode != 0:
            raise RuntimeError('pngquant %s: %s' % (a, r.stderr.decode(errors='replace').strip()))
        shutil.copystat(a, b)  # its time says which original it came from
    # FS_JOBS caps the workers as it caps every build step (a machine shared with other builds).
    workers = os.cpu_count() or 2
    if os.environ.get('FS_JOBS', '').isdigit() and int(os.environ['FS_JOBS']) >= 1:
        workers = min(workers, int(os.environ['FS_JOBS']))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        list(pool.map(shrink, pictures))

    for folder, dirs, files in os.walk(dst, topdown=False):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, dst) not in wanted:
                os.remove(path)
                changed = True
        if folder != dst and not os.listdir(folder):
            os.rmdir(folder)

    stamp = dst + '.stamp'
    if changed or not os.path.exists(stamp):
        open(stamp, 'a').close()
        os.utime(stamp)

    def size(root):
        return sum(os.path.getsize(os.path.join(f, n)) for f, _, ns in os.walk(root) for n in ns
                   if '.cache' not in os.path.relpath(f, root).split(os.sep))
    if changed:
        print('web: assets %.1f MB, %.1f MB for the browser (%d pictures and fonts redone)'
              % (size(src) / 1e6, size(dst) / 1e6, len(pictures)), flush=True)


if __name__ == '__main__':
    main()
