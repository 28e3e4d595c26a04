"""Every picture the game loads, gathered from the art modules and recipes."""
from .picture import Picture
from . import body, hair
from .svg import Doc, circle_path

SRC_BODY = 'tools/artgen/body.py'
SRC_HAIR = 'tools/artgen/hair.py'


def swatch_doc(colour):
    d = Doc(160, 160)
    d.shape([circle_path(80, 80, 60)], colour)
    d.highlight('M50 60 Q60 40 82 36', 6, 0.5)
    return d


def character_pictures(root):
    out = []
    for i, tone in enumerate(body.SKIN_TONES):
        n = i + 1
        out.append(Picture('body/%d' % n, body.body_doc(i), SRC_BODY, scale=2, thumb=True,
                           thumb_doc=swatch_doc(tone)))
        out.append(Picture('hands/%d' % n, body.hand_doc(i, 1), SRC_BODY, scale=2))
        out.append(Picture('hands/Layer %d' % n, body.hand_doc(i, -1), SRC_BODY, scale=2))
    out.append(Picture('face/DefaultEye', body.eyes_doc(), SRC_BODY, scale=2))
    out.append(Picture('face/DefaultLips', body.lips_doc('#d97884', gloss=False), SRC_BODY, scale=2))
    out.append(Picture('hair/OldHair', hair.hair_doc(hair.OLD_HAIR), SRC_HAIR, scale=2))
    return out


def all_pictures(root):
    from . import wardrobe, ui, scenes, people
    pics = character_pictures(root)
    pics += wardrobe.pictures(root)
    pics += ui.pictures(root)
    pics += scenes.pictures(root)
    pics += people.pictures(root)
    from . import promo
    pics += promo.pictures(root)
    from . import progression
    pics += progression.pictures(root)
    from . import challenge
    pics += challenge.pictures(root)
    return pics
