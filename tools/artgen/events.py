"""The one table of the events (assets/data/events.json), as the art tools read it.

The game compiles the same file (tools/gen_events.py), so a task card drawn from these rules
says what the judges check. A condition is a list of groups that must all hold; a group is a
garment, or a list of choices of which one must hold, a choice being a garment or a list of
garments worn together.
"""
import json
import os

SOURCE = 'assets/data/events.json'


def load(root):
    """The events in event order, each with its class rule's steps under 'class_steps'."""
    with open(os.path.join(root, SOURCE)) as fh:
        data = json.load(fh)
    rules = data['class_rules']
    events = data['events']
    for ev in events:
        ev['class_steps'] = rules[ev['class_rule']]
    return events


def choices(group):
    """A group as its choices, each a list of garments worn together."""
    if isinstance(group, str):
        return [[group]]
    return [[c] if isinstance(c, str) else list(c) for c in group]


def garments(condition):
    """Every garment a condition names, in the order it names them."""
    seen = []
    for group in condition:
        for choice in choices(group):
            for g in choice:
                if g not in seen:
                    seen.append(g)
    return seen


def holds(condition, worn):
    """Whether a look wearing the garments in `worn` meets the condition."""
    return all(any(all(g in worn for g in choice) for choice in choices(group)) for group in condition)
