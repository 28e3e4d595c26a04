"""Small SVG writing kit shared by every art module.

Every picture is a Doc: a canvas size, a list of <defs> (gradients, patterns,
clip paths) and the drawing itself. Shapes are drawn with the outline trick:
all pieces of a shape are first stroked with twice the outline width, then
filled again on top, so only the outer silhouette keeps its outline and every
item gets the same outline width whatever it is made of.
"""

OUTLINE = 3.0          # visible outline width in logical units, everywhere
DETAIL = 2.0           # inner detail lines (seams, folds)


def _rgb(c):
    c = c.lstrip('#')
    if len(c) == 3:
        c = ''.join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def darken(c, t=0.25):
    return mix(c, '#1a0a18', t)


def lighten(c, t=0.25):
    return mix(c, '#ffffff', t)


def outline_of(c):
    """The outline colour of a fill: the same hue, clearly darker."""
    return mix(c, '#2a1030', 0.5)


def mirror_path(d, cx=300.0):
    """Mirror an absolute-coordinate path (M/L/C/Q/Z/A-free) around x = cx."""
    out = []
    tokens = d.replace(',', ' ').split()
    i = 0
    cmd = None
    nums = []
    res = []
    for tok in tokens:
        if tok[0].isalpha():
            res.append(tok)
        else:
            res.append(float(tok))
    # walk: numbers come in x y pairs after commands M L C Q T S; H takes x only, V takes y
    xturn = True
    for tok in res:
        if isinstance(tok, str):
            cmd = tok
            xturn = True
            out.append(tok)
            continue
        if cmd in ('H',):
            out.append('%.1f' % (2 * cx - tok))
        elif cmd in ('V',):
            out.append('%.1f' % tok)
        else:
            if xturn:
                out.append('%.1f' % (2 * cx - tok))
            else:
                out.append('%.1f' % tok)
            xturn = not xturn
    return ' '.join(out)


class Doc:
    def __init__(self, w=600, h=1000):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, p='d'):
        self._n += 1
        return '%s%d' % (p, self._n)

    # --- paint servers -------------------------------------------------
    def lin(self, c1, c2, x1=0, y1=0, x2=0.35, y2=1, o1=1, o2=1):
        gid = self.uid('g')
        self.defs.append(
            '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></linearGradient>'
            % (gid, x1, y1, x2, y2, c1, o1, c2, o2))
        return 'url(#%s)' % gid

    def rad(self, c1, c2, cx=0.4, cy=0.35, r=0.75, o1=1, o2=1, fx=None, fy=None):
        gid = self.uid('g')
        f = '' if fx is None else ' fx="%g" fy="%g"' % (fx, fy)
        self.defs.append(
            '<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>'
            % (gid, cx, cy, r, f, c1, o1, c2, o2))
        return 'url(#%s)' % gid

    def raw_def(self, s):
        self.defs.append(s)

    def add(self, s):
        self.body.append(s)

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" '
                'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
                'viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
                % (self.w, self.h, self.w, self.h, ''.join(self.defs), ''.join(self.body)))

    # --- shapes ----------------------------------------------------------
    def shape(self, paths, base, light=None, outline=None, pattern=None, grad='v',
              ow=OUTLINE, extra='', opacity=1.0, flat=()):
        """A filled piece with outline, two-stop gradient and optional pattern fill.

        `flat` paths share the outline but are filled with the base colour alone: a part that
        continues another where that one's gradient has reached its base (the feet below the
        legs), which its own gradient would restart lighter."""
        if isinstance(paths, str):
            paths = [paths]
        if flat:
            paths = [d for d in paths if d not in flat]
        light = light or lighten(base, 0.3)
        outline = outline or outline_of(base)
        if grad == 'v':
            fill = self.lin(light, base)
        elif grad == 'h':
            fill = self.lin(light, base, 0, 0, 1, 0.2)
        elif grad == 'r':
            fill = self.rad(light, base)
        else:
            fill = base
        op = '' if opacity >= 1 else ' opacity="%g"' % opacity
        s = ['<g%s %s>' % (op, extra)]
        s.append('<g fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                 'stroke-linecap="round">' % (outline, outline, ow * 2))
        s += ['<path d="%s"/>' % d for d in list(paths) + list(flat)]
        if flat:
            s.append('</g><g fill="%s">' % base)
            s += ['<path d="%s"/>' % d for d in flat]
        s.append('</g><g fill="%s">' % fill)
        s += ['<path d="%s"/>' % d for d in paths]
        s.append('</g>')
        if pattern:
            s.append('<g fill="%s">' % pattern)
            s += ['<path d="%s"/>' % d for d in paths]
            s.append('</g>')
        s.append('</g>')
        self.add(''.join(s))

    def line(self, d, color, w=DETAIL, opacity=1.0, dash=None, cap='round'):
        da = '' if not dash else ' stroke-dasharray="%s"' % dash
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" opacity="%g" '
                 'stroke-linecap="%s" stroke-linejoin="round"%s/>' % (d, color, w, opacity, cap, da))

    def fill(self, d, color, opacity=1.0, extra=''):
        self.add('<path d="%s" fill="%s" opacity="%g" %s/>' % (d, color, opacity, extra))

    def highlight(self, d, w=4, opacity=0.55):
        self.line(d, '#ffffff', w, opacity)

    def text(self, x, y, s, size, color, font='Comfortaa', weight='bold', anchor='middle',
             stroke=None, sw=0, extra=''):
        from xml.sax.saxutils import escape
        st = '' if not stroke else ' stroke="%s" stroke-width="%g" paint-order="stroke" stroke-linejoin="round"' % (stroke, sw)
        self.add('<text x="%g" y="%g" font-family="%s" font-weight="%s" font-size="%g" '
                 'fill="%s" text-anchor="%s"%s %s>%s</text>'
                 % (x, y, font, weight, size, color, anchor, st, extra, escape(s)))


