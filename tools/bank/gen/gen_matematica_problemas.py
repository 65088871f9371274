#!/usr/bin/env python3
"""Percentages, fractions and first-person word problems from a child's day: Matemática records.

Every answer is computed here; distractors are near values and the slips a child makes
(the wrong operation, forgetting a step, dividing time by 100).
"""
import random
from decimal import Decimal
from fractions import Fraction

from genlib import clock, duration, emit, frac, money, recorder
from genlib import num_exact as num

RNG = random.Random(1618)
record = recorder(RNG, "M", fill=True)


def percentages():
    out = []
    forms = ["QUANTO É {p}% DE {n}?", "QUANTO VALE {p}% DE {n}?", "{p}% DE {n} É IGUAL A:"]
    for i, (p, n) in enumerate([(15, 200), (25, 84), (10, 350), (30, 90), (5, 460), (50, 38),
                                (75, 120), (12, 250), (40, 65), (1, 3200)]):
        r = Fraction(p * n, 100)
        wrong = [Fraction(p * n, 10), r + p, r * 2, Fraction(n, p), r + 10]
        out.append(record(forms[i % 3].format(p=p, n=num(n)), num(r), [num(w) for w in wrong]))
    items = [("UMA BICICLETA", 480, 15), ("UM TÊNIS", 250, 20), ("UM JOGO DE TABULEIRO", 90, 10),
             ("UMA MOCHILA", 160, 25), ("UM PATINETE", 320, 30)]
    for what, price, p in items:
        r = Fraction(price * (100 - p), 100)
        q = f"{what} DE {money(price)} ESTÁ COM {p}% DE DESCONTO. QUANTO PASSA A CUSTAR?"
        wrong = [Fraction(price * p, 100), price - p, r - 10, r + 10]
        out.append(record(q, money(r), [money(w) for w in wrong]))
    for what, price, p in [("A MENSALIDADE DO MEU CURSO DE INGLÊS", 200, 8),
                           ("O PREÇO DO QUILO DO FEIJÃO", 8, 25),
                           ("O INGRESSO DO CINEMA", 30, 10),
                           ("A CONTA DE LUZ DA MINHA CASA", 150, 12)]:
        r = Fraction(price * (100 + p), 100)
        q = f"{what}, DE {money(price)}, SUBIU {p}%. QUAL É O NOVO VALOR?"
        wrong = [price + p, Fraction(price * p, 100), r + 1, price * 2 if p == 100 else r - 2]
        out.append(record(q, money(r), [money(w) for w in wrong]))
    for a, b in [(12, 48), (9, 60), (35, 140), (18, 24), (45, 300)]:
        r = Fraction(100 * a, b)
        q = f"{a} É QUANTOS POR CENTO DE {b}?"
        wrong = [Fraction(100 * b, a) if b * 100 % a == 0 else r * 2, r + 5, r - 5, Fraction(a * b, 100)]
        out.append(record(q, num(r) + "%", [num(w) + "%" for w in wrong if w > 0]))
    for f in [Fraction(3, 4), Fraction(2, 5), Fraction(1, 8), Fraction(7, 20)]:
        r = f * 100
        q = f"A FRAÇÃO {frac(f)} CORRESPONDE A:"
        wrong = [Fraction(f.numerator * 10 + f.denominator if False else f.numerator, 1) * 10,
                 Fraction(f.numerator * 100 // f.denominator + 5), r * 2, Fraction(f.denominator * 10)]
        out.append(record(q, num(r) + "%", [num(w) + "%" for w in wrong]))
    for d, r in [("0,35", 35), ("0,08", 8), ("1,5", 150)]:
        q = f"O NÚMERO DECIMAL {d} É IGUAL A QUANTOS POR CENTO?"
        wrong = [r * 10, Fraction(r, 10), r + 5]
        out.append(record(q, num(r) + "%", [num(w) + "%" for w in wrong]))
    return out


def fractions():
    out = []
    forms = ["QUANTO É {f} DE {n}?", "QUANTO VALEM {f} DE {n}?"]
    for i, (f, n) in enumerate([(Fraction(2, 3), 27), (Fraction(3, 5), 40), (Fraction(3, 4), 36),
                                (Fraction(5, 6), 42), (Fraction(7, 10), 150)]):
        r = f * n
        wrong = [Fraction(n, f.denominator), r + f.numerator, Fraction(n * f.denominator, f.numerator)
                 if (n * f.denominator) % f.numerator == 0 else r - f.denominator, r + f.denominator]
        out.append(record(forms[i % 2].format(f=frac(f), n=n), num(r), [num(w) for w in wrong]))
    for f, k in [(Fraction(2, 3), 4), (Fraction(3, 5), 3), (Fraction(5, 8), 2), (Fraction(4, 7), 3)]:
        right = f"{f.numerator * k}/{f.denominator * k}"
        wrong = [f"{f.numerator * k}/{f.denominator + k}", f"{f.numerator + k}/{f.denominator + k}",
                 f"{f.numerator * k}/{f.denominator * k + 1}", f"{f.denominator * k}/{f.numerator * k}"]
        q = f"QUAL DESTAS FRAÇÕES É EQUIVALENTE A {frac(f)}?"
        if k == 3:
            q = f"QUAL FRAÇÃO REPRESENTA O MESMO VALOR QUE {frac(f)}?" if f.numerator == 3 else \
                f"ENTRE ESTAS FRAÇÕES, QUAL VALE O MESMO QUE {frac(f)}?"
        out.append(record(q, right, wrong))
    for n, d in [(18, 24), (35, 49), (45, 60)]:
        f = Fraction(n, d)
        q = f"QUAL É A FORMA IRREDUTÍVEL DA FRAÇÃO {n}/{d}?"
        wrong = [f"{f.numerator + 1}/{f.denominator}", f"{n // 3 if n % 3 == 0 else n // 7}/{d // 3 if d % 3 == 0 else d // 7}",
                 f"{f.denominator}/{f.numerator}", f"{f.numerator}/{f.denominator + 1}"]
        out.append(record(q, frac(f), wrong))
    for a, b in [(Fraction(1, 2), Fraction(1, 3)), (Fraction(2, 5), Fraction(1, 4)), (Fraction(3, 4), Fraction(1, 6))]:
        r = a + b
        q = f"QUANTO É {frac(a)} MAIS {frac(b)}?"
        wrong = [f"{a.numerator + b.numerator}/{a.denominator + b.denominator}",
                 f"{a.numerator + b.numerator}/{a.denominator * b.denominator}", frac(r + Fraction(1, r.denominator))]
        out.append(record(q, frac(r), wrong))
    sets = [("QUAL DESTAS FRAÇÕES É A MAIOR?", [Fraction(3, 4), Fraction(2, 3), Fraction(5, 8), Fraction(7, 12)], max),
            ("QUAL DESTAS FRAÇÕES É A MENOR?", [Fraction(2, 9), Fraction(1, 4), Fraction(3, 10), Fraction(2, 7)], min)]
    for q, fs, pick in sets:
        r = pick(fs)
        out.append(record(q, frac(r), [frac(f) for f in fs if f != r]))
    return out


def word_problems():
    out = []

    def add(q, right, wrong, show=num, unit=None):
        tail = f" {unit}" if unit else ""
        out.append(record(q, show(right) + tail, [show(w) + tail for w in wrong if w != right and w > 0]))

    for a, b, thing, who in [(35, 18, "FIGURINHAS", "DO MEU PRIMO"), (127, 48, "PONTOS NO VIDEOGAME", "NA ÚLTIMA FASE"),
                             (64, 29, "BOLINHAS DE GUDE", "NUM CAMPEONATO NA ESCOLA")]:
        verb = "FIZ MAIS" if "PONTOS" in thing else "GANHEI"
        q = f"EU TINHA {a} {thing} E {verb} {b} {who}. COM QUANTOS FIQUEI?" if "PONTOS" in thing else \
            f"EU TINHA {a} {thing} E GANHEI {b} {who}. COM QUANTAS FIQUEI?"
        add(q, a + b, [a - b, a + b - 10, a + b + 10], unit=thing.split()[0])
    for a, b, txt, unit in [(24, 9, "LEVEI {a} BISCOITOS PARA O RECREIO E DEI {b} AOS MEUS AMIGOS. QUANTOS SOBRARAM PARA MIM?", "BISCOITOS"),
                      (150, 67, "MEU ÁLBUM TEM {a} ESPAÇOS PARA FIGURINHAS E JÁ COLEI {b}. QUANTAS AINDA FALTAM?", "FIGURINHAS"),
                      (200, 125, "MINHA ESCOLA FICA A {a} METROS DE CASA. JÁ ANDEI {b} METROS. QUANTOS METROS FALTAM?", "m")]:
        add(txt.format(a=a, b=b), a - b, [a + b, a - b + 10, a - b - 10], unit=unit)
    for a, b, txt, unit in [(6, 8, "COMPREI {a} PACOTES DE FIGURINHAS COM {b} FIGURINHAS EM CADA UM. QUANTAS FIGURINHAS GANHEI?", "FIGURINHAS"),
                      (4, 12, "NA MINHA FESTA HAVIA {a} MESAS COM {b} BRIGADEIROS EM CADA UMA. QUANTOS BRIGADEIROS ERAM?", "BRIGADEIROS"),
                      (7, 15, "TREINO FUTEBOL {b} MINUTOS POR DIA, {a} DIAS POR SEMANA. QUANTOS MINUTOS TREINO NA SEMANA?", "MINUTOS")]:
        add(txt.format(a=a, b=b), a * b, [a + b, a * b - b, a * b + a], unit=unit)
    for a, b, txt, unit in [(36, 4, "VOU DIVIDIR {a} BALAS IGUALMENTE ENTRE MIM E MAIS 3 AMIGOS. QUANTAS BALAS CADA UM RECEBE?", "BALAS"),
                      (45, 5, "TENHO {a} LÁPIS DE COR PARA GUARDAR EM {b} ESTOJOS, COM A MESMA QUANTIDADE EM CADA. QUANTOS VÃO EM CADA ESTOJO?", "LÁPIS"),
                      (96, 8, "MEU LIVRO TEM {a} PÁGINAS. SE EU LER {b} PÁGINAS POR DIA, EM QUANTOS DIAS TERMINO A LEITURA?", "DIAS")]:
        add(txt.format(a=a, b=b), a // b, [a // b + 1, a // b - 1, a - b], unit=unit)
    for price, note in [("13,50", 20), ("7,25", 10), ("32,80", 50), ("18,90", 100)]:
        p = Decimal(price.replace(",", "."))
        q = f"PAGUEI UM LANCHE DE R$ {price} COM UMA NOTA DE R$ {note}. QUANTO RECEBI DE TROCO?"
        r = note - p
        add(q, r, [r + 1, r - 1, r + Decimal("0.50")], show=money)
    for start, length, what in [(7 * 60 + 15, 270, "MINHA AULA COMEÇA ÀS {s} E DURA 4 HORAS E MEIA. A QUE HORAS TERMINA?"),
                                (14 * 60 + 40, 50, "MINHA AULA DE NATAÇÃO COMEÇA ÀS {s} E DURA 50 MINUTOS. A QUE HORAS ELA TERMINA?"),
                                (9 * 60 + 50, 95, "O FILME QUE VOU VER COMEÇA ÀS {s} E TEM 1 HORA E 35 MINUTOS. A QUE HORAS ACABA?")]:
        r = start + length
        q = what.format(s=clock(start))
        out.append(record(q, clock(r), [clock(r - 60), clock(r + 10), clock(r - 10), clock(r + 40)]))
    for h1, h2 in [(6 * 60 + 50, 7 * 60 + 25), (12 * 60 + 40, 13 * 60 + 15), (17 * 60 + 35, 18 * 60 + 20)]:
        q = f"SAÍ DE CASA ÀS {clock(h1)} E CHEGUEI AO MEU DESTINO ÀS {clock(h2)}. QUANTOS MINUTOS DUROU O CAMINHO?"
        r = h2 - h1
        slip = (h2 // 60 * 100 + h2 % 60) - (h1 // 60 * 100 + h1 % 60)
        add(q, r, [slip, r + 10, r - 5, r + 5], unit="MINUTOS")
    for sleep, wake in [(21 * 60 + 30, 6 * 60 + 45), (22 * 60 + 15, 7 * 60), (20 * 60 + 45, 6 * 60 + 30)]:
        r = wake + 24 * 60 - sleep
        q = f"DORMI ÀS {clock(sleep)} E ACORDEI ÀS {clock(wake)} DO DIA SEGUINTE. QUANTO TEMPO DORMI?"
        out.append(record(q, duration(r), [duration(r + 60), duration(r - 30), duration(r + 30), duration(r - 60)]))
    for a, b in [(5, 6), (12, 8), (3, 10)]:
        q = f"GUARDO R$ {a},00 POR SEMANA NO MEU COFRINHO. QUANTO TEREI DEPOIS DE {b} SEMANAS, COMEÇANDO DO ZERO?"
        add(q, a * b, [a + b, a * (b - 1), a * (b + 1)], show=money)
    for me, txt, f in [(8, "TENHO {me} ANOS E MEU IRMÃO TEM O DOBRO DA MINHA IDADE MENOS 3 ANOS. QUANTOS ANOS ELE TEM?",
                        lambda x: 2 * x - 3),
                       (11, "TENHO {me} ANOS. MINHA MÃE TEM O TRIPLO DA MINHA IDADE MAIS 2 ANOS. QUAL É A IDADE DELA?",
                        lambda x: 3 * x + 2),
                       (9, "TENHO {me} ANOS. DAQUI A 7 ANOS, QUANTOS ANOS TEREI?", lambda x: x + 7)]:
        r = f(me)
        add(txt.format(me=me), r, [r + 3, r - 2, r + 6 if r + 6 != 2 * me else r + 5], unit="ANOS")
    for hens, cows, pigs in [(12, 5, 0), (7, 9, 3), (20, 0, 6)]:
        parts = []
        if hens:
            parts.append(f"{hens} GALINHAS")
        if cows:
            parts.append(f"{cows} VACAS")
        if pigs:
            parts.append(f"{pigs} PORCOS")
        desc = ", ".join(parts[:-1]) + " E " + parts[-1]
        r = 2 * hens + 4 * cows + 4 * pigs
        q = f"NO SÍTIO DO MEU AVÔ HÁ {desc}. QUANTAS PATAS ESSES ANIMAIS TÊM AO TODO?"
        add(q, r, [4 * (hens + cows + pigs), 2 * (hens + cows + pigs), r + 4], unit="PATAS")
    for n, p, extra_name, extra in [(3, "8,50", "UMA CANETA", "4,20"), (5, "2,40", "UMA RÉGUA", "3,50"),
                                    (2, "12,90", "UM ESTOJO", "15,00")]:
        pv, ev = Decimal(p.replace(",", ".")), Decimal(extra.replace(",", "."))
        r = n * pv + ev
        q = f"COMPREI {n} CADERNOS DE R$ {p} CADA E {extra_name} DE R$ {extra}. QUANTO GASTEI?"
        add(q, r, [pv + ev, n * (pv + ev), r - 1], show=money)
    for a, b, thing in [(50, 6, "BOLINHAS DE GUDE"), (75, 8, "FIGURINHAS REPETIDAS"), (100, 8, "TAMPINHAS")]:
        r = a % b
        q = f"TENHO {a} {thing} E VOU GUARDÁ-LAS EM SAQUINHOS COM {b} EM CADA. QUANTAS VÃO SOBRAR FORA DOS SAQUINHOS?"
        add(q, r, [a // b, r + 1, b - r if b - r != r else r + 2])
    for steps, cm in [(400, 50), (250, 60), (1200, 45)]:
        r = Fraction(steps * cm, 100)
        q = f"DOU {steps if steps < 1000 else num(steps)} PASSOS DE {cm} cm ATÉ A CASA DA MINHA AVÓ. QUANTOS METROS EU ANDO?"
        add(q, r, [r * 10, r / 10, r + cm], unit="m")
    for n, d, slices in [(3, 8, 8), (2, 3, 12), (3, 4, 8)]:
        r = Fraction(n, d) * slices
        q = f"A PIZZA LÁ DE CASA TEM {slices} FATIAS E EU COMI {n}/{d} DELA. QUANTAS FATIAS EU COMI?"
        add(q, r, [r + 1, r - 1, n + d, r + 2], unit="FATIAS")
    for a, b, c in [(120, 85, 40), (300, 150, 275), (64, 36, 18)]:
        r = a + b - c
        q = f"NUM JOGO FIZ {a} PONTOS NA PRIMEIRA FASE, {b} NA SEGUNDA E PERDI {c} NA TERCEIRA. COM QUANTOS PONTOS TERMINEI?"
        add(q, r, [a + b + c, a + b, r + 10], unit="PONTOS")
    return out


def main():
    emit(percentages() + fractions() + word_problems(), unique=True)


if __name__ == "__main__":
    main()
