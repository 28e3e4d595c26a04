"""The UI skin: panels, buttons, bars, coins, stars, ticks, badges, gift box,
sound icons and the tab icons (white, so the game can tint them)."""
import math

from .picture import Picture
from .svg import Doc, darken, lighten, mix, outline_of, circle_path, ellipse_path, star_path, heart_path, rrect_path

SRC = 'tools/artgen/ui.py'
PINK = '#fe226e'
PURPLE = '#cb19ff'
SHADOW = ('<filter id="sh" x="-20%" y="-20%" width="140%" height="150%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="{b}"/><feOffset dy="{o}" result="b"/>'
          '<feFlood flood-color="#4a1a5a" flood-opacity="0.28"/><feComposite in2="b" operator="in"/>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def shadowed(d, blur=8, off=6):
    d.raw_def(SHADOW.format(b=blur, o=off))
    return 'filter="url(#sh)"'


def panel(w, h, top='#ffffff', bottom='#fff0f7', border='#f7a8cf', r=44):
    d = Doc(w, h)
    f = shadowed(d, 10, 8)
    m = 22
    d.add('<g %s>' % f)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="8"/>' % (rrect_path(m, m, w - 2 * m, h - 2 * m - 8, r), d.lin(top, bottom), border))
    d.add('</g>')
    d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.9"/>' % rrect_path(m + 12, m + 12, w - 2 * m - 24, h - 2 * m - 32, r - 12))
    return d


def button(w, h, colour, r=None):
    d = Doc(w, h)
    r = r or h / 2.0 - 10
    f = shadowed(d, 5, 5)
    d.add('<g %s>' % f)
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(8, 12, w - 16, h - 24, r), darken(colour, 0.25)))
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (rrect_path(8, 6, w - 16, h - 26, r), d.lin(lighten(colour, 0.25), colour), darken(colour, 0.3)))
    d.add('</g>')
    d.add('<path d="%s" fill="#ffffff" opacity="0.35"/>' % rrect_path(24, 14, w - 48, (h - 26) * 0.38, r * 0.6))
    return d


def round_button(colour, glyph, size=150):
    d = button(size, size, colour, r=size / 2.0 - 10)
    d.add('<g transform="translate(%g %g)">%s</g>' % (size / 2.0, size / 2.0 - 6, glyph))
    return d


def G_(s, stroke=10):
    """A white glyph drawn around the origin (±40)."""
    return ('<g fill="#ffffff" stroke="#ffffff" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round">%s</g>' % (stroke, s))


