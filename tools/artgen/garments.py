"""Garment templates: dresses, skirts, trousers, tops, jackets, hoodies, ties,
wings and capes. Every template takes a recipe (shape parameters, palette and
pattern) and draws on the character canvas, following the body contours."""
import math

from .svg import Doc, darken, lighten, mix, outline_of, pattern, circle_path, ellipse_path, star_path, heart_path
from . import geom as G
from .geom import torso_hw, arm_out, arm_in, leg_out, leg_in, mirror_pts, samples
from .canvas import CX

WAIST = 432


def cover_hw(y, ease):
    """Half width that covers the body (torso, or both legs below the crotch)."""
    if y <= 540:
        return torso_hw(y) + ease
    return max(CX - leg_out(y) + ease, 0)


ARM_CUT_FROM = WAIST + 16   # below this the forearms hang in front of what flares out to them


def arms_in_front(doc, pieces, ol):
    """Opens a group whose drawing leaves out the forearms below the waist, as a real arm hangs
    in front of a skirt that flares out to it; the body's arm (or the garment's own sleeve,
    drawn before) shows there. Returns the function that closes the group, which first draws
    the garment's edge along the arm, inside `pieces`."""
    from .body import arm_path
    band, mask, inside = doc.uid('c'), doc.uid('m'), doc.uid('c')
    arms = '<path d="%s"/><path d="%s"/>' % (arm_path(1), arm_path(-1))
    doc.raw_def('<clipPath id="%s"><rect x="0" y="%g" width="600" height="%g"/></clipPath>'
                % (band, ARM_CUT_FROM, 600 - ARM_CUT_FROM))
    doc.raw_def('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="600" height="1000">'
                '<rect width="600" height="1000" fill="#fff"/><g fill="#000" clip-path="url(#%s)">%s</g></mask>'
                % (mask, band, arms))
    doc.raw_def('<clipPath id="%s">%s</clipPath>' % (inside, ''.join('<path d="%s"/>' % d for d in pieces)))
    doc.add('<g mask="url(#%s)">' % mask)

    def close():
        doc.add('<g clip-path="url(#%s)"><g fill="none" stroke="%s" stroke-width="%g" clip-path="url(#%s)">%s</g></g>'
                % (inside, ol, 2 * 3.0, band, arms))
        doc.add('</g>')
    return close


def colours(r):
    base = r.get('colour', '#e0507a')
    return base, r.get('light') or lighten(base, 0.32), r.get('outline') or outline_of(base)


def pat(doc, r):
    p = r.get('pattern')
    return pattern(doc, p) if p else None


# --- upper body -------------------------------------------------------------

def shoulder_run(kind, ease):
    """Right side from the neck point down to the armpit, per top kind."""
    a = (CX - torso_hw(336) - ease, 336)
    if kind == 'sleeved':
        return [(274, 277), (250, 282), (232 - ease * .6, 292), (226 - ease * .6, 308), a]
    if kind == 'strap':
        return [(272, 288), (262, 288), (254 - ease * .3, 312), a]
    if kind == 'wide':
        return [(266, 290), (248, 292), (240 - ease * .3, 316), a]
    if kind == 'halter':
        return [(290, 262), (280, 270), (258, 314), a]
    if kind == 'strapless':
        return [(CX - torso_hw(326) - ease, 326)]
    if kind == 'offshoulder':
        return [(232, 314), (CX - torso_hw(336) - ease, 336)]
    raise ValueError('unknown top kind %r' % kind)


def neckline(kind, top_kind):
    """Top edge from the left neck point to the right neck point (viewer right → left)."""
    if top_kind == 'strapless':
        y = 326
        if kind == 'sweetheart':
            return [(mx(CX - torso_hw(y)), y), (352, 316), (330, 314), (300, 330), (270, 314), (248, 316)]
        return [(mx(CX - torso_hw(y)), y), (330, 322), (300, 324), (270, 322)]
    if top_kind == 'offshoulder':
        return [(368, 314), (330, 318), (300, 320), (270, 318)]
    if top_kind == 'halter':
        return [(310, 262), (300, 300), (290, 262)] if kind == 'v' else [(310, 262), (300, 268), (290, 262)]
    L = {'sleeved': 326, 'strap': 328, 'wide': 334}.get(top_kind, 326)
    yy = {'sleeved': 277, 'strap': 288, 'wide': 290}.get(top_kind, 280)
    if kind == 'round':
        return [(L, yy), (318, 298), (300, 304), (282, 298)]
    if kind == 'high':
        return [(L - 8, yy - 12), (314, 274), (300, 276), (286, 274)]
    if kind == 'v':
        return [(L, yy), (314, 316), (300, 342), (286, 316)]
    if kind == 'deepv':
        return [(L, yy), (312, 330), (300, 366), (288, 330)]
    if kind == 'square':
        return [(L, yy), (L - 4, 318), (300, 320), (600 - L + 4, 318)]
    if kind == 'sweetheart':
        return [(L, yy), (328, 318), (312, 324), (300, 334), (288, 324), (272, 318)]
    if kind == 'boat':
        return [(L + 10, yy + 6), (330, 294), (300, 298), (270, 294)]
    raise ValueError('unknown neckline %r' % kind)


