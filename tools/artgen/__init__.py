"""Fashion Stage art generator: shape templates drawn as SVG from data recipes."""
