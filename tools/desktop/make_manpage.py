#!/usr/bin/env python3
"""Writes the manual page fashion-stage.6 from the README, so the flags are documented once.

    make_manpage.py --readme README.md --version X.Y.Z --out fashion-stage.6

The options come from the README's table of flags (the first table under "Running the game"),
the description from its opening paragraph. A README without that table is an error: the page
would silently lose its options.
"""
import argparse
import re
import sys


def roff_escape(text):
    text = text.replace('\\', '\\e')
    # A line starting with a dot or quote would be read as a request.
    return re.sub(r'^([.\'])', r'\\&\1', text)


def inline(text):
    """README inline markup to roff: `code` bold, **strong** bold, [link](x) as its words."""
    text = roff_escape(text)
    text = re.sub(r'\[([^\]]+)\]\([^)]+\)', r'\1', text)
    text = re.sub(r'`([^`]+)`', lambda m: '\\fB' + m.group(1).replace('-', '\\-') + '\\fR', text)
    text = re.sub(r'\*\*([^*]+)\*\*', r'\\fB\1\\fR', text)
    return text


def flag_rows(readme):
    lines = readme.splitlines()
    try:
        start = next(i for i, l in enumerate(lines) if l.startswith('## Running the game'))
    except StopIteration:
        raise SystemExit('make_manpage: README has no "## Running the game" section')
    rows = []
    in_table = False
    for line in lines[start:]:
        if line.startswith('| Flag'):
            in_table = True
            continue
        if in_table:
            if not line.startswith('|'):
                break
            cells = [c.strip() for c in line.strip().strip('|').split('|')]
            if set(cells[0]) <= set('-: '):
                continue
            # Pointers into the README ("(below)") mean nothing in a manual page.
            meaning = re.sub(r'\s*\((below|above)\)', '', ' '.join(cells[1:]))
            rows.append((cells[0], meaning))
    if not rows:
        raise SystemExit('make_manpage: README has no table of flags under "## Running the game"')
    return rows


def description(readme):
    paras = re.split(r'\n\s*\n', readme.split('\n', 1)[1].strip())
    return ' '.join(paras[0].split())


def manpage(readme, version):
    out = ['.TH FASHION\\-STAGE 6 "" "fashion-stage %s" "Games"' % version,
           '.SH NAME', 'fashion\\-stage \\- a fashion dress\\-up game',
           '.SH SYNOPSIS', '.B fashion\\-stage', '[\\fIoptions\\fR]',
           '.SH DESCRIPTION', inline(description(readme)),
           '.SH OPTIONS']
    for flags, meaning in flag_rows(readme):
        out += ['.TP', inline(flags), inline(meaning)]
    out += ['.SH FILES',
            '.TP', '\\fI$XDG_DATA_HOME/fashion\\-stage/\\fR (else \\fI~/.local/share/fashion\\-stage/\\fR)',
            'The save folder: the preference store \\fIprefs.sqlite3\\fR and the game\'s other files.',
            '.SH EXIT STATUS',
            '0 when the game or its script ended well, 1 when it could not start or a script step failed, '
            '2 for an unknown flag or a malformed value.']
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--readme', required=True)
    ap.add_argument('--version', required=True)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    with open(args.readme, encoding='utf-8') as f:
        page = manpage(f.read(), args.version)
    with open(args.out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    sys.exit(main())
