"""Scene pictures: the nine backgrounds, the splash logo pieces, the task
cards and titles, and the event buttons."""
import math
import random

from . import events, taskcards
from .picture import Picture
from .svg import Doc, darken, lighten, mix, outline_of, circle_path, ellipse_path, star_path, heart_path, rrect_path

SRC = 'tools/artgen/scenes.py'
W, H = 1920, 1080


def sky(d, top, bottom, h=H):
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (W, h, d.lin(top, bottom, 0, 0, 0, 1)))


def cloud(d, x, y, s=1.0, c='#ffffff', o=0.9):
    for dx, dy, r in ((0, 0, 50), (50, -20, 60), (110, 0, 48), (55, 20, 50)):
        d.fill(circle_path(x + dx * s, y + dy * s, r * s), c, o)


def tree(d, x, y, s=1.0, leaf='#6cc07a', trunk='#9a6a4a'):
    d.shape(['M%g %g L%g %g L%g %g L%g %g Z' % (x - 14 * s, y, x + 14 * s, y, x + 10 * s, y - 140 * s, x - 10 * s, y - 140 * s)], trunk)
    d.shape([circle_path(x, y - 190 * s, 90 * s), circle_path(x - 70 * s, y - 140 * s, 60 * s), circle_path(x + 70 * s, y - 140 * s, 64 * s)], leaf, grad='r')


def sparkles(d, n, seed, colour='#ffffff', area=(0, 0, W, H), size=(4, 12), o=0.8):
    rnd = random.Random(seed)
    for _ in range(n):
        x = rnd.uniform(area[0], area[0] + area[2])
        y = rnd.uniform(area[1], area[1] + area[3])
        s = rnd.uniform(*size)
        d.fill(star_path(x, y, s, s * 0.3, 4), colour, o * rnd.uniform(0.5, 1))


def soften(d):
    """A soft light behind the character so she stands out."""
    d.add('<ellipse cx="960" cy="560" rx="520" ry="560" fill="%s"/>' % d.rad('#ffffff', '#ffffff', 0.5, 0.5, 0.5, 0.35, 0))


def bg_classroom(d):
    sky(d, '#e6f4f0', '#cfe8e2')
    d.add('<rect y="820" width="1920" height="260" fill="%s"/>' % d.lin('#d9a46c', '#b8804a'))
    for x in range(0, 1920, 160):
        d.line('M%d 820 L%d 1080' % (x, x - 80), '#a06a3a', 3, 0.5)
    d.shape([rrect_path(560, 150, 800, 420, 16)], '#3c6a54', '#4c8a6a', '#8a5a2a', ow=10)
    for (x, y, s) in ((680, 260, 30), (1240, 240, 24)):
        d.line(star_path(x, y, s, s * 0.45), '#ffffff', 4, 0.8)
    d.text(960, 360, 'A+', 110, '#ffffff', font='Comic Neue', extra='opacity="0.85"')
    d.line('M640 480 Q760 440 880 480 T1120 480', '#ffe27a', 5, 0.8)
    d.line(heart_path(1200, 470, 26), '#ff9ac8', 4, 0.85)
    for x in (120, 1520):
        d.shape([rrect_path(x, 170, 280, 380, 14)], '#bfe6ff', '#e8f7ff', '#8a5a2a', ow=10)
        d.line('M%d 170 V550 M%d 360 H%d' % (x + 140, x, x + 280), '#8a5a2a', 10)
        cloud(d, x + 60, 260, 0.6)
    d.shape([circle_path(960, 90, 46)], '#ffffff', outline='#8a5a2a', ow=6)
    d.line('M960 90 V62 M960 90 L980 100', '#333', 5)
    d.shape(['M1700 820 L1730 700 L1810 700 L1840 820 Z'], '#ff8a5a')
    d.shape([circle_path(1770, 640, 70), circle_path(1720, 660, 50), circle_path(1820, 660, 50)], '#6cc07a', grad='r')
    for x in (260, 1560):
        d.shape([rrect_path(x - 130, 700, 260, 30, 8)], '#e8b47a', outline='#8a5a2a')
        d.line('M%d 730 V820 M%d 730 V820' % (x - 110, x + 110), '#8a5a2a', 10)


