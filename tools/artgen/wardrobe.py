"""Wardrobe recipes → pictures, and recipes → the game's wardrobe data files.

Recipes live in assets/art/: one file per event under wardrobe/, plus the
shared make-up (makeup.json) and bouquets (bouquets.json). A recipe item is
a template name with parameters; "$name" colours come from the file's palette
and a category's "base" parameters apply to each of its items, so variants are
data over shared shapes.

    python3 tools/artgen/wardrobe.py --write-data   # refresh assets/data/wardrobes/
    python3 tools/artgen/wardrobe.py --check        # they match their sources (a test runs it)
"""
import json
import os
import sys

if __name__ == '__main__':
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from artgen.picture import Picture
from artgen.svg import Doc
from artgen import garments, accessories, hair, body, events, colournames

# The wardrobe's categories (assets/data/wardrobe.json, which the game compiles too), by their
# recipe key: (picture list, change operation, delete operation, tab group).
WARDROBE = 'assets/data/wardrobe.json'


def categories(root):
    with open(os.path.join(root, WARDROBE)) as fh:
        cats = json.load(fh)['categories']
    return {c['art']: (c['pictures'], c['change'], c.get('remove'), c['group']) for c in cats}


def arrays_of(root):
    """The picture lists of the event wardrobes, in the categories' order (bouquets have none)."""
    with open(os.path.join(root, WARDROBE)) as fh:
        cats = json.load(fh)['categories']
    out = []
    for c in cats:
        if not c.get('numbered') and c['pictures'] not in out:
            out.append(c['pictures'])
    return out


# head and face layers are rendered at twice the resolution for the face zoom
HI_RES = {'Hairs', 'Earrings', 'Glasses', 'Crowns', 'Blush', 'EyeShade', 'Lips'}



def event_scenes(root):
    """The events' wardrobe names, in event order, from the one table of the events."""
    return [e['wardrobe'] for e in events.load(root)]


def load(root, rel):
    p = os.path.join(root, rel)
    if not os.path.exists(p):
        raise SystemExit('asset build failed: missing source %s' % p)
    with open(p) as fh:
        try:
            return json.load(fh), p
        except ValueError as e:
            raise SystemExit('asset build failed: broken JSON in %s: %s' % (p, e))


def resolve(v, palette):
    if isinstance(v, str) and v.startswith('$'):
        if v[1:] not in palette:
            raise KeyError(v)
        return palette[v[1:]]
    if isinstance(v, dict):
        return {k: resolve(x, palette) for k, x in v.items()}
    if isinstance(v, list):
        return [resolve(x, palette) for x in v]
    return v


# Items held in a hand, and which hand: the right (the viewer's left) carries bags.
HELD_IN = {'bag': 1, 'stick': -1, 'bouquet': -1}
GRIP_FROM = 566  # the fingers and the thumb below this line close in front of what the hand holds


def grip(d, side):
    """Opens a group that leaves out the holding hand's fingers and thumb (with their outline),
    so that the hand layer below shows them wrapped round the handle. Returns its closer."""
    band, mask = d.uid('c'), d.uid('m')
    d.raw_def('<clipPath id="%s"><rect x="0" y="%g" width="600" height="%g"/></clipPath>'
              % (band, GRIP_FROM, 1000 - GRIP_FROM))
    d.raw_def('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="600" height="1000">'
              '<rect width="600" height="1000" fill="#fff"/><path d="%s" fill="#000" stroke="#000" '
              'stroke-width="6" stroke-linejoin="round" clip-path="url(#%s)"/></mask>'
              % (mask, body.hand_path(side), band))
    d.add('<g mask="url(#%s)">' % mask)
    return lambda: d.add('</g>')


def draw_item(template, r, held=False):
    d = Doc()
    if template in garments.TEMPLATES:
        garments.TEMPLATES[template](d, r)
    elif template in accessories.TEMPLATES:
        close = grip(d, HELD_IN[template]) if held and template in HELD_IN else (lambda: None)
        accessories.TEMPLATES[template](d, r)
        close()
    elif template == 'hair':
        hair.draw_hair(d, r)
    elif template == 'eyes':
        body.eye(d, 265, 156, 1, r.get('iris', '#6b3f2a'), r.get('colour'), r.get('colour2'), r.get('lashes', 3), glitter=r.get('glitter', False))
        body.eye(d, 335, 156, -1, r.get('iris', '#6b3f2a'), r.get('colour'), r.get('colour2'), r.get('lashes', 3), glitter=r.get('glitter', False))
    elif template == 'lips':
        return body.lips_doc(r['colour'], r.get('gloss', True), r.get('shape', 'smile'))
    elif template == 'blush':
        return body.blush_doc(r['colour'], r.get('style', 'soft'))
    else:
        raise ValueError('unknown template %r' % template)
    return d


