"""Accessory templates: shoes, jewellery, headwear, bags, hand-held sticks,
glasses and bouquets, placed on the landmarks of the character canvas."""
from .svg import Doc, darken, lighten, mix, outline_of, pattern, circle_path, ellipse_path, star_path, heart_path, rrect_path
from . import geom as G
from .geom import mirror_pts, leg_out, leg_in
from .canvas import CX, RIGHT_GRIP, LEFT_GRIP

GOLD, SILVER, PEARL = '#f2c94c', '#d6dbe6', '#fbf4ea'


def colours(r):
    base = r.get('colour', '#e0507a')
    return base, r.get('light') or lighten(base, 0.32), r.get('outline') or outline_of(base)


def both(doc, fn):
    fn(lambda pts: pts)
    fn(mirror_pts)


# --- shoes ------------------------------------------------------------------

def draw_shoes(doc, r):
    base, light, ol = colours(r)
    p = pattern(doc, r['pattern']) if r.get('pattern') else None
    kind = r.get('kind', 'flat')
    acc = r.get('accent', '#ffffff')

    def one(k):
        if kind in ('boot', 'tallboot'):
            top = 820 if kind == 'tallboot' else 876
            ys = G.samples(top, 912, 4)
            outer = [(leg_out(y) - 5, y) for y in ys]
            inner = [(leg_in(y) + 4, y) for y in ys[::-1]]
            pts = outer + [(262, 930), (254, 950), (256, 966), (280, 972), (300, 966), (300, 944), (297, 920)] + inner
            doc.shape([G.path(k(pts))], base, light, ol, pattern=p)
            doc.shape([G.path(k([(254, 962), (300, 960), (300, 972), (256, 974)]))], darken(base, 0.3))
            if r.get('cuff'):
                doc.shape([G.path(k([(leg_out(top) - 7, top - 4), (leg_in(top) + 6, top - 4), (leg_in(top + 18) + 6, top + 18), (leg_out(top + 18) - 7, top + 18)]))], r['cuff'], grad='r')
            return
        if kind == 'sneaker':
            upper = [(268, 900), (262, 926), (252, 946), (254, 962), (280, 968), (302, 962), (302, 940), (296, 916), (294, 900)]
            doc.shape([G.path(k(upper))], base, light, ol, pattern=p)
            doc.shape([G.path(k([(252, 954), (303, 952), (303, 968), (280, 974), (254, 970)]))], '#ffffff', outline='#9aa3b8')
            for y in (914, 926, 938):
                doc.line(G.path(k([(270, y), (292, y + 2)]), closed=False), acc, 2.5)
            return
        if kind == 'sandal':
            doc.shape([G.path(k([(254, 958), (302, 956), (302, 968), (280, 972), (256, 968)]))], darken(base, 0.15), None, None)
            for y in (920, 942):
                doc.shape([G.path(k([(262, y), (298, y - 2), (299, y + 8), (259, y + 10)]))], base, light, ol)
            doc.shape([G.path(k([(268, 900), (294, 900), (294, 908), (268, 908)]))], base, light, ol)
            if r.get('flower'):
                doc.shape([circle_path(k([(280, 930)])[0][0], 930, 6)], acc)
            return
        # pumps, flats and mary janes cover the toes
        toe = [(262, 930), (254, 948), (256, 962), (280, 970), (300, 962), (300, 944), (295, 930)]
        doc.shape([G.path(k(toe + [(280, 936)]))], base, light, ol, pattern=p)
        if kind == 'heel':
            doc.shape([G.path(k([(268, 906), (294, 906), (293, 914), (269, 914)]))], base, light, ol)
            doc.highlight(G.path(k([(262, 944), (270, 936)]), closed=False), 3, 0.7)
        if kind == 'maryjane':
            doc.shape([G.path(k([(264, 918), (296, 914), (297, 922), (264, 926)]))], base, light, ol)
            doc.shape([circle_path(k([(292, 920)])[0][0], 920, 3.5)], acc, ow=1)
        if kind in ('flat', 'heel') and r.get('bow'):
            c = k([(279, 938)])[0]
            doc.shape([ellipse_path(c[0] - 7, c[1], 7, 5), ellipse_path(c[0] + 7, c[1], 7, 5)], acc)
        if r.get('gem'):
            c = k([(279, 940)])[0]
            doc.shape([star_path(c[0], c[1], 7, 3, 4)], acc)
        if kind == 'glass':
            doc.highlight(G.path(k([(260, 950), (268, 938)]), closed=False), 3, 0.9)
    one(lambda q: q)
    one(mirror_pts)


# --- necklaces --------------------------------------------------------------

