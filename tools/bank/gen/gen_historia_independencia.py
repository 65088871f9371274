#!/usr/bin/env python3
"""Prints História records on the years in which countries became independent.

Usage: python3 gen_historia_independencia.py >> data/historia.txt
Each record has the right year first (right digit 1); tools/bank/balance.py spreads the digits.
The wrong years are chosen by hand, away from other dates of the same story (start of a war,
a first declaration) so that only one alternative is right.
"""
from genlib import record

# (subject, of-form, from whom or "", year, three wrong years); SEPARATED lists the
# countries that left a larger state rather than a colonial power
FACTS = [
    ("OS ESTADOS UNIDOS", "DOS ESTADOS UNIDOS", "DA GRÃ-BRETANHA", 1776, (1789, 1763, 1812)),
    ("O HAITI", "DO HAITI", "DA FRANÇA", 1804, (1789, 1815, 1822)),
    ("O PARAGUAI", "DO PARAGUAI", "DA ESPANHA", 1811, (1825, 1830, 1840)),
    ("A ARGENTINA", "DA ARGENTINA", "DA ESPANHA", 1816, (1822, 1811, 1828)),
    ("O CHILE", "DO CHILE", "DA ESPANHA", 1818, (1825, 1822, 1830)),
    ("O PERU", "DO PERU", "DA ESPANHA", 1821, (1810, 1830, 1816)),
    ("A BOLÍVIA", "DA BOLÍVIA", "DA ESPANHA", 1825, (1810, 1818, 1836)),
    ("A BÉLGICA", "DA BÉLGICA", "DOS PAÍSES BAIXOS", 1830, (1815, 1848, 1871)),
    ("A NORUEGA", "DA NORUEGA", "DA SUÉCIA", 1905, (1918, 1890, 1945)),
    ("A FINLÂNDIA", "DA FINLÂNDIA", "DA RÚSSIA", 1917, (1905, 1939, 1945)),
    ("A ÍNDIA", "DA ÍNDIA", "DO REINO UNIDO", 1947, (1945, 1950, 1962)),
    ("ISRAEL", "DE ISRAEL", "", 1948, (1945, 1956, 1967)),
    ("AS FILIPINAS", "DAS FILIPINAS", "DOS ESTADOS UNIDOS", 1946, (1950, 1941, 1960)),
    ("GANA", "DE GANA", "DO REINO UNIDO", 1957, (1945, 1965, 1975)),
    ("A ARGÉLIA", "DA ARGÉLIA", "DA FRANÇA", 1962, (1945, 1970, 1975)),
    ("A NIGÉRIA", "DA NIGÉRIA", "DO REINO UNIDO", 1960, (1950, 1945, 1975)),
    ("O QUÊNIA", "DO QUÊNIA", "DO REINO UNIDO", 1963, (1945, 1975, 1980)),
    ("ANGOLA", "DE ANGOLA", "DE PORTUGAL", 1975, (1960, 1968, 1985)),
    ("MOÇAMBIQUE", "DE MOÇAMBIQUE", "DE PORTUGAL", 1975, (1960, 1980, 1990)),
    ("CABO VERDE", "DE CABO VERDE", "DE PORTUGAL", 1975, (1960, 1985, 1990)),
    ("A NAMÍBIA", "DA NAMÍBIA", "DA ÁFRICA DO SUL", 1990, (1966, 1980, 2002)),
    ("A ERITREIA", "DA ERITREIA", "DA ETIÓPIA", 1993, (1975, 1983, 2005)),
    ("O SUDÃO DO SUL", "DO SUDÃO DO SUL", "DO SUDÃO", 2011, (1993, 2001, 2015)),
    ("A CROÁCIA", "DA CROÁCIA", "DA IUGOSLÁVIA", 1991, (1945, 1980, 2006)),
    ("A UCRÂNIA", "DA UCRÂNIA", "DA UNIÃO SOVIÉTICA", 1991, (1956, 1985, 2004)),
    ("MONTENEGRO", "DE MONTENEGRO", "DA SÉRVIA", 2006, (1991, 1999, 2012)),
    ("BANGLADESH", "DE BANGLADESH", "DO PAQUISTÃO", 1971, (1960, 1985, 1992)),
    ("A JAMAICA", "DA JAMAICA", "DO REINO UNIDO", 1962, (1945, 1975, 1983)),
]
SEPARATED = {"A BÉLGICA", "A CROÁCIA", "A ERITREIA", "A FINLÂNDIA", "A NAMÍBIA", "A NORUEGA", "A UCRÂNIA", "BANGLADESH", "MONTENEGRO", "O SUDÃO DO SUL"}


def question(i, subj, of, frm):
    tail = " " + frm if frm else ""
    forms = [
        f"EM QUE ANO {subj} SE TORNOU INDEPENDENTE{tail}?",
        f"{subj} CONQUISTOU SUA INDEPENDÊNCIA{tail} EM:",
        (f"EM QUE ANO {subj} SE SEPAROU{tail}?" if subj in SEPARATED
         else f"EM QUE ANO {subj} DEIXOU DE SER COLÔNIA{tail}?"),
        f"EM QUE ANO {subj} PROCLAMOU SUA INDEPENDÊNCIA{tail}?",
    ]
    q = forms[i % len(forms)]
    if subj.startswith(("OS ", "AS ")):
        q = q.replace(" SE TORNOU INDEPENDENTE", " SE TORNARAM INDEPENDENTES")
        q = q.replace(" CONQUISTOU ", " CONQUISTARAM ").replace(" PROCLAMOU ", " PROCLAMARAM ")
        q = q.replace(" DEIXOU DE SER COLÔNIA", " DEIXARAM DE SER COLÔNIA")
    return q


def main():
    for i, (subj, of, frm, year, wrong) in enumerate(FACTS):
        assert year not in wrong and len(set(wrong)) == 3
        q = question(i, subj, of, frm)
        print(record(q, str(year), [str(w) for w in wrong], None, "H", place="first"))


if __name__ == "__main__":
    main()