GLYPHS = {
    'Home': G_('<path d="M-34 0 L0 -32 L34 0 M-24 -6 V30 H24 V-6" fill="none"/><rect x="-8" y="10" width="16" height="20" stroke="none"/>'),
    'Next': G_('<path d="M-20 -30 L16 0 L-20 30" fill="none" stroke-width="14"/>'),
    'Back': G_('<path d="M20 -30 L-16 0 L20 30" fill="none" stroke-width="14"/>'),
    'Close': G_('<path d="M-24 -24 L24 24 M24 -24 L-24 24" fill="none" stroke-width="14"/>'),
    'Done': G_('<path d="M-28 2 L-8 22 L28 -22" fill="none" stroke-width="14"/>'),
    'Play': G_('<path d="M-16 -28 L28 0 L-16 28 Z" stroke-width="8"/>'),
    'Camera': G_('<rect x="-34" y="-20" width="68" height="46" rx="10" stroke="none"/><rect x="-14" y="-30" width="28" height="14" rx="4" stroke="none"/>'
                 '<circle r="14" cy="3" fill="#cb19ff" stroke="#ffffff" stroke-width="6"/>', 0),
    'Share': G_('<circle cx="-20" cy="0" r="9" stroke="none"/><circle cx="20" cy="-20" r="9" stroke="none"/><circle cx="20" cy="20" r="9" stroke="none"/>'
                '<path d="M-20 0 L20 -20 M-20 0 L20 20" fill="none" stroke-width="6"/>'),
    'Settings': G_('<circle r="22" fill="none" stroke-width="12"/>' + ''.join(
        '<rect x="-6" y="-36" width="12" height="14" rx="3" stroke="none" transform="rotate(%d)"/>' % a for a in range(0, 360, 45))),
    'Video': G_('<rect x="-34" y="-22" width="50" height="44" rx="8" stroke="none"/><path d="M18 -6 L34 -18 V18 L18 6 Z" stroke-width="4"/>'),
    'Gallery': G_('<rect x="-32" y="-26" width="64" height="52" rx="8" fill="none" stroke-width="7"/><path d="M-24 18 L-6 -2 L6 10 L14 2 L26 18 Z" stroke-width="3"/><circle cx="14" cy="-12" r="6" stroke="none"/>'),
    'Restart': G_('<path d="M24 -14 A28 28 0 1 0 26 12" fill="none" stroke-width="10"/><path d="M14 -30 L30 -14 L10 -6 Z" stroke-width="4"/>'),
    'Submit': G_('<path d="M0 26 V-22 M-22 -2 L0 -26 L22 -2" fill="none" stroke-width="12"/>'),
    'Delete': G_('<path d="M-22 -18 H22 M-10 -18 V-26 H10 V-18 M-16 -12 L-12 28 H12 L16 -12" fill="none" stroke-width="7"/>'),
    'Info': G_('<circle cy="-22" r="7" stroke="none"/><path d="M0 -6 V26" fill="none" stroke-width="12"/>'),
    'Clothes': G_('<path d="M-12 -30 Q0 -20 12 -30 L34 -18 L26 -2 L16 -8 V30 H-16 V-8 L-26 -2 L-34 -18 Z" stroke-width="4"/>'),
    'MakeUp': G_('<rect x="-10" y="-4" width="20" height="34" rx="3" stroke="none"/><path d="M-8 -6 V-22 L8 -34 V-6 Z" stroke-width="3"/>'),
    'Accessories': G_('<path d="M0 -32 C20 -32 30 -14 30 0 C30 22 12 32 0 32 C-12 32 -30 22 -30 0 C-30 -14 -20 -32 0 -32 Z" fill="none" stroke-width="7"/>'
                      '<path d="M0 -40 L10 -28 L0 -18 L-10 -28 Z" stroke-width="3"/>'),
    'Coins': G_('<circle r="26" fill="none" stroke-width="8"/><path d="M0 -12 V12" stroke-width="8"/>'),
    'Trophy': G_('<path d="M-22 -28 H22 V-6 C22 10 10 18 0 18 C-10 18 -22 10 -22 -6 Z M-6 18 H6 V28 H-6 Z M-18 30 H18" stroke-width="6"/>'),
    'Profile': G_('<circle cy="-12" r="14" stroke="none"/><path d="M-28 30 C-28 8 28 8 28 30 Z" stroke="none"/>'),
    'Star': G_('<path d="%s" stroke-width="4"/>' % star_path(0, 2, 32, 14)),
    'Gift': G_('<rect x="-28" y="-6" width="56" height="34" rx="4" stroke="none"/><rect x="-32" y="-18" width="64" height="14" rx="4" stroke="none"/>'
               '<path d="M0 -18 C-20 -40 -30 -20 0 -18 C30 -20 20 -40 0 -18" fill="none" stroke-width="6"/>'),
    'Rate': G_('<path d="%s" stroke-width="4"/>' % heart_path(0, 2, 26)),
    'More': G_('<circle cx="-22" r="8" stroke="none"/><circle r="8" stroke="none"/><circle cx="22" r="8" stroke="none"/>'),
    # Clothes and make-up with an arrow each way: the button swaps the wardrobe between them.
    'Switch': G_('<g transform="translate(-18 -8) scale(0.55)"><path d="M-12 -30 Q0 -20 12 -30 L34 -18 L26 -2 L16 -8 V30 H-16 V-8 L-26 -2 L-34 -18 Z" stroke-width="6"/></g>'
                 '<g transform="translate(20 -6) scale(0.6)"><rect x="-10" y="-4" width="20" height="34" rx="3" stroke="none"/><path d="M-8 -6 V-22 L8 -34 V-6 Z" stroke-width="4"/></g>'
                 '<path d="M-24 26 H24 M-24 26 L-15 18 M-24 26 L-15 34 M24 26 L15 18 M24 26 L15 34" fill="none" stroke-width="6"/>'),
}


def sound_icon(on):
    d = Doc(150, 150)
    inner = '<path d="M-34 -12 H-16 L6 -32 V32 L-16 12 H-34 Z" stroke-width="6"/>'
    if on:
        inner += '<path d="M16 -16 Q26 0 16 16 M24 -28 Q42 0 24 28" fill="none" stroke-width="7"/>'
    else:
        inner += '<path d="M16 -14 L40 14 M40 -14 L16 14" fill="none" stroke-width="8"/>'
    src = round_button('#4cb8f0' if on else '#a0a4b8', G_(inner))
    return src


def coin(size=96):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c + 2, c - 6)], '#f0a820', '#ffe27a', '#b87410', grad='r')
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#d08a18" stroke-width="3"/>' % (c, c + 2, c - 16))
    d.add('<path d="%s" fill="#fff3b0"/>' % star_path(c, c + 3, c * 0.42, c * 0.18))
    d.highlight('M%g %g Q%g %g %g %g' % (c * 0.45, c * 0.8, c * 0.5, c * 0.45, c * 0.85, c * 0.35), 4, 0.7)
    return d


def star(size=96, filled=True):
    d = Doc(size, size)
    c = size / 2.0
    if filled:
        d.shape([star_path(c, c + 3, c - 6, c * 0.45)], '#ffb820', '#fff08a', '#c07a10', grad='r')
        d.highlight('M%g %g L%g %g' % (c - 10, c - 6, c - 3, c - 20), 4, 0.8)
    else:
        d.shape([star_path(c, c + 3, c - 6, c * 0.45)], '#d8d0e0', '#f4f0f8', '#a89ab8', grad='r')
    return d


