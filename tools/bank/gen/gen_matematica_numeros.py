#!/usr/bin/env python3
"""Place value, divisors, primes, multiples, GCD and LCM, basic arithmetic: Matemática records.

Every answer is computed here; distractors are near values and common slips.
"""
import math
import random
from decimal import Decimal

from genlib import emit, near, recorder
from genlib import num_exact as num

RNG = random.Random(2718)
record = recorder(RNG, "M", fill=True)


ORDERS = ["UNIDADES", "DEZENAS", "CENTENAS", "UNIDADES DE MILHAR", "DEZENAS DE MILHAR",
          "CENTENAS DE MILHAR"]


def place_value():
    out = []
    for n, k in [(47382, 2), (915634, 4), (28617, 3), (3509, 1), (704281, 5), (61947, 0),
                 (830265, 3), (5172, 2)]:
        digits = str(n)
        d = int(digits[len(digits) - 1 - k])
        others = [x for x in dict.fromkeys(digits) if int(x) != d]
        q = (f"NO NÚMERO {num(n)}, QUAL ALGARISMO OCUPA A ORDEM DAS {ORDERS[k]}?" if len(out) % 2 == 0
             else f"NO NÚMERO {num(n)}, O ALGARISMO DAS {ORDERS[k]} É:")
        out.append(record(q, str(d), others))
    for n, d in [(3615, 6), (48207, 8), (92340, 9), (507, 5), (71264, 1), (263918, 3)]:
        digits = str(n)
        k = len(digits) - 1 - digits.index(str(d))
        v = d * 10 ** k
        q = (f"QUAL É O VALOR POSICIONAL DO ALGARISMO {d} NO NÚMERO {num(n)}?" if len(out) % 2
             else f"NO NÚMERO {num(n)}, QUANTO VALE O ALGARISMO {d} DE ACORDO COM SUA POSIÇÃO?")
        wrong = [num(d * 10 ** (k + 1)), num(d * 10 ** (k - 1)) if k else num(d * 100), num(d)]
        if k == 0:
            wrong = [num(d * 10), num(d * 100), num(d * 1000)]
        out.append(record(q, num(v), wrong))
    for m, c, dz, u in [(4, 0, 7, 2), (6, 3, 0, 5), (9, 0, 0, 8), (2, 7, 1, 0)]:
        n = 1000 * m + 100 * c + 10 * dz + u
        txt = f"QUAL NÚMERO TEM {m} UNIDADES DE MILHAR, {c} CENTENAS, {dz} DEZENAS E {u} UNIDADES?"
        txt = txt.replace(" 1 DEZENAS", " 1 DEZENA")
        squeezed = int("".join(x for x in f"{m}{c}{dz}{u}" if x != "0"))
        wrong = [squeezed, 10000 * m + 100 * c + 10 * dz + u, 1000 * m + 100 * dz + 10 * c + u,
                 1000 * m + 100 * u + 10 * dz + c]
        out.append(record(txt, num(n), [num(w) for w in wrong if w != n]))
    for n, to, name in [(3746, 100, "CENTENA"), (58312, 1000, "UNIDADE DE MILHAR"),
                        (2950, 100, "CENTENA"), (467, 10, "DEZENA"), (81549, 10000, "DEZENA DE MILHAR")]:
        r = (n + to // 2) // to * to
        down, up = n // to * to, (n // to + 1) * to
        other = up if r == down else down
        q = f"ARREDONDANDO {num(n)} PARA A {name} MAIS PRÓXIMA, QUE NÚMERO SE OBTÉM?"
        out.append(record(q, num(r), [num(other), num(r + 2 * to if other > r else r - 2 * to),
                                      num(n // (to // 10) * (to // 10)) if to >= 100 else num(r + 100)]))
    return out


def divisors(n):
    return [d for d in range(1, n + 1) if n % d == 0]


def is_prime(n):
    return n > 1 and all(n % p for p in range(2, int(n ** 0.5) + 1))


def primes_multiples():
    out = []
    forms = ["QUANTOS DIVISORES NATURAIS TEM O NÚMERO {n}?",
             "O NÚMERO {n} TEM QUANTOS DIVISORES POSITIVOS?"]
    for i, n in enumerate([12, 18, 36, 30, 60, 100, 72]):
        c = len(divisors(n))
        out.append(record(forms[i % 2].format(n=n), num(c), near(c, -1, 1, 2, -2, show=num)))
    prime_sets = [
        ("QUAL DESTES NÚMEROS É PRIMO?", 47, [51, 57, 91]),
        ("QUAL DOS NÚMEROS ABAIXO É UM NÚMERO PRIMO?", 83, [87, 119, 133]),
        ("ENTRE ESTES NÚMEROS, QUAL É O ÚNICO PRIMO?", 97, [143, 161, 169]),
        ("QUAL DESTES NÚMEROS TEM EXATAMENTE DOIS DIVISORES NATURAIS?", 61, [69, 77, 81]),
    ]
    for q, p, comps in prime_sets:
        assert is_prime(p) and not any(is_prime(c) for c in comps)
        out.append(record(q, num(p), [num(c) for c in comps]))
    not_prime = [("QUAL DESTES NÚMEROS NÃO É PRIMO?", 91, [89, 73, 59]),
                 ("QUAL DOS NÚMEROS ABAIXO NÃO É UM NÚMERO PRIMO?", 221, [211, 223, 227])]
    for q, c, ps in not_prime:
        assert not is_prime(c) and all(is_prime(p) for p in ps)
        out.append(record(q, num(c), [num(p) for p in ps]))
    for n in (20, 50, 90, 30):
        p = next(k for k in range(n + 1, 2 * n) if is_prime(k))
        q = f"QUAL É O MENOR NÚMERO PRIMO MAIOR QUE {n}?"
        wrong = [num(x) for x in range(n + 1, p + 12) if x != p and x % 2][:3]
        out.append(record(q, num(p), wrong))
    for n in (20, 30, 50):
        c = sum(1 for k in range(1, n + 1) if is_prime(k))
        q = f"QUANTOS NÚMEROS PRIMOS HÁ ENTRE 1 E {n}?"
        out.append(record(q, num(c), near(c, 1, -1, 2, show=num)))
    mult_forms = ["QUAL DESTES NÚMEROS É MÚLTIPLO DE {k}?",
                  "QUAL DOS NÚMEROS ABAIXO É DIVISÍVEL POR {k}?",
                  "ENTRE ESTES NÚMEROS, QUAL É MÚLTIPLO DE {k}?"]
    for i, (k, right, wrong) in enumerate([(3, 171, [172, 175, 178]),
                                           (4, 316, [318, 322, 326]),
                                           (6, 234, [236, 238, 244]),
                                           (7, 161, [163, 167, 171]),
                                           (9, 378, [368, 388, 397]),
                                           (11, 143, [141, 147, 153])]):
        assert right % k == 0 and all(w % k for w in wrong), (k, right, wrong)
        out.append(record(mult_forms[i % 3].format(k=k), num(right), [num(w) for w in wrong]))
    for k, n in [(7, 100), (12, 150), (9, 200)]:
        m = (n // k + 1) * k
        q = f"QUAL É O MENOR MÚLTIPLO DE {k} MAIOR QUE {n}?"
        out.append(record(q, num(m), [num(m - k), num(m + k), num(n + 1) if (n + 1) != m else num(m + 2)]))
    factor_slips = {
        60: ["2 X 3 X 5", "2³ X 3 X 5", "2² X 15"],
        72: ["2² X 3²", "2² X 3³", "2³ X 9"],
        84: ["2 X 3 X 7", "2 X 6 X 7", "2³ X 3 X 7"],
        90: ["2 X 3 X 5", "3² X 10", "2² X 3² X 5"],
        126: ["2 X 3 X 7", "2 X 9 X 7", "2² X 3² X 7"],
    }
    sup = {1: "", 2: "²", 3: "³"}
    for n, slips in factor_slips.items():
        fac, x, p = {}, n, 2
        while x > 1:
            while x % p == 0:
                fac[p] = fac.get(p, 0) + 1
                x //= p
            p += 1
        right = " X ".join(f"{p}{sup[e]}" for p, e in sorted(fac.items()))
        q = f"QUAL É A DECOMPOSIÇÃO DE {n} EM FATORES PRIMOS?"
        out.append(record(q, right, slips))
    for a, b in [(100, 7), (250, 12), (1000, 9), (83, 6)]:
        q = f"O RESTO DA DIVISÃO DE {num(a)} POR {b} É:"
        r = a % b
        out.append(record(q, num(r), [num(x) for x in (r + 1, r - 1 if r else r + 2, a // b % b + (r == a // b % b))]))
    return out


def gcd_lcm():
    out = []
    for i, (a, b) in enumerate([(24, 36), (18, 30), (42, 56), (48, 72), (35, 84), (60, 90), (27, 45), (64, 40)]):
        g = math.gcd(a, b)
        q = f"O MDC DE {a} E {b} É:" if i % 2 == 0 else f"QUAL É O MÁXIMO DIVISOR COMUM ENTRE {a} E {b}?"
        wrong = [num(g // 2) if g % 2 == 0 else num(g * 3), num(g * 2), num(a * b // g)]
        out.append(record(q, num(g), wrong))
    for i, (a, b) in enumerate([(6, 8), (12, 18), (9, 15), (10, 25), (14, 21), (8, 12), (16, 24), (15, 20)]):
        l = a * b // math.gcd(a, b)
        q = f"O MMC DE {a} E {b} É:" if i % 2 == 0 else f"QUAL É O MÍNIMO MÚLTIPLO COMUM ENTRE {a} E {b}?"
        wrong = [num(a * b) if a * b != l else num(l * 2), num(math.gcd(a, b)), num(l // 2 if l // 2 > max(a, b) else l + a)]
        out.append(record(q, num(l), wrong))
    for a, b, c in [(4, 6, 10), (3, 5, 6)]:
        l = math.lcm(a, b, c)
        q = f"QUAL É O MMC DE {a}, {b} E {c}?"
        out.append(record(q, num(l), [num(a * b * c), num(l * 2), num(l // 2 if l % 2 == 0 else l + c)]))
    for a, b, c in [(12, 18, 24), (30, 45, 60)]:
        g = math.gcd(a, b, c)
        q = f"QUAL É O MDC DE {a}, {b} E {c}?"
        out.append(record(q, num(g), [num(g * 2), num(g // 2 if g % 2 == 0 else g * 3), num(math.lcm(a, b, c))]))
    # word problems: first person, a child's day
    problems = [
        ("LCM", 10, 15, "O ÔNIBUS DA MINHA ESCOLA PASSA A CADA {a} MINUTOS E O DO MEU PRIMO A CADA {b}. "
                        "SE OS DOIS PASSARAM JUNTOS AGORA, DAQUI A QUANTOS MINUTOS PASSARÃO JUNTOS DE NOVO?"),
        ("LCM", 4, 6, "EU REGO MINHAS PLANTAS A CADA {a} DIAS E MINHA IRMÃ TROCA A ÁGUA DO AQUÁRIO A CADA {b}. "
                      "SE FIZEMOS AS DUAS COISAS HOJE, EM QUANTOS DIAS ISSO SE REPETE NO MESMO DIA?"),
        ("LCM", 8, 10, "EU TOCO UM SINO A CADA {a} SEGUNDOS E MEU AMIGO BATE UM TAMBOR A CADA {b}. "
                       "COMEÇAMOS JUNTOS. DEPOIS DE QUANTOS SEGUNDOS TOCAREMOS JUNTOS OUTRA VEZ?"),
        ("LCM", 24, 18, "NO PARQUE, EU DOU UMA VOLTA NA PISTA EM {a} MINUTOS E MEU PAI EM {b}. "
                        "SAÍMOS JUNTOS DA LARGADA. EM QUANTOS MINUTOS NOS ENCONTRAREMOS NELA DE NOVO?"),
        ("LCM", 6, 9, "MINHA VÓ FAZ BOLO A CADA {a} DIAS E PÃO CASEIRO A CADA {b}. HOJE FEZ OS DOIS. "
                      "DAQUI A QUANTOS DIAS ELA VAI FAZER OS DOIS NO MESMO DIA?"),
        ("GCD", 30, 42, "TENHO UMA FITA DE {a} cm E OUTRA DE {b} cm. QUERO CORTÁ-LAS EM PEDAÇOS IGUAIS, "
                        "OS MAIORES POSSÍVEIS, SEM SOBRAS. QUANTOS CENTÍMETROS TERÁ CADA PEDAÇO?"),
        ("GCD", 18, 27, "TENHO {a} BALAS DE MORANGO E {b} DE LIMÃO. QUERO MONTAR O MAIOR NÚMERO POSSÍVEL DE "
                        "SAQUINHOS IGUAIS, SEM SOBRAR BALA. QUANTOS SAQUINHOS POSSO MONTAR?"),
        ("GCD", 20, 30, "NA MINHA SALA HÁ {a} MENINAS E {b} MENINOS. A PROFESSORA QUER FORMAR O MAIOR NÚMERO DE "
                        "GRUPOS IGUAIS ENTRE SI, SEM SOBRAR NINGUÉM. QUANTOS GRUPOS ELA VAI FORMAR?"),
        ("GCD", 48, 60, "TENHO {a} LÁPIS E {b} BORRACHAS PARA DIVIDIR EM KITS IGUAIS, SEM SOBRAS, "
                        "FAZENDO O MAIOR NÚMERO DE KITS. QUANTOS KITS VOU MONTAR?"),
        ("GCD", 42, 70, "QUERO CORTAR DUAS TÁBUAS DE {a} cm E {b} cm EM PEDAÇOS DO MESMO TAMANHO, "
                        "O MAIOR POSSÍVEL. QUAL SERÁ O COMPRIMENTO DE CADA PEDAÇO, EM CENTÍMETROS?"),
    ]
    units = ["MINUTOS", "DIAS", "SEGUNDOS", "MINUTOS", "DIAS", "cm", "SAQUINHOS", "GRUPOS", "KITS", "cm"]
    for (kind, a, b, text), unit in zip(problems, units):
        g, l = math.gcd(a, b), a * b // math.gcd(a, b)
        right = l if kind == "LCM" else g
        if kind == "LCM":
            wrong = [a * b if a * b != l else l * 2, a + b, l * 2, l + a, l - b]
        else:
            wrong = [g * 2, g // 2 if g % 2 == 0 else g + 3, (a + b) // g, g + 2, g - 1]
        out.append(record(text.format(a=a, b=b), f"{num(right)} {unit}", [f"{num(w)} {unit}" for w in wrong]))
    return out


def arithmetic():
    out = []
    for a, b in [(7, 8), (6, 9), (8, 12), (12, 11), (25, 4)]:
        p = a * b
        out.append(record(f"QUANTO É {a} VEZES {b}?", num(p), near(p, -a, a, -b if b != a else 1, 2, show=num)))
    for a, b in [(144, 12), (135, 9), (728, 7), (1000, 8), (252, 6)]:
        r = a // b
        out.append(record(f"QUANTO É {num(a)} DIVIDIDO POR {b}?", num(r), near(r, 1, -1, 10, 2, show=num)))
    for a, b in [(478, 356), (1250, 875), (2008, 1999)]:
        out.append(record(f"QUANTO É {num(a)} MAIS {num(b)}?", num(a + b), near(a + b, -100, 10, -10, 100, show=num)))
    for a, b in [(1000, 387), (503, 278), (4020, 1985)]:
        out.append(record(f"QUANTO É {num(a)} MENOS {num(b)}?", num(a - b), near(a - b, 10, -10, 100, -100, show=num)))
    ops = [
        ("QUANTO É 2 MAIS 3 VEZES 4?", 2 + 3 * 4, [(2 + 3) * 4, 9, 24]),
        ("QUANTO É 20 MENOS 12 DIVIDIDO POR 4?", 20 - 12 // 4, [(20 - 12) // 4, 8, 5]),
        ("QUANTO É 5 VEZES 6 MENOS 4 VEZES 3?", 5 * 6 - 4 * 3, [78, 66, 22]),
        ("QUANTO É 18 DIVIDIDO POR 3 MAIS 6 VEZES 2?", 18 // 3 + 6 * 2, [24, 9, 12]),
        ("QUANTO É 10 MENOS 2 VEZES 3 MAIS 1?", 10 - 2 * 3 + 1, [25, 3, 7]),
    ]
    for q, r, w in ops:
        out.append(record(q, num(r), [num(x) for x in w]))
    words = [
        ("O TRIPLO DE 45 É:", 135, [90, 145, 125]),
        ("A METADE DE 348 É:", 174, [164, 184, 696]),
        ("QUAL É A TERÇA PARTE DE 81?", 27, [24, 37, 243]),
        ("QUAL É O DOBRO DE 2.350?", 4700, [4600, 4070, 1175]),
        ("A QUARTA PARTE DE 500 É:", 125, [250, 120, 100]),
        ("QUANTO É 0,5 MAIS 0,25?", Decimal("0.75"), [Decimal("0.30"), Decimal("0.525"), Decimal("0.55")]),
        ("QUANTO É 1,2 VEZES 3?", Decimal("3.6"), [Decimal("3.2"), Decimal("36"), Decimal("0.36")]),
        ("QUANTO É 10 MENOS 2,75?", Decimal("7.25"), [Decimal("8.25"), Decimal("7.75"), Decimal("8.75")]),
        ("QUANTO É 4,5 DIVIDIDO POR 0,5?", 9, [Decimal("2.25"), Decimal("0.9"), 4]),
    ]
    for q, r, w in words:
        out.append(record(q, num(r), [num(x) for x in w]))
    return out


def main():
    emit(place_value() + primes_multiples() + gcd_lcm() + arithmetic(), unique=True)


if __name__ == "__main__":
    main()