def draw_necklace(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'pendant')
    metal = r.get('metal', GOLD)
    chain = 'M266 280 Q300 %g 334 280' % r.get('drop', 330)
    mid = (300, (280 + r.get('drop', 330)) / 2.0 + 2)
    if kind == 'pearls' or kind == 'beads':
        import math
        n = 15
        for i in range(n):
            t = i / float(n - 1)
            x = 266 + 68 * t
            y = 280 + 4 * (r.get('drop', 330) - 280) * t * (1 - t) * 0.5 * 2 / 2
            y = (1 - t) ** 2 * 280 + 2 * t * (1 - t) * r.get('drop', 330) + t * t * 280
            c = base if kind == 'beads' and i % 2 == 0 else (PEARL if kind == 'pearls' else r.get('colour2', lighten(base, 0.5)))
            doc.shape([circle_path(x, y, 5 if kind == 'pearls' else 4.5)], c, lighten(c, 0.5), outline_of(c), ow=1.2, grad='r')
        return
    if kind == 'choker':
        doc.shape(['M284 246 Q300 252 316 246 L316 258 Q300 264 284 258 Z'], base, light, ol, ow=1.5)
        doc.shape([heart_path(300, 266, 6)], r.get('gem', metal), ow=1.2)
        return
    doc.line(chain, outline_of(metal), 3.4)
    doc.line(chain, metal, 1.8)
    x, y = mid
    y += 8
    if kind == 'pendant':
        doc.shape([G.poly([(x, y - 10), (x + 9, y), (x, y + 14), (x - 9, y)])], base, light, ol, ow=1.5)
        doc.highlight('M%g %g L%g %g' % (x - 3, y - 3, x, y - 7), 2, 0.8)
    elif kind == 'heart':
        doc.shape([heart_path(x, y, 9)], base, light, ol, ow=1.5)
    elif kind == 'star':
        doc.shape([star_path(x, y, 11, 5)], base, light, ol, ow=1.5)
    elif kind == 'shell':
        doc.shape([G.poly([(x, y - 10), (x - 11, y + 4), (x - 6, y + 10), (x + 6, y + 10), (x + 11, y + 4)])], base, light, ol, ow=1.5)
        doc.line('M%g %g L%g %g M%g %g L%g %g' % (x, y - 8, x - 4, y + 9, x, y - 8, x + 4, y + 9), ol, 1, 0.6)
    elif kind == 'flower':
        for a in range(0, 360, 72):
            import math
            doc.shape([circle_path(x + 6 * math.cos(math.radians(a)), y + 6 * math.sin(math.radians(a)), 5)], base, light, ol, ow=1.2)
        doc.shape([circle_path(x, y, 4)], '#ffe27a', ow=1)
    elif kind == 'moon':
        doc.shape(['M%g %g A12 12 0 1 0 %g %g A9 9 0 1 1 %g %g Z' % (x + 4, y - 11, x + 4, y + 11, x + 4, y - 11)], base, light, ol, ow=1.5)
    elif kind == 'bow':
        doc.shape([G.poly([(x, y), (x - 12, y - 7), (x - 12, y + 7)]), G.poly([(x, y), (x + 12, y - 7), (x + 12, y + 7)])], base, light, ol, ow=1.2)
    elif kind == 'drop':
        doc.shape(['M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z' % (x, y - 10, x + 10, y + 2, x + 8, y + 14, x, y + 14, x - 8, y + 14, x - 10, y + 2, x, y - 10)], base, light, ol, ow=1.5)
    elif kind == 'key':
        doc.shape([circle_path(x, y - 2, 6), 'M%g %g H%g V%g H%g Z' % (x - 1.5, y + 2, x + 1.5, y + 16, x - 1.5)], base, light, ol, ow=1.2)


# --- bracelets (both wrists) ------------------------------------------------

