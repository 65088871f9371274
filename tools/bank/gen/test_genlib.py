#!/usr/bin/env python3
"""Checks of genlib's details that the generators' committed output depends on.

    python3 tools/bank/gen/test_genlib.py
"""
import os
import random
import sys
import unittest
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genlib  # noqa: E402


class Numbers(unittest.TestCase):
    def test_exact_and_short_forms_differ_where_the_scripts_rely_on_it(self):
        # exact: thousands dots on the whole part, the sign of -0,5 kept, trailing zeros dropped
        self.assertEqual(genlib.num_exact(1234.5), "1.234,5")
        self.assertEqual(genlib.num_exact(Decimal("-0.5")), "-0,5")
        self.assertEqual(genlib.num_exact(Decimal("2.50")), "2,5")
        self.assertEqual(genlib.num_exact(Fraction(3, 8)), "0,375")
        self.assertEqual(genlib.num_exact(-2500), "-2.500")
        # short: %g for floats and no dots on them, fractions kept as n/d
        self.assertEqual(genlib.num_short(1234.5), "1234,5")
        self.assertEqual(genlib.num_short(100 / 3), "33,3333")
        self.assertEqual(genlib.num_short(Fraction(6, 4)), "3/2")
        self.assertEqual(genlib.num_short(Fraction(4000, 2)), "2.000")
        self.assertEqual(genlib.num_short(7.0), "7")
        self.assertEqual(genlib.money(1250), "R$ 1.250,00")
        self.assertEqual(genlib.money(Decimal("6.5")), "R$ 6,50")
        self.assertEqual(genlib.clock(25 * 60 + 5), "1h05")
        self.assertEqual(genlib.duration(60), "1 h")


class Records(unittest.TestCase):
    def test_each_place_draws_exactly_what_the_scripts_drew(self):
        wrong = ["B", "C", "D"]
        for seed in range(20):
            mine, theirs = random.Random(seed), random.Random(seed)
            line = genlib.record("Q?", "A", wrong, mine, "G")
            alts = ["A"] + wrong
            theirs.shuffle(alts)
            self.assertEqual(line, "|".join(["Q?"] + alts + [str(alts.index("A") + 1), "G"]))

            line = genlib.record("Q?", "A", wrong, mine, "C", place="insert")
            pos = theirs.randrange(4)
            alts = list(wrong)
            alts.insert(pos, "A")
            self.assertEqual(line, "|".join(["Q?"] + alts + [str(pos + 1), "C"]))
            # and nothing more was drawn
            self.assertEqual(mine.random(), theirs.random())
        self.assertEqual(genlib.record("Q?", "A", wrong, None, "H", place="first"), "Q?|A|B|C|D|1|H")

    def test_fill_takes_the_first_distinct_candidates_and_bad_records_fail(self):
        make = genlib.recorder(random.Random(1), "M", fill=True)
        line = make("Q?", "5", ["5", "4", "4", "6", "7", "8"]).split("|")
        self.assertEqual(sorted(line[1:5]), ["4", "5", "6", "7"])
        self.assertEqual(line[int(line[5])], "5")
        with self.assertRaises(AssertionError):
            make("Q?", "5", ["5", "4", "4"])  # only two distinct distractors
        with self.assertRaises(AssertionError):
            genlib.record("Q?", "A", ["B", "B", "C"], random.Random(1), "G")
        with self.assertRaises(AssertionError):
            genlib.record("Q?", "A", ["B", "C", "D"], random.Random(1), "X")


if __name__ == "__main__":
    unittest.main()
