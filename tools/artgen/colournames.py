"""The colour words of an item ("pink", "pastel"), worked out once from its recipe's main
colour, so that the daily challenge's wishes ("wear something pink", "nothing but pastels")
can be read from the wardrobe data. Hair, skin and make-up get none: a wish is about the
clothes and accessories."""
import colorsys

# Items drawn without a main colour, by their kind.
KIND_COLOUR = {'pearls': '#f6f2ea', 'pearl': '#f6f2ea'}
# The categories whose items have no colour words.
NO_WORDS = {'Hairs', 'Blush', 'EyeShade', 'Lips'}


def words_of_hex(value):
    """'#ff9ac0' -> ['pink', 'pastel']: one hue word (or white, grey, black, brown, beige),
    then 'pastel' for a light, tinted colour."""
    h = value.lstrip('#')
    if len(h) == 3:
        h = ''.join(c * 2 for c in h)
    rgb = [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    hue, light, sat = colorsys.rgb_to_hls(*rgb)
    hue *= 360
    chroma = max(rgb) - min(rgb)
    if light < 0.2 or (chroma < 0.12 and light < 0.25):
        return ['black']
    if chroma < 0.12:
        return ['white'] if light > 0.85 else ['grey']
    if light > 0.88 and chroma < 0.25:
        return ['white']
    if 15 <= hue < 50 and light < 0.65 and sat < 0.6:
        return ['brown']
    if 28 <= hue < 50 and light >= 0.7 and sat < 0.8:
        return ['beige']
    if hue < 12 or hue >= 345:
        name = 'pink' if light >= 0.73 else 'red'
    elif hue < 42:
        name = 'orange'
    elif hue < 68:
        name = 'yellow'
    elif hue < 165:
        name = 'green'
    elif hue < 255:
        name = 'blue'
    elif hue < 300:
        name = 'purple'
    elif hue < 330:
        name = 'pink' if light >= 0.55 else 'purple'
    else:
        name = 'pink' if light >= 0.5 else 'red'
    return [name, 'pastel'] if light >= 0.74 and chroma >= 0.12 else [name]


def item_words(recipe_item):
    """The words of one resolved recipe item: its flowers' (a bouquet is read by its flowers,
    not its basket), else its main colour's."""
    if recipe_item.get('flowers'):
        out = []
        for flower in recipe_item['flowers']:
            for w in words_of_hex(flower):
                if w not in out:
                    out.append(w)
        return out
    colour = recipe_item.get('colour') or KIND_COLOUR.get(recipe_item.get('kind'))
    if isinstance(colour, str) and colour.startswith('#'):
        return words_of_hex(colour)
    return []
