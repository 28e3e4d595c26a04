#!/usr/bin/env python3
"""Writes the manual page fashion-stage.6 from the game's own list of flags.

    make_manpage.py --binary fashion-stage --metainfo metainfo.xml.in --version X.Y.Z --out fashion-stage.6

The options are what `fashion-stage --help` prints, so the page and the program can never
disagree; the description is the AppStream metadata's. Usage text the parser cannot read is an
error rather than a page with options missing.
"""
import argparse
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def roff_text(text):
    """Plain text as roff: backslashes and hyphens escaped, no line read as a request."""
    text = text.replace('\\', '\\e').replace('-', '\\-')
    return re.sub(r'^([.\'])', r'\\&\1', text)


def parse_usage(usage):
    """The usage text as (options, notes): options as [(flag, argument or '', meaning)]."""
    lines = usage.splitlines()
    if not lines or not lines[0].startswith('usage:'):
        raise SystemExit('make_manpage: --help does not start with "usage:"')
    options, notes = [], []
    column = None
    for line in lines[1:]:
        m = re.match(r'^  (-[-\w]+)(?: ([^ ]+))?( {2,})(\S.*)$', line)
        if m and not notes:
            flag, arg, gap, meaning = m.groups()
            column = len(line) - len(meaning)
            options.append([flag, arg or '', meaning])
        elif options and not notes and column and line.startswith(' ' * column) and line.strip():
            options[-1][2] += ' ' + line.strip()
        elif line.strip():
            notes.append(line.strip())
        elif notes:
            notes.append('')
    if not options:
        raise SystemExit('make_manpage: --help lists no options')
    return options, ' '.join(notes).strip()


def description(metainfo):
    root = ET.parse(metainfo).getroot()
    paras = [' '.join(''.join(p.itertext()).split()) for p in root.find('description').findall('p')]
    if not paras:
        raise SystemExit('make_manpage: the metadata has no description')
    return paras


def manpage(usage, paras, version):
    options, notes = parse_usage(usage)
    out = ['.TH FASHION\\-STAGE 6 "" "fashion\\-stage %s" "Games"' % roff_text(version),
           # Ragged right and no hyphenation: paths and flags are never broken across lines.
           '.ad l', '.nh',
           '.SH NAME', 'fashion\\-stage \\- a fashion dress\\-up game',
           '.SH SYNOPSIS', '.B fashion\\-stage', '[\\fIoptions\\fR]',
           '.SH DESCRIPTION']
    for i, p in enumerate(paras):
        if i:
            out.append('.PP')
        out.append(roff_text(p))
    out.append('.SH OPTIONS')
    for flag, arg, meaning in options:
        head = '\\fB%s\\fR' % roff_text(flag)
        if arg:
            head += ' \\fI%s\\fR' % roff_text(arg)
        out += ['.TP', head, roff_text(meaning)]
    if notes:
        out += ['.PP', roff_text(notes)]
    out += ['.SH FILES',
            '.TP', '\\fI$XDG_DATA_HOME/fashion\\-stage/\\fR (else \\fI~/.local/share/fashion\\-stage/\\fR)',
            'The save folder: the preference store \\fIprefs.sqlite3\\fR and the game\'s other files.',
            '.SH EXIT STATUS',
            '0 when the game or its script ended well, 1 when it could not start or a script step failed, '
            '2 for an unknown flag or a malformed value.']
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--binary', required=True, help='the game, run with --help')
    ap.add_argument('--metainfo', required=True)
    ap.add_argument('--version', required=True)
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    usage = subprocess.run([args.binary, '--help'], check=True, capture_output=True, text=True).stdout
    page = manpage(usage, description(args.metainfo), args.version)
    with open(args.out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    sys.exit(main())
