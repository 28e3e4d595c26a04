"""Hairstyles. One hair layer sits above every garment, so a style holds the
front hair, the side strands that fall over the shoulders and any tails or
buns; the ears stay uncovered so earrings show on every style."""
import math

from .svg import Doc, darken, lighten, mix, outline_of, circle_path, ellipse_path
from . import geom as G

HAIR_COLOURS = {
    'black': '#2b2230', 'espresso': '#4a2e22', 'brown': '#7a4a2c', 'chestnut': '#9b5530',
    'auburn': '#b5482e', 'copper': '#d0743a', 'honey': '#d9a050', 'blonde': '#f0cf78',
    'platinum': '#f3ead2', 'silver': '#d9dbe6', 'pink': '#f59ac0', 'rose': '#e0668f',
    'lilac': '#c4a0f0', 'lavender': '#b28ce0', 'mint': '#8fe0c4', 'sky': '#8cc8f5',
    'navy': '#34406e', 'teal': '#3fa8a8', 'coral': '#f48a7a', 'peach': '#f8b894',
    'rainbow': '#f5a0c8', 'cream': '#f6e7c4', 'plum': '#7a3c6a', 'caramel': '#b87a44',
}


def colour(c):
    return HAIR_COLOURS.get(c, c)


def _bangs(kind):
    # from the right temple to the left temple (viewer's left to right)
    if kind == 'fringe':
        pts = [(232, 132), (236, 104)]
        xs = [248, 266, 284, 302, 320, 338, 356]
        for i, x in enumerate(xs):
            pts.append((x, 116 if i % 2 == 0 else 98))
        pts += [(366, 106), (368, 132)]
        return pts
    if kind == 'side':
        return [(232, 134), (238, 104), (256, 84), (286, 80), (318, 92), (346, 110), (362, 122), (368, 134)]
    if kind == 'sweep':
        return [(232, 134), (240, 96), (270, 78), (306, 86), (338, 104), (358, 128), (366, 150), (368, 134)]
    if kind == 'middle':
        return [(232, 134), (244, 100), (268, 78), (294, 70), (300, 76), (306, 70), (332, 78), (356, 100), (368, 134)]
    if kind == 'back':   # pulled back: a smooth hairline
        return [(232, 130), (244, 92), (272, 72), (300, 68), (328, 72), (356, 92), (368, 130)]
    raise ValueError(kind)


def main_shape(length, volume=0, bangs='fringe', curl=0, flare=0, tips=True):
    """The cap and side strands as one closed path."""
    v = volume
    top = [(300, 34 - v * 0.5), (256, 40 - v * 0.3), (220, 62), (200 - v * .5, 100), (192 - v, 150)]
    outer = list(top)
    inner = []
    if length <= 240:
        # short: strands end around the jaw in a soft rounded tip, a little narrower
        # than the strand and tucked towards the face. The tip is a run of evenly
        # spaced points so the smoothing turns round it without overshooting.
        xo, xi = 195 - v * .5, 212
        r = (xi - xo) / 2.0
        cx = (xo + xi) / 2.0 + r * 0.15
        cy = length - r
        if length - 2 * r - 22 > 150:
            outer.append((191 - v * .8, (150 + length - 2 * r) / 2.0 + 4))
        outer.append((xo, cy - r * 0.9))
        for a in (160, 125, 90, 55, 20):
            t = math.radians(a)
            outer.append((cx + r * math.cos(t), cy + r * math.sin(t)))
        inner = [(xi, cy - r * 1.1)]
        inner += [p for p in ((209, 200), (207, 172)) if p[1] < cy - r * 1.1 - 14]
        inner.append((212, 146))
    else:
        ys = G.samples(200, length - 20, 6)
        for i, y in enumerate(ys):
            t = (y - 200) / float(max(1, length - 220))
            x = 190 - v - flare * t + (curl if i % 2 else -curl) * (1 if curl else 0)
            outer.append((x, y))
        outer.append((214 - flare * .6, length))
        if tips:
            outer.append((226 - flare * .3, length - 8))
        inner = [(240 - flare * .2, length - 16), (246, (length + 300) / 2.0), (250, 300), (258, 268),
                 (232, 236), (210, 204), (206, 172), (212, 146)]
    b = _bangs(bangs)
    right = outer + inner
    left = G.mirror_pts(right)[::-1]
    return G.path(right + [b[0]] + b[1:-1] + [b[-1]] + left)