def mx(x):
    return 2 * CX - x


def upper_side(y_from, y_to, ease, step=26):
    ys = [y for y in samples(y_from, y_to, max(2, int((y_to - y_from) / step) + 1))]
    return [(CX - torso_hw(y) - ease, y) for y in ys]


def lower_side(hem, ease, flare, sil, y0=WAIST):
    pts = []
    start_hw = torso_hw(y0) + ease
    end_hw = max(cover_hw(hem, ease), 66 + ease + flare)
    if sil == 'pencil':
        end_hw = cover_hw(hem, ease) + 6
    n = max(3, int((hem - y0) / 28) + 1)
    for y in samples(y0, hem, n):
        t = (y - y0) / float(hem - y0)
        if sil == 'ball':
            f = math.sqrt(t)
        elif sil == 'mermaid':
            f = t ** 4
        elif sil == 'tutu':
            f = 1 - (1 - t) ** 2.2  # puffs out at once and keeps widening to the hem
        elif sil == 'pencil':
            f = 0
        else:
            f = t
        hw = max(cover_hw(y, ease), start_hw + (end_hw - start_hw) * f)
        pts.append((CX - hw, y))
    return pts


def hem_run(x_r, x_l, y, kind, amp=10):
    """Hem from the right side (x_r) to the left side (x_l)."""
    if kind == 'scallop':
        pts = []
        n = 7
        for i in range(n * 2 + 1):
            t = i / float(n * 2)
            pts.append((x_r + (x_l - x_r) * t, y + (amp if i % 2 else 0) + 4 * math.sin(t * math.pi)))
        return pts
    if kind == 'zigzag':
        pts = []
        n = 9
        for i in range(n * 2 + 1):
            t = i / float(n * 2)
            pts.append((x_r + (x_l - x_r) * t, y + (amp * 1.4 if i % 2 else -amp * 0.2)))
        return pts
    if kind == 'hanky':
        return [(x_r, y), (x_r + (x_l - x_r) * .25, y + amp * 3), (CX, y + amp * 0.5),
                (x_r + (x_l - x_r) * .75, y + amp * 3), (x_l, y)]
    if kind == 'highlow':
        return [(x_r, y), (x_r + (x_l - x_r) * .3, y - amp * 3), (CX, y - amp * 4), (x_l - (x_l - x_r) * .3, y - amp * 3), (x_l, y)]
    return [(x_r, y), (CX, y + 6), (x_l, y)]


def body_piece(r, hem, top_kind, neck, ease, flare=0, sil='aline', hem_kind='straight'):
    right = shoulder_run(top_kind, ease)
    y_start = right[-1][1]
    if hem <= WAIST + 40:
        right += upper_side(y_start + 20, hem, ease)
    else:
        right += upper_side(y_start + 20, WAIST, ease) + lower_side(hem, ease, flare, sil)[1:]
    x_r = right[-1][0]
    hem_pts = hem_run(x_r, mx(x_r), hem, hem_kind, r.get('hem_amp', 10))
    left = mirror_pts(right)[::-1]
    top = neckline(neck, top_kind)
    return G.path(right, hem_pts[1:-1], left, top)


def sleeve_piece(side, length, ease, kind='fitted'):
    """A sleeve for the right arm (side=1) or left arm (side=-1). length: y of the cuff."""
    if kind == 'puff':
        pts = [(250, 280), (226, 284), (208, 302), (204, 330), (214, 352), (236, 350), (254, 344), (258, 320)]
    elif kind == 'cap':
        pts = [(250, 280), (228, 286), (214, 304), (212, 322), (226, 328), (248, 330), (256, 312)]
    elif kind == 'bell':
        ys = [y for y, _, _ in G.ARM if y < length] + [length]
        outer = [(248, 280), (230 - ease, 288)] + [(arm_out(y) - ease - max(0, (y - 420)) * 0.35, y) for y in ys[1:]]
        inner = [(arm_in(y) + ease + max(0, (y - 420)) * 0.12, y) for y in ys[::-1]]
        pts = outer + [(outer[-1][0] + 6, length + 8), (inner[0][0] - 6, length + 8)] + inner + [(258, 320)]
    else:
        ys = [y for y, _, _ in G.ARM if y < length] + [length]
        outer = [(248, 280), (230 - ease, 288)] + [(arm_out(y) - ease, y) for y in ys[1:]]
        inner = [(arm_in(y) + ease, y) for y in ys[::-1]]
        pts = outer + inner + [(258, 320)]
    return G.path(pts if side > 0 else mirror_pts(pts))