def bg_campus(d):
    sky(d, '#9ed8ff', '#e8f7ff', 760)
    cloud(d, 200, 160, 1.1); cloud(d, 1500, 120, 0.9); cloud(d, 900, 80, 0.6)
    d.shape(['M560 700 V330 L960 180 L1360 330 V700 Z'], '#f3e3c8', '#fff6e6', '#9a7a5a', ow=5)
    for x in range(620, 1320, 110):
        d.shape([rrect_path(x, 360, 40, 330, 10)], '#ffffff', outline='#b8a080')
    d.shape(['M540 340 L960 170 L1380 340 Z'], '#c0504a', outline='#7a2a2a', ow=5)
    d.shape([circle_path(960, 280, 36)], '#ffffff', outline='#9a7a5a')
    d.add('<rect y="680" width="1920" height="400" fill="%s"/>' % d.lin('#9ee07a', '#5ab860'))
    d.shape(['M860 1080 L920 700 L1000 700 L1060 1080 Z'], '#f0dcb0')
    for x, s in ((160, 1.2), (380, 0.9), (1560, 1.1), (1780, 1.3)):
        tree(d, x, 760, s)
    for (x, y) in ((300, 900), (1600, 940), (700, 980), (1240, 880)):
        for a in range(0, 360, 72):
            d.fill(circle_path(x + 8 * math.cos(math.radians(a)), y + 8 * math.sin(math.radians(a)), 7), '#ffffff')
        d.fill(circle_path(x, y, 5), '#ffd040')


def bg_ballroom(d):
    sky(d, '#3a1a5a', '#8a3a8a')
    for x in (200, 760, 1320):
        d.add('<path d="M%d 720 V260 A200 200 0 0 1 %d 260 V720 Z" fill="%s" stroke="#f2c94c" stroke-width="8"/>' % (x, x + 400, d.lin('#5a3a9a', '#2a1a4a')))
        sparkles(d, 12, x, '#ffffff', (x + 20, 120, 360, 560), (3, 8))
    d.add('<rect y="720" width="1920" height="360" fill="%s"/>' % d.lin('#f0d8f0', '#c8a0d0'))
    for i in range(-8, 9):
        d.line('M%d 720 L%d 1080' % (960 + i * 60, 960 + i * 200), '#ffffff', 3, 0.4)
    for y in (770, 840, 940):
        d.line('M0 %d H1920' % y, '#ffffff', 3, 0.35)
    for x in (0, 1920):
        s = 1 if x == 0 else -1
        d.add('<path d="M%d 0 H%d Q%d 300 %d 700 Q%d 720 %d 760 H%d Z" fill="%s"/>' % (x, x + 260 * s, x + 180 * s, x + 220 * s, x + 120 * s, x + 60 * s, x, d.lin('#c0204a', '#7a1030')))
    d.line('M960 0 V110', '#f2c94c', 5)
    for i in range(7):
        a = math.radians(200 + i * 23.3)
        x, y = 960 + 140 * math.cos(a) * -1, 170 + 50 * math.sin(a) * -1
        d.line('M960 130 Q%g %g %g %g' % ((960 + x) / 2, 200, x, y), '#f2c94c', 4)
        d.fill('M%g %g L%g %g L%g %g L%g %g Z' % (x, y, x + 8, y + 16, x, y + 34, x - 8, y + 16), '#eaf4ff', 0.95)
    d.shape([ellipse_path(960, 130, 90, 26)], '#f2c94c')
    sparkles(d, 30, 7, '#ffe9a8', (0, 0, W, 700), (4, 10), 0.7)


