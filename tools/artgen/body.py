"""The paper-doll body, its hands and the face layers (eyes, lips, blush)."""
from .svg import Doc, darken, lighten, mix, ellipse_path, circle_path
from . import geom as G
from .canvas import CX

SKIN_TONES = ['#fde6d8', '#f7d0b6', '#ecb892', '#dc9e72', '#c48456', '#a4673f', '#80492b', '#5c331f']
UNDERWEAR = '#f3eef7'


def skin_outline(c):
    return mix(c, '#3a1418', 0.42)


def torso_path():
    right = [(CX - 14, 256)] + [(CX - G.torso_hw(y), y) for y in
                                (270, 278, 286, 296, 312, 330, 350, 380, 410, 432, 455, 480, 508, 535)]
    right += [(258, 556), (CX, 566)]
    return G.path(right + G.mirror_pts(right[:-1])[::-1])


def arm_path(side=1):
    ys = [y for y, _, _ in G.ARM]
    outer = [(246, 284)] + [(G.arm_out(y), y) for y in ys]
    inner = [(G.arm_in(y), y) for y in ys[::-1]]
    pts = outer + inner
    if side < 0:
        pts = G.mirror_pts(pts)
    return G.path(pts)


def leg_path(side=1):
    ys = [y for y, _, _ in G.LEG]
    outer = [(G.leg_out(y), y) for y in ys]
    inner = [(G.leg_in(y), y) for y in ys[::-1]]
    pts = outer + [(282, 916)] + inner
    if side < 0:
        pts = G.mirror_pts(pts)
    return G.path(pts)


def foot_path(side=1):
    pts = [(271, 900), (266, 926), (258, 946), (259, 957), (278, 966), (297, 958), (298, 942), (293, 918), (292, 900)]
    if side < 0:
        pts = G.mirror_pts(pts)
    return G.path(pts)


HEAD = 'M300 58 C352 58 378 98 378 148 C378 194 340 232 300 232 C260 232 222 194 222 148 C222 98 248 58 300 58 Z'
NECK = 'M286 200 L286 258 C286 266 281 271 274 275 L326 275 C319 271 314 266 314 258 L314 200 Z'


def ear_path(side=1):
    x = 223 if side > 0 else 377
    return ellipse_path(x, 160, 11, 17)


def draw_body(doc, tone, underwear=True, face=True):
    skin = SKIN_TONES[tone]
    lite = lighten(skin, 0.18)
    shade = darken(skin, 0.12)
    ol = skin_outline(skin)
    limbs = [leg_path(1), leg_path(-1), torso_path(), arm_path(1), arm_path(-1), NECK]
    # The feet carry on in the colour the legs' gradient ends in.
    doc.shape(limbs, skin, lite, ol, grad='v', flat=(foot_path(1), foot_path(-1)))
    # soft shading where the limbs turn away
    doc.fill('M286 236 C292 250 308 250 314 236 L314 220 L286 220 Z', shade, 0.55)
    for s in (1, -1):
        k = G.mirror_pts if s < 0 else (lambda p: p)
        doc.line(G.path(k([(262, 738), (276, 746), (290, 740)]), closed=False), ol, 1.6, 0.45)
        doc.line(G.path(k([(270, 300), (284, 292), (296, 292)]), closed=False), ol, 1.6, 0.35)
        doc.line(G.path(k([(238, 340), (241, 360)]), closed=False), ol, 1.6, 0.4)
    # toes
    for s in (1, -1):
        k = G.mirror_pts if s < 0 else (lambda p: p)
        for x in (266, 276, 286):
            doc.line(G.path(k([(x, 954), (x + 1, 962)]), closed=False), ol, 1.3, 0.35)
    if underwear:
        uw = UNDERWEAR
        # A soft bra: two cups under a band, drawn inside the smallest swim top (the bikini's
        # cups and band) and under the neckline every other top keeps, so no top shows it.
        cup = [(264, 320), (280, 331), (296.5, 335), (296.5, 360.5), (258.5, 364), (251.5, 350)]
        # Straight edges: a smoothed outline would bulge past the swim top's.
        poly = lambda pts: 'M' + ' L'.join('%g %g' % p for p in pts) + ' Z'
        band = [(CX - G.torso_hw(358) - 1.5, 358), (CX + G.torso_hw(358) + 1.5, 358),
                (CX + G.torso_hw(368) + 1.5, 368), (CX - G.torso_hw(368) - 1.5, 368)]
        doc.shape([poly(band), poly(cup), poly(G.mirror_pts(cup))], uw, '#ffffff', '#b9a9c9')
        doc.line('M266.5 320 L269 284 M333.5 320 L331 284', '#b9a9c9', 2.5)
        doc.line('M266.5 320 L269 284 M333.5 320 L331 284', '#ffffff', 1.2)
        right = [(CX - G.torso_hw(478) - 3, 478), (CX - G.torso_hw(508) - 3, 508), (CX - G.torso_hw(535) - 3, 535),
                 (240, 574)]
        shorts = G.path(right, [(262, 582), (292, 580), (CX, 570), (308, 580), (338, 582)],
                        G.mirror_pts(right)[::-1], [(mx_(250), 478), (CX, 482)])
        doc.shape([shorts], uw, '#ffffff', '#b9a9c9')
        doc.line('M252 490 Q300 498 348 490', '#d7c6e4', 2)
        doc.fill(G.path([(292, 486), (300, 492), (308, 486), (300, 482)]), '#f7b6d2', 0.9)
    # head
    doc.shape([ear_path(1), ear_path(-1), HEAD], skin, lite, ol, grad='r')
    for s in (1, -1):
        x = 223 if s > 0 else 377
        doc.line('M%g 152 Q%g 160 %g 170' % (x + 4 * s, x - 2 * s, x + 3 * s), ol, 1.6, 0.55)
    if face:
        draw_face_base(doc, skin, ol)