def add_bow(doc, x, y, colour, s=1.0):
    w = 16 * s
    l = G.path([(x, y), (x - w * 1.3, y - w * .8), (x - w * 1.4, y + w * .7)])
    rr = G.path([(x, y), (x + w * 1.3, y - w * .8), (x + w * 1.4, y + w * .7)])
    tails = [G.path([(x - 3, y + 2), (x - w * .8, y + w * 1.6), (x - w * .2, y + w * 1.4)]),
             G.path([(x + 3, y + 2), (x + w * .8, y + w * 1.6), (x + w * .2, y + w * 1.4)])]
    doc.shape(tails + [l, rr], colour)
    doc.shape([ellipse_path(x, y, 5 * s, 6 * s)], darken(colour, 0.1))


def trim_details(doc, r, hem, ol):
    """Belts, bows, buttons, lace and sparkles shared by dresses and tops."""
    acc = r.get('accent', lighten(r.get('colour', '#ffffff'), 0.6))
    if r.get('belt'):
        y = WAIST
        hw = torso_hw(y) + r.get('ease', 4) + 1
        doc.shape([G.path([(CX - hw, y - 9), (CX + hw, y - 9)], [(CX + hw + 1, y + 9), (CX - hw - 1, y + 9)])], acc)
        if r['belt'] == 'bow':
            add_bow(doc, CX, y, acc, 1.0)
        elif r['belt'] == 'buckle':
            doc.shape(['M288 %g H312 V%g H288 Z' % (y - 10, y + 10)], '#f2d16b', outline='#9b7a1c')
    if r.get('bow'):
        add_bow(doc, CX, 300 if r.get('bow') == 'neck' else 326, acc, 0.8)
    if r.get('buttons'):
        for i in range(r['buttons']):
            y = 320 + i * 28
            doc.shape([circle_path(CX, y, 4)], acc, ow=1.2)
    if r.get('sparkle'):
        for (x, y, s) in ((270, 380, 6), (330, 420, 5), (280, 520, 7), (320, 600, 6), (250, 660, 5), (345, 690, 7), (300, 470, 4)):
            if y < hem - 10:
                doc.fill(star_path(x, y, s, s * .3, 4), '#ffffff', 0.9)
    if r.get('hemtrim'):
        doc.line(G.path([(CX - 90, hem - 10), (CX, hem - 6), (CX + 90, hem - 10)], closed=False), acc, 5, 0.9)


def folds(doc, hem, ol, spread=1.0, top=WAIST + 30):
    for dx in (-40, -14, 14, 40):
        x0 = CX + dx * 0.6
        doc.line(G.path([(x0, top), (CX + dx * spread, hem - 14)], closed=False), ol, 1.6, 0.25)


# --- dresses ----------------------------------------------------------------

