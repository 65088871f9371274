#!/usr/bin/env python3
"""Progressions, powers and roots, riddles, linear systems, matrices, determinants, sets and
functions: writes Matemática records to stdout. Every answer is computed here."""
import math
import random
from fractions import Fraction

from genlib import emit, recorder
from genlib import num_short as num

RNG = random.Random(1414)
record = recorder(RNG, "M", fill=True)


def rec(out, q, right, wrong):
    """Numeric record; near values fill in when the listed slips coincide."""
    spare = [right + 2, right - 2, right + 3, right * 2 if right else 5]
    out.append(record(q, num(right), [num(w) for w in list(wrong) + spare]))


def urec(out, q, right, wrong, unit):
    """Record whose alternatives carry a unit word; near values fill in when slips coincide."""
    spare = [right + 2, right - 1, right + 3]
    out.append(record(q, f"{num(right)} {unit}", [f"{num(w)} {unit}" for w in list(wrong) + spare if w > 0]))


def progressions():
    out = []
    for seq, kind in [((3, 7, 11, 15), "A"), ((50, 44, 38, 32), "A"), ((2, 9, 16, 23), "A"),
                      ((-7, -3, 1, 5), "A"), ((2, 6, 18, 54), "G"), ((160, 80, 40, 20), "G"),
                      ((1, 5, 25, 125), "G")]:
        if kind == "A":
            r = seq[1] - seq[0]
            nxt = seq[-1] + r
            wrong = [nxt + 1, nxt - r + 1 if r > 0 else nxt + 2, nxt + r]
        else:
            r = Fraction(seq[1], seq[0])
            nxt = seq[-1] * r
            wrong = [seq[-1] + (seq[-1] - seq[-2]), nxt * r, nxt + 2]
        q = (f"QUAL É O PRÓXIMO TERMO DA SEQUÊNCIA {', '.join(num(x) for x in seq)}, ...?" if len(out) % 2 == 0
             else f"O TERMO QUE VEM DEPOIS DE {', '.join(num(x) for x in seq)} NESSA SEQUÊNCIA É:")
        rec(out, q, nxt, wrong)
    for a1, r, n in [(5, 3, 20), (2, 4, 15), (100, -6, 10), (7, 5, 31), (-3, 2, 50)]:
        an = a1 + (n - 1) * r
        q = f"O {n}º TERMO DA PROGRESSÃO ARITMÉTICA DE PRIMEIRO TERMO {a1} E RAZÃO {r} É:"
        rec(out, q, an, [a1 + n * r, a1 + (n - 2) * r, n * r])
    for (i, ai), (j, aj) in [((3, 10), (8, 30)), ((2, 17), (6, 5)), ((1, 4), (11, 54))]:
        r = Fraction(aj - ai, j - i)
        q = f"NUMA PROGRESSÃO ARITMÉTICA, O {i}º TERMO É {ai} E O {j}º TERMO É {aj}. QUAL É A RAZÃO?"
        rec(out, q, r, [Fraction(aj - ai, j - i + 1), r + 1, Fraction(aj, j)])
    for a1, r, n in [(1, 1, 100), (2, 2, 50), (3, 4, 10), (10, 5, 8), (1, 2, 20)]:
        an = a1 + (n - 1) * r
        s = (a1 + an) * n // 2
        if (a1, r) == (1, 1):
            q = "QUAL É A SOMA DE TODOS OS NÚMEROS NATURAIS DE 1 A 100?"
        elif (a1, r) == (2, 2):
            q = "QUAL É A SOMA DOS 50 PRIMEIROS NÚMEROS PARES POSITIVOS?"
        elif (a1, r) == (1, 2):
            q = "QUAL É A SOMA DOS 20 PRIMEIROS NÚMEROS ÍMPARES POSITIVOS?"
        else:
            q = f"QUAL É A SOMA DOS {n} PRIMEIROS TERMOS DA PROGRESSÃO ARITMÉTICA DE PRIMEIRO TERMO {a1} E RAZÃO {r}?"
        rec(out, q, s, [(a1 + an) * n, s + an, s - a1 * n if s - a1 * n != s else s + 10])
    for a1, q_, n in [(3, 2, 6), (2, 3, 5), (5, 2, 8), (1, 10, 7), (81, Fraction(1, 3), 4)]:
        an = a1 * q_ ** (n - 1)
        q = f"O {n}º TERMO DA PROGRESSÃO GEOMÉTRICA DE PRIMEIRO TERMO {a1} E RAZÃO {num(q_)} É:"
        rec(out, q, an, [a1 * q_ ** n, a1 * q_ ** (n - 2), a1 + (n - 1) * q_])
    for a, b in [(4, 12), (5, 20), (48, 12)]:
        r = Fraction(b, a)
        q = f"QUAL É A RAZÃO DA PROGRESSÃO GEOMÉTRICA {a}, {b}, ...?"
        rec(out, q, r, [b - a, Fraction(a, b) if Fraction(a, b) != r else r + 1, r + 1])
    for a1, q_, n in [(1, 2, 10), (3, 3, 4), (2, 5, 4)]:
        s = a1 * (q_ ** n - 1) // (q_ - 1)
        q = f"QUAL É A SOMA DOS {n} PRIMEIROS TERMOS DA PROGRESSÃO GEOMÉTRICA DE PRIMEIRO TERMO {a1} E RAZÃO {q_}?"
        rec(out, q, s, [a1 * q_ ** (n - 1), a1 * q_ ** n, s + 1])
    for a1, q_ in [(8, Fraction(1, 2)), (9, Fraction(1, 3)), (5, Fraction(1, 5))]:
        s = a1 / (1 - q_)
        q = f"QUAL É A SOMA DOS INFINITOS TERMOS DA PROGRESSÃO GEOMÉTRICA DE PRIMEIRO TERMO {a1} E RAZÃO {num(q_)}?"
        rec(out, q, s, [a1 / (1 + q_), s * 2, a1 + 1])
    for n in (15, 30):
        q = f"A SOMA DOS {n} PRIMEIROS NÚMEROS ÍMPARES É IGUAL A QUANTO?" if n == 15 else \
            f"QUANTO DÁ 1 + 3 + 5 + ... ATÉ O {n}º NÚMERO ÍMPAR?"
        rec(out, q, n * n, [n * (n + 1), n * n + n // 2 * 0 + 1, 2 * n * n])
    return out


def powers_roots():
    out = []
    forms = ["QUANTO É A RAIZ QUADRADA DE {n}?", "QUAL É A RAIZ QUADRADA DE {n}?"]
    for i, n in enumerate([144, 169, 225, 196, 256, 324, 625]):
        r = math.isqrt(n)
        rec(out, forms[i % 2].format(n=n), r, [r + 1, r - 1, n // 2])
    for n in (27, 64, 125, 216, 343, 1000):
        r = round(n ** (1 / 3))
        assert r ** 3 == n
        q = f"QUANTO É A RAIZ CÚBICA DE {num(n)}?" if n % 2 else f"A RAIZ CÚBICA DE {num(n)} É:"
        rec(out, q, r, [r + 1, r - 1, n // 3])
    for b, e in [(2, 10), (3, 5), (5, 4), (7, 3), (11, 2), (10, 6)]:
        v = b ** e
        q = f"QUANTO É {b} ELEVADO A {e}?" if b in (3, 7, 10) else f"{b} ELEVADO A {e} É IGUAL A:"
        rec(out, q, v, [b * e, b ** (e - 1), b ** (e + 1)])
    for b, e in [(-2, 3), (-3, 4), (-1, 15)]:
        v = b ** e
        rec(out, f"QUANTO É ({b}) ELEVADO A {e}?", v, [-v, b * e, -b * e])
    for b, e in [(2, 3), (10, 2), (4, 1)]:
        v = Fraction(1, b ** e)
        q = f"QUANTO É {b} ELEVADO A MENOS {e}?"
        wrong = [-b ** e, Fraction(-1, b ** e), Fraction(1, b * e) if b * e != b ** e else Fraction(1, b + e)]
        if b == 10:
            out.append(record(q, "0,01", ["-100", "0,1", "-0,01"]))
        else:
            rec(out, q, v, wrong)
    for b, p, r in [(8, Fraction(1, 3), 2), (16, Fraction(3, 4), 8), (27, Fraction(2, 3), 9)]:
        assert round(b ** float(p)) == r
        rec(out, f"QUANTO É {b} ELEVADO A {num(p)}?", r, [r + 1, b * p, r * 2])
    for b, e1, e2 in [(2, 5, 3), (3, 4, 2)]:
        v = b ** (e1 + e2)
        q = f"QUANTO É O PRODUTO DE {b} ELEVADO A {e1} POR {b} ELEVADO A {e2}?"
        rec(out, q, v, [b ** (e1 * e2), b ** (e1 + e2 - 1), b ** (e1 + e2 + 1)])
    for n, a, b in [(50, 5, 2), (12, 2, 3), (72, 6, 2)]:
        right = f"{a} RAIZ DE {b}"
        wrong = [f"{b} RAIZ DE {a}", f"{a * a} RAIZ DE {b}", f"{a + 1} RAIZ DE {b}", f"{a} RAIZ DE {b + 1}"]
        out.append(record(f"COMO SE SIMPLIFICA A RAIZ QUADRADA DE {n}?", right, wrong))
    for n, m, e in [("45.000.000", "4,5", 7), ("0,0003", "3", -4), ("602.000", "6,02", 5)]:
        def sci(mm, ee):
            return f"{mm} X 10 ELEVADO A {ee}" if ee >= 0 else f"{mm} X 10 ELEVADO A MENOS {-ee}"
        right = sci(m, e)
        wrong = [sci(m, e + 1), sci(m, e - 1), sci(m, -e)]
        out.append(record(f"COMO SE ESCREVE {n} EM NOTAÇÃO CIENTÍFICA?", right, wrong))
    return out


def riddles():
    out = []
    for a, b, x in [(3, 7, 11), (5, 4, 9), (4, 15, 6), (6, 2, 13), (7, 10, 8)]:
        c = a * x + b
        q = f"PENSEI NUM NÚMERO, MULTIPLIQUEI POR {a} E SOMEI {b}. O RESULTADO FOI {c}. EM QUE NÚMERO PENSEI?"
        rec(out, q, x, [Fraction(c + b, a) if (c + b) % a == 0 else x + 1, Fraction(c, a) if c % a == 0 else x - 1, c - b])
    for b, x in [(5, 12), (9, 20), (13, 7), (21, 30)]:
        c = 2 * x + b
        q = f"O DOBRO DE UM NÚMERO MAIS {b} É IGUAL A {c}. QUE NÚMERO É ESSE?"
        rec(out, q, x, [Fraction(c + b, 2) if (c + b) % 2 == 0 else x + 2, c - b, x + 1])
    for b, x in [(8, 10), (14, 9), (1, 25)]:
        c = 3 * x - b
        q = f"O TRIPLO DE UM NÚMERO MENOS {b} É {c}. QUE NÚMERO É ESSE?"
        rec(out, q, x, [Fraction(c - b, 3) if (c - b) % 3 == 0 else x - 1, c + b, x + 2])
    for s in (51, 87, 125):
        big = (s + 1) // 2
        q = f"A SOMA DE DOIS NÚMEROS INTEIROS CONSECUTIVOS É {s}. QUAL É O MAIOR DELES?"
        rec(out, q, big, [big - 1, big + 1, s // 3])
    for s in (48, 93):
        small = s // 3 - 1
        q = f"A SOMA DE TRÊS NÚMEROS INTEIROS CONSECUTIVOS É {s}. QUAL É O MENOR DELES?"
        rec(out, q, small, [small + 1, small + 2, small - 1])
    for b, x in [(6, 18), (11, 40), (3, 14)]:
        c = x // 2 + b
        q = f"A METADE DE UM NÚMERO MAIS {b} É {c}. QUAL É ESSE NÚMERO?"
        rec(out, q, x, [c - b, 2 * c, x + 2 * b])
    for x in (24, 45):
        c = x + x // 3
        q = f"UM NÚMERO SOMADO À SUA TERÇA PARTE DÁ {c}. QUAL É ESSE NÚMERO?"
        rec(out, q, x, [c - 3, c // 3, x + 3])
    for k, total in [(3, 48), (4, 60), (2, 51)]:
        me = total // (k + 1)
        who = {3: "MEU PAI TEM O TRIPLO", 4: "MINHA AVÓ TEM O QUÁDRUPLO", 2: "MINHA MÃE TEM O DOBRO"}[k]
        q = f"{who} DA MINHA IDADE, E A SOMA DAS NOSSAS IDADES É {total} ANOS. QUANTOS ANOS EU TENHO?"
        urec(out, q, me, (me * k, total // k, me + 2), "ANOS")
    for x, op, c in [(6, "-", 30), (7, "+", 56)]:
        q = (f"O QUADRADO DE UM NÚMERO POSITIVO MENOS O PRÓPRIO NÚMERO DÁ {c}. QUE NÚMERO É ESSE?" if op == "-"
             else f"O QUADRADO DE UM NÚMERO POSITIVO MAIS O PRÓPRIO NÚMERO DÁ {c}. QUE NÚMERO É ESSE?")
        rec(out, q, x, [x - 1, x + 1, c // 2])
    for d, b, x in [(4, 9, 48), (5, 3, 35)]:
        c = x // d + b
        q = f"DIVIDI UM NÚMERO POR {d}, SOMEI {b} E OBTIVE {c}. QUE NÚMERO ERA?"
        rec(out, q, x, [(c + b) * d, (c - b) + d, x // d])
    return out


def systems():
    out = []
    for s, d, ask in [(10, 4, "X"), (25, 7, "X"), (18, 6, "Y"), (40, 12, "Y"), (7, 1, "X"), (33, 5, "Y")]:
        x, y = (s + d) // 2, (s - d) // 2
        r = x if ask == "X" else y
        other = y if ask == "X" else x
        q = f"SE X + Y = {s} E X - Y = {d}, QUANTO VALE {ask}?"
        rec(out, q, r, [other, s - d, r + 1])
    for (a, b, c), (d, e, f), ask in [((2, 1, 11), (1, 1, 7), "X"), ((3, 2, 16), (1, -1, 2), "X"),
                                      ((1, 2, 10), (3, -1, 9), "Y"), ((4, 1, 14), (2, 3, 12), "Y")]:
        det = a * e - b * d
        x, y = Fraction(c * e - b * f, det), Fraction(a * f - c * d, det)
        assert x.denominator == 1 and y.denominator == 1
        def lin(p, q_, r_):
            left = ("X" if p == 1 else f"{p}X") + (" + " if q_ > 0 else " - ") + ("Y" if abs(q_) == 1 else f"{abs(q_)}Y")
            return f"{left} = {r_}"
        r = x if ask == "X" else y
        q = f"RESOLVENDO O SISTEMA {lin(a, b, c)} E {lin(d, e, f)}, QUAL É O VALOR DE {ask}?"
        rec(out, q, r, [y if ask == "X" else x, r + 1, r - 1 if r - 1 != (y if ask == "X" else x) else r + 2])
    for veh, wheels in [(20, 64), (35, 100), (12, 40)]:
        cars = (wheels - 2 * veh) // 2
        q = f"NUM ESTACIONAMENTO HÁ CARROS E MOTOS, NUM TOTAL DE {veh} VEÍCULOS E {wheels} RODAS. QUANTOS SÃO OS CARROS?"
        urec(out, q, cars, (veh - cars, wheels // 4, cars + 2), "CARROS")
    for heads, legs in [(30, 80), (18, 56)]:
        rabbits = (legs - 2 * heads) // 2
        q = f"NUM QUINTAL HÁ GALINHAS E COELHOS: SÃO {heads} CABEÇAS E {legs} PATAS. QUANTOS SÃO OS COELHOS?"
        urec(out, q, rabbits, (heads - rabbits, legs // 4, rabbits + 1), "COELHOS")
    for total, adult, child, money in [(50, 20, 10, 700), (30, 15, 8, 352)]:
        adults = (money - child * total) // (adult - child)
        assert adults * adult + (total - adults) * child == money
        q = (f"UM TEATRO VENDEU {total} INGRESSOS: INTEIRAS A R$ {adult} E MEIAS A R$ {child}, ARRECADANDO R$ {money}. "
             f"QUANTAS INTEIRAS FORAM VENDIDAS?")
        urec(out, q, adults, (total - adults, adults + 5, money // (adult + child)), "INTEIRAS")
    for s, d in [(50, 14)]:
        q = f"A SOMA DE DOIS NÚMEROS É {s} E A DIFERENÇA ENTRE ELES É {d}. QUAL É O MAIOR?"
        rec(out, q, (s + d) // 2, [(s - d) // 2, s - d, (s + d) // 2 + 2])
    return out


def det2(m):
    return m[0][0] * m[1][1] - m[0][1] * m[1][0]


def det3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def rows(m):
    return " E ".join("(" + ", ".join(str(x) for x in r) + ")" for r in m)


def matrices():
    out = []
    forms = ["QUAL É O DETERMINANTE DA MATRIZ DE LINHAS {r}?", "CALCULE O DETERMINANTE DA MATRIZ 2 X 2 DE LINHAS {r}:"]
    for i, m in enumerate([((3, 5), (2, 4)), ((1, 2), (3, 4)), ((6, -1), (2, 3)), ((5, 7), (2, 3)),
                           ((-2, 4), (1, 5)), ((8, 2), (4, 1)), ((0, 3), (-2, 7)),
                           ((2, -3), (-4, 1))]):
        d = det2(m)
        ad_bc = m[0][0] * m[1][1] + m[0][1] * m[1][0]
        alt = m[0][0] * m[0][1] - m[1][0] * m[1][1]
        rec(out, forms[i % 2].format(r=rows(m)), d, [ad_bc, -d if d else 1, alt, d + 2])
    for m in [((1, 2, 3), (0, 1, 4), (5, 6, 0)), ((2, 0, 1), (1, 3, 2), (1, 1, 1)),
              ((1, 0, 0), (0, 2, 0), (0, 0, 3)), ((3, 1, 2), (0, 1, 4), (0, 0, 5)),
              ((1, 1, 1), (1, 2, 3), (1, 3, 6))]:
        d = det3(m)
        q = f"QUAL É O DETERMINANTE DA MATRIZ 3 X 3 DE LINHAS {rows(m).replace(' E ', ', ', 1)}?"
        rec(out, q, d, [d + 1, -d if d else 2, d + 6])
    for a, b, c, d in [(2, 3, 3, 4), (4, 2, 2, 5)]:
        q = f"QUANTOS ELEMENTOS TEM UMA MATRIZ {a} X {b + 2 if a == 2 else b + 3}?"
        n = a * (b + 2 if a == 2 else b + 3)
        rec(out, q, n, [a + (b + 2 if a == 2 else b + 3), n + 1, n * 2])
    for (m, n), (p, r) in [((2, 3), (3, 4)), ((1, 5), (5, 2)), ((4, 2), (2, 4))]:
        q = f"MULTIPLICANDO UMA MATRIZ {m} X {n} POR UMA MATRIZ {p} X {r}, QUAL É A ORDEM DO PRODUTO?"
        out.append(record(q, f"{m} X {r}", [f"{n} X {p}", f"{r} X {m}" if r != m else f"{n} X {r}", f"{m} X {n}"]))
    for rule, f, (i, j) in [("2I + J", lambda i, j: 2 * i + j, (2, 3)), ("I - J", lambda i, j: i - j, (3, 1)),
                            ("I VEZES J", lambda i, j: i * j, (3, 3)), ("I + 3J", lambda i, j: i + 3 * j, (1, 2))]:
        q = f"NUMA MATRIZ 3 X 3 CUJO ELEMENTO DA LINHA I E COLUNA J VALE {rule}, QUANTO VALE O DA LINHA {i} E COLUNA {j}?"
        v = f(i, j)
        rec(out, q, v, [f(j, i) if f(j, i) != v else v + 1, v + 1, v - 1 if v - 1 != f(j, i) else v + 2])
    for A, B, (i, j) in [(((1, 2), (3, 4)), ((5, 6), (7, 8)), (2, 1)), (((2, 0), (1, 3)), ((4, 1), (0, 2)), (1, 1))]:
        s = A[i - 1][j - 1] + B[i - 1][j - 1]
        q = f"SOMANDO A MATRIZ DE LINHAS {rows(A)} COM A DE LINHAS {rows(B)}, QUANTO VALE O ELEMENTO DA LINHA {i}, COLUNA {j}?"
        rec(out, q, s, [A[i - 1][j - 1] * B[i - 1][j - 1], s + 1, A[j - 1][i - 1] + B[j - 1][i - 1] if i != j else s - 1])
    for A, B in [(((1, 2), (3, 4)), ((2, 0), (1, 2)))]:
        p = A[0][0] * B[0][0] + A[0][1] * B[1][0]
        q = f"NO PRODUTO DA MATRIZ DE LINHAS {rows(A)} PELA DE LINHAS {rows(B)}, QUANTO VALE O ELEMENTO DA LINHA 1, COLUNA 1?"
        rec(out, q, p, [A[0][0] * B[0][0], A[0][0] * B[0][0] + A[0][1] * B[0][1], p + 2])
    return out


def braces(xs):
    return "{" + ", ".join(str(x) for x in sorted(xs)) + "}" if xs else "{ }"


def sets():
    out = []
    pairs = [({1, 2, 3, 4, 5}, {4, 5, 6, 7}), ({2, 4, 6, 8}, {1, 2, 3, 4}), ({0, 3, 6, 9}, {3, 9, 12})]
    for A, B in pairs:
        inter, union, diff = A & B, A | B, A - B
        a, b = braces(A), braces(B)
        out.append(record(f"SENDO A = {a} E B = {b}, A INTERSEÇÃO DE A E B É:",
                          braces(inter), [braces(union), braces(diff), braces(B - A)]))
        out.append(record(f"SENDO A = {a} E B = {b}, QUAL É A UNIÃO DE A COM B?",
                          braces(union), [braces(inter), braces(A ^ B) if A ^ B != union else braces(diff), braces(A)]))
        out.append(record(f"SE A = {a} E B = {b}, QUAL É A DIFERENÇA A MENOS B?",
                          braces(diff), [braces(B - A), braces(inter), braces(union)]))
    for letters in ("{A, B, C, D}", "{1, 2, 3, 4, 5}"):
        n = letters.count(",") + 1
        rec(out, f"QUANTOS SUBCONJUNTOS TEM O CONJUNTO {letters}?", 2 ** n, [n, 2 * n, 2 ** n - 1])
    for a, b, both, what in [(25, 18, 7, "FUTEBOL", ), (30, 22, 12, "SUCO")]:
        total = a + b - both
        if what == "FUTEBOL":
            q = f"NUMA TURMA, {a} ALUNOS GOSTAM DE FUTEBOL, {b} DE VÔLEI E {both} DOS DOIS. TODOS GOSTAM DE PELO MENOS UM. QUANTOS ALUNOS HÁ?"
        else:
            q = f"NUMA FESTA, {a} PESSOAS TOMARAM SUCO, {b} TOMARAM REFRIGERANTE E {both} TOMARAM OS DOIS. TODAS TOMARAM ALGO. QUANTAS PESSOAS HAVIA?"
        rec(out, q, total, [a + b, a + b + both, total - both])
    n = 20
    divs = {d for d in range(1, n + 1) if n % d == 0}
    out.append(record(f"QUAL CONJUNTO REÚNE TODOS OS DIVISORES NATURAIS DE {n}?", braces(divs),
                      [braces(divs - {1, n}), braces(divs - {n}), braces({n, 2 * n, 3 * n})]))
    out.append(record("QUAL CONJUNTO REÚNE OS NÚMEROS PRIMOS MENORES QUE 15?", braces({2, 3, 5, 7, 11, 13}),
                      [braces({1, 2, 3, 5, 7, 11, 13}), braces({3, 5, 7, 9, 11, 13}), braces({2, 3, 5, 7, 11})]))
    return out


def functions():
    out = []

    def lin(a, b):
        a_txt = "x" if a == 1 else ("-x" if a == -1 else f"{a}x")
        return a_txt + (f" + {b}" if b > 0 else (f" - {-b}" if b < 0 else ""))

    for a, b, x in [(3, -5, 4), (2, 7, -3), (-4, 10, 2), (5, 1, 6)]:
        v = a * x + b
        rec(out, f"SE f(x) = {lin(a, b)}, QUANTO VALE f({x})?", v, [a * x - b, a + x + b, v + a])
    for a, b in [(2, -8), (3, 12), (5, -15)]:
        r = Fraction(-b, a)
        rec(out, f"QUAL É A RAIZ DA FUNÇÃO f(x) = {lin(a, b)}?", r, [-r, Fraction(b, 1), Fraction(a, -b) if b else 1])
    for r1, r2 in [(2, 3), (-1, 5), (4, -4)]:
        s, p = r1 + r2, r1 * r2
        eq = "x²" + (f" - {s}x" if s > 0 else (f" + {-s}x" if s < 0 else "")) + (f" + {p}" if p > 0 else f" - {-p}") + " = 0"
        right = f"{min(r1, r2)} E {max(r1, r2)}"
        wrong = [f"{-max(r1, r2)} E {-min(r1, r2)}", f"{min(r1, r2) + 1} E {max(r1, r2) + 1}", f"{s} E {p}"]
        if right == wrong[0]:
            wrong[0] = f"{min(r1, r2) * 2} E {max(r1, r2) * 2}"
        out.append(record(f"QUAIS SÃO AS RAÍZES DA EQUAÇÃO {eq}?", right, wrong))
    for b, c, ask in [(-7, 10, "SOMA"), (3, -18, "PRODUTO")]:
        eq = f"x²{' - ' if b < 0 else ' + '}{abs(b)}x{' - ' if c < 0 else ' + '}{abs(c)} = 0"
        r = -b if ask == "SOMA" else c
        rec(out, f"QUAL É {'A' if ask == 'SOMA' else 'O'} {ask} DAS RAÍZES DA EQUAÇÃO {eq}?", r, [b if ask == "SOMA" else -c, c if ask == "SOMA" else b, r + 1])
    for b, c in [(-6, 5), (4, 1)]:
        xv = Fraction(-b, 2)
        eq = f"y = x²{' - ' if b < 0 else ' + '}{abs(b)}x + {c}"
        rec(out, f"QUAL É A ABSCISSA DO VÉRTICE DA PARÁBOLA {eq}?", xv, [-xv, Fraction(b, 1), xv + 1])
    rec(out, "QUAL É O VALOR MÍNIMO DA FUNÇÃO f(x) = x² - 4x + 7?", 3, [2, 7, -3])
    for b, c in [(-4, 3), (2, 5)]:
        d = b * b - 4 * c
        eq = f"x²{' - ' if b < 0 else ' + '}{abs(b)}x + {c} = 0"
        rec(out, f"QUAL É O DISCRIMINANTE (DELTA) DA EQUAÇÃO {eq}?", d, [b * b + 4 * c, d + 4, -d if d else 1])
    rec(out, "SE f(x) = 2x + 1 E g(x) = x², QUANTO VALE f(g(3))?", 2 * 9 + 1, [49, 7, 18])
    rec(out, "SE f(x) = x - 4 E g(x) = 3x, QUANTO VALE g(f(10))?", 3 * 6, [26, 6, 30])
    out.append(record("QUAL É A INVERSA DA FUNÇÃO f(x) = 2x + 4?", "(x - 4)/2", ["(x + 4)/2", "2x - 4", "x/2 + 4"]))
    rec(out, "SE f(x) = 2 ELEVADO A x, QUANTO VALE f(5)?", 32, [10, 25, 16])
    for base, n, r in [(10, 1000, 3), (2, 32, 5), (3, 81, 4)]:
        rec(out, f"QUANTO É O LOGARITMO DE {num(n)} NA BASE {base}?", r, [r + 1, r - 1, n // base])
    return out


def main():
    emit(progressions() + powers_roots() + riddles() + systems() + matrices() + sets() + functions(),
         unique=True)


if __name__ == "__main__":
    main()