def expand(recipe):
    """A category's items: listed one by one, or combined from shapes × colours × patterns
    (entry i takes shape i, colour i and pattern i, each list repeating as needed)."""
    if 'items' in recipe:
        return recipe['items']
    shapes = recipe.get('shapes', [{}])
    cols = recipe.get('colours', [None])
    pats = recipe.get('patterns', [None])
    n = recipe.get('count', max(len(shapes), len(cols)))
    items = []
    for i in range(n):
        it = dict(shapes[i % len(shapes)])
        if cols[i % len(cols)] is not None:
            it.setdefault('colour', cols[i % len(cols)])
        if pats[i % len(pats)] is not None:
            it.setdefault('pattern', pats[i % len(pats)])
        items.append(it)
    return items


def category_pictures(prefix, cat, recipe, palette, src):
    out = []
    base = recipe.get('base', {})
    template = recipe['template']
    for i, item in enumerate(expand(recipe)):
        r = dict(base)
        r.update(item)
        try:
            r = resolve(r, palette)
            t = r.pop('template', template)
            doc = draw_item(t, r, held=True)
            # the thumbnail shows the item whole, without the hand's fingers left out of it
            thumb = draw_item(t, r) if t in HELD_IN else None
        except (KeyError, ValueError, TypeError) as e:
            raise SystemExit('asset build failed: %s: %s item %d: %s' % (src, cat, i + 1, e))
        name = picture_name(prefix, cat, i)
        out.append(Picture(name, doc, src, scale=2 if cat in HI_RES else 1, thumb=True, thumb_doc=thumb))
    return out


def recipe_files(root):
    # The boutique's items are drawn from the same templates as the wardrobes; the game adds them
    # to an event's wardrobe once bought (assets/data/boutique.json says which is which).
    return (['assets/art/makeup.json', 'assets/art/bouquets.json'] +
            ['assets/art/wardrobe/%s.json' % e for e in event_scenes(root)] + ['assets/art/boutique.json'])


def pictures(root):
    out = []
    for rel in recipe_files(root):
        doc, src = load(root, rel)
        prefix = doc['prefix']
        palette = doc.get('palette', {})
        for cat, recipe in doc['categories'].items():
            out += category_pictures(prefix, cat, recipe, palette, rel)
    return out


def picture_name(prefix, cat, i):
    # An empty prefix names the picture by its category alone ("Flower_basket/3").
    return '/'.join(part for part in (prefix, cat, str(i + 1)) if part)


def names_of(doc, cat):
    return [picture_name(doc['prefix'], cat, i) for i in range(len(expand(doc['categories'][cat])))]


def tags_of(doc, cat):
    """Each item's style tags (a recipe item's "tags"); an untagged item suits every event."""
    return [list(item.get('tags', [])) for item in expand(doc['categories'][cat])]


def colours_of(doc, cat):
    """Each item's colours ('#ff9ac0'), from its resolved recipe; none for hair and make-up."""
    if cat in colournames.NO_COLOUR:
        return []
    base = doc['categories'][cat].get('base', {})
    palette = doc.get('palette', {})
    out = []
    for item in expand(doc['categories'][cat]):
        r = dict(base)
        r.update(item)
        out.append(colournames.item_colours(resolve(r, palette)))
    return out