def bg_beach(d):
    sky(d, '#6ec8f5', '#d8f4ff', 620)
    d.shape([circle_path(1600, 180, 90)], '#ffe27a', '#fff6c0', '#f0b030', grad='r')
    cloud(d, 200, 140, 1.0); cloud(d, 900, 100, 0.7)
    d.add('<rect y="560" width="1920" height="260" fill="%s"/>' % d.lin('#3fd0d0', '#1a9ab8'))
    for y in (600, 660, 730):
        d.line('M0 %d Q120 %d 240 %d T480 %d T720 %d T960 %d T1200 %d T1440 %d T1680 %d T1920 %d' % ((y, y - 12) + (y,) * 8), '#ffffff', 4, 0.5)
    d.add('<path d="M0 760 Q480 720 960 750 T1920 740 V1080 H0 Z" fill="%s"/>' % d.lin('#fbe6b8', '#f0c888'))
    d.line('M0 770 Q480 730 960 760 T1920 750', '#ffffff', 10, 0.7)
    d.shape(['M180 1000 Q160 800 240 560 L256 566 Q190 800 214 1000 Z'], '#b8804a')
    for a in (-150, -120, -60, -30, -95):
        x2 = 248 + 190 * math.cos(math.radians(a))
        y2 = 560 + 190 * math.sin(math.radians(a)) + 60
        d.shape(['M248 560 Q%g %g %g %g Q%g %g 248 572 Z' % ((248 + x2) / 2, 520, x2, y2, (248 + x2) / 2, 590)], '#4cb860')
    d.shape(['M1500 980 L1520 700'], '#ffffff')
    d.line('M1520 980 L1560 660', '#8a6a4a', 8)
    d.shape(['M1380 700 Q1560 560 1740 640 Z'], '#ff7a6a')
    d.fill('M1440 680 Q1520 610 1560 660 Z', '#ffffff', 0.9)
    for (x, y) in ((700, 960), (1200, 1000)):
        d.shape([G_shell(x, y)], '#ffb8a8')
    d.shape([star_path(420, 990, 26, 12)], '#ff9a6a')


def G_shell(x, y):
    return 'M%g %g L%g %g Q%g %g %g %g Z' % (x, y - 20, x - 24, y + 10, x, y + 22, x + 24, y + 10)


def bg_forest(d):
    sky(d, '#1f5a5a', '#6ab89a')
    for i, x in enumerate(range(-60, 1980, 230)):
        s = 0.8 + (i % 3) * 0.25
        d.shape(['M%d 1080 L%d 0 H%d L%d 1080 Z' % (x, x + 20, x + 80 * s, x + 100 * s)], '#2a4a3a', '#3a6a4a', '#1a2a22')
    for x in range(0, 1920, 140):
        d.fill(circle_path(x, 60 + (x % 3) * 30, 140), '#2f7a5a', 0.8)
    d.add('<rect y="820" width="1920" height="260" fill="%s"/>' % d.lin('#5ab070', '#2f7a4a'))
    for (x, y, s, c) in ((300, 860, 1.0, '#ff6a8a'), (1600, 880, 1.2, '#c08aff'), (1780, 900, 0.8, '#ff6a8a')):
        d.shape(['M%g %g H%g V%g H%g Z' % (x - 10 * s, y, x + 10 * s, y - 50 * s, x - 10 * s)], '#f6f0e0')
        d.shape(['M%g %g Q%g %g %g %g Z' % (x - 50 * s, y - 40 * s, x, y - 120 * s, x + 50 * s, y - 40 * s)], c)
        for dx in (-20, 10):
            d.fill(circle_path(x + dx * s, y - 70 * s, 7 * s), '#ffffff')
    sparkles(d, 60, 3, '#fff6a8', (0, 100, W, 800), (4, 10), 0.9)
    rnd = random.Random(9)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(150, 900)
        d.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, 14, d.rad('#fff6a8', '#fff6a8', 0.5, 0.5, 0.5, 0.7, 0)))