def draw_bracelet(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'bangle')
    for (cx, sgn) in ((207, 1), (393, -1)):
        y = 530
        if kind == 'bangle':
            doc.shape([G.poly([(cx - 15, y - 5), (cx + 15, y - 5), (cx + 16, y + 5), (cx - 16, y + 5)])], base, light, ol, ow=1.5)
            doc.highlight('M%g %g H%g' % (cx - 9, y - 1, cx + 2), 2, 0.8)
        elif kind == 'double':
            for dy in (-6, 4):
                doc.shape([G.poly([(cx - 15, y + dy - 3), (cx + 15, y + dy - 3), (cx + 16, y + dy + 3), (cx - 16, y + dy + 3)])], base, light, ol, ow=1.2)
        elif kind in ('beads', 'pearls'):
            for i in range(6):
                x = cx - 14 + i * 5.6
                c = (PEARL if kind == 'pearls' else (base if i % 2 == 0 else r.get('colour2', lighten(base, 0.5))))
                doc.shape([circle_path(x, y + 1, 3.6)], c, lighten(c, 0.5), outline_of(c), ow=1, grad='r')
        elif kind == 'charm':
            doc.line('M%g %g Q%g %g %g %g' % (cx - 15, y - 2, cx, y + 6, cx + 15, y - 2), outline_of(GOLD), 3)
            doc.line('M%g %g Q%g %g %g %g' % (cx - 15, y - 2, cx, y + 6, cx + 15, y - 2), GOLD, 1.6)
            doc.shape([heart_path(cx - 3, y + 9, 4.5)], base, light, ol, ow=1)
            doc.shape([star_path(cx + 7, y + 8, 4.5, 2)], r.get('colour2', '#7fd3f7'), ow=1)
        elif kind == 'cuff':
            doc.shape([G.poly([(cx - 16, y - 9), (cx + 16, y - 9), (cx + 17, y + 7), (cx - 17, y + 7)])], base, light, ol, ow=1.5)
            doc.shape([G.poly([(cx, y - 6), (cx + 5, y - 1), (cx, y + 4), (cx - 5, y - 1)])], r.get('colour2', '#ff7fb0'), ow=1)
        elif kind == 'flower':
            doc.line('M%g %g H%g' % (cx - 15, y, cx + 15), darken(base, 0.3), 3)
            for a in range(0, 360, 72):
                import math
                doc.shape([circle_path(cx + 5 * math.cos(math.radians(a)), y + 5 * math.sin(math.radians(a)), 4.2)], base, light, ol, ow=1)
            doc.shape([circle_path(cx, y, 3)], '#ffe27a', ow=0.8)
        elif kind == 'watch':
            doc.shape([G.poly([(cx - 15, y - 4), (cx + 15, y - 4), (cx + 16, y + 4), (cx - 16, y + 4)])], base, light, ol, ow=1.2)
            doc.shape([circle_path(cx, y, 8)], r.get('colour2', SILVER), ow=1.2)
            doc.fill(circle_path(cx, y, 5.5), '#ffffff')
            doc.line('M%g %g V%g H%g' % (cx, y - 4, y, cx + 3), '#333', 1.2)


# --- earrings ---------------------------------------------------------------

def draw_earrings(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'stud')
    for (x, y) in ((226, 180), (374, 180)):
        if kind == 'stud':
            doc.shape([circle_path(x, y + 2, 5)], base, light, ol, ow=1.2, grad='r')
        elif kind == 'hoop':
            doc.line('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g' % (x, y, x - 14, y + 4, x - 12, y + 30, x, y + 30, x + 12, y + 30, x + 14, y + 4, x, y), outline_of(base), 5)
            doc.line('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g' % (x, y, x - 14, y + 4, x - 12, y + 30, x, y + 30, x + 12, y + 30, x + 14, y + 4, x, y), base, 2.6)
        elif kind == 'drop':
            doc.line('M%g %g V%g' % (x, y, y + 12), outline_of(r.get('metal', GOLD)), 2)
            doc.shape(['M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z' % (x, y + 10, x + 8, y + 20, x + 7, y + 30, x, y + 30, x - 7, y + 30, x - 8, y + 20, x, y + 10)], base, light, ol, ow=1.2)
        elif kind == 'heart':
            doc.line('M%g %g V%g' % (x, y, y + 10), outline_of(base), 2)
            doc.shape([heart_path(x, y + 16, 6.5)], base, light, ol, ow=1.2)
        elif kind == 'star':
            doc.line('M%g %g V%g' % (x, y, y + 10), outline_of(base), 2)
            doc.shape([star_path(x, y + 18, 9, 4)], base, light, ol, ow=1.2)
        elif kind == 'pearl':
            doc.shape([circle_path(x, y + 4, 6)], PEARL, '#ffffff', '#b9a98f', ow=1.2, grad='r')
            if r.get('dangle'):
                doc.shape([circle_path(x, y + 18, 5)], base, light, ol, ow=1, grad='r')
        elif kind == 'chandelier':
            doc.shape([circle_path(x, y + 2, 4)], r.get('metal', GOLD), ow=1)
            for dx, dy in ((-6, 16), (0, 22), (6, 16)):
                doc.line('M%g %g L%g %g' % (x, y + 4, x + dx, y + dy), outline_of(r.get('metal', GOLD)), 1.5)
                doc.shape(['M%g %g L%g %g L%g %g L%g %g Z' % (x + dx, y + dy - 5, x + dx + 4, y + dy, x + dx, y + dy + 7, x + dx - 4, y + dy)], base, light, ol, ow=1)
        elif kind == 'shell':
            doc.shape([G.poly([(x, y), (x - 8, y + 12), (x - 4, y + 17), (x + 4, y + 17), (x + 8, y + 12)])], base, light, ol, ow=1.2)
        elif kind == 'flower':
            import math
            for a in range(0, 360, 72):
                doc.shape([circle_path(x + 4.5 * math.cos(math.radians(a)), y + 4 + 4.5 * math.sin(math.radians(a)), 3.8)], base, light, ol, ow=1)
            doc.fill(circle_path(x, y + 4, 2.6), '#ffe27a')
        elif kind == 'moon':
            doc.line('M%g %g V%g' % (x, y, y + 8), outline_of(base), 2)
            doc.shape(['M%g %g A10 10 0 1 0 %g %g A7 7 0 1 1 %g %g Z' % (x + 3, y + 8, x + 3, y + 26, x + 3, y + 8)], base, light, ol, ow=1.2)
        elif kind == 'tassel':
            doc.shape([circle_path(x, y + 2, 3.5)], r.get('metal', GOLD), ow=1)
            doc.shape([G.poly([(x - 4, y + 8), (x + 4, y + 8), (x + 6, y + 34), (x - 6, y + 34)])], base, light, ol, ow=1)