def draw_dress(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    hem = r.get('hem', 700)
    top_kind = r.get('top', 'strap')
    ease = r.get('ease', 4)
    sleeves = r.get('sleeves')
    if sleeves:
        sl = [sleeve_piece(1, r.get('sleeve_len', 540), ease + 1, sleeves),
              sleeve_piece(-1, r.get('sleeve_len', 540), ease + 1, sleeves)]
        doc.shape(sl, r.get('sleeve_colour', base), None, ol, pattern=p)
    tiers = r.get('tiers', 0)
    piece = body_piece(r, hem, top_kind, r.get('neck', 'round'), ease, r.get('flare', 30), r.get('sil', 'aline'),
                       r.get('hem_kind', 'straight'))
    close = arms_in_front(doc, [piece], ol) if hem > ARM_CUT_FROM else (lambda: None)
    doc.shape([piece], base, light, ol, pattern=p)
    if tiers:
        for i in range(tiers):
            y0 = WAIST + 30 + (hem - WAIST - 30) * (i + 1) / float(tiers + 1) * 0.9
            x = CX - max(cover_hw(y0, ease), torso_hw(WAIST) + ease + (66 + r.get('flare', 30) - torso_hw(WAIST)) *
                         ((y0 - WAIST) / float(hem - WAIST)) ** (0.5 if r.get('sil') == 'ball' else 1))
            doc.line(G.path(hem_run(x + 2, mx(x) - 2, y0, 'scallop', 8), closed=False), ol, 2, 0.5)
    if r.get('skirt_colour'):
        pass
    if hem > WAIST + 60:
        doc.line(G.path([(CX - torso_hw(WAIST) - ease, WAIST), (CX, WAIST + 4), (CX + torso_hw(WAIST) + ease, WAIST)], closed=False), ol, 1.8, 0.45)
        folds(doc, hem, ol, 1.0 + r.get('flare', 30) / 60.0)
    trim_details(doc, r, hem, ol)
    if r.get('shine'):
        doc.highlight(G.path([(262, 360), (258, 400)], closed=False), 4, 0.5)
        doc.highlight(G.path([(250, 500), (236, min(hem - 30, 620))], closed=False), 5, 0.35)
    close()


# --- tops -------------------------------------------------------------------

def draw_top(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    hem = r.get('hem', 470)
    ease = r.get('ease', 5)
    top_kind = r.get('top', 'sleeved')
    sleeves = r.get('sleeves', 'short' if top_kind == 'sleeved' else None)
    if sleeves:
        length = {'short': 360, 'long': 542, 'elbow': 440}.get(sleeves, 360)
        kind = r.get('sleeve_kind', 'fitted')
        doc.shape([sleeve_piece(1, length, ease + 1, kind), sleeve_piece(-1, length, ease + 1, kind)],
                  r.get('sleeve_colour', base), None, ol, pattern=p)
    piece = body_piece(r, hem, top_kind, r.get('neck', 'round'), ease, r.get('flare', 6), 'aline',
                       r.get('hem_kind', 'straight'))
    doc.shape([piece], base, light, ol, pattern=p)
    if r.get('collar'):
        c = r.get('collar_colour', '#ffffff')
        doc.shape([G.path([(300, 300), (276, 278), (266, 296), (288, 314)]),
                   G.path([(300, 300), (324, 278), (334, 296), (312, 314)])], c)
    if r.get('print'):
        kind = r['print']
        pc = r.get('accent', '#ffffff')
        if kind == 'heart':
            doc.shape([heart_path(300, 372, 18)], pc)
        elif kind == 'star':
            doc.shape([star_path(300, 372, 22, 9)], pc)
        elif kind == 'stripe':
            doc.fill('M%g 366 H%g V384 H%g Z' % (CX - torso_hw(366) - ease + 1, CX + torso_hw(366) + ease - 1, CX - torso_hw(384) - ease + 1), pc, 0.9)
        elif kind == 'smile':
            doc.shape([circle_path(300, 372, 18)], pc)
            doc.line('M292 376 Q300 383 308 376', outline_of(pc), 2)
        elif kind == 'shell':
            doc.shape([G.path([(300, 356), (282, 376), (290, 388), (310, 388), (318, 376)])], pc)
    trim_details(doc, r, hem, ol)


def draw_swimtop(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    kind = r.get('kind', 'bikini')
    if kind == 'bikini':
        cups = [G.path([(298, 318), (262, 318), (250, 350), (258, 366), (298, 362)]),
                G.path([(302, 318), (338, 318), (350, 350), (342, 366), (302, 362)])]
        doc.line('M266 318 L270 282 M334 318 L330 282', ol, 5)
        doc.line('M266 318 L270 282 M334 318 L330 282', base, 2.5)
        # two straight runs: smoothing the four corners as one run bulged the band out at one side
        band = G.path([(CX - torso_hw(360) - 3, 356), (CX + torso_hw(360) + 3, 356)],
                      [(CX + torso_hw(372) + 3, 370), (CX - torso_hw(372) - 3, 370)])
        doc.shape([band] + cups, base, light, ol, pattern=p)
        add_bow(doc, 300, 334, r.get('accent', lighten(base, 0.5)), 0.5)
    else:  # tankini or one-shoulder
        r2 = dict(r)
        r2.setdefault('hem', 470 if kind == 'tankini' else 420)
        r2.setdefault('top', 'strap')
        r2.setdefault('neck', 'sweetheart')
        r2.setdefault('sleeves', None)
        r2['ease'] = 3
        draw_top(doc, r2)


# --- skirts -----------------------------------------------------------------

def draw_skirt(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    top = r.get('waist', 440)
    hem = r.get('hem', 640)
    ease = r.get('ease', 5)
    sil = r.get('sil', 'aline')
    flare = r.get('flare', 26)
    right = lower_side(hem, ease, flare, sil, y0=top)
    x_r = right[-1][0]
    hem_pts = hem_run(x_r, mx(x_r), hem, r.get('hem_kind', 'straight'), r.get('hem_amp', 10))
    left = mirror_pts(right)[::-1]
    wt = torso_hw(top) + ease
    piece = G.path(right, hem_pts[1:-1], left, [(CX + wt, top), (CX, top - 2), (CX - wt, top)])
    pieces = [piece]
    under_piece = None
    if r.get('layers'):
        # a tulle under-layer peeking out below the hem, a little wider, opaque
        under = lower_side(hem + 14, ease + 2, flare + 6, sil, y0=top)
        xr2 = under[-1][0]
        hp2 = hem_run(xr2, mx(xr2), hem + 14, 'zigzag', 8)
        under_piece = G.path(under, hp2[1:-1], mirror_pts(under)[::-1], [(CX + wt, top), (CX - wt, top)])
        pieces.append(under_piece)
    close = arms_in_front(doc, pieces, ol)
    if under_piece:
        doc.shape([under_piece], r.get('accent', lighten(base, 0.5)), None, ol)
    doc.shape([piece], base, light, ol, pattern=p)
    if sil == 'tutu':
        # a shorter tier of tulle over the skirt, so it reads as layers rather than one block
        t_hem = top + (hem - top) * 0.55
        tier = lower_side(t_hem, ease, flare * 0.62, sil, y0=top)
        xt = tier[-1][0]
        th = hem_run(xt, mx(xt), t_hem, 'scallop', 9)
        doc.shape([G.path(tier, th[1:-1], mirror_pts(tier)[::-1], [(CX + wt, top), (CX - wt, top)])],
                  lighten(base, 0.18), lighten(base, 0.4), ol, pattern=p)
    # waistband
    wb = G.path([(CX - wt, top), (CX + wt, top)], [(CX + torso_hw(top + 16) + ease, top + 16), (CX - torso_hw(top + 16) - ease, top + 16)])
    doc.shape([wb], r.get('band', darken(base, 0.08)), None, ol, pattern=p)
    if r.get('pleats'):
        n = r['pleats']
        for i in range(1, n):
            t = i / float(n)
            xt = CX - wt + 2 * wt * t
            xb = x_r + (mx(x_r) - x_r) * t
            doc.line('M%g %g L%g %g' % (xt, top + 18, xb, hem - 2), ol, 1.6, 0.5)
    else:
        folds(doc, hem, ol, 1.0 + flare / 60.0, top=top + 40)
    if r.get('wrap'):   # sarong knot
        doc.line(G.path([(CX + wt - 6, top + 16), (CX + 20, hem - 30), (x_r + 30, hem)], closed=False), ol, 2, 0.6)
        doc.shape([circle_path(CX + wt - 10, top + 22, 10)], base, light, ol)
    if r.get('bow'):
        add_bow(doc, CX + wt - 14, top + 8, r.get('accent', '#ffffff'), 0.6)
    if r.get('sparkle'):
        for (x, y, s) in ((270, top + 60, 6), (330, top + 90, 5), (290, top + 130, 6), (250, hem - 30, 5), (348, hem - 40, 6)):
            if y < hem - 8:
                doc.fill(star_path(x, y, s, s * .3, 4), '#ffffff', 0.9)
    if r.get('buttons'):
        for i in range(r['buttons']):
            doc.shape([circle_path(CX, top + 34 + i * 30, 4)], r.get('accent', '#f2d16b'), ow=1.2)
    close()


# --- trousers, jeans and shorts ------------------------------------------

def draw_pants(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    top = r.get('waist', 444)
    hem = r.get('hem', 930)
    ease = r.get('ease', 5)
    flare = r.get('flare', 0)
    ys = [y for y in samples(top, 556, 5)]
    outer = [(CX - torso_hw(y) - ease, y) for y in ys]
    legys = samples(580, hem, max(3, int((hem - 580) / 40) + 1)) if hem > 600 else [hem]
    for y in legys:
        t = (y - 580) / float(max(1, hem - 580))
        outer.append((leg_out(y) - ease - flare * t * t, y))
    x_ro = outer[-1][0]
    crotch = (CX, 588 if hem > 620 else 576)
    inner_r = [(leg_in(y) + 1 - (0 if y > 600 else 0) + ease * 0.2 + flare * ((y - 580) / float(max(1, hem - 580))) ** 2 * 0.3, y)
               for y in legys[::-1]]
    if hem <= 620:
        inner_r = [(CX - 10, hem)]
    x_ri = inner_r[0][0]
    wt = torso_hw(top) + ease
    piece = G.path(outer, [(x_ri, hem)] + inner_r[1:] + [crotch] + mirror_pts(inner_r[1:])[::-1] + [(mx(x_ri), hem)],
                   mirror_pts(outer)[::-1], [(CX + wt, top), (CX - wt, top)])
    doc.shape([piece], base, light, ol, pattern=p)
    wb = G.path([(CX - wt, top), (CX + wt, top)], [(CX + torso_hw(top + 14) + ease, top + 14), (CX - torso_hw(top + 14) - ease, top + 14)])
    doc.shape([wb], darken(base, 0.06), None, ol)
    stitch = r.get('stitch', lighten(base, 0.45) if r.get('denim') else None)
    if r.get('denim'):
        doc.line('M%g %g Q%g %g %g %g' % (CX - wt + 8, top + 22, CX - 36, top + 30, CX - 30, top + 56), stitch, 1.6, 0.9, '4 3')
        doc.line('M%g %g Q%g %g %g %g' % (CX + wt - 8, top + 22, CX + 36, top + 30, CX + 30, top + 56), stitch, 1.6, 0.9, '4 3')
        doc.line('M300 %g V%g' % (top + 14, crotch[1] - 14), ol, 1.6, 0.6)
        doc.shape([circle_path(300, top + 7, 3.5)], '#e8c36a', ow=1)
    if hem > 620:
        for s in (1, -1):
            k = (lambda q: q) if s > 0 else mirror_pts
            doc.line(G.path(k([(x_ro + 10, hem - 40), (x_ri - 6, hem - 40)]), closed=False), ol, 1.5, 0.3)
    if r.get('cuff'):
        for s in (1, -1):
            k = (lambda q: q) if s > 0 else mirror_pts
            doc.shape([G.path(k([(x_ro - 2, hem - 16), (x_ri + 2, hem - 16), (x_ri + 2, hem + 2), (x_ro - 2, hem + 2)]))],
                      r.get('cuff_colour', lighten(base, 0.12)), None, ol)
    if r.get('rips'):
        for (x, y) in ((268, 700), (330, 760)):
            if y < hem - 20:
                doc.shape([ellipse_path(x, y, 11, 5)], '#f7efe6', outline=ol, ow=1.2)
                doc.line('M%g %g H%g' % (x - 9, y, x + 9), ol, 1, 0.5)
    if r.get('stripe'):
        for s in (1, -1):
            k = (lambda q: q) if s > 0 else mirror_pts
            pts = k([(o[0] + 4, o[1]) for o in outer[1:]])
            doc.line(G.path(pts, closed=False), r['stripe'], 5, 0.95)
    if r.get('belt'):
        doc.shape([wb], r['belt'])
        doc.shape(['M290 %g H310 V%g H290 Z' % (top - 1, top + 15)], '#f2d16b', outline='#9b7a1c')


# --- jackets and hoodies ---------------------------------------------------

def draw_jacket(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    hem = r.get('hem', 520)
    ease = r.get('ease', 9)
    sl = r.get('sleeve_len', 544)
    doc.shape([sleeve_piece(1, sl, ease, r.get('sleeve_kind', 'fitted')), sleeve_piece(-1, sl, ease, r.get('sleeve_kind', 'fitted'))],
              base, light, ol, pattern=p)
    # two front panels, open in the middle to show what is under
    right = shoulder_run('sleeved', ease)
    if hem <= WAIST + 40:
        right += upper_side(right[-1][1] + 20, hem, ease)
    else:
        right += upper_side(right[-1][1] + 20, WAIST, ease) + lower_side(hem, ease, r.get('flare', 10), 'aline')[1:]
    x_r = right[-1][0]
    gap = r.get('open', 26)
    panel_r = G.path(right, [(x_r, hem), (CX - gap * 0.6, hem + 4), (CX - gap, 360), (CX - 16, 300), (284, 284)])
    panels = [panel_r, G.path(mirror_pts(G_pts_from(right)), [(mx(x_r), hem), (CX + gap * 0.6, hem + 4), (CX + gap, 360), (CX + 16, 300), (316, 284)])]
    doc.shape(panels, base, light, ol, pattern=p)
    lap = r.get('lapel', darken(base, 0.08))
    if r.get('lapels', True):
        for s in (1, -1):
            pts = [(282, 282), (CX - 16, 302), (CX - gap, 362), (CX - gap - 18, 330), (CX - gap - 14, 300), (270, 286)]
            doc.shape([G.path(pts if s > 0 else mirror_pts(pts))], lap, None, ol)
    if r.get('buttons', 2):
        for i in range(r.get('buttons', 2)):
            doc.shape([circle_path(CX - gap - 8, 392 + i * 34, 4.5)], r.get('accent', '#f2d16b'), ow=1.2)
    if r.get('pockets'):
        for s in (1, -1):
            y = min(hem - 40, 480)
            pts = [(252, y), (284, y), (284, y + 26), (252, y + 26)]
            doc.shape([G.path(pts if s > 0 else mirror_pts(pts))], base, light, ol)
    if r.get('denim'):
        st = lighten(base, 0.45)
        doc.line('M252 350 Q270 356 288 350 M312 350 Q330 356 348 350', st, 1.6, 0.9, '4 3')
        for s in (1, -1):
            k = (lambda q: q) if s > 0 else mirror_pts
            doc.line(G.path(k([(236, 300), (226 - ease, 540)]), closed=False), st, 1.4, 0.7, '4 3')
    if r.get('fur'):
        for s in (1, -1):
            pts = [(270, 278), (CX - 10, 300), (CX - gap, 380), (CX - gap - 26, 360), (CX - gap - 20, 300), (262, 282)]
            doc.shape([G.path(pts if s > 0 else mirror_pts(pts))], r['fur'], grad='r')
    for s in (1, -1):
        k = (lambda q: q) if s > 0 else mirror_pts
        doc.shape([G.path(k([(arm_out(510) - ease - 1, 516), (arm_in(510) + ease + 1, 516), (arm_in(546) + ease + 1, sl), (arm_out(546) - ease - 1, sl)]))],
                  r.get('cuff', darken(base, 0.1)), None, ol)


def G_pts_from(pts):
    return pts


def draw_hoodie(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    hem = r.get('hem', 530)
    ease = r.get('ease', 9)
    # the hood lies behind the neck, peeking over the shoulders
    hood = G.path([(246, 292), (238, 262), (262, 236), (300, 232), (338, 236), (362, 262), (354, 292), (330, 296), (300, 300), (270, 296)])
    doc.shape([hood], darken(base, 0.1), None, ol)
    doc.shape([sleeve_piece(1, 544, ease), sleeve_piece(-1, 544, ease)], base, light, ol, pattern=p)
    piece = body_piece(r, hem, 'sleeved', 'high', ease, 4)
    doc.shape([piece], base, light, ol, pattern=p)
    band = G.path([(CX - torso_hw(hem - 22) - ease, hem - 22), (CX + torso_hw(hem - 22) + ease, hem - 22)], [(CX + torso_hw(hem) + ease, hem), (CX - torso_hw(hem) - ease, hem)])
    doc.shape([band], darken(base, 0.1), None, ol)
    pk = G.path([(262, hem - 30), (276, hem - 92), (324, hem - 92), (338, hem - 30)])
    doc.shape([pk], lighten(base, 0.08), None, ol, pattern=p)
    acc = r.get('accent', '#ffffff')
    doc.line('M292 284 L288 344 M308 284 L312 344', acc, 3)
    doc.shape([circle_path(288, 348, 4), circle_path(312, 348, 4)], acc, ow=1.2)
    for s in (1, -1):
        k = (lambda q: q) if s > 0 else mirror_pts
        doc.shape([G.path(k([(arm_out(514) - ease - 1, 518), (arm_in(514) + ease + 1, 518), (arm_in(546) + ease + 1, 544), (arm_out(546) - ease - 1, 544)]))],
                  darken(base, 0.1), None, ol)
    if r.get('print') == 'heart':
        doc.shape([heart_path(300, 380, 16)], acc)
    elif r.get('print') == 'star':
        doc.shape([star_path(300, 382, 20, 8)], acc)
    elif r.get('print') == 'ears':
        for s in (1, -1):
            doc.shape([G.path([(300 - 40 * s, 236), (300 - 56 * s, 200), (300 - 24 * s, 226)])], darken(base, 0.1), None, ol)


# --- ties and collars (the school uniform's "tops") --------------------------

def draw_tie(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    shirt = r.get('shirt', '#ffffff')
    collar = [G.path([(300, 296), (270, 272), (258, 290), (282, 312)]),
              G.path([(300, 296), (330, 272), (342, 290), (318, 312)])]
    doc.shape(collar, shirt, None, '#9aa3b8')
    kind = r.get('kind', 'tie')
    if kind == 'tie':
        knot = G.path([(290, 292), (310, 292), (306, 310), (294, 310)])
        blade = G.path([(294, 308), (306, 308), (316, 420), (300, 440), (284, 420)])
        doc.shape([blade, knot], base, light, ol, pattern=p)
        doc.shape([knot], darken(base, 0.08), None, ol, pattern=p)
    elif kind == 'bow':
        add_bow(doc, 300, 300, base, 1.1)
    elif kind == 'ribbon':
        doc.shape([G.path([(300, 300), (280, 370), (292, 372), (300, 330), (308, 372), (320, 370)])], base, light, ol)
        add_bow(doc, 300, 300, base, 0.9)
    elif kind == 'sailor':
        doc.shape([G.path([(270, 272), (236, 300), (258, 340), (300, 360), (342, 340), (364, 300), (330, 272), (300, 330)])],
                  r.get('collar', '#2a3a78'), None, None)
        doc.line('M246 304 L300 346 L354 304', '#ffffff', 3)
        add_bow(doc, 300, 336, base, 1.0)
    elif kind == 'cravat':
        doc.shape([G.path([(288, 296), (312, 296), (322, 350), (300, 366), (278, 350)])], base, light, ol, pattern=p)


# --- wings and capes (drawn behind the body) -----------------------------

def wing_pair(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'butterfly')
    op = r.get('opacity', 0.85)
    pieces = []
    if kind == 'butterfly':
        up = [(290, 330), (230, 230), (150, 160), (88, 170), (70, 230), (100, 300), (170, 340), (250, 350)]
        lo = [(290, 350), (220, 380), (160, 420), (140, 480), (170, 520), (230, 500), (270, 440), (292, 380)]
        pieces = [G.path(up), G.path(lo)]
    elif kind == 'fairy':
        up = [(292, 330), (240, 260), (180, 180), (120, 120), (96, 150), (110, 230), (150, 300), (230, 346)]
        lo = [(292, 350), (240, 380), (190, 440), (172, 500), (196, 510), (240, 470), (284, 390)]
        pieces = [G.path(up), G.path(lo)]
    elif kind == 'feather':
        up = [(292, 330), (250, 260), (190, 200), (120, 170), (70, 190), (84, 220), (60, 240), (90, 262), (72, 290),
              (110, 304), (100, 334), (150, 340), (160, 372), (220, 360), (270, 360)]
        pieces = [G.path(up)]
    elif kind == 'heart':
        pieces = [G.path([(292, 340), (250, 250), (170, 190), (110, 230), (120, 320), (190, 400), (270, 430)])]
    elif kind == 'bat':
        pieces = [G.path([(292, 330), (220, 250), (120, 210), (80, 260), (110, 270), (100, 320), (140, 320), (140, 370), (200, 360), (270, 380)])]
    allp = pieces + [G.path(mirror_pts(G.parse_pts(pc))) if False else None for pc in []]
    both = []
    for pc in pieces:
        both.append(pc)
    doc.add('<g opacity="%g">' % op)
    pp = pattern(doc, r['pattern']) if r.get('pattern') else None
    for s in (1, -1):
        tr = '' if s > 0 else ' transform="translate(600 0) scale(-1 1)"'
        doc.add('<g%s>' % tr)
        doc.shape(both, base, light, ol, grad='r', pattern=pp)
        # veins
        vc = r.get('vein', lighten(base, 0.6))
        doc.line('M290 335 Q220 260 130 190 M290 340 Q200 320 110 270 M290 350 Q230 420 170 490', vc, 2.2, 0.8)
        for (x, y, sz) in ((150, 220, 7), (190, 300, 5), (200, 450, 6), (120, 250, 4)):
            doc.fill(star_path(x, y, sz, sz * .3, 4), '#ffffff', 0.85)
        doc.add('</g>')
    doc.add('</g>')


def draw_wings(doc, r):
    wing_pair(doc, r)


def draw_cape(doc, r):
    """A sheer evening cape falling from the shoulders, outside the arms."""
    base, light, ol = colours(r)
    p = pat(doc, r)
    hem = r.get('hem', 940)
    op = r.get('opacity', 0.8)
    pts = [(262, 284), (226, 292), (204, 330), (186, 460), (160, 640), (140, hem - 30), (150, hem), (180, hem - 8),
           (196, 700), (198, 560), (194, 440), (206, 340), (234, 300)]
    doc.add('<g opacity="%g">' % op)
    doc.shape([G.path(pts), G.path(mirror_pts(pts))], base, light, ol, pattern=p)
    doc.add('</g>')
    clasp = r.get('accent', '#f2d16b')
    doc.shape([circle_path(262, 286, 7), circle_path(338, 286, 7)], clasp)
    doc.line('M262 286 Q300 300 338 286', clasp, 3)
    for (x, y, sz) in ((180, 520, 6), (166, 700, 5), (420, 560, 6), (432, 760, 5)):
        doc.fill(star_path(x, y, sz, sz * .3, 4), '#ffffff', 0.9)


def draw_scarf(doc, r):
    base, light, ol = colours(r)
    p = pat(doc, r)
    wrap = G.path([(262, 262), (300, 276), (338, 262), (350, 290), (300, 312), (250, 290)])
    tail1 = G.path([(312, 290), (328, 300), (338, 420), (314, 426)])
    tail2 = G.path([(296, 296), (316, 300), (322, 460), (296, 456)])
    doc.shape([tail2, tail1], darken(base, 0.06), None, ol, pattern=p)
    doc.shape([wrap], base, light, ol, pattern=p)
    fr = r.get('fringe')
    if fr:
        for x in range(298, 322, 5):
            doc.line('M%g 456 L%g 470' % (x, x + 1), darken(base, 0.1), 2)
    doc.line('M258 282 Q300 300 342 282', ol, 1.5, 0.4)


TEMPLATES = {
    'dress': draw_dress, 'top': draw_top, 'swimtop': draw_swimtop, 'skirt': draw_skirt,
    'pants': draw_pants, 'jacket': draw_jacket, 'hoodie': draw_hoodie, 'tie': draw_tie,
    'wings': draw_wings, 'cape': draw_cape, 'scarf': draw_scarf,
}