def mx_(x):
    return 2 * CX - x


def draw_face_base(doc, skin, ol):
    brow = mix(skin, '#3b2316', 0.78)
    doc.line('M244 112 Q262 100 283 108', brow, 4.6, 0.9)
    doc.line('M356 112 Q338 100 317 108', brow, 4.6, 0.9)
    doc.line('M296 186 Q300 190 304 186', ol, 2.2, 0.7)
    doc.fill(ellipse_path(258, 192, 15, 7), '#ff9aa8', 0.18)
    doc.fill(ellipse_path(342, 192, 15, 7), '#ff9aa8', 0.18)


def body_doc(tone):
    d = Doc()
    draw_body(d, tone)
    return d


# --- hands --------------------------------------------------------------

def hand_path(side=1):
    # a relaxed hand, palm towards the thigh: the back of the hand, four fingers curling in
    # with their tips along the bottom, the thumb forward on the inner side
    pts = [(194, 540), (192, 560), (190, 580), (189, 596), (190, 606), (194, 611), (198, 610),
           (201, 614), (205, 615), (208, 613), (211, 614), (214, 611), (217, 606), (219, 598),
           (221, 591), (226, 587), (229, 579), (228, 570), (224, 564), (221, 556), (220, 540)]
    if side < 0:
        pts = G.mirror_pts(pts)
    return G.path(pts)