def event_data(root, scene, number):
    rec, src = load(root, 'assets/art/wardrobe/%s.json' % scene)
    makeup, _ = load(root, 'assets/art/makeup.json')
    bouq, _ = load(root, 'assets/art/bouquets.json')
    arrays = {a: [] for a in arrays_of(root)}
    cat_of = categories(root)
    tabs = []
    cats = list(rec['categories'].keys())
    uses = rec.get('uses', [])
    extra = {}
    extra_tags = {}
    extra_colours = {}
    for c in uses:
        if c == 'SkinTones':
            extra[c] = ['body/%d' % (i + 1) for i in range(len(body.SKIN_TONES))]
        elif c in ('Blush', 'EyeShade', 'Lips'):
            extra[c] = names_of(makeup, c)
            extra_tags[c] = tags_of(makeup, c)
        elif c == 'Bouquets':
            extra[c] = names_of(bouq, 'Flower_basket')
            extra_colours[c] = colours_of(bouq, 'Flower_basket')
    order = rec['tab_order']
    next_tab = {'DressItem': 0, 'MakeUpItems': 7, 'AccessoriesItem': 12}
    overflow = [16]
    bouquets = []
    for c in order:
        kind = c.split(':')[0]
        label = c.split(':')[1] if ':' in c else kind
        arr, change, delete, group = cat_of[kind]
        names = names_of(rec, kind) if kind in cats else extra.get(kind)
        if names is None:
            raise SystemExit('asset build failed: %s: tab %s has no pictures' % (src, kind))
        if arr == 'bouquets':
            bouquets = names
        else:
            arrays[arr] = names
        limit = {'DressItem': 7, 'MakeUpItems': 12, 'AccessoriesItem': 15}[group]
        t = next_tab[group]
        if t >= limit:
            t = overflow[0]
            overflow[0] += 1
        else:
            next_tab[group] += 1
        tab = {'tab': t, 'group': group, 'category': label, 'array': arr, 'change': change,
               'delete': delete, 'icon': 'tabs/%s' % label, 'count': len(names)}
        tags = tags_of(rec, kind) if kind in cats else extra_tags.get(kind, [])
        if any(tags):
            tab['tags'] = tags
        # Each item's colour, for the daily challenge's wishes.
        colours = colours_of(rec, kind) if kind in cats else extra_colours.get(kind, [])
        if any(colours):
            tab['colours'] = colours
        tabs.append(tab)
    tabs.append({'tab': 15, 'group': 'all', 'category': 'Background', 'change': 'BgChanger',
                 'icon': 'tabs/Background', 'count': 9})
    tabs.sort(key=lambda t: t['tab'])
    return {
        'scene': scene,
        'multi': 'Multi-' + scene,
        'event': number,
        # The style tags that suit the event: an item fits it when one of its tags is here.
        'theme': rec.get('theme', []),
        'arrays': arrays,
        'DefaultEye': 'face/DefaultEye',
        'DefaultLips': 'face/DefaultLips',
        'OldHair': 'hair/OldHair',
        'bouquets': bouquets,
        'hands': {'right': ['hands/%d' % (i + 1) for i in range(len(body.SKIN_TONES))],
                  'left': ['hands/Layer %d' % (i + 1) for i in range(len(body.SKIN_TONES))]},
        'tabs': tabs,
    }


def wardrobe_files(root):
    """Each event's wardrobe file, as the text written under assets/data/wardrobes/."""
    out = {}
    for ev in events.load(root):
        d = event_data(root, ev['wardrobe'], ev['number'])
        out[ev['wardrobe'] + '.json'] = json.dumps(d, indent=1) + '\n'
    return out


def write_data(root):
    ddir = os.path.join(root, 'assets', 'data', 'wardrobes')
    os.makedirs(ddir, exist_ok=True)
    for name, text in wardrobe_files(root).items():
        with open(os.path.join(ddir, name), 'w') as fh:
            fh.write(text)


def check_data(root):
    """Whether the committed wardrobe files are what their sources make; names those that are not."""
    ddir = os.path.join(root, 'assets', 'data', 'wardrobes')
    stale = []
    for name, text in wardrobe_files(root).items():
        try:
            with open(os.path.join(ddir, name)) as fh:
                if fh.read() == text:
                    continue
        except OSError:
            pass
        stale.append(name)
    for name in stale:
        print('assets/data/wardrobes/%s does not match its sources: run python3 tools/artgen/wardrobe.py --write-data' % name)
    return not stale


if __name__ == '__main__':
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    if '--write-data' in sys.argv:
        write_data(root)
    elif '--check' in sys.argv:
        sys.exit(0 if check_data(root) else 1)
    else:
        print(__doc__)