def tick(size=96):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c, c - 6)], '#3cc878', '#8cf0b0', '#1c8a4c', grad='r')
    d.add('<path d="M%g %g L%g %g L%g %g" fill="none" stroke="#ffffff" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
          % (c * 0.55, c, c * 0.88, c * 1.32, c * 1.45, c * 0.68, size * 0.1))
    return d


def tick_empty(size=96):
    """The checklist's ring for a wish the look does not hold yet (ui/Tick when it does)."""
    d = Doc(size, size)
    c = size / 2.0
    d.add('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="#f7a8cf" stroke-width="%g"/>' % (c, c, c - 8, size * 0.08))
    return d


def badge(size=64):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c, c - 5)], '#ff3860', '#ff8aa0', '#b01030', grad='r')
    d.highlight('M%g %g Q%g %g %g %g' % (c * .5, c * .8, c * .6, c * .45, c, c * .4), 3, 0.6)
    return d


def gift_box(size=220):
    d = Doc(size, size)
    d.shape(['M40 100 H180 V200 H40 Z'], '#ff5fa2', '#ff9ac8', '#b0205a')
    d.shape(['M28 70 H192 V104 H28 Z'], '#ff4f92', '#ff8ab8', '#b0205a')
    d.shape(['M98 70 H122 V200 H98 Z'], '#ffd040', '#fff08a', '#b08010')
    d.shape(['M110 70 C70 10 40 50 76 70 Z', 'M110 70 C150 10 180 50 144 70 Z'], '#ffd040', '#fff08a', '#b08010')
    for (x, y, s) in ((50, 40, 9), (180, 30, 7), (190, 120, 6)):
        d.fill(star_path(x, y, s, s * .3, 4), '#ffe060')
    d.highlight('M52 112 V160', 5, 0.5)
    return d


def spinner(size=120):
    d = Doc(size, size)
    c = size / 2.0
    for i in range(8):
        a = math.radians(i * 45 - 90)
        d.fill(circle_path(c + 38 * math.cos(a), c + 38 * math.sin(a), 6 + i * 0.9), PURPLE, 0.25 + i * 0.09)
    return d


def bar_frame(w=600, h=64):
    d = Doc(w, h)
    d.add('<path d="%s" fill="#f3e4f4" stroke="#ffffff" stroke-width="6"/>' % rrect_path(3, 3, w - 6, h - 6, (h - 6) / 2.0))
    d.add('<path d="%s" fill="none" stroke="#c89ad8" stroke-width="3"/>' % rrect_path(6, 6, w - 12, h - 12, (h - 12) / 2.0))
    return d


def bar_fill(w=584, h=48, c1='#ff7ab8', c2=PINK):
    d = Doc(w, h)
    d.add('<path d="%s" fill="%s"/>' % (rrect_path(0, 0, w, h, h / 2.0), d.lin(c1, c2)))
    d.add('<path d="%s" fill="#ffffff" opacity="0.35"/>' % rrect_path(10, 6, w - 20, h * 0.3, h * 0.15))
    return d


def tab(size=150):
    d = Doc(size, size)
    f = shadowed(d, 4, 4)
    d.add('<path d="%s" fill="#ffffff" %s/>' % (rrect_path(10, 8, size - 20, size - 24, 30), f))
    return d


def item_slot(size=170, glow=False):
    d = Doc(size, size)
    if glow:
        d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="8"/>' % (rrect_path(8, 8, size - 16, size - 16, 32), d.lin('#fff0fb', '#ffd8f0'), PURPLE))
        d.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="3"/>' % rrect_path(16, 16, size - 32, size - 32, 26))
        for (x, y, s) in ((30, 30, 8), (size - 28, size - 30, 7)):
            d.fill(star_path(x, y, s, s * .3, 4), PURPLE)
    else:
        f = shadowed(d, 4, 3)
        d.add('<path d="%s" fill="%s" stroke="#f4c6e0" stroke-width="4" %s/>' % (rrect_path(10, 8, size - 20, size - 22, 30), d.lin('#ffffff', '#fff4fa'), f))
    return d


def coins_panel(w=340, h=110):
    d = Doc(w, h)
    f = shadowed(d, 4, 4)
    d.add('<path d="%s" fill="#ffffff" stroke="#ffd040" stroke-width="6" %s/>' % (rrect_path(40, 18, w - 50, h - 36, (h - 36) / 2.0), f))
    c = coin(96)
    d.add('<svg x="0" y="%g" width="96" height="96" viewBox="0 0 96 96">%s</svg>' % ((h - 96) / 2.0, c.svg().split('>', 1)[1].rsplit('</svg>', 1)[0]))
    return d


