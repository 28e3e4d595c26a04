"""The one character canvas every character layer is drawn on.

Logical units; origin top-left; the figure stands on the vertical axis x = 300.
"Right" means the character's right, which is the viewer's left.
"""

W, H = 600, 1000
CX = 300

LANDMARKS = {
    'hair_top': 30,      # highest point a hairstyle or crown may reach (crowns to 0)
    'head_top': 58,      # top of the skull
    'brows': 118,
    'eyes': 152,
    'nose': 184,
    'mouth': 204,
    'chin': 232,
    'shoulders': 286,
    'bust': 350,
    'waist': 432,
    'hips': 508,
    'crotch': 562,
    'knees': 736,
    'ankles': 915,
    'soles': 962,
}

# hand boxes (x, y, w, h): the right hand (picture "hands/N") is on the viewer's left
RIGHT_HAND_BOX = (180, 538, 50, 84)
LEFT_HAND_BOX = (370, 538, 50, 84)
# where held items sit (grip points inside the hand boxes)
RIGHT_GRIP = (206, 585)
LEFT_GRIP = (394, 585)
# wrists (for bracelets) and ear lobes (for earrings)
WRISTS = ((207, 536), (393, 536))
EAR_LOBES = ((226, 184), (374, 184))
EYES = ((265, 156), (335, 156))


def mx(x):
    """Mirror an x coordinate to the other side of the figure."""
    return 2 * CX - x
