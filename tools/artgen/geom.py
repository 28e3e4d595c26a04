"""Body contour tables and path helpers.

The body silhouette and every fitted garment are built from the same contour
tables, so a garment follows the body by construction on every skin tone.
Tables describe the character's right side (viewer's left, x < 300); the left
side is the mirror image.
"""
from .canvas import CX

# torso: (y, half width)
TORSO = [(262, 16), (270, 24), (278, 46), (286, 62), (296, 70), (312, 66), (330, 58),
         (350, 55), (380, 50), (410, 44), (432, 42), (455, 47), (480, 56), (508, 62),
         (535, 61), (556, 54)]
# right arm: (y, outer x, inner x)
ARM = [(296, 230, 250), (306, 218, 252), (330, 212, 250), (380, 207, 240), (432, 202, 231),
       (480, 198, 226), (520, 195, 222), (546, 194, 220)]
# right leg: (y, outer x, inner x)
LEG = [(505, 240, 300), (560, 241, 301), (620, 246, 299), (680, 254, 296), (736, 259, 294),
       (780, 255, 295), (830, 257, 296), (880, 265, 294), (912, 271, 292)]


def interp(table, y, col=1):
    if y <= table[0][0]:
        return table[0][col]
    for a, b in zip(table, table[1:]):
        if a[0] <= y <= b[0]:
            t = (y - a[0]) / float(b[0] - a[0])
            return a[col] + (b[col] - a[col]) * t
    return table[-1][col]


def torso_hw(y):
    return interp(TORSO, y)


def arm_out(y):
    return interp(ARM, y, 1)


def arm_in(y):
    return interp(ARM, y, 2)


def leg_out(y):
    return interp(LEG, y, 1)


def leg_in(y):
    return interp(LEG, y, 2)


def mx(x):
    return 2 * CX - x


def mirror_pts(pts):
    return [(mx(x), y) for x, y in pts]


def fmt(p):
    return '%.1f %.1f' % p


def smooth(pts, tension=1.0):
    """Cubic segments (Catmull-Rom) through pts, starting at pts[0] (not emitted)."""
    if len(pts) < 2:
        return ''
    out = []
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else p2
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append('C%s %s %s' % (fmt(c1), fmt(c2), fmt(p2)))
    return ' '.join(out)


def path(*runs, closed=True):
    """Join runs of points: each run is smoothed, runs are joined by straight lines."""
    d = []
    first = True
    for run in runs:
        if not run:
            continue
        if first:
            d.append('M' + fmt(run[0]))
            first = False
        else:
            d.append('L' + fmt(run[0]))
        d.append(smooth(run))
    if closed:
        d.append('Z')
    return ' '.join(d)


def poly(pts):
    """A closed shape with straight edges and sharp corners (gems, bands, shafts): smoothing a
    closed outline as one run leaves its first corner sharp and rounds the others, so the shape
    leans to one side."""
    return 'M' + ' L'.join(fmt(p) for p in pts) + ' Z'


def sym(right_run_top_down, bottom_run=None, top_run=None):
    """A symmetric closed shape: the right side top→bottom, an optional bottom edge
    (right→left), the mirrored side bottom→top and an optional top edge (left→right)."""
    left = mirror_pts(right_run_top_down)[::-1]
    return path(right_run_top_down, bottom_run or [], left, top_run or [])


def samples(y0, y1, n):
    return [y0 + (y1 - y0) * i / float(n - 1) for i in range(n)]


def wave(x0, x1, y, amp, count, dy_fn=None):
    """Points of a wavy/scalloped hem from x0 to x1 (either direction)."""
    pts = []
    steps = count * 2
    for i in range(steps + 1):
        t = i / float(steps)
        x = x0 + (x1 - x0) * t
        yy = y + (amp if i % 2 else 0)
        if dy_fn:
            yy += dy_fn(t)
        pts.append((x, yy))
    return pts
