"""Opponents and profile portraits, flags, card backgrounds, emoji frames and
title tags. Names and lists live in assets/data/; the looks are made here."""
import json
import math
import os

from .picture import Picture
from .svg import Doc, darken, lighten, mix, outline_of, circle_path, ellipse_path, star_path, heart_path, rrect_path, pattern
from . import body, hair, garments

SRC = 'tools/artgen/people.py'


def merge_into(dst, src, tag):
    dst.defs += [x.replace('id="', 'id="%s' % tag) for x in src.defs]
    dst.body += [x.replace('url(#', 'url(#%s' % tag) for x in src.body]


def character(tone, hair_recipe, top, iris='#6b3f2a', shadow=None, lips='#d97884'):
    d = Doc()
    merge_into(d, body.body_doc(tone), 'b')
    t = Doc()
    garments.draw_top(t, top)
    merge_into(d, t, 't')
    merge_into(d, body.eyes_doc(iris, shadow), 'e')
    merge_into(d, body.lips_doc(lips), 'l')
    merge_into(d, body.blush_doc('#ff8aa8'), 'k')
    merge_into(d, hair.hair_doc(hair_recipe), 'h')
    return d


def portrait(ch, bg1, bg2, size=400, round_=False):
    d = Doc(size, size)
    inner = ch.svg().split('>', 1)[1].rsplit('</svg>', 1)[0]
    cid = d.uid('c')
    clip = circle_path(size / 2.0, size / 2.0, size / 2.0 - 8) if round_ else rrect_path(6, 6, size - 12, size - 12, 48)
    d.raw_def('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip))
    d.add('<g clip-path="url(#%s)"><rect width="%d" height="%d" fill="%s"/>' % (cid, size, size, d.rad(bg1, bg2, 0.5, 0.4, 0.8)))
    for i in range(6):
        a = math.radians(i * 60 + 15)
        d.fill(star_path(size / 2 + size * 0.38 * math.cos(a), size / 2 + size * 0.38 * math.sin(a), 10, 3, 4), '#ffffff', 0.7)
    d.add('<svg x="0" y="0" width="%d" height="%d" viewBox="135 -10 330 330">%s</svg></g>' % (size, size, inner))
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="10"/>' % clip)
    return d


FLAG_COLOURS = [('#ff5fa2', '#ffffff', '#2ca0f0'), ('#2cc070', '#ffd040', '#ffffff'), ('#9a3ac0', '#ffffff', '#ffd040'),
                ('#2ca0f0', '#ffffff', '#ff5060'), ('#ff8a20', '#ffffff', '#2cc070'), ('#1e3a8a', '#ffd040', '#ffffff'),
                ('#e02040', '#ffffff', '#ffd040'), ('#20b0b0', '#ffffff', '#ff8fb8'), ('#ffd040', '#2a2a38', '#ffffff'),
                ('#7a40d0', '#8fe0c4', '#ffffff'), ('#40a050', '#ffffff', '#e02040'), ('#ff6f9a', '#2a3a78', '#ffffff'),
                ('#3a6ab0', '#ffb820', '#ffffff'), ('#c05a2a', '#ffe8c0', '#2a6a4a')]


def flag(i):
    w, h = 180, 120
    d = Doc(w, h)
    c1, c2, c3 = FLAG_COLOURS[i % len(FLAG_COLOURS)]
    cid = d.uid('c')
    d.raw_def('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, rrect_path(6, 6, w - 12, h - 12, 14)))
    d.add('<g clip-path="url(#%s)">' % cid)
    kind = i % 7
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, c1))
    if kind == 0:
        d.add('<rect y="40" width="%d" height="40" fill="%s"/>' % (w, c2))
        d.fill(star_path(90, 60, 16, 7), c3)
    elif kind == 1:
        d.add('<rect x="60" width="60" height="%d" fill="%s"/>' % (h, c2))
        d.fill(heart_path(90, 62, 14), c3)
    elif kind == 2:
        d.add('<path d="M0 0 L90 60 L0 120 Z" fill="%s"/>' % c2)
        d.fill(circle_path(30, 60, 14), c3)
    elif kind == 3:
        d.add('<rect x="0" y="48" width="%d" height="24" fill="%s"/><rect x="56" width="24" height="%d" fill="%s"/>' % (w, c2, h, c2))
        d.fill(star_path(150, 26, 10, 4), c3)
    elif kind == 4:
        for k in range(0, 6, 2):
            d.add('<rect y="%d" width="%d" height="20" fill="%s"/>' % (k * 20, w, c2))
        d.add('<rect width="70" height="60" fill="%s"/>' % c3)
        d.fill(star_path(35, 30, 14, 6), c1)
    elif kind == 5:
        d.fill(circle_path(90, 60, 34), c2)
        d.fill('M90 32 A28 28 0 1 0 90 88 A20 20 0 1 1 90 32 Z', c3)
    else:
        d.add('<path d="M0 120 L180 0 V120 Z" fill="%s"/>' % c2)
        d.fill(star_path(130, 84, 16, 7, 6), c3)
    d.add('</g>')
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="5"/>' % rrect_path(6, 6, w - 12, h - 12, 14))
    return d


