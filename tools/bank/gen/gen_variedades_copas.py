#!/usr/bin/env python3
"""Prints Variedades records about the men's football World Cups (hosts, champions, runners-up)."""
import random

# year, host, preposition + host, champion, runner-up
CUPS = [
    (1930, "URUGUAI", "NO URUGUAI", "URUGUAI", "ARGENTINA"),
    (1934, "ITÁLIA", "NA ITÁLIA", "ITÁLIA", "TCHECOSLOVÁQUIA"),
    (1938, "FRANÇA", "NA FRANÇA", "ITÁLIA", "HUNGRIA"),
    (1950, "BRASIL", "NO BRASIL", "URUGUAI", "BRASIL"),
    (1954, "SUÍÇA", "NA SUÍÇA", "ALEMANHA OCIDENTAL", "HUNGRIA"),
    (1958, "SUÉCIA", "NA SUÉCIA", "BRASIL", "SUÉCIA"),
    (1962, "CHILE", "NO CHILE", "BRASIL", "TCHECOSLOVÁQUIA"),
    (1966, "INGLATERRA", "NA INGLATERRA", "INGLATERRA", "ALEMANHA OCIDENTAL"),
    (1970, "MÉXICO", "NO MÉXICO", "BRASIL", "ITÁLIA"),
    (1974, "ALEMANHA OCIDENTAL", "NA ALEMANHA OCIDENTAL", "ALEMANHA OCIDENTAL", "HOLANDA"),
    (1978, "ARGENTINA", "NA ARGENTINA", "ARGENTINA", "HOLANDA"),
    (1982, "ESPANHA", "NA ESPANHA", "ITÁLIA", "ALEMANHA OCIDENTAL"),
    (1986, "MÉXICO", "NO MÉXICO", "ARGENTINA", "ALEMANHA OCIDENTAL"),
    (1990, "ITÁLIA", "NA ITÁLIA", "ALEMANHA OCIDENTAL", "ARGENTINA"),
    (1994, "ESTADOS UNIDOS", "NOS ESTADOS UNIDOS", "BRASIL", "ITÁLIA"),
    (1998, "FRANÇA", "NA FRANÇA", "FRANÇA", "BRASIL"),
    (2002, "COREIA DO SUL E JAPÃO", "NA COREIA DO SUL E NO JAPÃO", "BRASIL", "ALEMANHA"),
    (2006, "ALEMANHA", "NA ALEMANHA", "ITÁLIA", "FRANÇA"),
    (2010, "ÁFRICA DO SUL", "NA ÁFRICA DO SUL", "ESPANHA", "HOLANDA"),
    (2014, "BRASIL", "NO BRASIL", "ALEMANHA", "ARGENTINA"),
    (2018, "RÚSSIA", "NA RÚSSIA", "FRANÇA", "CROÁCIA"),
    (2022, "CATAR", "NO CATAR", "ARGENTINA", "FRANÇA"),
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
    champ_forms = [
        "QUAL SELEÇÃO FOI CAMPEÃ DA COPA DO MUNDO DE {y}, DISPUTADA {p}?",
        "QUEM VENCEU A COPA DO MUNDO DE FUTEBOL DE {y}?",
        "A COPA DO MUNDO DE {y}, {p}, TEVE COMO CAMPEÃ A SELEÇÃO:",
        "QUAL PAÍS LEVANTOU A TAÇA DA COPA DO MUNDO EM {y}?",
    ]
    runner_forms = [
        "QUAL SELEÇÃO FOI VICE-CAMPEÃ DA COPA DO MUNDO DE {y}?",
        "NA FINAL DA COPA DE {y}, A SELEÇÃO CAMPEÃ, {c}, DERROTOU QUAL ADVERSÁRIO?",
        "A COPA DO MUNDO DE {y} TEVE COMO VICE-CAMPEÃ A SELEÇÃO:",
    ]
    for i, (y, host, p, champ, runner) in enumerate(CUPS):
        if y != 2002:
            wrong = pick(rng, localize(OTHER_HOSTS, y), [host])
            out.append(record(rng, host_forms[i % 4].format(y=y), host, wrong))
        wrong = pick(rng, localize(STRONG, y), [champ])
        out.append(record(rng, champ_forms[i % 4].format(y=y, p=p), champ, wrong))
        if y not in SKIP_RUNNER_UP:
            wrong = pick(rng, localize(RUNNERS, y), [champ, runner])
            out.append(record(rng, runner_forms[i % 3].format(y=y, c=champ), runner, wrong))
    # years of single or first titles
    years = [c[0] for c in CUPS]
    firsts = [
        ("EM QUE ANO A INGLATERRA CONQUISTOU SUA ÚNICA COPA DO MUNDO, JOGANDO EM CASA?", 1966),
        ("A ESPANHA GANHOU SUA PRIMEIRA COPA DO MUNDO NA ÁFRICA DO SUL, EM:", 2010),
        ("EM QUE ANO A FRANÇA FOI CAMPEÃ MUNDIAL PELA PRIMEIRA VEZ?", 1998),
        ("A ARGENTINA CONQUISTOU SEU PRIMEIRO TÍTULO MUNDIAL, JOGANDO EM CASA, NO ANO DE:", 1978),
        ("EM QUE ANO O BRASIL CONQUISTOU SEU PRIMEIRO TÍTULO MUNDIAL, NA SUÉCIA?", 1958),
        ("O BRASIL FOI BICAMPEÃO MUNDIAL NA COPA DISPUTADA NO CHILE, EM:", 1962),
        ("EM QUE ANO O BRASIL FOI TETRACAMPEÃO MUNDIAL, NOS ESTADOS UNIDOS?", 1994),
        ("A ALEMANHA, JÁ UNIFICADA, FOI CAMPEÃ MUNDIAL NO BRASIL EM:", 2014),
        ("EM QUE ANO FOI DISPUTADA A PRIMEIRA COPA DO MUNDO DE FUTEBOL, NO URUGUAI?", 1930),
    ]
    for q, y in firsts:
        near = sorted((yy for yy in years if yy != y), key=lambda yy: (abs(yy - y), yy))[:6]
        wrong = rng.sample(near, 3)
        out.append(record(rng, q, str(y), [str(w) for w in wrong]))
    print("\n".join(out))


if __name__ == "__main__":
    main()
