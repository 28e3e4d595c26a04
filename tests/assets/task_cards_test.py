#!/usr/bin/env python3
"""Every task card names a look that passes its event's rule: dressed in exactly the garments a
single-player card names, the look is judged high; dressed as a match card says, it is the
complete look that always wins. Each garment it names is on the card, in the event's own words,
and in the event's wardrobe, and garments of that look that hide each other are said to count."""
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
sys.path.insert(0, os.path.join(ROOT, 'tools'))
from artgen import events, taskcards  # noqa: E402


def judged(ev, worn):
    for step in ev['class_steps']:  # in order, as the game reads them
        if events.holds(step['when'], worn):
            return step['class']
    return 'fail'


failures = []
for ev in events.load(ROOT):
    names = taskcards.tab_names(ROOT, ev)
    for multi in (False, True):
        text = taskcards.card_text(ROOT, ev, multi)
        look = taskcards.card_look(ROOT, ev, multi)
        where = '%s %s card' % (ev['scene'], 'match' if multi else 'task')
        if multi and not events.holds(ev['match']['wins_with'], look):
            failures.append('%s: %s is not the look that always wins' % (where, look))
        if not multi and judged(ev, look) != 'high':
            failures.append('%s: %s is judged %s' % (where, look, judged(ev, look)))
        for g in look:
            if g in taskcards.MAKE_UP:
                continue
            if not taskcards.available([g], names):
                failures.append('%s names %s, which the wardrobe does not have' % (where, g))
            elif taskcards.word(g, names).split(' ')[-1] not in text:
                failures.append('%s: "%s" does not name %s' % (where, text, taskcards.word(g, names)))
        # Two garments of the look that hide each other in this event: the card says both count,
        # or the player takes the one that vanished for one that is off.
        for a, b, _ in taskcards.hidden_pairs(ev, look):
            if not all(taskcards.the(g, names) in text.lower() for g in (a, b)) or 'both count' not in text:
                failures.append('%s: "%s" does not say %s and %s both count' % (where, text, a, b))
        if 'make-up' not in text:
            failures.append('%s: "%s" does not ask for make-up' % (where, text))
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
