"""Progression pictures: achievement medals (complete and greyed), the notice and row panels,
the daily-gift day cells and the reward panel, from assets/art/progression.json."""
from .sources import load_json
from .picture import Picture
from .svg import Doc, darken, lighten, mix, circle_path, star_path, rrect_path
from .ui import shadowed, coin

SRC = 'assets/art/progression.json'
GREY = '#b8b0c4'

GLYPHS = {
    'dress': 'M-14 -30 H14 L10 -12 L30 30 H-30 L-10 -12 Z',
    'star': star_path(0, 2, 30, 13),
    'crown': 'M-30 20 L-34 -20 L-14 0 L0 -30 L14 0 L34 -20 L30 20 Z',
    'gift': 'M-28 -6 H28 V28 H-28 Z M-32 -18 H32 V-6 H-32 Z',
    'coin': circle_path(0, 0, 26),
    'calendar': 'M-26 -18 H26 V26 H-26 Z M-16 -30 H-8 V-12 H-16 Z M8 -30 H16 V-12 H8 Z',
}


def medal(metal, ribbon, glyph, size=160, grey=False):
    if grey:
        metal, ribbon = mix(metal, GREY, 0.8), mix(ribbon, GREY, 0.8)
    d = Doc(size, size)
    c = size / 2.0
    d.shape(['M%g %g L%g %g L%g %g L%g %g Z' % (c - 40, 8, c - 8, 8, c - 4, c, c - 30, c - 6),
             'M%g %g L%g %g L%g %g L%g %g Z' % (c + 40, 8, c + 8, 8, c + 4, c, c + 30, c - 6)], ribbon)
    d.shape([circle_path(c, c + 18, c - 28)], metal, lighten(metal, 0.5), grad='r')
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="4"/>'
          % (c, c + 18, c - 40, darken(metal, 0.2)))
    gcol = '#ffffff' if not grey else lighten(GREY, 0.4)
    d.add('<g transform="translate(%g %g) scale(0.9)"><path d="%s" fill="%s" stroke="%s" stroke-width="3" '
          'stroke-linejoin="round"/></g>' % (c, c + 18, GLYPHS[glyph], gcol, darken(metal, 0.35)))
    if not grey:
        d.highlight('M%g %g Q%g %g %g %g' % (c - 30, c + 8, c - 26, c - 14, c - 6, c - 20), 5, 0.6)
    return d


def rosette(metal, ribbon, w=150, h=170):
    """An event's medal: two ribbon tails under a metal disc with a star, like a show's rosette."""
    d = Doc(w, h)
    c, cy, r = w / 2.0, 66.0, 56.0
    tails = ['M%g %g L%g %g L%g %g L%g %g L%g %g Z' % (c - 36, cy + 10, c - 4, cy + 30, c - 14, h - 6, c - 30, h - 24,
                                                    c - 48, h - 12),
             'M%g %g L%g %g L%g %g L%g %g L%g %g Z' % (c + 36, cy + 10, c + 4, cy + 30, c + 14, h - 6, c + 30, h - 24,
                                                    c + 48, h - 12)]
    d.shape(tails, ribbon)
    d.shape([circle_path(c, cy, r)], metal, lighten(metal, 0.55), grad='r')
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="4"/>'
          % (c, cy, r - 10, darken(metal, 0.22)))
    d.shape([star_path(c, cy + 2, 30, 13)], lighten(metal, 0.35), '#ffffff', darken(metal, 0.4), grad='r')
    d.highlight('M%g %g Q%g %g %g %g' % (c - 40, cy - 4, c - 36, cy - 34, c - 12, cy - 42), 5, 0.7)
    return d


def empty_slot(colour, w=150, h=170):
    """Where a medal not yet earned will sit: a dashed ring on a pale disc."""
    d = Doc(w, h)
    c, cy, r = w / 2.0, 66.0, 56.0
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.55"/>' % (c, cy, r, lighten(colour, 0.7)))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="12 9"/>'
          % (c, cy, r - 3, colour))
    d.fill(star_path(c, cy + 2, 26, 11), lighten(colour, 0.35))
    return d


def pill(w, h, colour, border):
    d = Doc(w, h)
    f = shadowed(d, 4, 4)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4" %s/>'
          % (rrect_path(6, 5, w - 12, h - 16, (h - 16) / 2.0), d.lin(lighten(colour, 0.2), colour), border, f))
    d.add('<path d="%s" fill="#ffffff" opacity="0.3"/>' % rrect_path(16, 9, w - 32, (h - 16) * 0.36, (h - 16) * 0.2))
    return d


def score_pictures(rec):
    L = []
    for name in ('Bronze', 'Silver', 'Gold'):
        m = rec[name]
        L.append(Picture('medals/%s' % name, rosette(m['metal'], m['ribbon']), SRC, trim=False))
    L.append(Picture('medals/Slot', empty_slot(rec['slot']), SRC, trim=False))
    # The card's plate: white, soft, its border the chosen-tab purple; the new mark in pink.
    L.append(Picture('selection/Plate', slab(300, 150, '#ffffff', '#f6eeff', rec['plate'], 34), SRC, trim=False))
    L.append(Picture('selection/New', pill(180, 84, rec['new'], darken(rec['new'], 0.3)), SRC, trim=False))
    return L


def slab(w, h, top, bottom, border, r=36):
    d = Doc(w, h)
    f = shadowed(d, 6, 5)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="6" %s/>'
          % (rrect_path(12, 10, w - 24, h - 26, r), d.lin(top, bottom), border, f))
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>'
          % rrect_path(22, 20, w - 44, h - 46, r - 10))
    return d


def day_cell(colour, border, glow=None, w=220, h=280):
    d = slab(w, h, '#ffffff', colour, border, 30)
    if glow:
        d.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (rrect_path(18, 16, w - 36, h - 38, 26), glow))
    return d


def pictures(root):
    rec = load_json(root, SRC)
    L = []
    for m in rec['medals']:
        L.append(Picture('achievements/%s' % m['key'], medal(m['metal'], m['ribbon'], m['glyph'], grey=True), SRC, trim=False))
        L.append(Picture('achievements/%sDone' % m['key'], medal(m['metal'], m['ribbon'], m['glyph']), SRC, trim=False))
    day = rec['day']
    L.append(Picture('progression/Notice', slab(820, 190, '#ffffff', '#fff0f7', '#cb19ff', 60), SRC, trim=False))
    L.append(Picture('progression/Row', slab(1180, 160, '#ffffff', '#fff6fb', '#f7a8cf', 40), SRC, trim=False))
    L.append(Picture('progression/Day', day_cell(day['colour'], day['border']), SRC, trim=False))
    L.append(Picture('progression/DayToday', day_cell(day['colour'], day['border'], day['today']), SRC, trim=False))
    L.append(Picture('progression/RewardPanel', slab(900, 600, '#ffffff', '#fff0f7', '#ffd040', 50), SRC, trim=False))
    L += score_pictures(rec['score_medals'])
    L.append(Picture('progression/StatCard', slab(380, 170, '#ffffff', '#f6eeff', '#cb19ff', 30), SRC, trim=False))
    return L