def ribbon(w=760, h=170, colour=PINK):
    d = Doc(w, h)
    dk = darken(colour, 0.25)
    d.add('<path d="M10 60 H120 V150 H10 L50 105 Z" fill="%s"/>' % dk)
    d.add('<path d="M%g 60 H%g L%g 105 L%g 150 H%g Z" fill="%s"/>' % (w - 10, w - 120, w - 50, w - 10, w - 120, dk))
    d.add('<path d="M80 30 H%g V130 H80 Z" fill="%s" stroke="%s" stroke-width="5"/>' % (w - 80, d.lin(lighten(colour, 0.25), colour), dk))
    d.add('<path d="M92 42 H%g" stroke="#ffffff" stroke-width="5" opacity="0.5"/>' % (w - 92))
    return d


def versus(size=260):
    d = Doc(size, size)
    c = size / 2.0
    d.add('<path d="%s" fill="%s" stroke="#ffffff" stroke-width="8"/>' % (star_path(c, c, c - 8, c * 0.62, 12), d.lin('#ffd040', '#ff7a20')))
    d.text(c, c + 26, 'VS', 84, '#ffffff', stroke='#b03a10', sw=8)
    return d


def winner(w=620, h=220, text='WINNER'):
    d = ribbon(w, h - 40, '#ffb820')
    d.h = h
    d.text(w / 2.0, 118, text, 64, '#ffffff', stroke='#b06a10', sw=7)
    for (x, y) in ((60, 30), (w - 60, 30)):
        d.fill(star_path(x, y, 22, 8), '#ffe060')
    return d