# --- crowns, tiaras, horns and hats ------------------------------------------

def draw_crown(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'tiara')
    gem = r.get('gem', '#ff5fa2')
    p = pattern(doc, r['pattern']) if r.get('pattern') else None
    if kind == 'tiara':
        pts = [(240, 70), (256, 46), (270, 54), (284, 30), (300, 14), (316, 30), (330, 54), (344, 46), (360, 70), (330, 62), (300, 58), (270, 62)]
        doc.shape([G.path(pts)], base, light, ol)
        doc.shape([G.poly([(300, 24), (308, 36), (300, 50), (292, 36)])], gem, ow=1.2)
        for x in (268, 332):
            doc.shape([circle_path(x, 56, 4)], gem, ow=1)
        doc.highlight('M292 30 L298 20', 2, 0.9)
    elif kind == 'crown':
        pts = [(250, 74), (246, 26), (274, 50), (300, 14), (326, 50), (354, 26), (350, 74)]
        doc.shape([G.path(pts)], base, light, ol)
        doc.shape(['M250 66 H350 V78 H250 Z'], darken(base, 0.1), None, ol)
        for x in (274, 300, 326):
            doc.shape([circle_path(x, 72, 4)], gem, ow=1)
        for (x, y) in ((246, 26), (300, 14), (354, 26)):
            doc.shape([circle_path(x, y, 5)], r.get('gem2', PEARL), ow=1, grad='r')
    elif kind == 'flowers':
        import math
        cols = r.get('flowers', ['#ff8fb8', '#ffd36e', '#b8a0ff', '#8fe0c4'])
        doc.line('M226 100 Q300 34 374 100', '#5aa46a', 5)
        for i, t in enumerate([0.0, 0.16, 0.33, 0.5, 0.67, 0.84, 1.0]):
            x = (1 - t) ** 2 * 226 + 2 * t * (1 - t) * 300 + t * t * 374
            y = (1 - t) ** 2 * 100 + 2 * t * (1 - t) * 34 + t * t * 100
            c = cols[i % len(cols)]
            for a in range(0, 360, 72):
                doc.shape([circle_path(x + 7 * math.cos(math.radians(a + i * 20)), y + 7 * math.sin(math.radians(a + i * 20)), 6.5)], c, ow=1.2)
            doc.fill(circle_path(x, y, 4), '#fff2a8')
            if i % 2:
                doc.shape([ellipse_path(x + 12, y + 6, 7, 3.5)], '#6cc07a', ow=1)
    elif kind == 'horn':
        doc.shape([G.poly([(282, 72), (300, -2), (318, 72), (300, 80)])], base, light, ol)
        for y in (22, 40, 58):
            doc.line('M%g %g Q300 %g %g %g' % (300 - (y - 2) * 0.22, y, y + 6, 300 + (y - 2) * 0.22, y - 4), darken(base, 0.15), 2, 0.8)
        ear = r.get('ears', '#ffffff')
        for s in (1, -1):
            pts = [(250, 78), (236, 34), (272, 62)]
            doc.shape([G.poly(pts if s > 0 else mirror_pts(pts))], ear, None, outline_of(ear))
            pts2 = [(252, 70), (244, 46), (264, 62)]
            doc.fill(G.poly(pts2 if s > 0 else mirror_pts(pts2)), '#ffb8d0')
        for i, c in enumerate(r.get('flowers', ['#ffb8d0', '#c8b0ff'])):
            doc.shape([circle_path(272 + i * 56, 78, 8)], c, ow=1.2)
    elif kind == 'headband':
        # over the crown of the head, behind the fringe, down to the temples
        doc.line('M218 128 Q300 -40 382 128', ol, 14)
        doc.line('M218 128 Q300 -40 382 128', base, 9)
        if r.get('bow'):
            from .garments import add_bow
            add_bow(doc, 346, 66, r.get('bow_colour', base), 1.2)
    elif kind == 'bow':
        from .garments import add_bow
        add_bow(doc, 352, 62, base, 1.8)
    elif kind == 'beanie':
        doc.shape(['M222 104 C222 30 378 30 378 104 Z'], base, light, ol, pattern=p)
        doc.shape(['M216 96 H384 V120 H216 Z'], darken(base, 0.1), None, ol)
        for x in range(228, 380, 12):
            doc.line('M%g 99 V117' % x, ol, 1.4, 0.4)
        doc.shape([circle_path(300, 26, 16)], r.get('accent', '#ffffff'), grad='r')
    elif kind == 'cap':
        doc.shape(['M224 100 C226 36 374 36 376 100 Z'], base, light, ol, pattern=p)
        doc.shape(['M212 100 C250 88 350 88 388 100 C360 118 240 118 212 100 Z'], darken(base, 0.12), None, ol)
        doc.shape([circle_path(300, 44, 5)], darken(base, 0.2))
    elif kind == 'beret':
        doc.shape(['M206 96 C196 40 330 20 392 62 C404 86 360 100 300 100 C250 100 214 104 206 96 Z'], base, light, ol, pattern=p)
        doc.line('M300 30 L304 18', ol, 3)
    elif kind == 'sunhat':
        doc.shape(['M140 112 C160 84 230 80 300 80 C370 80 440 84 460 112 C420 128 180 128 140 112 Z'], base, light, ol, pattern=p)
        doc.shape(['M232 98 C236 30 364 30 368 98 Z'], base, light, ol, pattern=p)
        doc.shape(['M232 88 Q300 78 368 88 L368 100 Q300 90 232 100 Z'], r.get('accent', '#ff8fa8'), None, None)
    elif kind == 'fedora':
        doc.shape(['M180 108 C220 90 380 90 420 108 C380 120 220 120 180 108 Z'], base, light, ol)
        doc.shape(['M238 100 C236 40 270 30 300 42 C330 30 364 40 362 100 Z'], base, light, ol, pattern=p)
        doc.shape(['M238 86 H362 V100 H238 Z'], r.get('accent', '#222222'))
    elif kind == 'halo':
        doc.line('M240 34 A60 14 0 1 0 360 34 A60 14 0 1 0 240 34', outline_of(base), 8)
        doc.line('M240 34 A60 14 0 1 0 360 34 A60 14 0 1 0 240 34', base, 4)
        for x in (250, 300, 350):
            doc.fill(star_path(x, 22, 6, 2, 4), '#ffffff', 0.9)


