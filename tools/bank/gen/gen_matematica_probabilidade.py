#!/usr/bin/env python3
"""Probability and counting: writes Matemática records to stdout. Every answer is computed by
enumerating the cases here."""
import itertools
import math
import random
from fractions import Fraction

from genlib import emit, frac, recorder
from genlib import num_short as num

RNG = random.Random(2357)
record = recorder(RNG, "M", fill=True)


def prob(event, space):
    space = list(space)
    return Fraction(sum(1 for s in space if event(s)), len(space))


def slips(p, total):
    """Plausible wrong fractions: complement, count over a wrong total, neighbours."""
    cands = [1 - p, Fraction(p.numerator, p.denominator + 1), Fraction(p.numerator + 1, p.denominator),
             Fraction(1, total), p * 2 if p * 2 < 1 else p / 2, Fraction(p.numerator, total * 2)]
    return [frac(c) for c in cands if 0 < c < 1 and c != p]


def dice():
    out = []
    one = range(1, 7)
    for q, ev in [("AO LANÇAR UM DADO COMUM, QUAL É A PROBABILIDADE DE SAIR UM NÚMERO PAR?", lambda s: s % 2 == 0),
                  ("AO LANÇAR UM DADO COMUM, QUAL É A PROBABILIDADE DE SAIR UM NÚMERO MAIOR QUE 4?", lambda s: s > 4),
                  ("QUAL É A PROBABILIDADE DE TIRAR O NÚMERO 6 NUM ÚNICO LANCE DE UM DADO?", lambda s: s == 6),
                  ("AO LANÇAR UM DADO, QUAL É A PROBABILIDADE DE SAIR UM NÚMERO MENOR QUE 3?", lambda s: s < 3),
                  ("QUAL É A PROBABILIDADE DE SAIR UM NÚMERO PRIMO NO LANCE DE UM DADO COMUM?", lambda s: s in (2, 3, 5))]:
        p = prob(ev, one)
        out.append(record(q, frac(p), slips(p, 6)))
    two = list(itertools.product(one, one))
    for q, ev in [("LANÇANDO DOIS DADOS, QUAL É A PROBABILIDADE DE A SOMA DAR 7?", lambda s: sum(s) == 7),
                  ("LANÇANDO DOIS DADOS, QUAL É A PROBABILIDADE DE A SOMA DAR 12?", lambda s: sum(s) == 12),
                  ("LANÇANDO DOIS DADOS, QUAL É A PROBABILIDADE DE A SOMA DAR 10?", lambda s: sum(s) == 10),
                  ("LANÇANDO DOIS DADOS, QUAL É A PROBABILIDADE DE SAÍREM DOIS NÚMEROS IGUAIS?", lambda s: s[0] == s[1])]:
        p = prob(ev, two)
        wrong = slips(p, 36) + [frac(Fraction(1, 11)), frac(Fraction(1, 12))]
        out.append(record(q, frac(p), wrong))
    return out


def coins():
    out = []
    for n, q, ev in [(2, "LANÇANDO DUAS MOEDAS, QUAL É A PROBABILIDADE DE DAREM DUAS CARAS?", lambda s: s.count("C") == 2),
                     (3, "LANÇANDO TRÊS MOEDAS, QUAL É A PROBABILIDADE DE DAREM TRÊS CARAS?", lambda s: s.count("C") == 3),
                     (2, "LANÇANDO DUAS MOEDAS, QUAL É A PROBABILIDADE DE SAIR PELO MENOS UMA CARA?", lambda s: "C" in s),
                     (3, "LANÇANDO TRÊS MOEDAS, QUAL É A PROBABILIDADE DE SAÍREM EXATAMENTE DUAS COROAS?", lambda s: s.count("K") == 2)]:
        space = list(itertools.product("CK", repeat=n))
        p = prob(ev, space)
        out.append(record(q, frac(p), slips(p, len(space)) + [frac(Fraction(1, n + 1))]))
    return out


