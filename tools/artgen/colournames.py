"""The colour of an item as the daily challenge's wishes read it ("wear something pink",
"nothing but pastels"): its recipe's main colour, worked out once here and written into the
wardrobe files; the game names it (game/challenge/ColourWords.h). Hair, skin and make-up get
none: a wish is about the clothes and accessories."""

# Items drawn without a main colour, by their kind.
KIND_COLOUR = {'pearls': '#f6f2ea', 'pearl': '#f6f2ea'}
# The categories whose items have no colour for the wishes.
NO_COLOUR = {'Hairs', 'Blush', 'EyeShade', 'Lips'}


def item_colours(recipe_item):
    """The colours of one resolved recipe item, as '#rrggbb': its flowers' (a bouquet is read by
    its flowers, not its basket), else its main colour; none when it has neither."""
    if recipe_item.get('flowers'):
        return [c.lower() for c in recipe_item['flowers']]
    colour = recipe_item.get('colour') or KIND_COLOUR.get(recipe_item.get('kind'))
    if isinstance(colour, str) and colour.startswith('#'):
        return [colour.lower()]
    return []
