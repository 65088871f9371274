#!/usr/bin/env python3
"""Counting told in words for Variedades: dozens, time spans, money, percentages, Roman numerals,
squares and roots.

Prints bank records QUESTION|RIGHT|WRONG|WRONG|WRONG|1|V (right alternative first; the file is then
reordered by tools/bank/balance.py). Deterministic.
"""
import random

rng = random.Random(20240603)


def num(v):
    """Integer with the Brazilian thousands point (1.000, 3.600)."""
    return f"{v:,}".replace(",", ".")


def wrongs(v, cands):
    out = []
    for c in cands:
        if c > 0 and c != v and c not in out:
            out.append(c)
    rng.shuffle(out)
    return out[:3]


def rec(q, v, cands, fmt=num):
    w = wrongs(v, cands)
    assert len(w) == 3, (q, v, cands)
    return [q, fmt(v)] + [fmt(x) for x in w]


OUT = []

# A. dozens and their relatives
DUZIAS = [("UMA DÚZIA", 12), ("MEIA DÚZIA", 6), ("UMA DÚZIA E MEIA", 18), ("DUAS DÚZIAS", 24),
          ("TRÊS DÚZIAS", 36), ("DUAS DÚZIAS E MEIA", 30), ("CINCO DÚZIAS", 60), ("DEZ DÚZIAS", 120),
          ("UMA GROSA, OU SEJA, DOZE DÚZIAS", 144)]
T_DUZ = ["QUANTAS UNIDADES HÁ EM {e}?", "QUANTOS OVOS HÁ EM {e} DE OVOS?", "QUANTO É {e}?",
         "QUANTAS LARANJAS HÁ EM {e} DE LARANJAS?"]
for i, (e, v) in enumerate(DUZIAS):
    t = T_DUZ[i % 4] if "GROSA" not in e else "QUANTAS UNIDADES HÁ EM {e}?"
    if t.startswith("QUANTO É") and not e.startswith(("UMA", "MEIA")):
        t = "QUANTAS UNIDADES FORMAM {e}?"
    OUT.append(rec(t.format(e=e), v, [v + 6, v - 6, v + 12, v - 2, v * 2, v + 4]))

DEZENAS = [("UMA DEZENA E MEIA", 15), ("MEIA DEZENA", 5), ("MEIA CENTENA", 50),
           ("DUAS CENTENAS E MEIA", 250), ("UM MILHAR", 1000), ("MEIO MILHAR", 500),
           ("TRÊS DEZENAS", 30), ("UMA CENTENA E MEIA", 150)]
