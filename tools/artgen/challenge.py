"""The daily challenge's pictures: its card on the mode selection (a slab with a calendar page
on its left) and the small tick that marks a day done."""
from .picture import Picture
from .svg import Doc, darken, lighten, rrect_path, star_path
from .ui import shadowed, PINK, PURPLE

SRC = 'tools/artgen/challenge.py'


def card(w=560, h=210):
    d = Doc(w, h)
    f = shadowed(d, 8, 6)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="7" %s/>'
          % (rrect_path(12, 10, w - 24, h - 28, 40), d.lin('#ffffff', '#fff3d6'), PURPLE, f))
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.85"/>'
          % rrect_path(24, 22, w - 48, h - 52, 30))
    # The calendar page: a pink header with two rings and a star for the day.
    x, y, cw, ch = 50, 30, 96, 100
    d.add('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="5"/>' % (rrect_path(x, y, cw, ch, 18), darken(PINK, 0.2)))
    d.add('<path d="M%g %g H%g V%g H%g Z" fill="%s"/>' % (x + 3, y + 30, x + cw - 3, y + 30, x + 3, PINK))
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(x + 2.5, y + 2.5, cw - 5, 34, 16), PINK))
    for rx in (x + 30, x + cw - 30):
        d.add('<rect x="%g" y="%g" width="10" height="26" rx="5" fill="%s" stroke="#ffffff" stroke-width="3"/>'
              % (rx - 5, y - 12, darken(PURPLE, 0.15)))
    d.add('<path d="%s" fill="#ffc830" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
          % (star_path(x + cw / 2.0, y + 67, 25, 11), darken('#ffc830', 0.35)))
    d.highlight('M%g %g Q%g %g %g %g' % (x + 38, y + 76, x + 44, y + 62, x + 56, y + 60), 4, 0.7)
    return d


def done_tick(size=96):
    d = Doc(size, size)
    c = size / 2.0
    f = shadowed(d, 4, 3)
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="4" %s/>'
          % (c, c - 2, c - 10, d.lin(lighten('#2cc070', 0.3), '#2cc070'), darken('#2cc070', 0.3), f))
    d.add('<path d="M%g %g L%g %g L%g %g" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" '
          'stroke-linejoin="round"/>' % (c - 20, c, c - 6, c + 14, c + 20, c - 14))
    return d


def pictures(root):
    return [Picture('ui/ChallengeCard', card(), SRC, trim=False),
            Picture('ui/ChallengeDone', done_tick(), SRC, trim=False)]
