"""Opponents, profile pictures, flags, card backgrounds, emoji frames and tags."""


def pictures(root):
    return []