T_DEZ = ["QUANTO É {e}?", "{e} CORRESPONDE A QUANTAS UNIDADES?"]
PLURAL = ("DUAS", "DOIS", "TRÊS", "QUATRO", "CINCO", "DEZ", "DOZE")
for i, (e, v) in enumerate(DEZENAS):
    t = T_DEZ[i % 2]
    if e.startswith(PLURAL):
        t = "QUANTAS UNIDADES HÁ EM {e}?" if i % 2 == 0 else "{e} CORRESPONDEM A QUANTAS UNIDADES?"
    base = 10 if v < 100 else 100
    OUT.append(rec(t.format(e=e), v, [v + base // 2, v * 2, v // 2 if v % 2 == 0 else v + base, v + base, v + 2 * base, v + 1]))

# C. spans of time
TEMPO = [
    ("MINUTOS", [("UMA HORA E MEIA", 90), ("DUAS HORAS E MEIA", 150),
                 ("MEIA HORA", 30), ("UM QUARTO DE HORA", 15), ("TRÊS QUARTOS DE HORA", 45)]),
    ("SEGUNDOS", [("UM MINUTO", 60), ("UMA HORA", 3600), ("DOIS MINUTOS E MEIO", 150), ("UMA HORA E MEIA", 5400)]),
    ("HORAS", [("UM DIA", 24), ("UMA SEMANA", 168), ("DOIS DIAS", 48), ("TRÊS DIAS", 72)]),
    ("DIAS", [("DUAS SEMANAS", 14), ("UMA QUINZENA", 15), ("UM ANO COMUM", 365),
              ("UM ANO BISSEXTO", 366)]),
    ("MESES", [("UM SEMESTRE", 6), ("UM TRIMESTRE", 3), ("UM BIMESTRE", 2), ("UM ANO E MEIO", 18),
               ("UM QUADRIMESTRE", 4)]),
    ("ANOS", [("UMA DÉCADA", 10), ("UM SÉCULO", 100), ("UM MILÊNIO", 1000), ("UM BIÊNIO", 2),
              ("UM LUSTRO", 5), ("MEIO SÉCULO", 50)]),
]
T_TEMPO = ["{qt} {u} HÁ EM {e}?", "{e} {tem} {qt} {u}?", "{qt} {u} FORMAM {e}?"]
NEAR_T = {
    90: [60, 120, 100, 80], 150: [120, 130, 180, 250], 180: [120, 300, 150, 240], 30: [20, 50, 40, 60],
    15: [10, 25, 20, 30], 45: [40, 50, 35, 75], 60: [100, 50, 30, 120], 3600: [360, 6000, 1000, 600], 5400: [3600, 9000, 4500, 900],
    24: [12, 20, 48, 36], 168: [140, 148, 178, 120], 48: [36, 24, 42, 72], 72: [48, 36, 96, 60],
    14: [12, 10, 15, 20], 21: [18, 20, 24, 28], 365: [360, 364, 366, 356], 366: [365, 364, 360, 367],
    28: [30, 24, 31, 20], 6: [4, 5, 8, 3], 3: [2, 4, 6, 5], 2: [3, 4, 6, 1], 18: [15, 16, 20, 12],
    4: [3, 5, 6, 8], 10: [12, 20, 5, 100], 100: [10, 50, 1000, 200], 1000: [100, 500, 10000, 2000],
    5: [4, 6, 10, 2], 50: [25, 40, 60, 100],
}
k = 0
for u, items in TEMPO:
    for e, v in items:
        t = T_TEMPO[k % 3]
        k += 1
        q = t.format(u=u, e=e, qt="QUANTAS" if u == "HORAS" else "QUANTOS",
                     tem="TÊM" if e.startswith(PLURAL) else "TEM")
        q = q[0].upper() + q[1:]
        OUT.append(rec(q, v, NEAR_T[v]))

# D. money
MOEDAS = [(25, 1), (50, 5), (25, 3), (5, 1)]
for c, r in MOEDAS:
    v = r * 100 // c
    real = "1 REAL" if r == 1 else f"{r} REAIS"
    OUT.append(rec(f"QUANTAS MOEDAS DE {c} CENTAVOS É PRECISO JUNTAR PARA FORMAR {real}?", v,
                   [v * 2, v // 2, v + 2, v - 2, v + 5]))
NOTAS = [(5, 100), (20, 100), (2, 20), (50, 200)]
for n, tot in NOTAS:
    v = tot // n
    OUT.append(rec(f"QUANTAS NOTAS DE {n} REAIS SÃO NECESSÁRIAS PARA PAGAR {tot} REAIS?", v,
                   [v * 2, v + 1, v - 1, v + 5, v // 2]))


def reais(c):
    return f"R$ {c // 100},{c % 100:02d}"


COMPRAS = [("PÃO", "PÃES", 75, 4), ("PICOLÉ", "PICOLÉS", 250, 3), ("CADERNO", "CADERNOS", 1250, 2),
           ("BALA", "BALAS", 15, 10), ("LÁPIS", "LÁPIS", 180, 5), ("COXINHA", "COXINHAS", 650, 3)]
for s, p, c, q in COMPRAS:
    tot = c * q
    art = "UMA" if s in ("BALA", "COXINHA") else "UM"
    OUT.append(rec(f"SE {art} {s} CUSTA {reais(c)}, QUANTO CUSTAM {q} {p}?", tot,
                   [tot - c, tot + c, tot + 50, tot - 50, tot + 100], fmt=reais))
TROCOS = [(5000, 3275), (10000, 6490), (1000, 725)]
for pago, conta in TROCOS:
    t = pago - conta
    OUT.append(rec(f"UMA CONTA DE {reais(conta)} FOI PAGA COM {reais(pago)}. QUAL É O TROCO?", t,
                   [t + 100, t - 100, t + 10, t - 10, t + 50], fmt=reais))

# E. percentages and parts
PCT = [(10, 200), (25, 200), (20, 150), (75, 40), (5, 200), (30, 90), (15, 60)]
T_PCT = ["QUANTO É {p}% DE {n}?", "{p}% DE {n} É IGUAL A:", "QUANTO DÁ {p} POR CENTO DE {n}?"]
for i, (p, n) in enumerate(PCT):
    v = p * n // 100
    OUT.append(rec(T_PCT[i % 3].format(p=p, n=n), v, [v * 2, v + 10, v // 2 if v % 2 == 0 else v + 5, v - 5, v * 10]))
PARTES = [("A METADE", 2, 130), ("UM TERÇO", 3, 90),
          ("UM QUARTO", 4, 100), ("UM QUARTO", 4, 48), ("UM QUINTO", 5, 35)]
for i, (e, d, n) in enumerate(PARTES):
    v = n // d
    t = "QUANTO É {e} DE {n}?" if i % 2 == 0 else "{e} DE {n} É:"
    OUT.append(rec(t.format(e=e, n=num(n)), v, [v * 2, v + 5, n // (d + 1), n // max(d - 1, 1) if d > 2 else v + 10, v - 5]))
MULT = [("O DOBRO", 2, 250), ("O DOBRO", 2, 99), ("O TRIPLO", 3, 25),
        ("O QUÁDRUPLO", 4, 15)]
for i, (e, m, n) in enumerate(MULT):
    v = m * n
    t = "QUAL É {e} DE {n}?" if i % 2 == 0 else "{e} DE {n} É IGUAL A:"
    OUT.append(rec(t.format(e=e, n=n), v, [v + n, v - n, v + 10, v - 2, n + m]))

# F. Roman numerals, with the usual slips as wrong answers
ROMANOS = [("XIV", 14, [16, 9, 15]), ("XL", 40, [60, 10, 50]), ("XC", 90, [110, 80, 60]),
           ("CD", 400, [600, 500, 300]), ("MCMXC", 1990, [2190, 1890, 1910]), ("MMXXIV", 2024, [2026, 2016, 2204]),
           ("XIX", 19, [21, 11, 29]), ("DCCC", 800, [1300, 300, 700]),
           ("MDCCCLXXXIX", 1889, [1839, 1989, 1789]), ("MDCCCXXII", 1822, [1722, 1922, 1872]),
]
T_ROM = ["QUAL NÚMERO É REPRESENTADO PELO ALGARISMO ROMANO {r}?", "EM ALGARISMOS ROMANOS, {r} VALE:",
         "O NÚMERO ROMANO {r} CORRESPONDE A:"]
for i, (r, v, w) in enumerate(ROMANOS):
    OUT.append(rec(T_ROM[i % 3].format(r=r), v, w))
ROM_INV = [(4, "IV", ["IIII", "VI", "IIV"]), (1500, "MD", ["DM", "MDD", "MCD"]), (99, "XCIX", ["IC", "LXLIX", "XCVIIII"]),
           (2000, "MM", ["MMM", "DD", "CM"]), (49, "XLIX", ["IL", "XLVIIII", "LIX"]), (600, "DC", ["CD", "DCC", "CM"])]
for n, r, w in ROM_INV:
    OUT.append([f"COMO SE ESCREVE O NÚMERO {num(n)} EM ALGARISMOS ROMANOS?", r] + w)

# G. squares and square roots
for n in (9, 12, 15, 20):
    v = n * n
    OUT.append(rec(f"QUAL É O QUADRADO DE {n}, OU SEJA, {n} VEZES {n}?", v, [2 * n, v - n, v + n, v + 1, (n + 1) * (n + 1)]))
for n in (7, 9, 12, 13, 15):
    v = n * n
    OUT.append(rec(f"QUAL É A RAIZ QUADRADA DE {v}?", n, [n + 1, n - 1, v // 2, n + 2, 2 * n]))

# H. which of four numbers or amounts lacks a property (three have it)
NAO = [
    ("QUAL DESTES NÚMEROS NÃO É PAR?", "37", ["18", "42", "56"]),
    ("QUAL DESTES NÚMEROS NÃO É ÍMPAR?", "64", ["15", "27", "81"]),
    ("QUAL DESTES NÚMEROS NÃO É MÚLTIPLO DE 3?", "25", ["12", "27", "51"]),
    ("QUAL DESTES NÚMEROS NÃO É DIVISÍVEL POR 5?", "52", ["35", "60", "85"]),
    ("QUAL DESTES NÚMEROS NÃO É DIVISÍVEL POR 9?", "48", ["18", "36", "81"]),
    ("QUAL DESTES NÚMEROS NÃO É UM QUADRADO PERFEITO?", "50", ["16", "36", "100"]),
    ("QUAL DESTAS QUANTIAS NÃO É IGUAL A 1 REAL?", "3 MOEDAS DE 25 CENTAVOS",
     ["2 MOEDAS DE 50 CENTAVOS", "10 MOEDAS DE 10 CENTAVOS", "100 MOEDAS DE 1 CENTAVO"]),
    ("QUAL DESTES TEMPOS NÃO É IGUAL A UMA HORA?", "40 MINUTOS",
     ["60 MINUTOS", "DUAS MEIAS HORAS", "4 QUARTOS DE HORA"]),
    ("QUAL DESTAS MEDIDAS NÃO É IGUAL A UM METRO?", "10 cm", ["100 cm", "1.000 mm", "10 dm"]),
    ("QUAL DESTAS MEDIDAS NÃO É IGUAL A UM QUILO?", "100 GRAMAS", ["1.000 GRAMAS", "DOIS MEIOS QUILOS", "QUATRO QUARTOS DE QUILO"]),
    ("QUAL DESTAS CONTAS NÃO DÁ 12?", "15 MENOS 2", ["3 VEZES 4", "6 MAIS 6", "24 DIVIDIDO POR 2"]),
    ("QUAL DESTAS CONTAS NÃO DÁ 100?", "50 VEZES 3", ["25 VEZES 4", "200 DIVIDIDO POR 2", "10 VEZES 10"]),
    ("QUAL DESTAS FRAÇÕES NÃO É IGUAL À METADE?", "3/4", ["2/4", "4/8", "5/10"]),
    ("QUAL DESTES NÚMEROS NÃO É MÚLTIPLO DE 4?", "30", ["12", "28", "44"]),
]
OUT.extend([q, r] + w for q, r, w in NAO)

for r in OUT:
    print("|".join(r + ["1", "V"]))
