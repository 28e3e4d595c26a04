"""Sound synthesis with sox (tones, noise, plucked chords) and espeak-ng (praise
voices). Each sound is a recipe; outputs are cached by recipe hash."""
import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

RATE = '22050'
NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def hz(n):
    name, octave = n[:-1], int(n[-1])
    semis = NOTE[name[0]] + (1 if name.endswith('#') else 0) + (octave - 4) * 12 - 9
    return 440.0 * 2 ** (semis / 12.0)


def sox(*args):
    subprocess.run(['sox'] + list(args), check=True, capture_output=True)


def tone_seq(out, notes, dur, wave='sine', gain=-8, fade=0.02, gap=0.0, tail=None):
    """A sequence of notes (or chords: lists) of `dur` seconds each."""
    tmp = tempfile.mkdtemp()
    parts = []
    try:
        for i, n in enumerate(notes):
            p = os.path.join(tmp, '%03d.wav' % i)
            chord = n if isinstance(n, list) else [n]
            voices = []
            for c in chord:
                voices += [wave, '%.2f' % hz(c)]
            d = tail if (tail and i == len(notes) - 1) else dur
            sox('-r', RATE, '-c', str(len(chord)), '-n', p, 'synth', '%.3f' % d, *voices,
                'remix', '-', 'fade', 'q', '%.3f' % min(fade, d / 3), '%.3f' % d, '%.3f' % (d * 0.6), 'gain', str(gain))
            parts.append(p)
            if gap:
                g = os.path.join(tmp, '%03dg.wav' % i)
                sox('-n', '-r', RATE, '-c', '1', g, 'trim', '0', '%.3f' % gap)
                parts.append(g)
        sox(*parts, out)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def make(kind, args, out):
    if kind == 'click':
        f, d = args
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '%.3f' % d, 'sine', '%d-%d' % (f, f * 0.6), 'fade', 'q', '0.002', '%.3f' % d, '%.3f' % (d * 0.8), 'gain', '-6')
    elif kind == 'pop':
        f1, f2, d = args
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '%.3f' % d, 'sine', '%d-%d' % (f1, f2), 'fade', 'q', '0.005', '%.3f' % d, '%.3f' % (d * 0.7), 'gain', '-5')
    elif kind == 'notes':
        notes, dur, wave = args[0], args[1], args[2] if len(args) > 2 else 'sine'
        tone_seq(out, notes, dur, wave, tail=args[3] if len(args) > 3 else None)
    elif kind == 'noise':
        d, lo, hi = args
        sox('-n', '-r', RATE, '-c', '1', out, 'synth', '%.3f' % d, 'pinknoise', 'sinc', '%d-%d' % (lo, hi), 'fade', 'q', '0.003', '%.3f' % d, '%.3f' % (d * 0.8), 'gain', '-10')
    elif kind == 'shutter':
        tmp = tempfile.mkdtemp()
        try:
            a, b = os.path.join(tmp, 'a.wav'), os.path.join(tmp, 'b.wav')
            sox('-n', '-r', RATE, '-c', '1', a, 'synth', '0.04', 'whitenoise', 'fade', 'q', '0.001', '0.04', '0.03', 'gain', '-8')
            sox('-n', '-r', RATE, '-c', '1', b, 'synth', '0.09', 'whitenoise', 'sinc', '1500-6000', 'fade', 'q', '0.001', '0.09', '0.07', 'gain', '-10')
            sox(a, b, out)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    elif kind == 'confetti':
        tmp = tempfile.mkdtemp()
        try:
            parts = []
            for i in range(6):
                p = os.path.join(tmp, '%d.wav' % i)
                sox('-n', '-r', RATE, '-c', '1', p, 'synth', '0.07', 'whitenoise', 'sinc', '%d-%d' % (2000 + i * 300, 8000), 'fade', 'q', '0.002', '0.07', '0.06', 'gain', str(-12 - i))
                parts.append(p)
            s = os.path.join(tmp, 's.wav')
            tone_seq(s, ['C6', 'E6', 'G6', 'C7'], 0.09, 'sine', gain=-14)
            n = os.path.join(tmp, 'n.wav')
            sox(*parts, n)
            sox('-m', n, s, out)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    elif kind == 'voice':
        text, pitch, speed = args
        tmp = tempfile.mkdtemp()
        try:
            w = os.path.join(tmp, 'v.wav')
            subprocess.run(['espeak-ng', '-v', 'en-us+f3', '-p', str(pitch), '-s', str(speed), '-w', w, text], check=True, capture_output=True)
            sox(w, '-r', RATE, out, 'highpass', '200', 'treble', '+3', 'norm', '-3', 'reverb', '20', 'silence', '1', '0.01', '1%', 'reverse', 'silence', '1', '0.01', '1%', 'reverse')
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    elif kind == 'music':
        prog, melody, beat = args
        tmp = tempfile.mkdtemp()
        try:
            parts = []
            for bar, chord in enumerate(prog):
                for b in range(4):
                    p = os.path.join(tmp, '%03d_%d.wav' % (bar, b))
                    mel = melody[(bar * 4 + b) % len(melody)]
                    notes = [chord[0]] + ([chord[1], chord[2]] if b % 2 == 0 else [chord[2], chord[1]]) + ([mel] if mel else [])
                    voices = []
                    for k, n in enumerate(notes):
                        voices += ['pluck' if k < 3 else 'triangle', '%.2f' % hz(n)]
                    sox('-r', '44100', '-c', str(len(notes)), '-n', p, 'synth', '%.3f' % beat, *voices, 'remix', '-',
                        'fade', 'q', '0.01', '%.3f' % beat, '%.3f' % (beat * 0.5), 'gain', '-12', 'rate', RATE)
                    parts.append(p)
            sox(*parts, out)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    else:
        raise ValueError(kind)