def draw_hair(doc, recipe):
    base = colour(recipe.get('colour', 'brown'))
    light = lighten(base, 0.32)
    ol = outline_of(base)
    style = recipe['style']
    extras = []
    length = recipe.get('length', 420)
    bangs = recipe.get('bangs', 'fringe')
    vol = recipe.get('volume', 0)
    curl = recipe.get('curl', 0)
    pieces = []
    if style == 'long':
        pieces.append(main_shape(length, vol, bangs, curl))
    elif style == 'wavy':
        pieces.append(main_shape(length, vol + 4, bangs, 9, flare=14))
    elif style == 'bob':
        pieces.append(main_shape(recipe.get('length', 236), vol + 6, bangs))
    elif style == 'pixie':
        pieces.append(main_shape(196, vol - 4, bangs))
    elif style == 'curly':
        pieces.append(main_shape(length, vol + 16, bangs, 14, flare=30))
    elif style == 'ponytail':
        tail = G.path([(336, 58), (392, 40), (430, 92), (438, 170), (426, 250), (440, 320), (418, 362),
                       (404, 300), (404, 220), (398, 150), (374, 100)])
        extras.append(tail)
        pieces.append(main_shape(200, vol - 6, bangs))
    elif style == 'twintails':
        for s in (1, -1):
            pts = [(226, 84), (184, 92), (160, 150), (162, 240), (150, 330), (168, 420), (182, 340),
                   (196, 250), (204, 160), (222, 120)]
            extras.append(G.path(pts if s > 0 else G.mirror_pts(pts)))
        pieces.append(main_shape(208, vol - 4, bangs))
    elif style == 'bun':
        extras.append(circle_path(300, 34, 34))
        pieces.append(main_shape(204, vol - 6, bangs))
    elif style == 'spacebuns':
        extras.append(circle_path(236, 52, 27))
        extras.append(circle_path(364, 52, 27))
        pieces.append(main_shape(length if length < 300 else 380, vol - 2, bangs))
    elif style == 'braid':
        pieces.append(main_shape(206, vol - 4, bangs))
    elif style == 'halfup':
        pieces.append(main_shape(length, vol, bangs, 4, flare=8))
    else:
        raise ValueError('unknown hair style %r' % style)
    doc.shape(extras + pieces, base, light, ol, grad='v')
    # braid links over the shoulder
    if style == 'braid':
        links = []
        for i in range(7):
            y = 212 + i * 34
            x = 222 + i * 3
            links.append(ellipse_path(x, y, 19 - i * 0.8, 21))
        doc.shape(links, base, light, ol)
        doc.shape([G.path([(226, 446), (214, 476), (232, 486), (244, 470), (236, 446)])], base, light, ol)
        doc.shape([ellipse_path(236, 444, 12, 7)], recipe.get('accent', '#ff6fa8'), None, None)
    if style in ('ponytail', 'bun', 'halfup', 'spacebuns'):
        acc = recipe.get('accent', '#ff6fa8')
        if style == 'ponytail':
            doc.shape([ellipse_path(386, 62, 12, 16)], acc)
        elif style == 'halfup':
            doc.shape([G.path([(300, 40), (276, 22), (270, 48), (300, 44), (330, 48), (324, 22)])], acc)
    # strand texture and a glossy ring, kept on the hair: where a fringe leaves the forehead
    # bare they must not run across the face
    clip = doc.uid('hair')
    doc.raw_def('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, ' '.join(extras + pieces)))
    doc.add('<g clip-path="url(#%s)">' % clip)
    tex = darken(base, 0.18)
    doc.line('M262 52 Q246 84 244 118', tex, 2, 0.6)
    doc.line('M338 52 Q354 84 356 118', tex, 2, 0.6)
    doc.line('M300 40 Q298 60 296 78', tex, 2, 0.5)
    if length > 260 and style in ('long', 'wavy', 'curly', 'halfup'):
        doc.line('M206 240 Q214 300 216 %d' % (length - 40), tex, 2, 0.55)
        doc.line('M394 240 Q386 300 384 %d' % (length - 40), tex, 2, 0.55)
    doc.line('M248 62 Q300 40 352 62', '#ffffff', 5, 0.35)
    doc.line('M232 86 Q238 74 246 68', '#ffffff', 3, 0.4)
    doc.add('</g>')


def hair_doc(recipe):
    d = Doc()
    draw_hair(d, recipe)
    return d


OLD_HAIR = {'style': 'long', 'colour': 'brown', 'length': 330, 'bangs': 'middle'}