CARD_STYLES = [('#ff9ac8', '#ff5fa2', 'hearts'), ('#a8d8ff', '#4c8af0', 'stars'), ('#c8b0ff', '#8a5ad0', 'sparkle'),
               ('#a8f0d8', '#3fb8a8', 'dots'), ('#ffe08a', '#ffa020', 'stars'), ('#ffb8a8', '#ff6a6a', 'floral'),
               ('#d8f0a8', '#6ac050', 'dots'), ('#f0c8ff', '#c050e0', 'hearts'), ('#b8e8ff', '#20a0c0', 'chevron'),
               ('#ffd0e8', '#ff70b0', 'floral'), ('#e0e0ff', '#6a6ad0', 'check'), ('#ffe8c8', '#e09050', 'sparkle'),
               ('#c8fff0', '#30c0a0', 'hearts'), ('#ffc8d8', '#e04070', 'stars'), ('#e8d8ff', '#7a4ac0', 'dots'),
               ('#fff0b0', '#e0b020', 'hearts')]


def card(i):
    w, h = 560, 760
    d = Doc(w, h)
    c1, c2, pt = CARD_STYLES[i]
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(8, 8, w - 16, h - 16, 44), d.lin(c1, c2)))
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(8, 8, w - 16, h - 16, 44), pattern(d, {'type': pt, 'color': '#ffffff', 'color2': lighten(c1, 0.5), 'opacity': 0.35, 'scale': 1.4})))
    d.add('<ellipse cx="%g" cy="%g" rx="220" ry="300" fill="%s"/>' % (w / 2, h / 2, d.rad('#ffffff', '#ffffff', 0.5, 0.5, 0.5, 0.45, 0)))
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="10"/>' % rrect_path(8, 8, w - 16, h - 16, 44))
    return d


# --- emoji: the judges' animated faces --------------------------------------

def face(frame, mood, variant, n=8):
    s = 200
    d = Doc(s, s)
    t = frame / float(n)
    wob = math.sin(t * 2 * math.pi)
    c, r = 100, 78
    scale = 1.0 + 0.06 * wob if mood == 'happy' else 1.0
    dy = -6 * abs(wob) if mood == 'happy' else 0
    d.add('<g transform="translate(100 %g) scale(%g) translate(-100 -100)">' % (100 + dy, scale))
    base = {'happy': '#ffd23c', 'sad': '#8cc8ff', 'angry': mix('#ffb03c', '#ff3a2a', 0.5 + 0.5 * wob)}[mood]
    d.shape([circle_path(c, c, r)], base, lighten(base, 0.45), darken(base, 0.45), grad='r')
    d.highlight('M62 62 Q74 44 98 40', 7, 0.6)
    ink = '#4a2a1a'
    if mood == 'happy':
        if variant == 0:   # big smile, squinting
            d.line('M62 86 Q74 72 86 86 M114 86 Q126 72 138 86', ink, 6)
            d.shape(['M62 112 Q100 160 138 112 Z'], '#c0304a', outline=ink, ow=1.5)
            d.fill('M80 130 Q100 150 120 130 Q100 138 80 130 Z', '#ff8aa0')
        elif variant == 1:  # heart eyes
            k = 1 + 0.15 * wob
            for x in (74, 126):
                d.add('<g transform="translate(%g 84) scale(%g) translate(%g -84)">' % (x, k, -x))
                d.shape([heart_path(x, 84, 14)], '#ff3a6a', outline='#a01a3a', ow=1.5)
                d.add('</g>')
            d.line('M70 118 Q100 146 130 118', ink, 6)
        else:               # star eyes and a wink
            for x in (74, 126):
                d.add('<g transform="rotate(%g %g 84)">' % (wob * 15, x))
                d.shape([star_path(x, 84, 18, 8)], '#ffffff', outline='#e0a010', ow=1.5)
                d.add('</g>')
            d.shape(['M68 114 Q100 150 132 114 Q100 128 68 114 Z'], '#c0304a', outline=ink, ow=1.5)
        d.fill(ellipse_path(56, 112, 12, 7), '#ff7a8a', 0.5)
        d.fill(ellipse_path(144, 112, 12, 7), '#ff7a8a', 0.5)
    elif mood == 'sad':
        d.line('M60 72 L84 80 M140 72 L116 80', ink, 5)
        d.fill(ellipse_path(74, 94, 7, 10), ink)
        d.fill(ellipse_path(126, 94, 7, 10), ink)
        if variant == 0:
            d.line('M72 138 Q100 118 128 138', ink, 6)
            ty = 104 + 60 * t
            d.shape(['M66 %g Q58 %g 66 %g Q74 %g 66 %g Z' % (ty, ty + 16, ty + 20, ty + 16, ty)], '#4ab0ff', outline='#2a70c0', ow=1)
        else:
            d.line('M70 136 Q85 %g 100 134 Q115 %g 130 136' % (128 + 4 * wob, 140 - 4 * wob), ink, 6)
            for x in (74, 126):
                d.fill(ellipse_path(x, 108 + 3 * abs(wob), 8, 4), '#4ab0ff', 0.8)
    else:
        d.line('M56 70 L88 84 M144 70 L112 84', ink, 7)
        d.fill(ellipse_path(76, 96, 8, 8), ink)
        d.fill(ellipse_path(124, 96, 8, 8), ink)
        if variant == 0:
            d.shape(['M70 142 Q100 120 130 142 Z'], '#7a1a1a', outline=ink, ow=1.5)
            d.line('M78 136 H122', '#ffffff', 4)
        else:
            d.line('M72 138 L84 130 L96 138 L108 130 L120 138 L130 132', ink, 6)
        for k, x in enumerate((30, 170)):
            p = (t + k * 0.5) % 1.0
            d.fill(circle_path(x + (6 if x > 100 else -6) * p * 3, 40 - 30 * p, 8 + 10 * p), '#ffffff', 0.9 * (1 - p))
    d.add('</g>')
    return d