def urns():
    out = []
    for a, ca, b, cb, ask in [(3, "AZUIS", 5, "VERMELHAS", "AZUL"), (4, "BRANCAS", 6, "PRETAS", "PRETA"),
                              (2, "VERDES", 10, "AMARELAS", "VERDE"), (7, "ROXAS", 13, "LARANJAS", "ROXA")]:
        total = a + b
        p = Fraction(a if ask.startswith(ca[:3]) else b, total)
        q = f"UMA CAIXA TEM {a} BOLAS {ca} E {b} {cb}. TIRANDO UMA AO ACASO, A PROBABILIDADE DE SER {ask} É:"
        fav = a if ask.startswith(ca[:3]) else b
        other = total - fav
        odds = Fraction(fav, other)
        wrong = [frac(odds) if odds < 1 else frac(Fraction(other, total + fav)), frac(1 - p), frac(Fraction(1, total))]
        out.append(record(q, frac(p), wrong + slips(p, total)))
    deck = [(v, s) for v in range(1, 14) for s in "COPE"]
    for q, ev in [("NUM BARALHO DE 52 CARTAS, QUAL É A PROBABILIDADE DE TIRAR UM ÁS?", lambda c: c[0] == 1),
                  ("NUM BARALHO DE 52 CARTAS, QUAL É A PROBABILIDADE DE TIRAR UMA CARTA DE COPAS?", lambda c: c[1] == "C"),
                  ("NUM BARALHO DE 52 CARTAS, QUAL É A PROBABILIDADE DE TIRAR UM VALETE, UMA DAMA OU UM REI?",
                   lambda c: c[0] > 10)]:
        p = prob(ev, deck)
        out.append(record(q, frac(p), slips(p, 52) + [frac(Fraction(1, 13)), frac(Fraction(1, 4))]))
    for p in (30, 65):
        q = f"SE A PROBABILIDADE DE CHOVER AMANHÃ É DE {p}%, QUAL É A PROBABILIDADE DE NÃO CHOVER?"
        out.append(record(q, f"{100 - p}%", [f"{p}%", f"{100 - p + 10}%", f"{50}%" if p != 50 else "40%"]))
    return out


def counting():
    out = []
    for word in ("AMOR", "BRASIL", "ARARA", "LIVRO"):
        n = math.factorial(len(word))
        for c in set(word):
            n //= math.factorial(word.count(c))
        q = f"QUANTOS ANAGRAMAS TEM A PALAVRA {word}?"
        full = math.factorial(len(word))
        wrong = [full if full != n else full // 2, n * 2, len(word) ** 2, n + len(word)]
        out.append(record(q, num(n), [num(w) for w in wrong]))
    for n, k, q in [(5, 2, "DE QUANTAS MANEIRAS POSSO ESCOLHER 2 SABORES DE SORVETE ENTRE 5 DISPONÍVEIS?"),
                    (6, 3, "QUANTAS COMISSÕES DE 3 PESSOAS PODEM SER FORMADAS COM 6 PESSOAS?")]:
        c = math.comb(n, k)
        out.append(record(q, num(c), [num(math.perm(n, k)), num(n * k), num(c + n), num(c + 2)]))
    q = "QUANTAS SENHAS DE 3 ALGARISMOS DIFERENTES PODEM SER FORMADAS COM OS ALGARISMOS DE 0 A 9?"
    out.append(record(q, num(math.perm(10, 3)), [num(10 ** 3), num(math.comb(10, 3)), num(30)]))
    q = "TENHO 3 CAMISETAS E 4 BERMUDAS. DE QUANTAS MANEIRAS DIFERENTES POSSO ME VESTIR COM UMA DE CADA?"
    out.append(record(q, num(3 * 4), [num(3 + 4), num(3 ** 4), num(4 ** 3)]))
    q = "QUANTO É 5 FATORIAL?"
    out.append(record(q, num(math.factorial(5)), [num(25), num(15), num(math.factorial(4))]))
    return out


def main():
    emit(dice() + coins() + urns() + counting(), unique=True)


if __name__ == "__main__":
    main()
