"""Helpers shared by the bank's generator scripts (gen_*.py in this folder).

Numbers written in Brazilian notation, near-value distractors and the assembly of a record line.
The helpers keep no state, and the only ones that draw random numbers draw from the
random.Random their caller passes. Each script's output therefore still depends only on its own
seed, its own tables and the order of its own calls.
"""
import os
import sys
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bankrules  # noqa: E402

LETTERS = {letter for letter, _ in bankrules.THEMES.values()}


# --- numbers -----------------------------------------------------------------------------------

def dots(n):
    """An integer with a dot between thousands: 1234567 -> '1.234.567'."""
    return f"{n:,}".replace(",", ".")


def comma(x):
    """A float in %g form (six significant digits at most) with the decimal comma: 2.5 -> '2,5'."""
    return f"{x:g}".replace(".", ",")


def num_short(x):
    """A number in short form: a Fraction that is not whole as '3/4', a float that is not whole
    as comma() gives it (no thousands dots), and whole values with thousands dots from 1.000 up."""
    if isinstance(x, Fraction):
        if x.denominator != 1:
            return f"{x.numerator}/{x.denominator}"
        x = x.numerator
    if isinstance(x, float):
        if abs(x - round(x)) < 1e-9:
            x = int(round(x))
        else:
            return comma(x)
    return dots(x) if abs(x) >= 1000 else str(x)


def num_exact(x):
    """A number written out in full: the decimal comma, thousands dots from 1.000 up, no trailing
    zeros (1234.50 -> '1.234,5'). Takes an int, a Decimal, a float (read through its repr) or a
    Fraction (divided out as a Decimal)."""
    if isinstance(x, Fraction):
        x = Decimal(x.numerator) / Decimal(x.denominator)
    d = Decimal(str(x)).normalize()
    if d == d.to_integral():
        n = int(d)
        return dots(n) if abs(n) >= 1000 else str(n)
    whole, part = format(d, "f").split(".")
    w = int(whole)
    return f"{dots(w) if abs(w) >= 1000 else whole},{part}"


def money(x):
    """An amount in reais with two decimals: 13.5 -> 'R$ 13,50', 1250 -> 'R$ 1.250,00'."""
    d = Decimal(str(x)).quantize(Decimal("0.01"))
    whole, cents = format(d, "f").split(".")
    w = int(whole)
    return f"R$ {dots(w) if w >= 1000 else whole},{cents}"


def frac(f):
    """A fraction in lowest terms as 'n/d', or just the numerator when it is whole."""
    f = Fraction(f)
    return f"{f.numerator}/{f.denominator}" if f.denominator != 1 else str(f.numerator)


def clock(minutes):
    """A time of day given in minutes after midnight, wrapping at 24 h: 450 -> '7h30', 840 -> '14h'."""
    h, m = divmod(minutes % (24 * 60), 60)
    return f"{h}h{m:02d}" if m else f"{h}h"


def duration(minutes):
    """A span of time given in minutes: 150 -> '2 h 30 min', 120 -> '2 h', 45 -> '45 min'."""
    h, m = divmod(minutes, 60)
    if h and m:
        return f"{h} h {m} min"
    return f"{h} h" if h else f"{m} min"


# --- distractors -------------------------------------------------------------------------------

def near(n, *deltas, show=None):
    """The values n + d for each delta in the order given, keeping only the positive ones; each is
    passed through show when show is given."""
    values = [n + d for d in deltas if n + d > 0]
    return values if show is None else [show(v) for v in values]


def first_distinct(right, candidates, k=3):
    """The first k candidates that differ from right and from each other, in the order given.
    Lets a script list likely slips and then spare near values that fill in when slips coincide."""
    alts = [right]
    for w in candidates:
        if w not in alts and len(alts) < k + 1:
            alts.append(w)
    return alts[1:]


# --- records -----------------------------------------------------------------------------------

def record(q, right, wrong, rng, theme, place="shuffle"):
    """One bank line, QUESTION|A1|A2|A3|A4|DIGIT|LETTER, from three distractors in wrong.

    place says where the right alternative goes:
      "shuffle"  one rng.shuffle() over [right] + wrong;
      "insert"   the distractors keep their order and right goes into slot rng.randrange(4);
      "first"    right stays first (digit 1) and nothing is drawn (rng may be None);
                 tools/bank/balance.py spreads the digits once the lines are in a data file.
    theme is the one-letter theme code of tools/bank/bankrules.py. The four alternatives must differ.
    """
    assert theme in LETTERS, theme
    if place == "insert":
        alts = list(wrong)
        alts.insert(rng.randrange(4), right)
    elif place in ("shuffle", "first"):
        alts = [right] + list(wrong)
        if place == "shuffle":
            rng.shuffle(alts)
    else:
        raise ValueError(f"unknown place {place!r}")
    assert len(alts) == 4 and len(set(alts)) == 4, (q, alts)
    return "|".join([q] + alts + [str(alts.index(right) + 1), theme])


def recorder(rng, theme, fill=False, place="shuffle"):
    """record() with rng and theme bound, as f(q, right, wrong). With fill, wrong is a longer list of
    candidates that first_distinct() cuts down to three."""
    def make(q, right, wrong):
        return record(q, right, first_distinct(right, wrong) if fill else wrong, rng, theme, place)
    return make


def emit(lines, unique=False):
    """Prints the records, one a line; with unique, first checks that no two share a question."""
    if unique:
        assert len({line.split("|")[0] for line in lines}) == len(lines)
    for line in lines:
        print(line)