def bg_castle(d):
    sky(d, '#ffd8f0', '#d8f0ff')
    for i, c in enumerate(['#ff9aa8', '#ffc88a', '#fff08a', '#a8f0b0', '#9ad8ff', '#c8a8ff']):
        d.line('M-100 820 A1060 760 0 0 1 2020 820'.replace('A1060 760', 'A%d %d' % (1060 - i * 40, 760 - i * 40)).replace('-100', str(-100 + i * 40)).replace('2020', str(2020 - i * 40)), c, 40, 0.7)
    cloud(d, 80, 760, 1.4); cloud(d, 1620, 760, 1.4)
    d.shape(['M760 820 V480 H1160 V820 Z'], '#fff0f8', '#ffffff', '#c890c0', ow=5)
    for x in (700, 900, 1100):
        d.shape(['M%d 820 V400 H%d V820 Z' % (x, x + 120)], '#ffe0f2', '#ffffff', '#c890c0', ow=5)
        d.shape(['M%d 410 L%d 260 L%d 410 Z' % (x - 16, x + 60, x + 136)], '#ff9ac8', outline='#c05090')
        d.line('M%d 260 V220' % (x + 60), '#c05090', 4)
        d.fill('M%d 222 L%d 232 L%d 242 Z' % (x + 60, x + 90, x + 60), '#ffd040')
    d.shape(['M920 820 V700 Q960 650 1000 700 V820 Z'], '#c890c0')
    d.add('<rect y="800" width="1920" height="280" fill="%s"/>' % d.lin('#c8f0c8', '#a0e0b0'))
    sparkles(d, 40, 5, '#ffffff', (0, 0, W, 700), (5, 12))


def bg_street(d):
    sky(d, '#ffe0ec', '#fff4f8', 700)
    shops = [('#ff5fa2', '#ffffff'), ('#2a2a38', '#ff5fa2'), ('#ffffff', '#2a2a38'), ('#ff8fc0', '#ffffff'), ('#2a2a38', '#ffffff')]
    for i, (c1, c2) in enumerate(shops):
        x = i * 400 - 40
        d.shape(['M%d 780 V%d H%d V780 Z' % (x, 160 + (i % 2) * 60, x + 380)], lighten(c1, 0.75), '#ffffff', '#b08aa0', ow=4)
        d.shape([rrect_path(x + 40, 420, 300, 300, 10)], '#d8f0ff', '#ffffff', '#6a5a6a', ow=5)
        stripes = ''.join('<rect x="%d" y="360" width="30" height="70" fill="%s"/>' % (x + 20 + k * 30, c1 if k % 2 == 0 else c2) for k in range(12))
        d.add(stripes)
        d.add('<path d="M%d 430 Q%d 450 %d 430 Q%d 450 %d 430 Q%d 450 %d 430" fill="none" stroke="#6a5a6a" stroke-width="3"/>' % (x + 20, x + 80, x + 140, x + 200, x + 260, x + 320, x + 380))
        d.shape([rrect_path(x + 100, 250, 180, 70, 14)], c1, outline='#6a5a6a')
        d.add('<text x="%d" y="298" font-family="Comfortaa" font-weight="bold" font-size="38" fill="%s" text-anchor="middle">%s</text>'
              % (x + 190, c2 if c1 != '#ffffff' else '#ff5fa2', ['Bloom', 'Glam', 'Chic', 'Posh', 'Luxe'][i]))
        d.fill('M%d 720 L%d 560 L%d 720 Z' % (x + 120, x + 160, x + 200), '#ff9ac8', 0.6)
    d.add('<rect y="780" width="1920" height="300" fill="%s"/>' % d.lin('#e8dce8', '#c8b8c8'))
    for x in range(0, 1920, 120):
        d.line('M%d 780 L%d 1080' % (x, x - 40), '#ffffff', 3, 0.5)


