"""Rules shared by the bank's validator, balancer and builder."""
import os
import re

THEMES = {
    "variedades": ("V", 5222),
    "ciencias": ("C", 1614),
    "geografia": ("G", 743),
    "matematica": ("M", 715),
    "portugues": ("P", 584),
    "historia": ("H", 528),
    "ingles": ("I", 402),
    "espanhol": ("E", 400),
}

MAX_QUESTION = 187
MAX_ALTERNATIVE = 43
MAX_RECORD = 253

_UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + "ÀÁÂÃÄÇÈÉÊÍÎÑÓÔÕÖÚÜ"
_LOWER = "abcdefghiklmnoprstuwxy" + "ãçé"
_SIGNS = " 0123456789?:,.'-/!%+$();=<>{}_@`´¿¡ºª°²³–“”…"
ALLOWED = set(_UPPER + _LOWER + _SIGNS)
FORBIDDEN = {'"': "double quote", "\\": "backslash", "[": "'['", "]": "']'",
             "\t": "tab", "#": "'#'"}

_LOWER_RUN = re.compile(r"[a-zãçé]{4,}")


def theme_of_path(path):
    """Theme name of a bank file: data/geografia.txt or data/parts/geografia_2.txt."""
    base = os.path.basename(path)
    stem = base[:-4] if base.endswith(".txt") else base
    name = stem.split("_")[0]
    return name if name in THEMES else None


def fold(text):
    """Comparison form: case and blanks ignored."""
    return "".join(text.split()).upper()


def record_faults(line):
    """Every fault of one record line, as short texts; empty when the record is sound."""
    faults = []
    for ch, name in FORBIDDEN.items():
        if ch in line:
            faults.append(f"holds a {name}")
    odd = sorted({c for c in line if c not in ALLOWED and c not in FORBIDDEN and c != "|"})
    if odd:
        faults.append("characters outside the repertoire: " + " ".join(f"U+{ord(c):04X}({c})" for c in odd))
    fields = line.split("|")
    if len(fields) != 7:
        faults.append(f"{len(fields)} fields, not 7")
        return faults
    if len(line) > MAX_RECORD:
        faults.append(f"record of {len(line)} characters (at most {MAX_RECORD})")
    for i, f in enumerate(fields):
        if f == "":
            faults.append(f"field {i} is empty")
            continue
        if f != f.strip(" "):
            faults.append(f"field {i} has a blank at its start or end")
        if "  " in f:
            faults.append(f"field {i} holds a run of blanks")
        if _LOWER_RUN.search(f):
            faults.append(f"field {i} has lower-case words (capitals only, but for notations): {f!r}")
    q, alts = fields[0], fields[1:5]
    if len(q) > MAX_QUESTION:
        faults.append(f"question of {len(q)} characters (at most {MAX_QUESTION})")
    for i, a in enumerate(alts, 1):
        if len(a) > MAX_ALTERNATIVE:
            faults.append(f"alternative {i} of {len(a)} characters (at most {MAX_ALTERNATIVE})")
    if fields[5] not in ("1", "2", "3", "4"):
        faults.append(f"right alternative {fields[5]!r} is not one of 1 to 4")
    if len({fold(a) for a in alts}) != 4:
        faults.append("an alternative is repeated")
    return faults


def read_records(path):
    """(line number, text) of every line of a bank file."""
    with open(path, encoding="utf-8", newline="") as fh:
        data = fh.read()
    if data.endswith("\n"):
        data = data[:-1]
    if data == "":
        return []
    return [(n, line[:-1] if line.endswith("\r") else line)
            for n, line in enumerate(data.split("\n"), 1)]
