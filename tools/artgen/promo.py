"""The promotion and rating pop-ups: the promotion card, the frame that rounds an app's
picture, big rating stars, the heart and shield badges and the strip behind the
animated promotion. Same skin as ui.py: rounded shapes, one darker outline, soft
two-stop gradients, a white highlight."""
from .picture import Picture
from .svg import Doc, darken, lighten, circle_path, star_path, heart_path, rrect_path
from .ui import shadowed, PINK, PURPLE

SRC = 'tools/artgen/promo.py'


def card(w=460, h=300):
    """The promotion card: a white panel with a purple band along its top."""
    d = Doc(w, h)
    f = shadowed(d, 8, 6)
    m = 16
    d.add('<g %s>' % f)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="6"/>' % (
        rrect_path(m, m, w - 2 * m, h - 2 * m - 6, 34), d.lin('#ffffff', '#fbeefe'), '#e0a8f4'))
    d.add('</g>')
    band = 'M%g %g Q%g %g %g %g H%g Q%g %g %g %g V%g H%g Z' % (
        m + 3, m + 37, m + 3, m + 3, m + 37, m + 3, w - m - 37, w - m - 3, m + 3, w - m - 3, m + 37, m + 58, m + 3)
    d.add('<path d="%s" fill="%s"/>' % (band, d.lin(lighten(PURPLE, 0.3), PURPLE)))
    return d


def icon_frame(size=200):
    """A rounded frame drawn over an app's picture: transparent inside, so the picture shows,
    and the panel's white outside it, so a square picture gets rounded corners."""
    d = Doc(size, size)
    r = size * 0.22
    d.add('<path d="M0 0 H%g V%g H0 Z %s" fill="#fdf6fd" fill-rule="evenodd"/>' % (size, size, rrect_path(7, 7, size - 14, size - 14, r)))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="10"/>' % (rrect_path(7, 7, size - 14, size - 14, r), '#ffffff'))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="4"/>' % (rrect_path(3, 3, size - 6, size - 6, r + 3), darken(PURPLE, 0.2)))
    d.add('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>' % (
        size * 0.2, size * 0.12, size * 0.12, size * 0.12, size * 0.12, size * 0.22))
    return d


def big_star(size=150, lit=True):
    d = Doc(size, size)
    c = size / 2.0
    if lit:
        d.shape([star_path(c, c + 4, c - 8, c * 0.46)], '#ffb820', '#fff08a', '#c07a10', grad='r')
        d.highlight('M%g %g L%g %g' % (c - 16, c - 8, c - 5, c - 30), 6, 0.8)
    else:
        d.shape([star_path(c, c + 4, c - 8, c * 0.46)], '#e4dcec', '#faf6fc', '#b4a6c4', grad='r')
    return d


def heart_badge(size=220):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c, c - 10)], PINK, lighten(PINK, 0.35), darken(PINK, 0.3), grad='r')
    d.add('<path d="%s" fill="#ffffff"/>' % heart_path(c, c + 6, c * 0.42))
    d.highlight('M%g %g Q%g %g %g %g' % (c * 0.45, c * 0.7, c * 0.5, c * 0.4, c * 0.85, c * 0.3), 6, 0.6)
    return d


def shield_badge(size=220):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c, c - 10)], '#2ca0f0', '#8cd8ff', darken('#2ca0f0', 0.3), grad='r')
    s = c * 0.5
    path = 'M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z' % (
        c, c - s, c + s, c - s * 0.6, c + s, c + s * 0.6, c, c + s * 1.15, c - s, c + s * 0.6, c - s, c - s * 0.6)
    d.add('<path d="%s" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>' % path)
    d.add('<path d="M%g %g L%g %g L%g %g" fill="none" stroke="#2ca0f0" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>' % (
        c - s * 0.45, c + s * 0.2, c - s * 0.05, c + s * 0.55, c + s * 0.5, c - s * 0.25))
    return d


def strip(w=480, h=320):
    """The frame of the loading screen's animated promotion, with an 'AD' corner tab."""
    d = Doc(w, h)
    f = shadowed(d, 8, 6)
    d.add('<g %s>' % f)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="6"/>' % (rrect_path(14, 14, w - 28, h - 34, 30), '#ffffff', '#e0a8f4'))
    d.add('</g>')
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(w - 100, 22, 66, 34, 12), d.lin(lighten(PINK, 0.2), PINK)))
    d.text(w - 67, 47, 'AD', 22, '#ffffff')
    return d


def pictures(root):
    return [
        Picture('promo/Card', card(), SRC, trim=False),
        Picture('promo/IconFrame', icon_frame(), SRC, trim=False),
        Picture('promo/Star', big_star(lit=True), SRC, trim=False),
        Picture('promo/StarEmpty', big_star(lit=False), SRC, trim=False),
        Picture('promo/Heart', heart_badge(), SRC, trim=False),
        Picture('promo/Shield', shield_badge(), SRC, trim=False),
        Picture('promo/Strip', strip(), SRC, trim=False),
    ]
