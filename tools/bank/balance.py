#!/usr/bin/env python3
"""Reorders the alternatives of bank files so that the right digit is spread evenly.

Each record keeps its question, its four alternatives and its right text; only the place of the
right alternative changes (it swaps places with the alternative standing where it goes). The
plan is deterministic for a file's content, so running it twice changes nothing more.
"""
import hashlib
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bankrules as br  # noqa: E402

MAX_RUN = 3  # below the validator's limit of 4, to leave room for hand edits


def plan(n, rng):
    """A sequence of n digits, as even as possible, with no run longer than MAX_RUN."""
    counts = {d: n // 4 for d in "1234"}
    for d in rng.sample("1234", n % 4):
        counts[d] += 1
    pool = [d for d, c in counts.items() for _ in range(c)]
    rng.shuffle(pool)
    # Break long runs by swapping with a later digit that differs.
    for i in range(len(pool)):
        if i >= MAX_RUN and all(pool[i - k] == pool[i] for k in range(1, MAX_RUN + 1)):
            for j in range(i + 1, len(pool)):
                if pool[j] != pool[i]:
                    pool[i], pool[j] = pool[j], pool[i]
                    break
    return pool


def balance(path):
    records = br.read_records(path)
    good = [(n, line.split("|")) for n, line in records if len(line.split("|")) == 7
            and line.split("|")[5] in ("1", "2", "3", "4")]
    seed = hashlib.sha256("\n".join(sorted(line for _, line in records)).encode()).digest()
    rng = random.Random(seed)
    target = plan(len(good), rng)
    by_line = {}
    for (n, f), t in zip(good, target):
        r, t = int(f[5]), int(t)
        f[r], f[t] = f[t], f[r]
        f[5] = str(t)
        by_line[n] = "|".join(f)
    out = [by_line.get(n, line) for n, line in records]
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(out) + ("\n" if out else ""))


if __name__ == "__main__":
    for p in sys.argv[1:]:
        balance(p)