def timer(size=120):
    d = Doc(size, size)
    c = size / 2.0
    d.shape([circle_path(c, c + 4, c - 12)], '#ffffff', '#ffffff', PURPLE)
    d.add('<rect x="%g" y="2" width="20" height="14" rx="4" fill="%s"/>' % (c - 10, PURPLE))
    d.add('<path d="M%g %g V%g H%g" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (c, c - 22, c + 4, c + 18, PINK))
    return d


# --- tab icons: item silhouettes -------------------------------------------

# A white glyph whose opacity follows how dark the source is: outlines and mid tones solid,
# the lightest fills still at half strength, so the icon reads as a shape and not a pale outline.
ICON_FILTER = ('<filter id="ic" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="'
               '0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  -0.3 -0.6 -0.1 1.55 0"/></filter>')


def icon_from(doc_inner_svg, region, size=120, pad=10):
    d = Doc(size, size)
    d.raw_def(ICON_FILTER)
    inner = doc_inner_svg.split('>', 1)[1].rsplit('</svg>', 1)[0]
    x, y, w, h = region
    d.add('<g filter="url(#ic)"><svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" '
          'preserveAspectRatio="xMidYMid meet">%s</svg></g>' % (pad, pad, size - 2 * pad, size - 2 * pad, x, y, w, h, inner))
    return d


def blush_icon(size=120):
    """A blush compact with its brush. The blush layer itself is a soft pink glow
    that the tint filter turns into a few faint pixels, so this tab gets a glyph."""
    d = Doc(size, size)
    tuft = 'transform="translate(82 42) rotate(-45)"'
    # the brush rests on the compact's rim; a mask cuts a clear gap around it
    d.raw_def('<mask id="gap" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
              '<rect width="%d" height="%d" fill="#ffffff"/>'
              '<g fill="#000000" stroke="#000000" stroke-linecap="round">'
              '<path d="M108 16 L92 32" stroke-width="22"/><ellipse rx="24" ry="16" %s/></g></mask>'
              % (size, size, size, size, tuft))
    d.add('<g mask="url(#gap)">'
          '<circle cx="46" cy="74" r="34" fill="#ffffff" fill-opacity="0.3" stroke="#ffffff" stroke-width="7"/>'
          '<circle cx="46" cy="74" r="22" fill="#ffffff" fill-opacity="0.65"/>'
          '<path d="%s" fill="#ffffff"/>'
          '<path d="M29 66 A19 19 0 0 1 38 56" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
          '</g>' % heart_path(46, 76, 10))
    d.add('<path d="M108 16 L92 32" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'
          '<path d="M95 29 L90 34" stroke="#ffffff" stroke-width="14" stroke-linecap="butt"/>')
    d.add('<ellipse rx="18" ry="10.5" %s fill="#ffffff" fill-opacity="0.7" stroke="#ffffff" stroke-width="5"/>' % tuft)
    return d


def tab_icons():
    from .wardrobe import draw_item
    from . import body, hair
    L = []
    recipes = {
        'Dresses': ('dress', {'colour': '#e0507a', 'top': 'strap', 'neck': 'sweetheart', 'hem': 700, 'flare': 40}, (200, 260, 200, 460)),
        'Gowns': ('dress', {'colour': '#9a3ac0', 'top': 'strapless', 'neck': 'sweetheart', 'hem': 950, 'flare': 90, 'sil': 'ball'}, (150, 300, 300, 660)),
        'Skirts': ('skirt', {'colour': '#4cb8f0', 'hem': 640, 'pleats': 7, 'flare': 40}, (210, 420, 180, 240)),
        'Tutus': ('skirt', {'colour': '#f59ac0', 'hem': 620, 'flare': 60, 'sil': 'tutu', 'hem_kind': 'zigzag'}, (190, 420, 220, 220)),
        'Sarongs': ('skirt', {'colour': '#f48a7a', 'hem': 760, 'flare': 30, 'wrap': True, 'hem_kind': 'hanky'}, (200, 420, 200, 380)),
        'Jeans': ('pants', {'colour': '#3a6ab0', 'denim': True}, (200, 430, 200, 520)),
        'Shorts': ('pants', {'colour': '#3a6ab0', 'hem': 610, 'denim': True}, (210, 430, 180, 200)),
        'Trousers': ('pants', {'colour': '#8a6a4a', 'flare': 20}, (200, 430, 200, 520)),
        'Capes': ('cape', {'colour': '#9a3ac0'}, (120, 260, 360, 700)),
        'Tops': ('top', {'colour': '#ffd040', 'print': 'heart'}, (190, 260, 220, 240)),
        'Swimwear': ('swimtop', {'colour': '#2fb6b0'}, (230, 270, 140, 120)),
        'Ties': ('tie', {'colour': '#c8323c'}, (240, 260, 120, 190)),
        'Jackets': ('jacket', {'colour': '#3a6ab0'}, (170, 260, 260, 300)),
        'Coats': ('jacket', {'colour': '#b08050', 'hem': 700}, (170, 260, 260, 460)),
        'Wings': ('wings', {'colour': '#c4a0f0', 'kind': 'butterfly', 'opacity': 1}, (60, 150, 480, 380)),
        'Hoodies': ('hoodie', {'colour': '#ff8fb8'}, (170, 220, 260, 330)),
        'Shoes': ('shoes', {'kind': 'heel', 'colour': '#e0507a'}, (245, 895, 110, 80)),
        'Sandals': ('shoes', {'kind': 'sandal', 'colour': '#f48a7a'}, (245, 895, 110, 80)),
        'Sneakers': ('shoes', {'kind': 'sneaker', 'colour': '#4cb8f0'}, (245, 895, 110, 80)),
        'Sundresses': ('dress', {'colour': '#ff7a6a', 'top': 'halter', 'neck': 'v', 'hem': 690, 'flare': 34}, (200, 255, 200, 450)),
        'Boots': ('shoes', {'kind': 'boot', 'colour': '#8a5a3a'}, (240, 860, 120, 120)),
        'Necklaces': ('necklace', {'kind': 'heart', 'colour': '#ff5fa2', 'drop': 340}, (255, 270, 90, 90)),
        'Bracelets': ('bracelet', {'kind': 'charm', 'colour': '#ff5fa2'}, (185, 515, 45, 45)),
        'Earrings': ('earrings', {'kind': 'drop', 'colour': '#4cb8f0'}, (205, 170, 42, 42)),
        'Crowns': ('crown', {'kind': 'crown', 'colour': '#f2c94c'}, (240, 8, 120, 80)),
        'Tiaras': ('crown', {'kind': 'tiara', 'colour': '#d6dbe6'}, (234, 8, 132, 72)),
        'Hairbands': ('crown', {'kind': 'bow', 'colour': '#ff5fa2'}, (318, 32, 70, 70)),
        'Horns': ('crown', {'kind': 'horn', 'colour': '#f6f0ff'}, (225, -8, 150, 100)),
        'Hats': ('crown', {'kind': 'sunhat', 'colour': '#f0d090'}, (135, 20, 330, 120)),
        'Caps': ('crown', {'kind': 'cap', 'colour': '#4cb8f0'}, (205, 30, 190, 100)),
        'FlowerCrowns': ('crown', {'kind': 'flowers'}, (210, 20, 180, 100)),
        'Bags': ('bag', {'kind': 'handbag', 'colour': '#e0507a'}, (150, 560, 110, 130)),
        'Clutches': ('bag', {'kind': 'clutch', 'colour': '#9a3ac0'}, (160, 570, 95, 60)),
        'Backpacks': ('bag', {'kind': 'backpack', 'colour': '#3a6ab0'}, (155, 545, 105, 140)),
        'Wands': ('stick', {'kind': 'wand', 'colour': '#ffd040'}, (350, 450, 120, 200)),
        'Fans': ('stick', {'kind': 'fan', 'colour': '#9a3ac0'}, (320, 500, 150, 90)),
        'Scarves': ('scarf', {'colour': '#ff5fa2'}, (240, 250, 120, 230)),
        'Glasses': ('glasses', {'kind': 'round', 'colour': '#333344'}, (215, 125, 170, 70)),
        'Sunglasses': ('glasses', {'kind': 'aviator', 'colour': '#333344', 'lens': '#333344', 'lens_opacity': 0.9}, (215, 125, 170, 70)),
        'Masks': ('glasses', {'kind': 'mask', 'colour': '#9a3ac0'}, (190, 110, 220, 90)),
        'Bouquets': ('bouquet', {'kind': 'bouquet'}, (340, 540, 110, 160)),
    }
    for name, (tmpl, r, region) in recipes.items():
        L.append(Picture('tabs/%s' % name, icon_from(draw_item(tmpl, r).svg(), region), SRC, trim=False))
    L.append(Picture('tabs/Hairs', icon_from(hair.hair_doc({'style': 'wavy', 'colour': 'brown', 'length': 420}).svg(), (170, 20, 260, 460)), SRC, trim=False))
    L.append(Picture('tabs/SkinTones', icon_from(body.body_doc(3).svg(), (210, 50, 180, 240)), SRC, trim=False))
    L.append(Picture('tabs/Blush', blush_icon(), SRC, trim=False))
    L.append(Picture('tabs/EyeShade', icon_from(body.eyes_doc(shadow='#7a3ac0').svg(), (232, 110, 136, 80)), SRC, trim=False))
    L.append(Picture('tabs/Lips', icon_from(body.lips_doc('#c0203a').svg(), (278, 190, 44, 28)), SRC, trim=False))
    # background tab: a little landscape in a frame
    d = Doc(120, 120)
    d.add(G_('<rect x="-42" y="-34" width="84" height="68" rx="10" fill="none" stroke-width="8"/>'
             '<path d="M-34 26 L-12 -2 L4 14 L16 2 L34 26 Z" stroke-width="4"/><circle cx="18" cy="-14" r="8" stroke="none"/>').replace('<g ', '<g transform="translate(60 60)" ', 1))
    L.append(Picture('tabs/Background', d, SRC, trim=False))
    return L


# The dressing room's dice ("Surprise me", and "For the theme" with its star), the category locks
# (open and closed) and the result panels' "Why?": round buttons like the others.
DICE = ('<rect x="-30" y="-30" width="60" height="60" rx="14" fill="none" stroke-width="8"/>'
        + ''.join('<circle cx="%d" cy="%d" r="6" stroke="none"/>' % p
                  for p in ((-14, -14), (14, -14), (0, 0), (-14, 14), (14, 14))))
DRESSING_GLYPHS = {
    'Dice': (PURPLE, G_(DICE)),
    'DiceTheme': (PINK, G_('<g transform="translate(-6 6) scale(0.8)">%s</g>' % DICE
                           + '<path d="%s" stroke-width="3"/>' % star_path(24, -24, 15, 6))),
    'LockClosed': ('#ffb820', G_('<rect x="-24" y="-4" width="48" height="36" rx="8" stroke="none"/>'
                                 '<path d="M-14 -4 V-14 A14 14 0 0 1 14 -14 V-4" fill="none" stroke-width="9"/>')),
    'LockOpen': ('#a0a4b8', G_('<rect x="-24" y="-4" width="48" height="36" rx="8" stroke="none"/>'
                               '<path d="M-14 -4 V-18 A14 14 0 0 1 14 -18 V-24" fill="none" stroke-width="9"/>')),
    'Why': (PURPLE, G_('<path d="M-16 -14 C-16 -38 20 -38 20 -16 C20 -2 2 -2 2 14" fill="none" stroke-width="11"/>'
                       '<circle cx="2" cy="30" r="7" stroke="none"/>')),
}


def dressing_buttons():
    return [Picture('ui/%s' % name, round_button(c, g), SRC, trim=False) for name, (c, g) in DRESSING_GLYPHS.items()]


# The look tools of the dressing room: undo and redo, the lookbook (save a look, the book of
# saved looks) and share codes (the code panel, copy, enter): round buttons like the others.
UNDO = ('<path d="M-20 -8 H8 A18 18 0 0 1 8 28 H-10" fill="none" stroke-width="10"/>'
        '<path d="M-34 -8 L-14 -28 L-14 12 Z" stroke-width="5"/>')
LOOK_GLYPHS = {
    'Undo': (PURPLE, G_(UNDO)),
    'Redo': (PURPLE, G_('<g transform="scale(-1 1)">%s</g>' % UNDO)),
    'SaveLook': (PINK, G_('<path d="M-22 -32 H22 V32 L0 16 L-22 32 Z" stroke-width="5"/>'
                          '<path d="M0 -20 V4 M-12 -8 H12" fill="none" stroke="%s" stroke-width="6"/>' % PINK)),
    'Lookbook': ('#2ca0f0', G_('<path d="M0 -22 C-12 -30 -28 -30 -36 -26 V24 C-28 20 -12 20 0 28 C12 20 28 20 36 24 V-26 '
                               'C28 -30 12 -30 0 -22 Z" fill="none" stroke-width="7"/><path d="M0 -22 V28" fill="none" stroke-width="6"/>')),
    'Code': ('#2cc070', G_('<path d="M-12 -30 L-20 30 M12 -30 L4 30 M-30 -12 H30 M-34 12 H26" fill="none" stroke-width="8"/>')),
    'CopyCode': ('#2cc070', G_('<rect x="-30" y="-32" width="40" height="46" rx="7" fill="none" stroke-width="7"/>'
                               '<rect x="-8" y="-12" width="40" height="46" rx="7" stroke="none"/>')),
    'EnterCode': ('#ffb820', G_('<rect x="-36" y="-22" width="72" height="44" rx="9" fill="none" stroke-width="7"/>'
                                + ''.join('<rect x="%d" y="%d" width="10" height="8" rx="2" stroke="none"/>' % (x, y)
                                          for y in (-12, 0) for x in (-24, -9, 6, 20))
                                + '<rect x="-16" y="10" width="32" height="6" rx="2" stroke="none"/>')),
}


# The swatch row of the item panel. A swatch is a white disc with a grey rim that the game tints
# with the swatch's colour (the rim reads as the darker outline of the art); its gloss is drawn
# over it untinted. The ring marks the colour worn; "as drawn" is a pinwheel of the game's colours.
def swatch(size=72):
    d = Doc(size, size)
    c = size / 2.0
    d.add('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="#a8a0b8" stroke-width="4"/>'
          % (c, c, c - 6, d.lin('#ffffff', '#e4e0ea')))
    return d


def swatch_gloss(size=72):
    d = Doc(size, size)
    c = size / 2.0
    d.add('<path d="%s" fill="#ffffff" opacity="0.55"/>' % ellipse_path(c - 8, c - 11, 12, 7))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.5"/>' % (c, c, c - 10))
    return d


def swatch_ring(size=88):
    d = Doc(size, size)
    c = size / 2.0
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="9"/>' % (c, c, c - 7))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="5"/>' % (c, c, c - 7, PURPLE))
    return d