def bg_park(d):
    sky(d, '#a8e0ff', '#f0faff', 720)
    cloud(d, 300, 150, 1.0); cloud(d, 1400, 200, 1.2)
    d.add('<path d="M0 700 Q480 620 960 680 T1920 660 V1080 H0 Z" fill="%s"/>' % d.lin('#a8e88a', '#6ac070'))
    d.add('<path d="M700 1080 Q900 860 960 700 Q1020 860 1220 1080 Z" fill="#f3e0c0"/>')
    for x, s in ((120, 1.0), (420, 1.3), (1500, 1.2), (1800, 0.9)):
        tree(d, x, 760, s, leaf='#5ab060')
    d.shape(['M1200 780 H1420 V800 H1200 Z', 'M1200 740 H1420 V756 H1200 Z'], '#c08a5a', outline='#7a4a2a')
    d.line('M1214 800 V840 M1406 800 V840', '#4a4a5a', 8)
    d.shape([ellipse_path(560, 860, 110, 30)], '#9ad8ff', outline='#7a8aa0')
    d.line('M560 860 V780', '#9ad8ff', 14)
    for a in (-40, 40):
        d.line('M560 780 Q%d 730 %d 850' % (560 + a * 2, 560 + a * 2.4), '#d8f0ff', 6, 0.9)
    for (x, y, c) in ((300, 950, '#ff8fb8'), (1620, 960, '#ffd040'), (1100, 920, '#c8a8ff')):
        for a in range(0, 360, 72):
            d.fill(circle_path(x + 9 * math.cos(math.radians(a)), y + 9 * math.sin(math.radians(a)), 8), c)
        d.fill(circle_path(x, y, 5), '#fff6a8')


def bg_stage(d):
    sky(d, '#2a1040', '#5a1a6a')
    for x, c in ((480, '#ff5fa2'), (960, '#ffffff'), (1440, '#9ad8ff')):
        d.add('<path d="M%d 0 L%d 1000 L%d 1000 Z" fill="%s" opacity="0.22"/>' % (x, x - 320, x + 320, c))
    d.add('<path d="M0 0 H1920 V120 Q1440 200 960 140 Q480 200 0 120 Z" fill="%s"/>' % d.lin('#c0204a', '#8a1030'))
    for x in (0, 1920):
        s = 1 if x == 0 else -1
        d.add('<path d="M%d 0 H%d Q%d 400 %d 1080 H%d Z" fill="%s"/>' % (x, x + 300 * s, x + 200 * s, x + 260 * s, x, d.lin('#c0204a', '#6a0a2a')))
    d.add('<path d="M560 1080 L820 700 H1100 L1360 1080 Z" fill="%s"/>' % d.lin('#f6e0f0', '#d8a8d0'))
    d.add('<rect y="690" width="1920" height="30" fill="#f2c94c"/>')
    for x in range(320, 1700, 90):
        d.shape([circle_path(x, 705, 8)], '#fff6c0')
    sparkles(d, 40, 11, '#ffe9a8', (0, 150, W, 500), (4, 10))
    for x in range(380, 1600, 200):
        d.add('<circle cx="%d" cy="200" r="28" fill="%s"/>' % (x, d.rad('#ffffff', '#ffe27a', 0.5, 0.5, 0.5)))


BACKGROUNDS = [bg_classroom, bg_campus, bg_ballroom, bg_beach, bg_forest, bg_castle, bg_street, bg_park, bg_stage]


def background_doc(i):
    d = Doc(W, H)
    BACKGROUNDS[i](d)
    soften(d)
    return d


# --- splash --------------------------------------------------------------

def splash_bg():
    d = Doc(W, H)
    d.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, d.rad('#6ac8ff', '#1a5ad0', 0.5, 0.45, 0.8)))
    rnd = random.Random(4)
    for _ in range(26):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(20, 90)
        d.fill(circle_path(x, y, r), '#ffffff', rnd.uniform(0.05, 0.15))
    sparkles(d, 50, 2, '#ffffff', (0, 0, W, H), (5, 16), 0.8)
    return d