EMOJI = {'happy': 3, 'sad': 2, 'angry': 2}
FRAMES = 8


def tag_picture(name, i):
    w, h = 440, 150
    d = Doc(w, h)
    cols = ['#a0a4b8', '#2cc070', '#2ca0f0', '#ff8a20', '#9a3ac0', '#ff2a7a', '#ffb820']
    c = cols[i]
    d.add('<path d="M20 40 H90 V120 H20 L44 80 Z" fill="%s"/>' % darken(c, 0.3))
    d.add('<path d="M420 40 H350 V120 H420 L396 80 Z" fill="%s"/>' % darken(c, 0.3))
    d.add('<path d="%s" fill="%s" stroke="#ffffff" stroke-width="6"/>' % (rrect_path(60, 20, 320, 100, 30), d.lin(lighten(c, 0.3), c)))
    for k in range(i + 1):
        x = 220 - i * 12 + k * 24
        d.fill(star_path(x, 36, 9, 4), '#fff3a0')
    d.text(220, 96, name, 44, '#ffffff', stroke=darken(c, 0.35), sw=4)
    return d


def pictures(root):
    L = []
    ddir = os.path.join(root, 'assets', 'data')
    with open(os.path.join(ddir, 'opponents.json')) as fh:
        opp = json.load(fh)
    for i, o in enumerate(opp['looks']):
        ch = character(o['tone'], o['hair'], o['top'], o.get('iris', '#6b3f2a'), o.get('shadow'))
        n = i + 1
        L.append(Picture('opponents/%d' % n, portrait(ch, o['bg'][0], o['bg'][1]), 'assets/data/opponents.json', trim=False))
        L.append(Picture('opponents/round/%d' % n, portrait(ch, o['bg'][0], o['bg'][1], 220, True), 'assets/data/opponents.json', trim=False))
        L.append(Picture('flags/%d' % n, flag(i), SRC, trim=False))
    for i in range(len(CARD_STYLES)):
        L.append(Picture('cards/%d' % (i + 1), card(i), SRC, trim=False))
    with open(os.path.join(ddir, 'profile.json')) as fh:
        prof = json.load(fh)
    for i, o in enumerate(prof['looks']):
        ch = character(o['tone'], o['hair'], o['top'], o.get('iris', '#6b3f2a'), o.get('shadow'))
        n = i + 1
        L.append(Picture('profile/%d' % n, portrait(ch, o['bg'][0], o['bg'][1]), 'assets/data/profile.json', trim=False))
        L.append(Picture('profile/round/%d' % n, portrait(ch, o['bg'][0], o['bg'][1], 220, True), 'assets/data/profile.json', trim=False))
    for mood, count in EMOJI.items():
        for v in range(count):
            for f in range(FRAMES):
                L.append(Picture('emoji/%s%d/%d' % (mood, v + 1, f + 1), face(f, mood, v, FRAMES), SRC, trim=False))
    for i, name in enumerate(['Immature', 'Young', 'Mature', 'Adult', 'Skilled', 'Expert', 'Master']):
        L.append(Picture('tags/%d' % (i + 1), tag_picture(name, i), SRC, trim=False))
    return L