def swatch_drawn(size=72):
    d = Doc(size, size)
    c = size / 2.0
    r = c - 6
    for k, colour in enumerate(['#ff7ab8', '#ffc93c', '#4fcb9e', '#2ca0f0']):
        a0, a1 = math.radians(90 * k - 90), math.radians(90 * k)
        d.add('<path d="M%g %g L%g %g A%g %g 0 0 1 %g %g Z" fill="%s"/>'
              % (c, c, c + r * math.cos(a0), c + r * math.sin(a0), r, r, c + r * math.cos(a1), c + r * math.sin(a1), colour))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#a8a0b8" stroke-width="4"/>' % (c, c, r))
    d.add('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="#a8a0b8" stroke-width="3"/>' % (c, c, r * 0.32))
    return d


def swatch_pictures():
    return [Picture('ui/Swatch', swatch(), SRC, trim=False), Picture('ui/SwatchGloss', swatch_gloss(), SRC, trim=False),
            Picture('ui/SwatchRing', swatch_ring(), SRC, trim=False), Picture('ui/SwatchDrawn', swatch_drawn(), SRC, trim=False)]


def look_buttons():
    return [Picture('ui/%s' % name, round_button(c, g), SRC, trim=False) for name, (c, g) in LOOK_GLYPHS.items()]