def hand_doc(tone, side):
    d = Doc()
    skin = SKIN_TONES[tone]
    ol = skin_outline(skin)
    clip = d.uid('c')
    d.raw_def('<clipPath id="%s"><rect x="0" y="549" width="600" height="200"/></clipPath>' % clip)
    hp = hand_path(side)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round" clip-path="url(#%s)"/>' % (hp, ol, ol, clip))
    # the arm's own tone at the wrist, a touch deeper at the fingers: no seam where they meet
    d.fill(hp, d.lin(lighten(skin, 0.05), darken(skin, 0.05)))
    k = (lambda p: p) if side > 0 else G.mirror_pts
    # the thumb laid over the fingers, the gaps between the fingers, the knuckles
    d.line(G.path(k([(221, 591), (216, 586), (214, 578)]), closed=False), ol, 1.6, 0.7)
    for x0, x1 in ((197, 198), (203, 204.5), (209, 211)):
        d.line(G.path(k([(x0, 596), (x1, 610)]), closed=False), ol, 1.4, 0.6)
    d.line(G.path(k([(192, 585), (201, 588), (211, 587)]), closed=False), ol, 1.2, 0.35)
    d.fill(ellipse_path(200 if side > 0 else 400, 566, 4, 7), lighten(skin, 0.25), 0.35)
    return d


# --- eyes and eye shade ---------------------------------------------------

def eye(doc, cx, cy, side, iris, shadow=None, shadow2=None, lashes=3, liner='#2b1630', glitter=False):
    w, up, dn = 23, 27, 25
    if shadow:
        lid = ('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z'
               % (cx - w - 6, cy - 2, cx - w - 2, cy - up - 22, cx + w + 2, cy - up - 22, cx + w + 6, cy - 2,
                  cx + 14, cy - up + 4, cx - 14, cy - up + 4, cx - w - 6, cy - 2))
        g = doc.lin(shadow2 or lighten(shadow, 0.45), shadow, 0, 0, 0, 1, 0.3, 0.95)
        doc.fill(lid, g)
        if glitter:
            for dx, dy in ((-12, -30), (6, -36), (16, -24), (-2, -42), (-20, -18)):
                doc.fill(circle_path(cx + dx, cy + dy, 1.6), '#ffffff', 0.95)
    white = ('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z'
             % (cx - w, cy - 2, cx - w + 2, cy - up, cx + w - 2, cy - up, cx + w, cy - 2,
                cx + w - 2, cy + dn, cx - w + 2, cy + dn, cx - w, cy - 2))
    doc.fill(white, '#ffffff')
    clip = doc.uid('c')
    doc.raw_def('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, white))
    g = doc.lin(darken(iris, 0.45), lighten(iris, 0.4), 0, 0, 0, 1)
    doc.add('<g clip-path="url(#%s)">' % clip)
    doc.fill(ellipse_path(cx, cy + 1, 17, 21), g)
    doc.fill(ellipse_path(cx, cy + 2, 8.5, 10.5), darken(iris, 0.75))
    doc.fill(ellipse_path(cx - 6 * side, cy - 7, 6, 7), '#ffffff', 0.95)
    doc.fill(circle_path(cx + 6 * side, cy + 11, 2.8), '#ffffff', 0.85)
    doc.fill('M%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z' % (
        cx - w, cy - 2, cx - w + 2, cy - up, cx + w - 2, cy - up, cx + w, cy - 2,
        cx + w, cy - 10, cx + 10, cy - 22, cx - w, cy - 10, cx - w, cy - 2), '#8a5a7a', 0.18)
    doc.add('</g>')
    doc.line('M%g %g C%g %g %g %g %g %g' % (cx - w + 1, cy + 2, cx - w + 4, cy + dn - 1, cx + w - 4, cy + dn - 1, cx + w - 1, cy + 2),
             liner, 1.6, 0.45)
    o = side  # +1: the viewer-left eye, its outer corner points left
    doc.fill('M%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z'
             % (cx + (w + 1) * o, cy - 2, cx + (w - 2) * o, cy - up - 1, cx - (w - 2) * o, cy - up - 1, cx - (w + 1) * o, cy - 4,
                cx - (w + 9) * o, cy - 12, cx - (w - 2) * o, cy - up - 8, cx + (w - 2) * o, cy - up - 6, cx + (w + 1) * o, cy - 2), liner)
    for i in range(lashes):
        x0 = cx - (w - 1 - i * 5) * o
        y0 = cy - 12 - i * 9
        doc.line('M%g %g Q%g %g %g %g' % (x0, y0, x0 - 7 * o, y0 - 3, x0 - 11 * o, y0 - 10), liner, 2.6)


def eyes_doc(iris='#6b3f2a', shadow=None, shadow2=None, lashes=3, glitter=False):
    d = Doc()
    eye(d, 265, 156, 1, iris, shadow, shadow2, lashes, glitter=glitter)
    eye(d, 335, 156, -1, iris, shadow, shadow2, lashes, glitter=glitter)
    return d


# --- lips ------------------------------------------------------------------

def lips_doc(color, gloss=True, shape='smile'):
    d = Doc()
    ol = darken(color, 0.35)
    if shape == 'pout':
        up = 'M286 204 C290 198 296 198 300 201 C304 198 310 198 314 204 C308 205 292 205 286 204 Z'
        lo = 'M286 204 C292 206 308 206 314 204 C311 214 289 214 286 204 Z'
    else:
        up = 'M284 203 C289 197 296 197 300 200 C304 197 311 197 316 203 C309 205 291 205 284 203 Z'
        lo = 'M284 203 C291 206 309 206 316 203 C312 213 288 213 284 203 Z'
    d.shape([up, lo], color, lighten(color, 0.2), ol, ow=1.2)
    d.line('M285 203 C292 206 308 206 315 203', ol, 1.4, 0.9)
    if gloss:
        d.line('M294 208 Q300 210 305 208', '#ffffff', 2, 0.7)
    return d


# --- blush -----------------------------------------------------------------

def blush_doc(color, style='soft'):
    d = Doc()
    for cx in (256, 344):
        g = d.rad(color, color, 0.5, 0.5, 0.5, 0.75, 0)
        d.fill(ellipse_path(cx, 190, 22, 12), g)
        if style == 'lines':
            for i in (-8, 0, 8):
                d.line('M%g 186 L%g 194' % (cx + i + 2, cx + i - 2), darken(color, 0.2), 2, 0.7)
        elif style == 'hearts':
            from .svg import heart_path
            d.fill(heart_path(cx + (14 if cx > 300 else -14), 176, 4.5), darken(color, 0.1), 0.9)
        elif style == 'sparkle':
            from .svg import star_path
            d.fill(star_path(cx + (16 if cx > 300 else -16), 178, 6, 2, 4), '#ffffff', 0.95)
    return d
