#!/usr/bin/env python3
"""Prints Variedades records about the men's football World Cups (hosts, champions, runners-up)."""
import random

# year, host, champion, runner-up
CUPS = [
    (1930, "URUGUAI", "URUGUAI", "ARGENTINA"),
    (1934, "ITÁLIA", "ITÁLIA", "TCHECOSLOVÁQUIA"),
    (1938, "FRANÇA", "ITÁLIA", "HUNGRIA"),
    (1950, "BRASIL", "URUGUAI", "BRASIL"),
    (1954, "SUÍÇA", "ALEMANHA OCIDENTAL", "HUNGRIA"),
    (1958, "SUÉCIA", "BRASIL", "SUÉCIA"),
    (1962, "CHILE", "BRASIL", "TCHECOSLOVÁQUIA"),
    (1966, "INGLATERRA", "INGLATERRA", "ALEMANHA OCIDENTAL"),
    (1970, "MÉXICO", "BRASIL", "ITÁLIA"),
    (1974, "ALEMANHA OCIDENTAL", "ALEMANHA OCIDENTAL", "HOLANDA"),
    (1978, "ARGENTINA", "ARGENTINA", "HOLANDA"),
    (1982, "ESPANHA", "ITÁLIA", "ALEMANHA OCIDENTAL"),
    (1986, "MÉXICO", "ARGENTINA", "ALEMANHA OCIDENTAL"),
    (1990, "ITÁLIA", "ALEMANHA OCIDENTAL", "ARGENTINA"),
    (1994, "ESTADOS UNIDOS", "BRASIL", "ITÁLIA"),
    (1998, "FRANÇA", "FRANÇA", "BRASIL"),
    (2002, "COREIA DO SUL E JAPÃO", "BRASIL", "ALEMANHA"),
    (2006, "ALEMANHA", "ITÁLIA", "FRANÇA"),
    (2010, "ÁFRICA DO SUL", "ESPANHA", "HOLANDA"),
    (2014, "BRASIL", "ALEMANHA", "ARGENTINA"),
    (2018, "RÚSSIA", "FRANÇA", "CROÁCIA"),
    (2022, "CATAR", "ARGENTINA", "FRANÇA"),
]

# runner-up questions already written by hand for these years
SKIP_RUNNER_UP = {1950, 1994, 1998, 2002, 2022}

STRONG = ["BRASIL", "ITÁLIA", "ALEMANHA", "ARGENTINA", "FRANÇA", "URUGUAI", "INGLATERRA",
          "ESPANHA", "HOLANDA"]
OTHER_HOSTS = ["ESPANHA", "MÉXICO", "ITÁLIA", "FRANÇA", "ARGENTINA", "SUÉCIA", "CHILE", "SUÍÇA",
               "INGLATERRA", "ESTADOS UNIDOS", "URUGUAI", "RÚSSIA", "ÁFRICA DO SUL", "ALEMANHA",
               "BRASIL", "PORTUGAL", "HOLANDA", "BÉLGICA", "JAPÃO", "CATAR", "COLÔMBIA"]
RUNNERS = ["HUNGRIA", "TCHECOSLOVÁQUIA", "HOLANDA", "SUÉCIA", "CROÁCIA", "ITÁLIA", "ARGENTINA",
           "ALEMANHA", "FRANÇA", "BRASIL", "BÉLGICA", "PORTUGAL", "POLÔNIA", "IUGOSLÁVIA",
           "URUGUAI", "INGLATERRA", "ESPANHA"]


# countries that only make sense as distractors in some years: (first year, last year)
ERA = {"CROÁCIA": (1994, 9999), "IUGOSLÁVIA": (0, 1990), "TCHECOSLOVÁQUIA": (0, 1990),
       "RÚSSIA": (1994, 9999), "ÁFRICA DO SUL": (1994, 9999), "CATAR": (2006, 9999),
       "JAPÃO": (1970, 9999), "ESTADOS UNIDOS": (1950, 9999), "COLÔMBIA": (1950, 9999)}


def in_era(name, year):
    lo, hi = ERA.get(name, (0, 9999))
    return lo <= year <= hi


def country_key(name):
    return "ALEMANHA" if name.startswith("ALEMANHA") else name


def german_name(year):
    return "ALEMANHA OCIDENTAL" if 1954 <= year <= 1990 else "ALEMANHA"


def localize(names, year):
    return [german_name(year) if n == "ALEMANHA" else n for n in names if in_era(n, year)]


def pick(rng, pool, exclude, k=3):
    ex = {country_key(e) for e in exclude}
    seen, out = set(), []
    pool = pool[:]
    rng.shuffle(pool)
    for p in pool:
        key = country_key(p)
        if key in ex or key in seen:
            continue
        seen.add(key)
        out.append(p)
        if len(out) == k:
            break
    return out


def record(rng, question, right, wrong):
    alts = [right] + wrong
    rng.shuffle(alts)
    return "|".join([question] + alts + [str(alts.index(right) + 1), "V"])


def main():
    rng = random.Random(1930)
    out = []
    host_forms = [
        "QUAL PAÍS SEDIOU A COPA DO MUNDO DE FUTEBOL DE {y}?",
        "A COPA DO MUNDO DE {y} FOI DISPUTADA EM QUAL PAÍS?",
        "EM {y}, A COPA DO MUNDO MASCULINA DE FUTEBOL TEVE COMO PAÍS-SEDE:",
        "ONDE FOI REALIZADA A COPA DO MUNDO DE {y}?",
    ]
    # no form names the host or the champion of the same year, which other records ask
    champ_forms = [
        "QUAL SELEÇÃO FOI CAMPEÃ DA COPA DO MUNDO MASCULINA DE {y}?",
        "QUEM VENCEU A COPA DO MUNDO DE FUTEBOL DE {y}?",
        "A COPA DO MUNDO DE {y} TEVE COMO CAMPEÃ A SELEÇÃO:",
        "QUAL PAÍS LEVANTOU A TAÇA DA COPA DO MUNDO EM {y}?",
    ]
    runner_forms = [
        "QUAL SELEÇÃO FOI VICE-CAMPEÃ DA COPA DO MUNDO DE {y}?",
        "NA FINAL DA COPA DO MUNDO DE {y}, QUAL SELEÇÃO SAIU DERROTADA?",
        "A COPA DO MUNDO DE {y} TEVE COMO VICE-CAMPEÃ A SELEÇÃO:",
    ]
    for i, (y, host, champ, runner) in enumerate(CUPS):
        if y != 2002:
            wrong = pick(rng, localize(OTHER_HOSTS, y), [host])
            out.append(record(rng, host_forms[i % 4].format(y=y), host, wrong))
        wrong = pick(rng, localize(STRONG, y), [champ])
        out.append(record(rng, champ_forms[i % 4].format(y=y), champ, wrong))
        if y not in SKIP_RUNNER_UP:
            wrong = pick(rng, localize(RUNNERS, y), [champ, runner])
            out.append(record(rng, runner_forms[i % 3].format(y=y), runner, wrong))
    print("\n".join(out))


if __name__ == "__main__":
    main()