# The boutique: its round buttons (a shopping bag; the closet's hanger), the "new" badge of a bought
# item not yet worn, and the card each palette is sold on (its swatches fanned out).
BAG_GLYPH = ('<path d="M-28 -12 H28 L24 32 H-24 Z" stroke-width="5"/>'
             '<path d="M-14 -12 V-20 A14 14 0 0 1 14 -20 V-12" fill="none" stroke-width="7"/>')
SHOP_GLYPHS = {
    'Boutique': (PINK, G_(BAG_GLYPH)),
    'Closet': (PURPLE, G_('<path d="M0 -20 C0 -36 16 -34 12 -24 C9 -18 0 -18 0 -12 L-34 14 H34 Z" fill="none" stroke-width="7"/>'
                          '<path d="M-30 22 H30" fill="none" stroke-width="7"/>')),
}
PALETTES = {
    'Pastel': ['#ffc8dd', '#bde0fe', '#caffbf', '#fdffb6', '#e2c8ff'],
    'Neon': ['#ff2bd6', '#39ff14', '#00e5ff', '#fff01f', '#ff6a00'],
    'Metallic': ['#f2c94c', '#d6dbe6', '#c8864a', '#e8a8a0', '#8a8fa0'],
}


def new_badge(w=120, h=56):
    d = Doc(w, h)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (rrect_path(4, 4, w - 8, h - 10, (h - 10) / 2.0), d.lin('#ff6aa8', PINK), darken(PINK, 0.3)))
    d.add('<path d="%s" fill="#ffffff"/>' % star_path(22, h / 2.0 - 3, 11, 4.5))
    return d


