#!/usr/bin/env python3
"""Assembles the question bank that the game embeds.

With the eight theme files of data/ complete (every theme at its full count), every record gets
its key from the key map below and the bank holds keys 1 to 10209 without 6003. Until then a
stand-in bank is built from the records written so far (at most STAND_IN per theme, spread over
the same key range), so the game always has a valid bank to play with.

Output: a TSV of KEY<TAB>RECORD lines in ascending key order, and a C++ source embedding it.
"""
import argparse
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bankrules as br  # noqa: E402

LAST_KEY = 10209
MISSING_KEY = 6003
STAND_IN = 60


def runs(a, b):
    return list(range(a, b + 1))


def spread_runs(keys, count, run):
    """`count` keys of `keys` taken as runs of `run`, spaced evenly."""
    groups = (count + run - 1) // run
    gap = (len(keys) - count) // max(groups, 1)
    out, i = [], gap // 2
    while len(out) < count:
        for k in keys[i:i + run]:
            if len(out) < count:
                out.append(k)
        i += run + gap
    return set(out)


def key_map():
    """Theme letter of every key."""
    m = {}

    def stretch(a, b, main, others):
        for k in runs(a, b):
            m[k] = main
        for letter, keys in others:
            for k in keys:
                m[k] = letter

    stretch(1, 159, "C", [("E", [22, *runs(24, 29), 31, *runs(33, 41), 50, 120])])
    stretch(160, 319, "E", [("C", [261])])
    stretch(320, 637, "C", [("G", [420]), ("E", [579])])
    stretch(638, 956, "G", [("E", [646]), ("M", [855])])
    stretch(957, 1116, "E", [("G", [1015]), ("C", [1058])])
    stretch(1117, 1196, "G", [("E", [1138, 1175])])
    stretch(1197, 1276, "E", [("G", sorted(spread_runs(runs(1197, 1276), 20, 4)))])
    stretch(1277, 2546, "C", [("V", sorted(spread_runs(runs(1596, 1754), 113, 12))), ("G", [2329])])
    m_keys = [k for k in runs(2706, 2785) if k not in (2724, 2727, 2728, 2729, 2776)] + [3126]
    stretch(2547, 3184, "P", [("M", m_keys), ("G", [2966])])
    stretch(3185, 3823, "M", [("P", [3605])])
    stretch(3824, 4142, "H", [("G", [3832, *runs(3925, 3928), 4084]), ("P", [3924])])
    stretch(4143, 4461, "G", [("H", [4403])])
    # Inglês and História alternate in runs; a few Português and one Variedades among them.
    p_keys = [4661, *runs(4663, 4680), 4689, 4699]
    free = [k for k in runs(4462, 5100) if k not in p_keys and k != 4882]
    i_count, h_count = 402, 215
    pattern = []
    while len(pattern) < len(free):
        pattern += ["I"] * 28 + ["H"] * 15
    # Trim to the exact counts, keeping the alternation.
    seq, ni, nh = [], 0, 0
    for letter in pattern:
        if letter == "I" and ni < i_count:
            seq.append("I"); ni += 1
        elif letter == "H" and nh < h_count:
            seq.append("H"); nh += 1
        if len(seq) == len(free):
            break
    for k, letter in zip(free, seq):
        m[k] = letter
    for k in p_keys:
        m[k] = "P"
    m[4882] = "V"
    for k in runs(5101, LAST_KEY):
        m[k] = "V"
    del m[MISSING_KEY]
    return m


def theme_records(data_dir, name):
    """Records of a theme: its file, or its pieces under parts/ while it is being written."""
    full = os.path.join(data_dir, name + ".txt")
    paths = [full] if os.path.exists(full) else sorted(glob.glob(os.path.join(data_dir, "parts", name + "_*.txt")))
    recs = []
    for p in paths:
        recs += [line for _, line in br.read_records(p)]
    return recs, os.path.exists(full)


def build(data_dir):
    themes = {}
    complete = True
    for name, (letter, count) in br.THEMES.items():
        recs, whole = theme_records(data_dir, name)
        themes[letter] = recs
        if not whole or len(recs) != count:
            complete = False
    if complete:
        kmap = key_map()
        cursor = {letter: 0 for letter in themes}
        out = []
        for key in sorted(kmap):
            letter = kmap[key]
            out.append((key, themes[letter][cursor[letter]]))
            cursor[letter] += 1
        return out, True
    # Stand-in: sound records only, at most STAND_IN per theme, spread over the key range.
    picked = []
    for letter, recs in themes.items():
        good = [r for r in recs if not br.record_faults(r) and r.split("|")[6] == letter][:STAND_IN]
        if not good:
            good = [f"QUANTO É {i} + {i}?|{2 * i}|{2 * i + 1}|{2 * i + 2}|{2 * i - 1}|1|{letter}"
                    for i in range(2, 2 + 20)]
        picked += good
    step = LAST_KEY / len(picked)
    out, used = [], set()
    for i, rec in enumerate(picked):
        key = max(1, int(i * step) + 1)
        while key in used or key == MISSING_KEY:
            key += 1
        used.add(key)
        out.append((key, rec))
    out.sort()
    return out, False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True)
    ap.add_argument("--tsv", required=True)
    ap.add_argument("--cpp", required=True)
    args = ap.parse_args()
    bank, complete = build(args.data)
    os.makedirs(os.path.dirname(args.tsv), exist_ok=True)
    with open(args.tsv + ".tmp", "w", encoding="utf-8", newline="\n") as fh:
        for key, rec in bank:
            fh.write(f"{key}\t{rec}\n")
    os.replace(args.tsv + ".tmp", args.tsv)
    tsv = os.path.abspath(args.tsv).replace("\\", "/")
    with open(args.cpp + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(f"""// Generated by tools/bank/build_bank.py: the question bank ({len(bank)} records, {'full' if complete else 'stand-in'}).
#include <string_view>

__asm__(".section .rodata\\n"
        ".global qt_bank_data\\n"
        "qt_bank_data:\\n"
        ".incbin \\"{tsv}\\"\\n"
        ".global qt_bank_data_end\\n"
        "qt_bank_data_end:\\n"
        ".byte 0\\n"
        ".previous\\n");

extern "C" const char qt_bank_data[];
extern "C" const char qt_bank_data_end[];

namespace qt {{
std::string_view embeddedBankData() {{ return std::string_view(qt_bank_data, static_cast<std::size_t>(qt_bank_data_end - qt_bank_data)); }}
bool embeddedBankComplete() {{ return {'true' if complete else 'false'}; }}
}}  // namespace qt
""")
    os.replace(args.cpp + ".tmp", args.cpp)
    print(f"bank: {len(bank)} records ({'full' if complete else 'stand-in'})")


if __name__ == "__main__":
    main()
