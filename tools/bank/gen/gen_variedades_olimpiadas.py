#!/usr/bin/env python3
"""Prints Variedades records about the host cities of the Summer Olympic Games."""
import random

GAMES = [
    (1896, "ATENAS"), (1900, "PARIS"), (1904, "SAINT LOUIS"), (1908, "LONDRES"),
    (1912, "ESTOCOLMO"), (1920, "ANTUÉRPIA"), (1924, "PARIS"), (1928, "AMSTERDÃ"),
    (1932, "LOS ANGELES"), (1936, "BERLIM"), (1948, "LONDRES"), (1952, "HELSINQUE"),
    (1956, "MELBOURNE"), (1960, "ROMA"), (1964, "TÓQUIO"), (1968, "CIDADE DO MÉXICO"),
    (1972, "MUNIQUE"), (1976, "MONTREAL"), (1980, "MOSCOU"), (1984, "LOS ANGELES"),
    (1988, "SEUL"), (1992, "BARCELONA"), (1996, "ATLANTA"), (2000, "SYDNEY"),
    (2004, "ATENAS"), (2008, "PEQUIM"), (2012, "LONDRES"), (2016, "RIO DE JANEIRO"),
    (2020, "TÓQUIO"), (2024, "PARIS"),
]
# cities that never hosted the Summer Games, used as distractors too
NEVER = ["MADRI", "LISBOA", "BUENOS AIRES", "VIENA", "ISTAMBUL", "CHICAGO", "TORONTO",
         "CAIRO", "NOVA YORK", "MILÃO", "OSAKA", "BRUXELAS"]
EARLY = 1936  # before this, distractors are kept to cities of the time


def record(rng, question, right, wrong):
    alts = [right] + wrong
    rng.shuffle(alts)
    return "|".join([question] + alts + [str(alts.index(right) + 1), "V"])


def main():
    rng = random.Random(1896)
    out = []
    forms = [
        "QUE CIDADE SEDIOU OS JOGOS OLÍMPICOS DE VERÃO DE {y}?",
        "OS JOGOS OLÍMPICOS DE {y} FORAM DISPUTADOS EM QUAL CIDADE?",
        "EM {y}, A SEDE DOS JOGOS OLÍMPICOS DE VERÃO FOI:",
        "ONDE FORAM REALIZADOS OS JOGOS OLÍMPICOS DE {y}?",
        "A CIDADE QUE RECEBEU A OLIMPÍADA DE VERÃO DE {y} FOI:",
    ]
    hosts = sorted({c for _, c in GAMES})
    for i, (y, city) in enumerate(GAMES):
        q = forms[i % len(forms)].format(y=y)
        if y == 2020:
            q = "OS JOGOS OLÍMPICOS DE 2020, ADIADOS PARA 2021 POR CAUSA DA PANDEMIA, FORAM EM:"
        same_year_hosts = [c for yy, c in GAMES if abs(yy - y) <= 40 and c != city]
        pool = sorted(set(same_year_hosts + NEVER) - {city})
        if y < EARLY:
            pool = [c for c in pool if c not in ("SEUL", "PEQUIM", "RIO DE JANEIRO", "SYDNEY",
                                                 "ATLANTA", "CIDADE DO MÉXICO", "TÓQUIO",
                                                 "OSAKA", "ISTAMBUL", "CAIRO", "TORONTO")]
        wrong = rng.sample(pool, 3)
        out.append(record(rng, q, city, wrong))
    print("\n".join(out))


if __name__ == "__main__":
    main()