# --- bags (held in the right hand, the viewer's left) --------------------

def draw_bag(doc, r):
    base, light, ol = colours(r)
    p = pattern(doc, r['pattern']) if r.get('pattern') else None
    kind = r.get('kind', 'handbag')
    gx, gy = RIGHT_GRIP
    acc = r.get('accent', GOLD)
    if kind == 'handbag':
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 24, gy + 34, gx - 24, gy - 14, gx + 24, gy - 14, gx + 24, gy + 34), ol, 7)
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 24, gy + 34, gx - 24, gy - 14, gx + 24, gy - 14, gx + 24, gy + 34), base, 3.5)
        doc.shape([G.path([(gx - 40, gy + 30), (gx + 40, gy + 30)], [(gx + 46, gy + 96), (gx - 46, gy + 96)])], base, light, ol, pattern=p)
        doc.shape([rrect_path(gx - 9, gy + 38, 18, 10, 3)], acc, ow=1.2)
    elif kind == 'clutch':
        doc.shape([rrect_path(gx - 40, gy - 6, 80, 42, 8)], base, light, ol, pattern=p)
        doc.shape([G.path([(gx - 40, gy - 2), (gx + 40, gy - 2), (gx, gy + 18)])], darken(base, 0.06), None, ol, pattern=p)
        doc.shape([circle_path(gx, gy + 16, 5)], acc, ow=1)
        doc.highlight('M%g %g H%g' % (gx - 30, gy + 2, gx - 12), 2.5, 0.7)
    elif kind == 'tote':
        doc.line('M%g %g L%g %g' % (gx - 26, gy + 40, gx - 12, gy - 30), ol, 6)
        doc.line('M%g %g L%g %g' % (gx + 26, gy + 40, gx + 12, gy - 30), ol, 6)
        doc.line('M%g %g L%g %g M%g %g L%g %g' % (gx - 26, gy + 40, gx - 12, gy - 30, gx + 26, gy + 40, gx + 12, gy - 30), base, 3)
        doc.shape([G.path([(gx - 46, gy + 36), (gx + 46, gy + 36)], [(gx + 40, gy + 130), (gx - 40, gy + 130)])], base, light, ol, pattern=p)
        if r.get('print') == 'heart':
            doc.shape([heart_path(gx, gy + 82, 14)], acc)
        elif r.get('print') == 'star':
            doc.shape([star_path(gx, gy + 84, 18, 7)], acc)
    elif kind == 'heart':
        doc.line('M%g %g Q%g %g %g %g' % (gx - 22, gy + 32, gx, gy - 20, gx + 22, gy + 32), ol, 5)
        doc.line('M%g %g Q%g %g %g %g' % (gx - 22, gy + 32, gx, gy - 20, gx + 22, gy + 32), acc, 2.5)
        doc.shape([heart_path(gx, gy + 58, 30)], base, light, ol, pattern=p)
        doc.highlight('M%g %g Q%g %g %g %g' % (gx - 26, gy + 40, gx - 22, gy + 32, gx - 12, gy + 34), 3, 0.7)
    elif kind == 'basket':
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 30, gy + 34, gx - 30, gy - 26, gx + 30, gy - 26, gx + 30, gy + 34), ol, 7)
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 30, gy + 34, gx - 30, gy - 26, gx + 30, gy - 26, gx + 30, gy + 34), base, 3.5)
        doc.shape([G.path([(gx - 44, gy + 30), (gx + 44, gy + 30)], [(gx + 34, gy + 92), (gx - 34, gy + 92)])], base, light, ol,
                  pattern=pattern(doc, {'type': 'check', 'color': darken(base, 0.2), 'opacity': 0.4, 'scale': 0.5}))
        doc.shape([circle_path(gx + 26, gy + 36, 7)], acc)
    elif kind == 'backpack':
        doc.shape([rrect_path(gx - 40, gy - 10, 80, 96, 24)], base, light, ol, pattern=p)
        doc.shape([rrect_path(gx - 28, gy + 40, 56, 36, 10)], darken(base, 0.08), None, ol)
        doc.line('M%g %g Q%g %g %g %g' % (gx - 20, gy - 10, gx, gy - 36, gx + 20, gy - 10), ol, 6)
        doc.line('M%g %g Q%g %g %g %g' % (gx - 20, gy - 10, gx, gy - 36, gx + 20, gy - 10), base, 3)
        doc.shape([circle_path(gx, gy + 50, 4)], acc, ow=1)
    elif kind == 'chain':
        doc.line('M%g %g L%g %g' % (gx - 2, gy - 10, gx - 30, gy + 50), acc, 3, 1, '5 3')
        doc.line('M%g %g L%g %g' % (gx + 2, gy - 10, gx + 30, gy + 50), acc, 3, 1, '5 3')
        doc.shape([rrect_path(gx - 38, gy + 44, 76, 56, 10)], base, light, ol,
                  pattern=p or pattern(doc, {'type': 'check', 'color': darken(base, 0.15), 'opacity': 0.35, 'scale': 0.6, 'angle': 45}))
        doc.shape([circle_path(gx, gy + 60, 5)], acc, ow=1)


