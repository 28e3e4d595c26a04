#!/usr/bin/env python3
"""Draws the launcher icon as SVG and renders it at the sizes the desktop's icon theme uses.

    make_icon.py --out DIR [--sizes 48,64,...]

Writes DIR/scalable/APP_ID.svg and DIR/NxN/APP_ID.png (rsvg-convert does the rendering, as for
the game's own pictures). The icon is the splash emblem (the gold star with the pink heart) on a
rounded tile in the game's pink-to-purple, so the launcher and the splash read as one game.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from artgen.svg import heart_path, rrect_path, star_path  # noqa: E402

APP_ID = 'org.fashionstage.FashionStage'
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# At a panel's or a menu's sizes the sparkles are noise: the star alone, larger, reads better.
SMALL = 32


def icon_svg(small=False):
    s = 512
    star = star_path(256, 268, 228, 104) if small else star_path(256, 270, 190, 86)
    heart = heart_path(256, 282, 76 if small else 62)
    sparkles = '' if small else ''.join(
        '<path d="%s" fill="#ffffff" opacity="0.9"/>' % star_path(x, y, r, r * 0.3, 4)
        for (x, y, r) in ((92, 98, 30), (418, 118, 22), (410, 420, 26), (104, 410, 18)))
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ff5fa2"/><stop offset="1" stop-color="#9a20e0"/>
    </linearGradient>
    <radialGradient id="star" cx="0.5" cy="0.42" r="0.6">
      <stop offset="0" stop-color="#fff6a8"/><stop offset="1" stop-color="#ffd040"/>
    </radialGradient>
    <linearGradient id="heart" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ff9ac8"/><stop offset="1" stop-color="#ff2a8a"/>
    </linearGradient>
  </defs>
  <path d="{tile}" fill="url(#tile)" stroke="#ffffff" stroke-width="12"/>
  {sparkles}
  <path d="{star}" fill="url(#star)" stroke="#c07a10" stroke-width="10" stroke-linejoin="round"/>
  <path d="{heart}" fill="url(#heart)" stroke="#b0205a" stroke-width="8" stroke-linejoin="round"/>
</svg>
'''.format(s=s, tile=rrect_path(16, 16, 480, 480, 108), star=star, heart=heart, sparkles=sparkles)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', required=True)
    ap.add_argument('--sizes', default=','.join(map(str, SIZES)))
    args = ap.parse_args()
    scalable = os.path.join(args.out, 'scalable', APP_ID + '.svg')
    small = os.path.join(args.out, 'small.svg')
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    for path, svg in ((scalable, icon_svg()), (small, icon_svg(small=True))):
        with open(path, 'w') as f:
            f.write(svg)
    for n in (int(x) for x in args.sizes.split(',')):
        dest = os.path.join(args.out, '%dx%d' % (n, n), APP_ID + '.png')
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        tmp = dest + '.tmp'
        subprocess.run(['rsvg-convert', '-w', str(n), '-h', str(n), '-f', 'png', '-o', tmp,
                        small if n <= SMALL else scalable], check=True)
        os.replace(tmp, dest)
    os.remove(small)


if __name__ == '__main__':
    main()
