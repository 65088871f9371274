#!/usr/bin/env python3
"""Joins the pieces of a theme written apart (data/parts/THEME_*.txt) into its theme file,
balances the right digit over the whole file and removes the pieces.

    python3 tools/bank/join_parts.py variedades
"""
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402
import bankrules as br  # noqa: E402


def main(theme):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    parts = sorted(glob.glob(os.path.join(root, "parts", theme + "_*.txt")))
    if not parts:
        sys.exit(f"no pieces of {theme} under data/parts")
    lines = []
    for p in parts:
        lines += [line for _, line in br.read_records(p)]
    target = os.path.join(root, theme + ".txt")
    with open(target, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")
    balance.balance(target)
    for p in parts:
        os.remove(p)
    print(f"{target}: {len(lines)} records from {len(parts)} pieces")


if __name__ == "__main__":
    main(sys.argv[1])
