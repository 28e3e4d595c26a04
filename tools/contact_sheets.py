#!/usr/bin/env python3
"""Review sheets from the built assets.

    contact_sheets.py --assets BUILD/assets --out BUILD/contact-sheets

Writes one PNG per event wardrobe (every picture of every tab with its
resource name), per event a sheet of three complete looks on the character
(light, medium and deep skin) plus the opponent dressed from the same arrays,
a landmark sheet (canvas guides over every skin tone) and sheets of the scene,
UI, people and emoji pictures. Layers are placed by sprites.json exactly as
the game places them.
"""
import argparse
import json
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
CW, CH = 600, 1000
DRAW_ORDER = ['wings', 'body', 'blush', 'eyes', 'lips', 'shoes', 'jeans', 'skirt', 'top', 'dress', 'jacket',
              'necklace', 'bracelet', 'hands', 'bag', 'stick', 'earrings', 'glasses', 'hair', 'crown']


class Assets:
    def __init__(self, root):
        self.root = root
        with open(os.path.join(root, 'pictures', 'sprites.json')) as fh:
            self.sprites = json.load(fh)
        self.cache = {}

    def path(self, name):
        return os.path.join(self.root, 'pictures', name + '.png')

    def image(self, name):
        if name not in self.cache:
            self.cache[name] = Image.open(self.path(name)).convert('RGBA')
        return self.cache[name]

    def place(self, canvas, name, scale=1.0, ox=0, oy=0):
        """Draw a character layer on a canvas of the character frame, as the game does."""
        img = self.image(name)
        sp = self.sprites.get(name)
        if sp:
            x, y, w, h = sp['rect']
        else:
            x, y, w, h = 0, 0, img.width, img.height
        w2, h2 = max(1, int(round(w * scale))), max(1, int(round(h * scale)))
        canvas.alpha_composite(img.resize((w2, h2), Image.LANCZOS), (int(ox + x * scale), int(oy + y * scale)))


def font(size):
    return ImageFont.truetype(FONT, size)


