"""What each event's task card says, written from the event's rules in the events table.

A single-player card names the looks of the rule's "high" steps; a match card names the look
that always wins ("wins_with"). Each garment is called by the event's own tab name ("a gown",
"a sarong"), read from the event's wardrobe file. `card_look` gives the garments a card names,
so a test can dress exactly that look and check it against the rule. `word` is the one rule for
what an event calls a garment: tools/gen_events.py writes its words into the game's events table,
where the failure card and the judges' card read them (rules::garmentWord).
"""
import json
import os

from . import events

# The item operations that set each garment of the rules, to find its tab in the wardrobe (a tie
# counts as the top).
CHANGE = {'dress': 'DressChange', 'top': ('TopChange', 'TiesChange'), 'skirt': 'SkirtChange', 'jeans': 'JeansChange',
          'jacket': 'JacketChange', 'hoodie': 'HoodieChange', 'shoes': 'ShoesChange', 'necklace': 'NecklaceChange',
          'bracelet': 'BracletChange', 'earrings': 'EaringChange', 'bag': 'BagsChange', 'crown': 'CrownChange',
          'glasses': 'GlassesChange', 'stick': 'SticksChange', 'wings': 'WingsChange', 'tie': 'TiesChange'}
MAKE_UP = ['skin', 'blush', 'lips', 'eyeShade', 'wig']
MAKE_UP_WORDS = {'skin': 'a skin tone', 'blush': 'blush', 'lips': 'lipstick', 'eyeShade': 'eye shadow',
                 'wig': 'a new hairstyle'}
IRREGULAR = {'hoodies': 'hoodie', 'scarves': 'scarf'}
NO_ARTICLE = {'jeans', 'shorts', 'trousers', 'swimwear', 'sunglasses', 'glasses', 'earrings', 'shoes', 'sandals',
              'boots', 'sneakers', 'wings'}


# The layers the events' clash rules name, as garments.
LAYER_GARMENT = {'Dress': 'dress', 'Top': 'top', 'Skirt': 'skirt', 'JeansShort': 'jeans', 'Jacket': 'jacket',
                 'Hoodie': 'hoodie', 'Shoes': 'shoes', 'Necklace': 'necklace', 'Braclet': 'bracelet',
                 'Earings': 'earrings', 'Bag': 'bag', 'Crown': 'crown', 'Glasses': 'glasses', 'Sticks': 'stick'}


def garment_of(op):
    return next((g for g in CHANGE if op in ops(g)), None)


def tab_names(root, ev):
    with open(os.path.join(root, 'assets', 'data', 'wardrobes', ev['wardrobe'] + '.json')) as fh:
        tabs = json.load(fh).get('tabs', [])
    return {t.get('change'): t.get('category', '') for t in tabs}


def word(garment, names):
    if garment in MAKE_UP_WORDS:
        return MAKE_UP_WORDS[garment]
    cat = next((names[op] for op in ops(garment) if op in names), garment)
    # "FlowerCrowns" -> "flower crowns"
    w = ''.join((' ' + c.lower()) if c.isupper() and i else c.lower() for i, c in enumerate(cat))
    if w in NO_ARTICLE or w.endswith('wear'):
        return w
    last = w.split(' ')[-1]
    if last in IRREGULAR:
        w = w[:-len(last)] + IRREGULAR[last]
    elif last.endswith('sses') or last.endswith('shes') or last.endswith('ches'):
        w = w[:-2]
    elif last.endswith('s') and not last.endswith('ss'):
        w = w[:-1]
    return ('an ' if w[0] in 'aeiou' else 'a ') + w


def join_or(parts):
    return parts[0] if len(parts) == 1 else ', '.join(parts[:-1]) + ' or ' + parts[-1]


def join_and(parts):
    return parts[0] if len(parts) == 1 else ', '.join(parts[:-1]) + ' and ' + parts[-1]


def ops(garment):
    op = CHANGE.get(garment, ())
    return (op,) if isinstance(op, str) else op


def available(choice, names):
    """Whether the event's wardrobe has every garment of a choice (make-up is everywhere)."""
    return all(g in MAKE_UP_WORDS or any(op in names for op in ops(g)) for g in choice)


def group_phrase(group, names):
    choices = [c for c in events.choices(group) if available(c, names)]
    return join_or([' with '.join(word(g, names) for g in choice) for choice in choices])


def is_make_up(group):
    return sorted(g for c in events.choices(group) for g in c) == sorted(MAKE_UP)


def intro(ev, multi):
    text = ev['multi_task'] if multi else ev['task']
    return text.split('!')[0] + '!' if '!' in text else ''


def high_steps(ev, names):
    """The rule's steps that class a look high and that this wardrobe can dress."""
    return [s for s in ev['class_steps']
            if s['class'] == 'high' and all(any(available(c, names) for c in events.choices(g)) for g in s['when'])]


def first_high(ev, names):
    return high_steps(ev, names)[0]['when']


def hidden_pairs(ev, worn):
    """The garments of a look that the event's clash rules hide under one another, as
    (garment, hidden garment, both ways) in the order the rules name them."""
    hides = []
    for c in ev.get('clashes', []):
        pair = (garment_of(c['item']), LAYER_GARMENT.get(c['hides']))
        if pair[0] in worn and pair[1] in worn and pair[0] != pair[1]:
            hides.append(pair)
    out = []
    for a, b in hides:
        if (b, a) in hides:
            if not any({a, b} == {x, y} for x, y, _ in out):
                out.append((a, b, True))
        else:
            out.append((a, b, False))
    return out


def the(garment, names):
    w = word(garment, names)
    return 'the ' + (w.split(' ', 1)[1] if w.startswith(('a ', 'an ')) else w)


def hiding_note(ev, worn, names):
    """A sentence for each pair of the look that cannot both show: one is hidden, both count."""
    notes = []
    for a, b, both in hidden_pairs(ev, worn):
        if both:
            notes.append(' %s and %s hide each other, but both count.' % (the(a, names).capitalize(), the(b, names)))
        else:
            notes.append(' %s hides %s, but both count.' % (the(a, names).capitalize(), the(b, names)))
    return ''.join(notes)


def card_text(root, ev, multi=False):
    names = tab_names(root, ev)
    if multi:
        groups = ev['match']['wins_with']
        parts = [group_phrase(g, names) for g in groups if not (isinstance(g, str) and g in MAKE_UP)]
        if all(m in groups for m in MAKE_UP):
            parts.append('full make-up with a new hairstyle')
        return "Beat your rival: wear " + join_and(parts) + "." + hiding_note(ev, card_look(root, ev, True), names)
    looks, extras = [], []
    for step in high_steps(ev, names):
        garment_groups = [g for g in step['when'] if not is_make_up(g) and not set(events.garments([g])) <= {
            'necklace', 'earrings', 'bracelet'}]
        looks.append(' with '.join(group_phrase(g, names) for g in garment_groups))
        for g in step['when']:
            if g not in garment_groups and g not in extras:
                extras.append(g)
    extra = [('make-up or a new hairstyle' if is_make_up(g) else group_phrase(g, names)) for g in extras]
    return intro(ev, False) + ' Wear ' + ', or '.join(looks) + ', then add ' + join_and(extra) + '.'


def card_look(root, ev, multi=False):
    """The garments a card names, taking the first choice the wardrobe has of every group of the
    first look it names."""
    names = tab_names(root, ev)
    groups = ev['match']['wins_with'] if multi else first_high(ev, names)
    worn = []
    for g in groups:
        for x in [c for c in events.choices(g) if available(c, names)][0]:
            if x not in worn:
                worn.append(x)
    return worn