PRAISE = ['Wow!', 'Gorgeous!', 'Amazing!', 'Beautiful!', 'Stunning!', 'So pretty!', 'Fabulous!', 'Perfect!', 'Lovely!', 'Super cute!', 'Fantastic!', 'Brilliant!']

RECIPES = {}
for i, (f, d) in enumerate([(1400, 0.05), (1100, 0.06), (1700, 0.04), (900, 0.07), (1250, 0.05)]):
    RECIPES['click/%d' % (i + 1)] = ('click', (f, d))
RECIPES['item/1'] = ('pop', (300, 1200, 0.12))
RECIPES['item/2'] = ('notes', (['E6', 'B6'], 0.07))
RECIPES['item/3'] = ('pop', (600, 1600, 0.09))
RECIPES['item/4'] = ('notes', (['C6', 'G6', 'C7'], 0.06))
RECIPES['item/5'] = ('pop', (900, 400, 0.1))
RECIPES['item/6'] = ('notes', (['A5', 'E6'], 0.08, 'triangle'))
for i, w in enumerate(PRAISE):
    RECIPES['praise/%d' % (i + 1)] = ('voice', (w, 70 + (i % 4) * 6, 150 + (i % 3) * 10))
RECIPES['camera'] = ('shutter', ())
RECIPES['coins'] = ('notes', (['B5', 'E6', ['E6', 'B6']], 0.08, 'sine', 0.35))
RECIPES['celebration'] = ('notes', (['C5', 'E5', 'G5', 'C6', 'E6', ['C6', 'E6', 'G6']], 0.11, 'triangle', 0.6))
RECIPES['confetti'] = ('confetti', ())
RECIPES['completion'] = ('notes', ([['C5', 'E5'], ['E5', 'G5'], ['G5', 'C6', 'E6']], 0.16, 'triangle', 0.8))
RECIPES['star_press'] = ('notes', (['E6', 'A6'], 0.07, 'sine', 0.25))
RECIPES['star_submit'] = ('notes', (['C6', 'E6', 'G6', 'B6', ['C7', 'E7']], 0.08, 'sine', 0.5))
RECIPES['fail'] = ('notes', (['E5', 'C5', 'A4'], 0.16, 'triangle', 0.4))
RECIPES['music/dressing'] = ('music', ([['C4', 'E4', 'G4'], ['A3', 'C4', 'E4'], ['F3', 'A3', 'C4'], ['G3', 'B3', 'D4']] * 2,
                                       ['E5', None, 'G5', None, 'A5', 'G5', 'E5', None, 'F5', None, 'A5', None, 'G5', None, 'D5', None,
                                        'E5', None, 'C5', None, 'A4', 'C5', 'E5', None, 'F5', 'E5', 'D5', None, 'B4', None, 'D5', None], 0.42))
RECIPES['music/results'] = ('music', ([['F3', 'A3', 'C4'], ['G3', 'B3', 'D4'], ['E3', 'G3', 'B3'], ['A3', 'C4', 'E4']] * 2,
                                      ['A5', 'C6', 'A5', None, 'B5', 'D6', 'B5', None, 'G5', 'B5', 'E6', None, 'C6', None, 'E5', None], 0.36))


def build(root, out, manifest, jobs):
    sdir = os.path.join(out, 'sounds')
    todo = []
    for name, (kind, args) in sorted(RECIPES.items()):
        dest = os.path.join(sdir, name + '.ogg')
        h = hashlib.sha1(repr((kind, args, RATE, 2)).encode()).hexdigest()
        if manifest.get('sound:' + name) == h and os.path.exists(dest):
            continue
        todo.append((name, kind, args, dest, h))

    def work(item):
        name, kind, args, dest, h = item
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        tmp = dest[:-4] + '.tmp.wav'
        try:
            make(kind, args, tmp)
            sox(tmp, '-C', '2', dest)
        except subprocess.CalledProcessError as e:
            raise RuntimeError('sound %s (%s) failed: %s' % (name, kind, e.stderr.decode(errors='replace')))
        finally:
            if os.path.exists(tmp):
                os.remove(tmp)
        return name, h
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as ex:
        for name, h in ex.map(work, todo):
            manifest['sound:' + name] = h
    return len(todo)