# --- patterns: fills laid over a garment's gradient ------------------------

def pattern(doc, recipe):
    """recipe: {"type": stripes|dots|plaid|floral|sparkle|hearts|stars|check|lace|denim|ombre,
    "color": "#..", "color2": "#..", "scale": 1, "angle": 0, "opacity": 0.8}"""
    if not recipe:
        return None
    t = recipe['type']
    c = recipe.get('color', '#ffffff')
    c2 = recipe.get('color2', c)
    s = float(recipe.get('scale', 1.0))
    op = float(recipe.get('opacity', 0.85))
    ang = float(recipe.get('angle', 0))
    pid = doc.uid('p')
    if t == 'stripes':
        w = 24 * s
        inner = '<rect x="0" y="0" width="%g" height="%g" fill="%s" opacity="%g"/>' % (w * 0.45, w, c, op)
        size = (w, w)
    elif t == 'pinstripe':
        w = 16 * s
        inner = '<rect x="0" y="0" width="%g" height="%g" fill="%s" opacity="%g"/>' % (1.6, w, c, op)
        size = (w, w)
    elif t == 'dots':
        w = 22 * s
        inner = ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>'
                 '<circle cx="0" cy="0" r="%g" fill="%s" opacity="%g"/>'
                 '<circle cx="%g" cy="0" r="%g" fill="%s" opacity="%g"/>'
                 '<circle cx="0" cy="%g" r="%g" fill="%s" opacity="%g"/>'
                 '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>'
                 % (w / 2, w / 2, 3.6 * s, c, op, 3.6 * s, c, op, w, 3.6 * s, c, op, w, 3.6 * s, c, op, w, w, 3.6 * s, c, op))
        size = (w, w)
    elif t == 'plaid':
        w = 46 * s
        inner = ('<rect x="0" y="%g" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 '<rect x="%g" y="0" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 '<rect x="0" y="%g" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 '<rect x="%g" y="0" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 % (w * 0.3, w, w * 0.22, c, op * 0.55, w * 0.3, w * 0.22, w, c, op * 0.55,
                    w * 0.75, w, w * 0.05, c2, op, w * 0.75, w * 0.05, w, c2, op))
        size = (w, w)
    elif t == 'check':
        w = 20 * s
        inner = ('<rect x="0" y="0" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="%g"/>'
                 % (w / 2, w / 2, c, op, w / 2, w / 2, w / 2, w / 2, c, op))
        size = (w, w)
    elif t == 'floral':
        w = 48 * s
        petals = ''.join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g" transform="rotate(%d %g %g)"/>'
                         % (w * .3, w * .3 - 5 * s, 3.2 * s, 5 * s, c, op, a, w * .3, w * .3) for a in range(0, 360, 72))
        petals2 = ''.join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g" transform="rotate(%d %g %g)"/>'
                          % (w * .8, w * .8 - 4 * s, 2.6 * s, 4 * s, c2, op, a, w * .8, w * .8) for a in range(36, 396, 72))
        inner = (petals + '<circle cx="%g" cy="%g" r="%g" fill="#ffe680"/>' % (w * .3, w * .3, 2.4 * s)
                 + petals2 + '<circle cx="%g" cy="%g" r="%g" fill="#fff6c0"/>' % (w * .8, w * .8, 2 * s)
                 + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#7cc47a" opacity="%g" transform="rotate(30 %g %g)"/>'
                 % (w * .55, w * .5, 4 * s, 1.8 * s, op, w * .55, w * .5))
        size = (w, w)
    elif t in ('sparkle', 'stars'):
        w = 40 * s
        def star(x, y, r, col):
            return ('<path d="M%g %gQ%g %g %g %gQ%g %g %g %gQ%g %g %g %gQ%g %g %g %gZ" fill="%s" opacity="%g"/>'
                    % (x, y - r, x + r * .18, y - r * .18, x + r, y, x + r * .18, y + r * .18, x, y + r,
                       x - r * .18, y + r * .18, x - r, y, x - r * .18, y - r * .18, x, y - r, col, op))
        inner = star(w * .25, w * .3, 6 * s, c) + star(w * .75, w * .7, 4 * s, c2) + \
            '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>' % (w * .7, w * .2, 1.5 * s, c, op)
        size = (w, w)
    elif t == 'hearts':
        w = 34 * s
        def heart(x, y, r, col):
            return ('<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %gZ" fill="%s" opacity="%g"/>'
                    % (x, y + r, x - r * 1.6, y - r * .2, x - r * .5, y - r * 1.3, x, y - r * .4,
                       x + r * .5, y - r * 1.3, x + r * 1.6, y - r * .2, x, y + r, col, op))
        inner = heart(w * .28, w * .3, 4.5 * s, c) + heart(w * .78, w * .78, 4.5 * s, c2)
        size = (w, w)
    elif t == 'denim':
        w = 8 * s
        inner = ('<path d="M0 %g L%g 0" stroke="%s" stroke-width="1.2" opacity="%g"/>'
                 % (w, w, c, op * 0.5))
        size = (w, w)
    elif t == 'chevron':
        w = 30 * s
        inner = ('<path d="M0 %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" opacity="%g"/>'
                 % (w * .7, w / 2, w * .3, w, w * .7, c, 5 * s, op))
        size = (w, w)
    elif t == 'scales':
        w = 24 * s
        inner = ('<path d="M0 %g A%g %g 0 0 0 %g %g A%g %g 0 0 0 %g %g" fill="none" stroke="%s" stroke-width="1.6" opacity="%g"/>'
                 % (w / 2, w / 4, w / 4, w / 2, w / 2, w / 4, w / 4, w, w / 2, c, op))
        size = (w, w / 2)
    elif t == 'leopard':
        w = 44 * s
        spots = [(8, 10, 5, 3.5, 20), (30, 8, 4, 3, -30), (20, 28, 5.5, 3.6, 50), (40, 34, 4, 3, 10), (6, 38, 3.5, 2.5, -20)]
        inner = ''.join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%d %g %g)" fill="none" stroke="%s" stroke-width="%g" opacity="%g"/>'
                        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" transform="rotate(%d %g %g)" fill="%s" opacity="%g"/>'
                        % (x * s, y * s, rx * s, ry * s, a, x * s, y * s, c, 2 * s, op, x * s, y * s, rx * .5 * s, ry * .5 * s, a, x * s, y * s, c2, op)
                        for x, y, rx, ry, a in spots)
        size = (w, w)
    else:
        raise ValueError('unknown pattern type %r' % t)
    doc.raw_def('<pattern id="%s" patternUnits="userSpaceOnUse" width="%g" height="%g" '
                'patternTransform="rotate(%g)">%s</pattern>' % (pid, size[0], size[1], ang, inner))
    return 'url(#%s)' % pid


def star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append('%.1f %.1f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + ' L'.join(pts) + ' Z'


def heart_path(cx, cy, r):
    return ('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z'
            % (cx, cy + r, cx - r * 1.7, cy - r * .15, cx - r * .6, cy - r * 1.4, cx, cy - r * .45,
               cx + r * .6, cy - r * 1.4, cx + r * 1.7, cy - r * .15, cx, cy + r))


def circle_path(cx, cy, r):
    return 'M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 0 %g %g Z' % (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)


def ellipse_path(cx, cy, rx, ry):
    return 'M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 0 %g %g Z' % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def rrect_path(x, y, w, h, r):
    return ('M%g %g H%g Q%g %g %g %g V%g Q%g %g %g %g H%g Q%g %g %g %g V%g Q%g %g %g %gZ'
            % (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
               x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y))
