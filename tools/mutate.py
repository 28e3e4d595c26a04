#!/usr/bin/env python3
"""Measures what the tests catch: applies one small wrong change (a mutation) at a time to the
source, rebuilds incrementally, runs the tests that name the changed file's behaviour, then the
whole suite for a mutation they let through, and prints a table of what caught each one.

    tools/mutate.py LIST [--build DIR] [--out FILE] [--only ID,ID...] [--no-suite] [--check]

LIST holds one mutation a line, fields separated by " | ":

    ID | FILE | LINE | TEXT TO REPLACE | REPLACEMENT

FILE is relative to the repository, LINE counts from 1, and the text must occur exactly once on
that line. A line "tests PATH-PREFIX | CTEST-REGEX" says which tests name the behaviour of the
files under PATH-PREFIX (the longest prefix wins); "#" starts a comment line.

The build folder (default build-mutate/) is configured on first use. Every mutated file is put
back the moment its run ends, also on Ctrl+C or a kill; a copy is kept beside the build while a
mutation is applied, and a run that finds one left by a run that died restores it first.
FS_JOBS caps the build and test jobs (default 6). Not part of ./test: it takes a while.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


class Mutation:
    def __init__(self, ident, file, line, old, new, lineno):
        self.id, self.file, self.line, self.old, self.new, self.listed_at = ident, file, line, old, new, lineno
        self.result, self.caught_by, self.seconds = "", "", 0.0


def parse(path):
    mutations, focus = [], []
    for n, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        if text.startswith("tests "):
            prefix, _, regex = text[len("tests "):].partition(" | ")
            focus.append((prefix.strip(), regex.strip()))
            continue
        parts = [p.strip() for p in text.split(" | ")]
        if len(parts) != 5 or not parts[2].isdigit():
            sys.exit(f"{path}:{n}: expected 'ID | FILE | LINE | OLD | NEW'")
        mutations.append(Mutation(parts[0], parts[1], int(parts[2]), parts[3], parts[4], n))
    ids = [m.id for m in mutations]
    if len(ids) != len(set(ids)):
        sys.exit(f"{path}: the same id twice")
    return mutations, focus


def focus_for(file, focus):
    best = None
    for prefix, regex in focus:
        if file.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, regex)
    return best[1] if best else None


class Applied:
    """One mutation in the tree; put back on leaving, whatever ends the run."""

    def __init__(self, m, backup_dir):
        self.path = ROOT / m.file
        self.backup = backup_dir / "mutation-backup"
        self.note = backup_dir / "mutation-backup.path"
        self.m = m

    def __enter__(self):
        original = self.path.read_bytes()
        lines = original.decode("utf-8").split("\n")
        if not 1 <= self.m.line <= len(lines):
            raise ValueError(f"{self.m.file} has no line {self.m.line}")
        line = lines[self.m.line - 1]
        if line.count(self.m.old) != 1:
            raise ValueError(f"{self.m.file}:{self.m.line} holds {self.m.old!r} {line.count(self.m.old)} times: {line.strip()!r}")
        lines[self.m.line - 1] = line.replace(self.m.old, self.m.new)
        self.backup.write_bytes(original)
        self.note.write_text(str(self.path))
        self.path.write_bytes("\n".join(lines).encode("utf-8"))
        return self

    def __exit__(self, *exc):
        restore(self.backup, self.note)
        return False


def restore(backup, note):
    if note.exists() and backup.exists():
        Path(note.read_text()).write_bytes(backup.read_bytes())
    for f in (backup, note):
        if f.exists():
            f.unlink()


def run(cmd, cwd=ROOT, timeout=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                           timeout=timeout, errors="replace")
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired as e:
        return 124, (e.stdout or "") if isinstance(e.stdout, str) else ""


def failed_tests(output, build):
    # ctest's summary: "  12 - Suite.Name (Failed)"; else its list of the last failures ("12:Suite.Name").
    names = re.findall(r"^\s*\d+ - (.+?) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|Child aborted|Exception)[^)]*\)",
                       output, re.M)
    if not names:
        failed = Path(build) / "Testing" / "Temporary" / "LastTestsFailed.log"
        if failed.exists():
            names = [line.partition(":")[2] for line in failed.read_text().splitlines() if ":" in line]
    return sorted(set(names))


def describe(names):
    if len(names) <= 3:
        return ", ".join(names)
    return ", ".join(names[:3]) + f" and {len(names) - 3} more"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("list")
    ap.add_argument("--build", default=str(ROOT / "build-mutate"))
    ap.add_argument("--out", help="also write the table to this file")
    ap.add_argument("--only", help="ids to run, comma-separated")
    ap.add_argument("--no-suite", action="store_true", help="stop at the focused tests")
    ap.add_argument("--check", action="store_true", help="only check that every entry applies")
    args = ap.parse_args()

    mutations, focus = parse(args.list)
    if args.only:
        wanted = set(args.only.split(","))
        mutations = [m for m in mutations if m.id in wanted]
    if args.check:
        bad = 0
        for m in mutations:
            line = (ROOT / m.file).read_text(encoding="utf-8").split("\n")[m.line - 1:m.line]
            if not line or line[0].count(m.old) != 1 or not focus_for(m.file, focus):
                bad += 1
                print(f"{m.id}: {m.file}:{m.line} {line[0].strip() if line else '(no such line)'!r}")
        print(f"{len(mutations)} entries, {bad} do not apply")
        return 1 if bad else 0
    jobs = str(min(int(os.environ.get("FS_JOBS", "6")), 6))
    build = Path(args.build)
    build.mkdir(parents=True, exist_ok=True)
    restore(build / "mutation-backup", build / "mutation-backup.path")  # a run that died

    # A kill is turned into an exception, so that the open mutation is put back.
    def stop(signum, _frame):
        raise KeyboardInterrupt(f"signal {signum}")
    for s in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, stop)

    if not (build / "build.ninja").exists():
        code, out = run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"])
        if code:
            sys.exit(out)

    def rebuild():
        return run(["cmake", "--build", str(build), "-j", jobs])

    def ctest(regex=None):
        cmd = ["ctest", "--test-dir", str(build), "-j", jobs, "--timeout", "300"]
        if regex:
            cmd += ["-R", regex, "-E", r"^fs_tests\.one_process$"]
        return run(cmd)

    code, out = rebuild()
    if code:
        sys.exit("the unmutated tree does not build:\n" + out[-3000:])

    try:
        for i, m in enumerate(mutations, 1):
            start = time.monotonic()
            print(f"[{i}/{len(mutations)}] {m.id} {m.file}:{m.line} {m.old!r} -> {m.new!r}", flush=True)
            try:
                with Applied(m, build):
                    code, out = rebuild()
                    if code:
                        m.result, m.caught_by = "no build", "the compiler"
                    else:
                        regex = focus_for(m.file, focus)
                        names = []
                        if regex:
                            code, out = ctest(regex)
                            names = failed_tests(out, build) if code else []
                            if code and not names:
                                names = ["(focused run failed: " + out.strip().splitlines()[-1][:80] + ")"]
                        if names:
                            m.result, m.caught_by = "caught", describe(names)
                        elif args.no_suite:
                            m.result = "survived focused"
                        else:
                            code, out = ctest()
                            names = failed_tests(out, build) if code else []
                            if code and not names:
                                names = ["(suite failed: " + out.strip().splitlines()[-1][:80] + ")"]
                            m.result, m.caught_by = ("caught by suite", describe(names)) if names else ("SURVIVED", "")
            except ValueError as e:
                m.result, m.caught_by = "bad entry", str(e)
            m.seconds = time.monotonic() - start
            print(f"    {m.result}: {m.caught_by} ({m.seconds:.0f} s)", flush=True)
    except KeyboardInterrupt:
        print("interrupted: the file is put back; the table shows what ran", flush=True)
    finally:
        rebuild()  # the build matches the sound tree again

    ran = [m for m in mutations if m.result]
    rows = ["| id | where | change | result | caught by |", "|---|---|---|---|---|"]
    for m in ran:
        change = f"`{m.old}` → `{m.new}`".replace("|", "\\|")
        rows.append(f"| {m.id} | {m.file}:{m.line} | {change} | {m.result} | {m.caught_by.replace('|', '/')} |")
    survived = sum(m.result == "SURVIVED" for m in ran)
    rows.append("")
    rows.append(f"{len(ran)} mutations run, {survived} survived every test.")
    table = "\n".join(rows)
    print(table)
    if args.out:
        Path(args.out).write_text(table + "\n", encoding="utf-8")
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