# --- sticks: wands, sceptres, fans, parasols (held in the left hand) ----------

def draw_stick(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'wand')
    gx, gy = LEFT_GRIP
    acc = r.get('accent', '#ffffff')
    if kind == 'wand':
        doc.shape([G.poly([(gx - 3, gy + 60), (gx + 3, gy + 60), (gx + 18, gy - 80), (gx + 12, gy - 81)])], r.get('stick', '#f6f0ff'), None, '#9a8ab8')
        top = r.get('top', 'star')
        tx, ty = gx + 16, gy - 96
        if top == 'star':
            doc.shape([star_path(tx, ty, 26, 12)], base, light, ol)
        elif top == 'heart':
            doc.shape([heart_path(tx, ty, 20)], base, light, ol)
        elif top == 'moon':
            doc.shape(['M%g %g A24 24 0 1 0 %g %g A18 18 0 1 1 %g %g Z' % (tx + 6, ty - 24, tx + 6, ty + 24, tx + 6, ty - 24)], base, light, ol)
        elif top == 'flower':
            import math
            for a in range(0, 360, 60):
                doc.shape([circle_path(tx + 13 * math.cos(math.radians(a)), ty + 13 * math.sin(math.radians(a)), 10)], base, light, ol)
            doc.shape([circle_path(tx, ty, 8)], '#fff2a8')
        elif top == 'orb':
            doc.shape([circle_path(tx, ty, 18)], base, light, ol, grad='r')
            doc.highlight('M%g %g Q%g %g %g %g' % (tx - 10, ty - 2, tx - 9, ty - 10, tx - 2, ty - 12), 3, 0.8)
        for (dx, dy, s) in ((-22, -20, 6), (30, -40, 5), (24, 10, 4)):
            doc.fill(star_path(tx + dx, ty + dy, s, s * .3, 4), acc, 0.95)
        doc.line('M%g %g Q%g %g %g %g' % (tx - 4, ty + 20, tx - 24, ty + 40, tx - 10, ty + 60), r.get('ribbon', '#ff8fc0'), 3)
    elif kind == 'fan':
        import math
        cx, cy = gx + 2, gy - 4
        ribs = []
        for i in range(9):
            a = math.radians(-160 + i * 17.5)
            ribs.append((cx + 70 * math.cos(a), cy + 70 * math.sin(a)))
        pts = [(cx, cy)] + ribs
        doc.shape([G.path([(cx, cy)]) .replace('Z', '') + ' ' + ' '.join('L%.1f %.1f' % q for q in ribs) + ' Z'], base, light, ol,
                  pattern=pattern(doc, r['pattern']) if r.get('pattern') else None)
        for q in ribs:
            doc.line('M%g %g L%g %g' % (cx, cy, q[0], q[1]), ol, 1.2, 0.5)
        doc.shape([circle_path(cx, cy, 5)], acc, ow=1)
    elif kind == 'mask':
        doc.line('M%g %g L%g %g' % (gx, gy + 50, gx + 10, gy - 70), ol, 6)
        doc.line('M%g %g L%g %g' % (gx, gy + 50, gx + 10, gy - 70), r.get('stick', GOLD), 3)
        mx_, my = gx + 10, gy - 90
        doc.shape(['M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z' % (
            mx_ - 44, my - 12, mx_ - 30, my - 26, mx_ - 8, my - 20, mx_, my - 10,
            mx_ + 8, my - 20, mx_ + 30, my - 26, mx_ + 44, my - 12,
            mx_ + 40, my + 14, mx_ + 10, my + 18, mx_, my + 6,
            mx_ - 10, my + 18, mx_ - 40, my + 14, mx_ - 44, my - 12)], base, light, ol)
        for dx in (-20, 20):
            doc.fill(ellipse_path(mx_ + dx, my - 2, 10, 6), '#2a1030', 0.85)
        doc.shape([G.path([(mx_ + 30, my - 20), (mx_ + 50, my - 60), (mx_ + 40, my - 16)])], acc)
    elif kind == 'rose':
        doc.line('M%g %g Q%g %g %g %g' % (gx, gy + 50, gx + 6, gy - 20, gx + 12, gy - 60), '#3f8a4a', 4)
        doc.shape([ellipse_path(gx + 2, gy - 20, 10, 5)], '#5aa46a', ow=1)
        doc.shape([circle_path(gx + 12, gy - 74, 18)], base, light, ol, grad='r')
        doc.line('M%g %g Q%g %g %g %g Q%g %g %g %g' % (gx + 4, gy - 74, gx + 12, gy - 86, gx + 20, gy - 74, gx + 12, gy - 64, gx + 8, gy - 76), ol, 1.6, 0.7)
    elif kind == 'parasol':
        doc.line('M%g %g L%g %g' % (gx, gy + 40, gx + 20, gy - 130), ol, 5)
        doc.line('M%g %g L%g %g' % (gx, gy + 40, gx + 20, gy - 130), r.get('stick', '#8a5a3a'), 2.5)
        doc.shape(['M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z' % (
            gx - 70, gy - 100, gx + 20, gy - 220, gx + 110, gy - 100, gx + 88, gy - 112, gx + 65, gy - 100,
            gx + 42, gy - 112, gx + 20, gy - 100, gx - 25, gy - 112, gx - 70, gy - 100)], base, light, ol,
            pattern=pattern(doc, r['pattern']) if r.get('pattern') else None)
    elif kind == 'sceptre':
        doc.shape([G.poly([(gx - 4, gy + 60), (gx + 4, gy + 60), (gx + 14, gy - 80), (gx + 6, gy - 80)])], r.get('stick', GOLD), None, None)
        doc.shape([circle_path(gx + 10, gy - 96, 16)], base, light, ol, grad='r')
        doc.shape([G.poly([(gx - 6, gy - 82), (gx + 26, gy - 82), (gx + 20, gy - 74), (gx, gy - 74)])], r.get('stick', GOLD))


