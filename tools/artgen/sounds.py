"""Sound synthesis (sox, espeak-ng)."""


def build(root, out, manifest, jobs):
    return 0