def word_art(text, w, h, size, c1, c2, stroke='#ffffff', font='Comfortaa'):
    d = Doc(w, h)
    g = d.lin(c1, c2, 0, 0, 0, 1)
    d.add('<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" '
          'fill="#5a1a7a" stroke="#5a1a7a" stroke-width="%g" stroke-linejoin="round" transform="translate(0 8)">%s</text>'
          % (w / 2.0, h * 0.72, font, size, size * 0.2, text))
    d.add('<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" '
          'fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke">%s</text>'
          % (w / 2.0, h * 0.72, font, size, g, stroke, size * 0.12, text))
    d.add('<text x="%g" y="%g" font-family="%s" font-weight="bold" font-size="%g" text-anchor="middle" fill="%s">%s</text>'
          % (w / 2.0, h * 0.72, font, size, g, text))
    return d


def emblem():
    d = Doc(300, 300)
    d.shape([star_path(150, 160, 130, 60)], '#ffd040', '#fff6a8', '#c07a10', grad='r')
    d.shape([heart_path(150, 168, 40)], '#ff5fa2', '#ff9ac8', '#b0205a')
    for (x, y, s) in ((40, 40, 18), (260, 60, 14), (250, 250, 16)):
        d.fill(star_path(x, y, s, s * .3, 4), '#ffffff')
    return d


def caption():
    d = Doc(1000, 160)
    d.add('<path d="%s" fill="%s" stroke="#ffffff" stroke-width="6"/>' % (rrect_path(20, 20, 960, 110, 55), d.lin('#ff5fa2', '#cb19ff', 0, 0, 1, 0)))
    d.text(500, 96, 'Dress up  \u2022  Style  \u2022  Shine', 54, '#ffffff')
    return d


def girl():
    """The splash girl: the character with a gown and hair, drawn as one picture."""
    from . import body, hair, garments, accessories
    d = Doc()
    body.draw_body(d, 2)
    garments.draw_dress(d, {'colour': '#ff5fa2', 'top': 'strapless', 'neck': 'sweetheart', 'hem': 900, 'flare': 70, 'sil': 'ball',
                            'sparkle': True, 'pattern': {'type': 'sparkle', 'color': '#ffffff', 'opacity': 0.7}, 'belt': 'bow', 'accent': '#cb19ff'})
    e = body.eyes_doc(shadow='#c06ae0', glitter=True)
    d.defs += [x.replace('id="', 'id="e') for x in e.defs]
    d.body += [x.replace('url(#', 'url(#e') for x in e.body]
    # Each merged piece gets its own id prefix: the pieces number their gradients
    # and clips from 1 each, so a shared prefix would let the hands pick up the
    # blush gradient and the lips' clip.
    for i, sub in enumerate((body.lips_doc('#e0406e'), body.blush_doc('#ff7fa6'), body.hand_doc(2, 1), body.hand_doc(2, -1))):
        tag = 's%dx' % i
        d.defs += [x.replace('id="', 'id="%s' % tag) for x in sub.defs]
        d.body += [x.replace('url(#', 'url(#%s' % tag) for x in sub.body]
    h = Doc()
    hair.draw_hair(h, {'style': 'wavy', 'colour': 'honey', 'length': 480, 'bangs': 'side'})
    accessories.draw_crown(h, {'kind': 'tiara', 'colour': '#f2e6ff'})
    d.defs += [x.replace('id="', 'id="h') for x in h.defs]
    d.body += [x.replace('url(#', 'url(#h') for x in h.body]
    return d


# --- task cards, titles and event buttons -------------------------------------

def wrap(text, n):
    words, lines, cur = text.split(), [], ''
    for w in words:
        if len(cur) + len(w) + 1 > n and cur:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + ' ' + w).strip()
    if cur:
        lines.append(cur)
    return lines