# --- glasses and masks ---------------------------------------------------------

def draw_glasses(doc, r):
    base, light, ol = colours(r)
    kind = r.get('kind', 'round')
    lens = r.get('lens')
    lo = r.get('lens_opacity', 0.35)
    frames = []
    for (cx, cy) in ((265, 158), (335, 158)):
        if kind == 'round':
            frames.append(circle_path(cx, cy, 27))
        elif kind == 'square':
            frames.append(rrect_path(cx - 30, cy - 22, 60, 46, 10))
        elif kind == 'cateye':
            s = 1 if cx < 300 else -1
            frames.append(G.path([(cx - 30 * s, cy - 26), (cx + 26 * s, cy - 18), (cx + 24 * s, cy + 14), (cx, cy + 24), (cx - 24 * s, cy + 12)]))
        elif kind == 'heart':
            frames.append(heart_path(cx, cy + 2, 24))
        elif kind == 'star':
            frames.append(star_path(cx, cy, 34, 18))
        elif kind == 'aviator':
            frames.append(G.path([(cx - 30, cy - 20), (cx + 30, cy - 20), (cx + 26, cy + 16), (cx, cy + 26), (cx - 26, cy + 14)]))
        elif kind == 'oval':
            frames.append(ellipse_path(cx, cy, 32, 22))
    if kind == 'mask':
        d = ('M196 150 C206 118 250 116 280 134 C292 140 296 142 300 142 C304 142 308 140 320 134 C350 116 394 118 404 150 '
             'C408 178 372 196 340 186 C318 180 308 170 300 170 C292 170 282 180 260 186 C228 196 192 178 196 150 Z')
        holes = ' '.join(ellipse_path(cx, 160, 25, 17) for cx in (265, 335))
        doc.shape([d + ' ' + holes], base, light, ol, extra='fill-rule="evenodd"',
                  pattern=pattern(doc, r['pattern']) if r.get('pattern') else None)
        acc = r.get('accent', GOLD)
        for (x, y) in ((206, 140), (394, 140), (300, 150)):
            doc.shape([circle_path(x, y, 4)], acc, ow=1)
        if r.get('feather'):
            doc.shape([G.path([(392, 140), (430, 70), (446, 40), (420, 90), (402, 146)])], r['feather'])
        return
    if lens:
        for fpath in frames:
            doc.fill(fpath, lens, lo)
    for fpath in frames:
        doc.line(fpath, ol, 8)
        doc.line(fpath, base, 4.5)
    doc.line('M292 152 Q300 146 308 152', ol, 6)
    doc.line('M292 152 Q300 146 308 152', base, 3)
    for fpath_side in ((236, 150, 224, 156), (364, 150, 376, 156)):
        doc.line('M%g %g L%g %g' % fpath_side, ol, 6)
        doc.line('M%g %g L%g %g' % fpath_side, base, 3)
    if lens:
        doc.highlight('M248 146 L258 138 M318 146 L328 138', 3, 0.8)


