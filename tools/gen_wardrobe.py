#!/usr/bin/env python3
"""Writes the game's compile-time wardrobe table from assets/data/wardrobe.json.

One record per category: the operations its buttons call, its picture and highlight lists, its
layer, its outfit flag and how an item reaches the character. The game's fields, operations and
category table are made from these (game/stage/WardrobeRoom.h, game/dressup/DressUp.h), so a
category is added, and an operation renamed, in the data file alone.
Usage: gen_wardrobe.py WARDROBE_JSON OUTPUT_INC
"""
import json
import re
import sys

FITS = {'layer': 'Layer', 'children': 'Children', 'face': 'Face', 'body': 'Body'}
NAME = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')


class DataError(Exception):
    pass


def unique(seq):
    out = []
    for x in seq:
        if x and x not in out:
            out.append(x)
    return out


def generate(data):
    layers = data['layers']
    cats = data['categories']
    keys = [c['key'] for c in cats]
    for c in cats:
        where = 'category %s' % c.get('key')
        for field in ('key', 'change', 'remove', 'clear', 'glows', 'layer', 'flag', 'default', 'off_shows', 'hides'):
            if field in c and not NAME.match(c[field]):
                raise DataError('%s: %s "%s" is not a name' % (where, field, c[field]))
        if c.get('fit', 'layer') not in FITS:
            raise DataError('%s: unknown fit "%s"' % (where, c.get('fit')))
        for field in ('layer', 'hides', 'off_shows'):
            if field in c and c[field] not in layers:
                raise DataError('%s: %s "%s" is no layer' % (where, field, c[field]))
        for field in ('off_also', 'excludes'):
            if field in c and c[field] not in keys:
                raise DataError('%s: %s "%s" is no category' % (where, field, c[field]))
    if len(set(keys)) != len(keys):
        raise DataError('two categories have one key')
    changes = [c['change'] for c in cats]
    if len(set(changes)) != len(changes):
        raise DataError('two categories have one change operation')
    listed = [c for c in cats if not c.get('numbered')]
    pictures = unique(c.get('pictures') for c in listed)
    glows = unique(c.get('glows') for c in cats)
    flags = unique(c.get('flag') for c in cats)
    wear_of = {}
    for c in cats:
        if c.get('flag') and c.get('wear') and c['flag'] not in wear_of:
            wear_of[c['flag']] = c['wear'][0].upper() + c['wear'][1:]
    owner = {}
    for c in cats:
        for op in ('remove', 'clear'):
            if c.get(op):
                owner.setdefault(c[op], c['key'])

    def xlist(macro, names):
        return '#define %s(X) %s\n' % (macro, ' '.join('X(%s)' % n for n in names))

    def xpairs(macro, pairs):
        return '#define %s(X) %s\n' % (macro, ' '.join('X(%s, %s)' % p for p in pairs))

    def member(name):
        return '&W::%s' % name if name else 'nullptr'

    def item(key):
        return 'int(Item::%s)' % key if key else '-1'

    rows = []
    for c in cats:
        fit = c.get('fit', 'layer')
        rows.append('    {Item::%s, "%s", %s, "%s", %s, %s, %s, %s, Fit::%s, %s, %s, %s, %s, %s, %s, %s}' % (
            c['key'], c['change'], '"%s"' % c['remove'] if c.get('remove') else 'nullptr', c.get('pictures', ''),
            member(c.get('pictures') if not c.get('numbered') else None), member(c.get('glows')), member(c['layer']),
            member(c.get('flag')), FITS[fit], member(c.get('hides')),
            'events::Wear::%s' % wear_of[c['flag']] if c.get('flag') in wear_of else '0',
            member(c.get('default')), member(c.get('off_shows')), item(c.get('off_also')), item(c.get('excludes')),
            '"%s"' % c['numbered'] if c.get('numbered') else 'nullptr'))
    out = ['// Generated from assets/data/wardrobe.json by tools/gen_wardrobe.py: edit the data file.\n',
           '#define FS_WARDROBE_ITEMS %s\n' % ', '.join(keys),
           '#define FS_WARDROBE_ITEM_COUNT %d\n' % len(keys),
           xlist('FS_WARDROBE_LAYERS', layers),
           xlist('FS_WARDROBE_PICTURES', pictures),
           xlist('FS_WARDROBE_GLOWS', glows),
           xlist('FS_WARDROBE_FLAGS', flags),
           xlist('FS_WARDROBE_FACE_DEFAULTS', unique(c.get('default') for c in cats)),
           xpairs('FS_WARDROBE_CHANGE_OPS', [(c['change'], c['key']) for c in cats]),
           xpairs('FS_WARDROBE_REMOVE_OPS', [(op, k) for op, k in owner.items() if any(c.get('remove') == op for c in cats)]),
           xpairs('FS_WARDROBE_CLEAR_OPS', [(op, k) for op, k in owner.items() if any(c.get('clear') == op for c in cats)]),
           '#define FS_WARDROBE_CATEGORY_ROWS \\\n' + ', \\\n'.join(rows) + '\n']
    return ''.join(out)


def main():
    src, dst = sys.argv[1], sys.argv[2]
    try:
        with open(src) as fh:
            text = generate(json.load(fh))
    except (DataError, KeyError, ValueError) as e:
        sys.exit('%s: %s' % (src, e))
    try:
        with open(dst) as fh:
            if fh.read() == text:
                return
    except OSError:
        pass
    with open(dst, 'w') as fh:
        fh.write(text)


if __name__ == '__main__':
    main()