def mini_bg(d, i, x, y, w, h, r=30):
    bg = background_doc(i)
    inner = bg.svg().split('>', 1)[1].rsplit('</svg>', 1)[0]
    inner = inner.replace('id="', 'id="m').replace('url(#', 'url(#m')
    cid = d.uid('c')
    d.raw_def('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, rrect_path(x, y, w, h, r)))
    d.add('<g clip-path="url(#%s)"><svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 1920 1080" preserveAspectRatio="xMidYMid slice">%s</svg></g>'
          % (cid, x, y, w, h, inner))


def task_card(root, ev, multi=False):
    w, h = 1100, 700
    d = Doc(w, h)
    from .ui import shadowed
    f = shadowed(d, 10, 8)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="8" %s/>' % (rrect_path(24, 24, w - 48, h - 56, 48), d.lin('#ffffff', ev['tint']), ev['accent'], f))
    mini_bg(d, ev['background'] - 1, 60, 60, 400, 560, 34)
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="8"/>' % rrect_path(60, 60, 400, 560, 34))
    d.text(770, 150, 'Multiplayer' if multi else 'Your task', 56, ev['accent'])
    # What the card says comes from the event's rules, so it names what the judges check.
    text = taskcards.card_text(root, ev, multi)
    for size, width, step in ((40, 24, 56), (36, 27, 50), (32, 30, 45), (28, 34, 40)):
        lines = wrap(text, width)
        if len(lines) * step <= 400:
            break
    for i, line in enumerate(lines):
        d.text(770, 236 + i * step, line, size, '#5a3a6a', font='Lato')
    for (x, y, s) in ((1000, 80, 18), (520, 90, 12), (1010, 600, 14)):
        d.fill(star_path(x, y, s, s * .3, 4), ev['accent'])
    return d


def title_doc(ev):
    from .ui import ribbon
    d = ribbon(900, 170, ev['accent'])
    d.text(450, 102, ev['title'], 54, '#ffffff', stroke=darken(ev['accent'], 0.3), sw=5)
    return d


def event_button(ev):
    w, h = 520, 360
    d = Doc(w, h)
    from .ui import shadowed
    f = shadowed(d, 6, 6)
    d.add('<path d="%s" fill="#ffffff" %s/>' % (rrect_path(14, 10, w - 28, h - 30, 40), f))
    mini_bg(d, ev['background'] - 1, 26, 22, w - 52, h - 54, 32)
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(26, h - 130, w - 52, 98, 32), d.lin(ev['accent'], darken(ev['accent'], 0.2))))
    d.add('<path d="M26 %d H%d V%d H26 Z" fill="%s"/>' % (h - 130, w - 26, h - 100, ev['accent']))
    d.text(w / 2.0, h - 66, ev['title'], 40, '#ffffff')
    d.fill(star_path(w - 60, 60, 22, 8), '#ffe060')
    return d


def pictures(root):
    L = []
    for i in range(len(BACKGROUNDS)):
        L.append(Picture('bag/bg%d' % (i + 1), background_doc(i), SRC, trim=False, thumb=True))
    L.append(Picture('splash/BlueBackGround', splash_bg(), SRC, trim=False))
    L.append(Picture('splash/Girl', girl(), SRC, trim=True))
    L.append(Picture('splash/Letter1', word_art('Fashion', 900, 260, 190, '#ff8fc8', '#ff2a8a'), SRC, trim=False))
    L.append(Picture('splash/Letter2', word_art('Stage', 760, 260, 190, '#e0a0ff', '#9a20e0'), SRC, trim=False))
    L.append(Picture('splash/Letter3', emblem(), SRC, trim=False))
    L.append(Picture('splash/Caption', caption(), SRC, trim=False))
    for ev in events.load(root):
        n = ev['number']
        L.append(Picture('I/%d' % n, task_card(root, ev), events.SOURCE, trim=False))
        L.append(Picture('MultiEventPop/%d' % n, task_card(root, ev, True), events.SOURCE, trim=False))
        L.append(Picture('MultiEventPop/Title%d' % n, title_doc(ev), events.SOURCE, trim=False))
        L.append(Picture('events/%d' % n, event_button(ev), events.SOURCE, trim=False))
        # The same card at about the size of the profile's row of medals.
        L.append(Picture('events/small/%d' % n, event_button(ev), events.SOURCE, scale=0.3, trim=False))
    return L