def grid_sheet(assets, title, items, out, cell=180, cols=8, label_h=34, bg=(250, 246, 252)):
    rows = (len(items) + cols - 1) // cols
    W = cols * cell
    H = 70 + rows * (cell + label_h)
    sheet = Image.new('RGBA', (W, H), bg + (255,))
    d = ImageDraw.Draw(sheet)
    d.text((16, 16), title, fill=(90, 40, 110), font=font(30))
    f = font(12)
    for i, name in enumerate(items):
        x, y = (i % cols) * cell, 70 + (i // cols) * (cell + label_h)
        # tab icons are white glyphs the game tints: show them on the chosen-tab purple
        tile = (203, 25, 255) if name.startswith('tabs/') else (255, 255, 255)
        d.rounded_rectangle((x + 6, y + 6, x + cell - 6, y + cell - 6), 14, fill=tile, outline=(230, 200, 230))
        src = name
        if os.path.exists(assets.path('thumbs/' + name)):
            src = 'thumbs/' + name
        img = assets.image(src)
        k = min((cell - 24) / float(img.width), (cell - 24) / float(img.height), 1.5)
        im = img.resize((max(1, int(img.width * k)), max(1, int(img.height * k))), Image.LANCZOS)
        sheet.alpha_composite(im, (x + (cell - im.width) // 2, y + (cell - im.height) // 2))
        label = name if len(name) <= 30 else '...' + name[-27:]
        d.text((x + 8, y + cell + 2), label, fill=(60, 40, 70), font=f)
    sheet.convert('RGB').save(out)


LAYER_OF = {'DressesAssign': 'dress', 'SkirtsAssign': 'skirt', 'JeansAssign': 'jeans', 'TopAssign': 'top',
            'JacktAssign': 'jacket', 'HoodieAssign': 'jacket', 'HairsAssign': 'hair', 'NeclaceAssign': 'necklace',
            'BracletAssign': 'bracelet', 'EaringAssign': 'earrings', 'BlushAssign': 'blush', 'EyeshadeAssign': 'eyes',
            'LipsAssign': 'lips', 'CrownAssign': 'crown', 'ShoesAssign': 'shoes', 'BagsAssign': 'bag',
            'SticksAssign': 'stick', 'GlassesAssign': 'glasses'}


def compose(assets, layers, scale=0.5):
    """layers: {layer: picture}; returns an image of the dressed character."""
    img = Image.new('RGBA', (int(CW * scale), int(CH * scale)), (0, 0, 0, 0))
    for layer in DRAW_ORDER:
        v = layers.get(layer)
        if not v:
            continue
        for name in (v if isinstance(v, list) else [v]):
            assets.place(img, name, scale)
    return img


def look(wd, tone, rnd):
    a = wd['arrays']
    pick = lambda k: rnd.choice(a[k]) if a.get(k) else None
    L = {'body': a['SkinToneAssign'][tone], 'hands': [wd['hands']['right'][tone], wd['hands']['left'][tone]],
         'eyes': pick('EyeshadeAssign') or wd['DefaultEye'], 'lips': pick('LipsAssign') or wd['DefaultLips'],
         'blush': pick('BlushAssign'), 'hair': pick('HairsAssign') or wd['OldHair']}
    tabs = {t['change'] for t in wd['tabs']}
    if 'DressChange' in tabs and (rnd.random() < 0.5 or 'TopChange' not in tabs):
        L['dress'] = pick('DressesAssign')
    elif 'TopChange' in tabs:
        L['top'] = pick('TopAssign')
    if 'TiesChange' in tabs:
        L['top'] = pick('TopAssign')
    if 'SkirtChange' in tabs and (rnd.random() < 0.6 or 'JeansChange' not in tabs):
        L['skirt'] = pick('SkirtsAssign')
    elif 'JeansChange' in tabs:
        L['jeans'] = pick('JeansAssign')
    if 'WingsChange' in tabs:
        L['wings'] = pick('JacktAssign')
    elif 'JacketChange' in tabs and rnd.random() < 0.5:
        L['jacket'] = pick('JacktAssign')
    for k in ('ShoesAssign', 'NeclaceAssign', 'BracletAssign', 'EaringAssign', 'CrownAssign', 'BagsAssign', 'SticksAssign', 'GlassesAssign'):
        if a.get(k):
            L[LAYER_OF[k]] = pick(k)
    if 'stick' not in L and wd.get('bouquets'):
        L['stick'] = rnd.choice(wd['bouquets'])
    return L


# Where an opponent slot's picture goes on the sheet's character (the slot's list decides for
# the two slots that take more than one kind of garment).
SLOT_LAYER = {'Dress': 'dress', 'Wings': 'wings', 'Jacket': 'jacket', 'Shoes': 'shoes', 'Glasses': 'glasses',
              'Neclace': 'necklace', 'Earings': 'earrings', 'Braclet': 'bracelet', 'Crown': 'crown', 'Bag': 'bag',
              'Bouquet': 'stick', 'BlushOn': 'blush', 'EyeShade': 'eyes', 'Lips': 'lips', 'Wigs': 'hair'}


def opponent_steps(root, number):
    """The steps that dress event `number`'s opponent, shared groups expanded (assets/data/events.json)."""
    with open(os.path.join(root, 'data', 'events.json')) as fh:
        table = json.load(fh)
    ev = next(e for e in table['events'] if e['number'] == number)
    steps = []
    for row in ev['opponent']:
        steps += table['opponent_steps'][row] if isinstance(row, str) else [row]
    return steps


def opponent_look(assets, wd, rnd):
    """The opponent dressed by the event's steps: each draws from the first `first` pictures of its
    list, or from all but the last `all_but`."""
    a = wd['arrays']
    L = {}
    for step in opponent_steps(assets.root, wd['event']):
        pics = a.get(step.get('from')) or []
        if 'slot' not in step or not pics:
            continue
        n = min(step['first'], len(pics)) if 'first' in step else max(1, len(pics) - step['all_but'])
        k = rnd.randrange(0, n)
        slot = step['slot']
        if slot == 'SkinTone':
            L['body'] = pics[k]
            L['hands'] = [wd['hands']['right'][k], wd['hands']['left'][k]]
        else:
            L[SLOT_LAYER.get(slot) or LAYER_OF[step['from']]] = pics[k]
    return L


def looks_sheet(assets, wd, out, seed):
    rnd = random.Random(seed)
    scale = 0.5
    bgname = None
    panels = []
    for tone in (0, 3, 6):
        panels.append(('Look, skin %d' % (tone + 1), compose(assets, look(wd, tone, rnd), scale)))
    panels.append(('Opponent', compose(assets, opponent_look(assets, wd, rnd), scale)))
    W = len(panels) * 320
    sheet = Image.new('RGBA', (W, 600), (255, 255, 255, 255))
    try:
        ev = wd['event']
        with open(os.path.join(assets.root, 'data', 'events.json')) as fh:
            bgn = [e for e in json.load(fh)['events'] if e['number'] == ev][0]['background']
        bg = assets.image('bag/bg%d' % bgn).resize((W, int(W * 1080 / 1920.0)), Image.LANCZOS)
        sheet.alpha_composite(bg.crop((0, (bg.height - 600) // 2, W, (bg.height - 600) // 2 + 600)))
    except (OSError, IndexError, KeyError):
        pass
    d = ImageDraw.Draw(sheet)
    for i, (label, img) in enumerate(panels):
        sheet.alpha_composite(img, (i * 320 + 10, 60))
        d.rounded_rectangle((i * 320 + 10, 8, i * 320 + 310, 48), 12, fill=(255, 255, 255, 220))
        d.text((i * 320 + 20, 16), label, fill=(90, 40, 110), font=font(20))
    d.text((10, 570), wd['scene'], fill=(255, 255, 255), font=font(20))
    sheet.convert('RGB').save(out)


def landmark_sheet(assets, wd, out):
    from artgen.canvas import LANDMARKS, RIGHT_HAND_BOX, LEFT_HAND_BOX
    scale = 0.6
    tones = wd['arrays']['SkinToneAssign']
    W = len(tones) * int(CW * scale)
    sheet = Image.new('RGBA', (W, int(CH * scale)), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for i, b in enumerate(tones):
        img = compose(assets, {'body': b, 'hands': [wd['hands']['right'][i], wd['hands']['left'][i]],
                               'eyes': wd['DefaultEye'], 'lips': wd['DefaultLips'], 'hair': wd['OldHair']}, scale)
        ox = i * int(CW * scale)
        sheet.alpha_composite(img, (ox, 0))
        for name, y in LANDMARKS.items():
            d.line((ox, y * scale, ox + CW * scale, y * scale), fill=(255, 60, 160), width=1)
            if i == 0:
                d.text((ox + 2, y * scale - 12), name, fill=(200, 0, 120), font=font(10))
        for (x, y, w, h) in (RIGHT_HAND_BOX, LEFT_HAND_BOX):
            d.rectangle((ox + x * scale, y * scale, ox + (x + w) * scale, (y + h) * scale), outline=(40, 120, 255))
    sheet.convert('RGB').save(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--assets', required=True)
    ap.add_argument('--root', default=os.path.dirname(HERE))
    ap.add_argument('--out', required=True)
    ap.add_argument('--seed', type=int, default=7)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    assets = Assets(a.assets)
    ddir = os.path.join(a.assets, 'data')
    wdir = os.path.join(ddir, 'wardrobes')
    first = None
    for f in sorted(os.listdir(wdir)):
        with open(os.path.join(wdir, f)) as fh:
            wd = json.load(fh)
        first = first or wd
        names = []
        for t in wd['tabs']:
            if t.get('array') == 'bouquets':
                names += wd['bouquets']
            elif t.get('array'):
                names += wd['arrays'][t['array']]
        names += ['tabs/' + t['icon'].split('/', 1)[1] for t in wd['tabs']]
        grid_sheet(assets, '%s (event %d): every wardrobe picture' % (wd['scene'], wd['event']), list(dict.fromkeys(names)),
                   os.path.join(a.out, 'wardrobe-%d-%s.png' % (wd['event'], wd['scene'])))
        looks_sheet(assets, wd, os.path.join(a.out, 'looks-%d-%s.png' % (wd['event'], wd['scene'])), a.seed + wd['event'])
    landmark_sheet(assets, first, os.path.join(a.out, 'canvas-landmarks.png'))
    pics = sorted(os.path.relpath(os.path.join(dp, f), os.path.join(a.assets, 'pictures'))[:-4]
                  for dp, _, fs in os.walk(os.path.join(a.assets, 'pictures')) for f in fs if f.endswith('.png'))
    groups = {
        'scenes': [p for p in pics if p.split('/')[0] in ('bag', 'splash', 'I', 'MultiEventPop', 'events')],
        'ui': [p for p in pics if p.split('/')[0] in ('ui', 'tabs')],
        'people': [p for p in pics if p.split('/')[0] in ('opponents', 'flags', 'cards', 'profile', 'tags')],
        'emoji': [p for p in pics if p.startswith('emoji/')],
        'character': [p for p in pics if p.split('/')[0] in ('body', 'hands', 'face', 'hair', 'makeup', 'Flower_basket')],
    }
    for g, items in groups.items():
        grid_sheet(assets, g, items, os.path.join(a.out, '%s.png' % g), cols=10 if g == 'emoji' else 8)
    print('contact sheets written to %s' % a.out)


if __name__ == '__main__':
    main()
