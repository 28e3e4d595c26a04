"""The compressed copies of a file the browser build serves (web/pack.py, web/app.py).

Beside FILE: FILE.br (Brotli at its best setting, Debian's `brotli`) and FILE.gz (gzip -9),
each kept only where it is clearly smaller than the file. Every browser the game runs in takes
Brotli from a secure address (the only kind the game starts from) and gzip from any; the
WebAssembly is about a fifth smaller as Brotli than as gzip. web/serve.py sends the smallest
copy a browser takes.
"""
import gzip
import os
import subprocess

ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def _brotli(body):
    return subprocess.run(['brotli', '--quality=11', '--stdout', '-'], input=body, stdout=subprocess.PIPE,
                          check=True).stdout


def write_copies(path, body, worth=0.9):
    """Writes FILE.br and FILE.gz for `body` (FILE's contents) where they are worth it, newer
    than FILE; a copy not worth it is removed. Returns the size the smallest one sends. What gzip
    cannot make clearly smaller (a pack of pictures, already compressed) is not tried with the
    slower Brotli either."""
    sent = len(body)
    gz = gzip.compress(body, 9, mtime=0)
    copies = {'.gz': gz, '.br': _brotli(body) if len(gz) < len(body) * worth else body}
    for suffix, packed in copies.items():
        out = path + suffix
        if len(packed) < len(body) * worth:
            with open(out + '.tmp', 'wb') as f:
                f.write(packed)
            os.replace(out + '.tmp', out)
            sent = min(sent, len(packed))
        elif os.path.exists(out):
            os.remove(out)
    return sent


def sent_size(path):
    """What the smallest copy of FILE sends (FILE itself without one)."""
    sizes = [os.path.getsize(path + s) for _, s in ENCODINGS if os.path.exists(path + s)]
    return min(sizes + [os.path.getsize(path)])