def draw_bouquet(doc, r):
    """Flower baskets and bouquets, held in the left hand."""
    import math
    gx, gy = LEFT_GRIP
    kind = r.get('kind', 'basket')
    cols = r.get('flowers', ['#ff8fb8', '#ffd36e', '#ffffff'])
    base = r.get('colour', '#d9a86a')
    if kind == 'basket':
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 34, gy + 30, gx - 34, gy - 40, gx + 34, gy - 40, gx + 34, gy + 30), outline_of(base), 7)
        doc.line('M%g %g C%g %g %g %g %g %g' % (gx - 34, gy + 30, gx - 34, gy - 40, gx + 34, gy - 40, gx + 34, gy + 30), base, 3.5)
    centres = [(gx - 26, gy + 20), (gx, gy + 12), (gx + 26, gy + 20), (gx - 13, gy + 30), (gx + 13, gy + 30)]
    if kind == 'bouquet':
        doc.shape([G.path([(gx - 20, gy + 34), (gx + 20, gy + 34)], [(gx + 6, gy + 100), (gx - 6, gy + 100)])], r.get('wrap', '#f7e3ef'))
        centres = [(gx - 22, gy - 6), (gx, gy - 18), (gx + 22, gy - 6), (gx - 12, gy + 14), (gx + 12, gy + 14), (gx, gy + 2)]
    for i, (cx, cy) in enumerate(centres):
        doc.shape([ellipse_path(cx + 10, cy + 8, 9, 4)], '#6cc07a', ow=1)
    for i, (cx, cy) in enumerate(centres):
        c = cols[i % len(cols)]
        for a in range(0, 360, 60):
            doc.shape([circle_path(cx + 8 * math.cos(math.radians(a + i * 15)), cy + 8 * math.sin(math.radians(a + i * 15)), 7)], c, ow=1.2)
        doc.fill(circle_path(cx, cy, 5), '#ffe27a')
    if kind == 'basket':
        doc.shape([G.path([(gx - 44, gy + 26), (gx + 44, gy + 26)], [(gx + 34, gy + 82), (gx - 34, gy + 82)])], base, None, None,
                  pattern=pattern(doc, {'type': 'check', 'color': darken(base, 0.25), 'opacity': 0.45, 'scale': 0.5}))
        if r.get('bow'):
            from .garments import add_bow
            add_bow(doc, gx + 30, gy + 32, r['bow'], 0.6)
    if kind == 'bouquet':
        from .garments import add_bow
        add_bow(doc, gx, gy + 44, r.get('bow', '#ff6fa8'), 0.8)


TEMPLATES = {
    'shoes': draw_shoes, 'necklace': draw_necklace, 'bracelet': draw_bracelet, 'earrings': draw_earrings,
    'crown': draw_crown, 'bag': draw_bag, 'stick': draw_stick, 'glasses': draw_glasses, 'bouquet': draw_bouquet,
}