def palette_card(colours, size=300):
    d = Doc(size, size)
    c = size / 2.0
    for i, col in enumerate(colours):
        a = math.radians(-60 + 30 * i)
        x, y = c + 70 * math.sin(a), c + 40 - 70 * math.cos(a)
        d.shape([circle_path(x, y, 46)], col, lighten(col, 0.45), darken(col, 0.35), grad='r')
        d.highlight('M%g %g Q%g %g %g %g' % (x - 26, y - 6, x - 22, y - 26, x - 4, y - 30), 5, 0.7)
    return d


def shop_pictures():
    L = [Picture('ui/%s' % name, round_button(c, g), SRC, trim=False) for name, (c, g) in SHOP_GLYPHS.items()]
    L.append(Picture('ui/NewBadge', new_badge(), SRC, trim=False))
    L += [Picture('ui/Palette%s' % name, palette_card(cols), SRC, trim=False) for name, cols in PALETTES.items()]
    return L


def pictures(root):
    L = []
    for name, (w, h) in {'Panel': (900, 640), 'PanelLarge': (1400, 860), 'PanelSmall': (640, 440), 'PanelTall': (700, 960),
                         'PanelShop': (1820, 1040)}.items():
        L.append(Picture('ui/%s' % name, panel(w, h), SRC, trim=False))
    for name, c in {'ButtonPink': PINK, 'ButtonPurple': PURPLE, 'ButtonGreen': '#2cc070', 'ButtonBlue': '#2ca0f0',
                    'ButtonYellow': '#ffb820', 'ButtonGrey': '#a0a4b8'}.items():
        L.append(Picture('ui/%s' % name, button(380, 130, c), SRC, trim=False))
        L.append(Picture('ui/%sSmall' % name, button(240, 100, c), SRC, trim=False))
    colours = {'Home': '#2ca0f0', 'Next': '#2cc070', 'Back': '#ffb820', 'Close': PINK, 'Done': '#2cc070', 'Play': '#2cc070',
               'Camera': PURPLE, 'Share': '#2ca0f0', 'Settings': '#8a7ab8', 'Video': '#ff7a20', 'Gallery': '#2ca0f0',
               'Restart': '#ffb820', 'Submit': PINK, 'Delete': '#ff5060', 'Info': '#2ca0f0', 'Clothes': PINK,
               'MakeUp': PURPLE, 'Accessories': '#ffb820', 'Coins': '#ffb820', 'Trophy': '#ffb820', 'Profile': PURPLE,
               'Gift': PINK, 'Rate': PINK, 'More': '#2ca0f0', 'Switch': '#ffb820'}
    for name, c in colours.items():
        L.append(Picture('ui/%s' % name, round_button(c, GLYPHS[name]), SRC, trim=False))
    L.append(Picture('bag/On', sound_icon(True), SRC, trim=False))
    L.append(Picture('bag/Off', sound_icon(False), SRC, trim=False))
    L.append(Picture('ui/Coin', coin(), SRC, trim=False))
    L.append(Picture('ui/CoinSmall', coin(56), SRC, trim=False))
    L.append(Picture('ui/CoinsPanel', coins_panel(), SRC, trim=False))
    L.append(Picture('ui/Star', star(), SRC, trim=False))
    L.append(Picture('ui/StarEmpty', star(filled=False), SRC, trim=False))
    L.append(Picture('ui/StarBig', star(200), SRC, trim=False))
    L.append(Picture('ui/Tick', tick(), SRC, trim=False))
    L.append(Picture('ui/TickEmpty', tick_empty(), SRC, trim=False))
    L.append(Picture('ui/Badge', badge(), SRC, trim=False))
    L.append(Picture('ui/GiftBox', gift_box(), SRC, trim=False))
    L.append(Picture('ui/Spinner', spinner(), SRC, trim=False))
    L.append(Picture('ui/BarFrame', bar_frame(), SRC, trim=False))
    L.append(Picture('ui/BarFill', bar_fill(), SRC, trim=False))
    L.append(Picture('ui/BarFillBlue', bar_fill(c1='#8cd8ff', c2='#2ca0f0'), SRC, trim=False))
    L.append(Picture('ui/BarFillGreen', bar_fill(c1='#9cf0b8', c2='#2cc070'), SRC, trim=False))
    L.append(Picture('ui/Tab', tab(), SRC, trim=False))
    L.append(Picture('ui/ItemSlot', item_slot(), SRC, trim=False))
    L.append(Picture('ui/ItemGlow', item_slot(glow=True), SRC, trim=False))
    L.append(Picture('ui/Ribbon', ribbon(), SRC, trim=False))
    L.append(Picture('ui/RibbonPurple', ribbon(colour=PURPLE), SRC, trim=False))
    L.append(Picture('ui/Versus', versus(), SRC, trim=False))
    L.append(Picture('ui/Winner', winner(), SRC, trim=False))
    L.append(Picture('ui/Timer', timer(), SRC, trim=False))
    L += dressing_buttons()
    L += look_buttons()
    L += swatch_pictures()
    L += tab_icons()
    L += shop_pictures()
    return L
