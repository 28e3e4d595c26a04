from .canvas import W, H


class Picture:
    """One output picture: resource name, SVG text and how to render it.

    trim: crop to the bounding box and list it in sprites.json (character layers);
    scale: pixels per logical unit (2 for head and make-up layers);
    thumb: also write thumbs/<name>.png (optionally from thumb_svg)."""

    def __init__(self, name, doc, source, scale=1, trim=True, thumb=False, thumb_doc=None):
        self.name = name
        self.svg = doc.svg() if hasattr(doc, 'svg') else doc
        self.canvas = (doc.w, doc.h) if hasattr(doc, 'w') else (W, H)
        self.source = source
        self.scale = scale
        self.trim = trim
        self.thumb = thumb
        self.thumb_svg = None if thumb_doc is None else thumb_doc.svg()
