#!/usr/bin/env python3
"""Polygons and angles, right triangles, areas, perimeters and volumes: Matemática records.

Every answer is computed here; distractors are near values and the usual slips
(forgetting to halve, using the diameter for the radius, adding the legs).
"""
import math
import random

from genlib import clock, emit, recorder
from genlib import num_short as num

RNG = random.Random(1729)
record = recorder(RNG, "M", fill=True)

NAMES = {3: "TRIÂNGULO", 4: "QUADRILÁTERO", 5: "PENTÁGONO", 6: "HEXÁGONO", 7: "HEPTÁGONO",
         8: "OCTÓGONO", 9: "ENEÁGONO", 10: "DECÁGONO", 12: "DODECÁGONO", 20: "ICOSÁGONO"}


def deg(x):
    return f"{num(x)}°"


def angles():
    out = []
    for n in (5, 6, 8, 10, 12):
        s = (n - 2) * 180
        q = f"A SOMA DOS ÂNGULOS INTERNOS DE UM {NAMES[n]} É:"
        out.append(record(q, deg(s), [deg(n * 180), deg((n - 1) * 180), deg((n - 3) * 180), deg(360)]))
    for n in (5, 6, 8, 9, 10, 12):
        a = (n - 2) * 180 / n
        q = f"QUANTO MEDE CADA ÂNGULO INTERNO DE UM {NAMES[n]} REGULAR?"
        out.append(record(q, deg(a), [deg(360 / n), deg(a + 10), deg(a - 12), deg(180 - a + 30)]))
    for n in (6, 8, 12):
        e = 360 / n
        q = f"QUANTO MEDE CADA ÂNGULO EXTERNO DE UM {NAMES[n]} REGULAR?"
        out.append(record(q, deg(e), [deg(180 - e), deg(e * 2), deg(e / 2), deg(e + 15)]))
    for n in (5, 6, 8, 10, 12):
        d = n * (n - 3) // 2
        q = f"QUANTAS DIAGONAIS TEM UM {NAMES[n]}?" if n in (8, 12) else f"UM {NAMES[n]} CONVEXO TEM:"
        wrong = [n * (n - 3), n, d + n, n * (n - 1) // 2, d + 2, d - 2]
        out.append(record(q, f"{num(d)} DIAGONAIS", [f"{num(w)} DIAGONAIS" for w in wrong]))
    for x in (35, 62, 18):
        q = f"QUAL É O COMPLEMENTO DE UM ÂNGULO DE {x}°?"
        out.append(record(q, deg(90 - x), [deg(180 - x), deg(90 + x), deg(100 - x)]))
    for x in (110, 47, 135):
        q = f"QUAL É O SUPLEMENTO DE UM ÂNGULO DE {x}°?"
        out.append(record(q, deg(180 - x), [deg(abs(90 - x)), deg(360 - x), deg(190 - x), deg(170 - x)]))
    for a, b in [(50, 60), (90, 35), (110, 25), (72, 54)]:
        c = 180 - a - b
        q = f"UM TRIÂNGULO TEM DOIS ÂNGULOS DE {a}° E {b}°. O TERCEIRO ÂNGULO MEDE:"
        out.append(record(q, deg(c), [deg(360 - a - b), deg(a + b), deg(c + 10), deg(c - 10)]))
    for h, m in [(3, 0), (4, 0), (2, 0), (3, 30), (1, 0), (5, 0)]:
        ang = abs(30 * h - 5.5 * m)
        ang = min(ang, 360 - ang)
        when = clock(60 * h + m)
        q = f"QUAL É O MENOR ÂNGULO ENTRE OS PONTEIROS DE UM RELÓGIO ÀS {when} EM PONTO?" if not m else \
            f"QUAL É O MENOR ÂNGULO ENTRE OS PONTEIROS DE UM RELÓGIO ÀS {when}?"
        wrong = [deg(ang + 30), deg(ang - 30) if ang > 30 else deg(ang + 60), deg(h * 60 % 360 or 45), deg(ang + 15)]
        out.append(record(q, deg(ang), wrong))
    return out


def primary_measures():
    out = []
    for s in (7, 12):
        q = f"QUAL É O PERÍMETRO DE UM QUADRADO DE LADO {s} cm?"
        out.append(record(q, f"{num(4 * s)} cm", [f"{num(s * s)} cm", f"{num(2 * s)} cm", f"{num(4 * s + 4)} cm"]))
    for a, b in [(8, 5), (15, 4)]:
        q = f"QUAL É O PERÍMETRO DE UM RETÂNGULO DE {a} cm POR {b} cm?"
        out.append(record(q, f"{num(2 * (a + b))} cm", [f"{num(a + b)} cm", f"{num(a * b)} cm", f"{num(2 * a + b)} cm"]))
    for s in (9, 6):
        q = f"QUAL É A ÁREA DE UM QUADRADO DE LADO {s} m?"
        out.append(record(q, f"{num(s * s)} m²", [f"{num(4 * s)} m²", f"{num(2 * s)} m²", f"{num(s * s + s)} m²"]))
    for a, b in [(12, 7), (20, 15)]:
        q = f"QUAL É A ÁREA DE UM TERRENO RETANGULAR DE {a} m POR {b} m?"
        out.append(record(q, f"{num(a * b)} m²", [f"{num(2 * (a + b))} m²", f"{num(a + b)} m²", f"{num(a * b // 2)} m²"]))
    return out


def right_triangles():
    out = []
    forms = ["OS CATETOS DE UM TRIÂNGULO RETÂNGULO MEDEM {a} cm E {b} cm. QUANTO MEDE A HIPOTENUSA?",
             "QUAL É A HIPOTENUSA DE UM TRIÂNGULO RETÂNGULO DE CATETOS {a} cm E {b} cm?"]
    for i, (a, b) in enumerate([(3, 4), (6, 8), (5, 12), (8, 15), (9, 12), (7, 24), (20, 21), (12, 16)]):
        c = math.isqrt(a * a + b * b)
        assert c * c == a * a + b * b
        wrong = [a + b, c + 1, c - 1, c + 2]
        out.append(record(forms[i % 2].format(a=a, b=b), f"{c} cm", [f"{w} cm" for w in wrong]))
    for c, a in [(13, 5), (10, 6), (25, 7), (17, 8), (26, 10)]:
        b = math.isqrt(c * c - a * a)
        assert b * b == c * c - a * a
        q = f"NUM TRIÂNGULO RETÂNGULO, A HIPOTENUSA MEDE {c} cm E UM CATETO MEDE {a} cm. QUANTO MEDE O OUTRO CATETO?"
        out.append(record(q, f"{b} cm", [f"{w} cm" for w in (c - a, b + 1, b - 1, c + a)]))
    for a, b in [(16, 30), (15, 20), (24, 10)]:
        d = math.isqrt(a * a + b * b)
        q = f"QUAL É A MEDIDA DA DIAGONAL DE UM RETÂNGULO DE {a} m POR {b} m?"
        out.append(record(q, f"{d} m", [f"{w} m" for w in (a + b, d + 2, d - 3, 2 * (a + b))]))
    return out


def areas_volumes():
    out = []
    for b, h in [(10, 6), (14, 9), (12, 12)]:
        q = f"QUAL É A ÁREA DE UM TRIÂNGULO DE BASE {b} cm E ALTURA {h} cm?"
        r = b * h / 2
        out.append(record(q, f"{num(r)} cm²", [f"{num(w)} cm²" for w in (b * h, b + h, r + b, r / 2)]))
    for B, b, h in [(10, 6, 4), (12, 8, 5), (9, 5, 6)]:
        r = (B + b) * h / 2
        q = f"QUAL É A ÁREA DE UM TRAPÉZIO DE BASES {B} cm E {b} cm E ALTURA {h} cm?"
        out.append(record(q, f"{num(r)} cm²", [f"{num(w)} cm²" for w in ((B + b) * h, B * b * h / 2, r + h, B * h)]))
    for D, d in [(10, 6), (12, 9), (16, 5)]:
        r = D * d / 2
        q = f"A ÁREA DE UM LOSANGO CUJAS DIAGONAIS MEDEM {D} cm E {d} cm É:"
        out.append(record(q, f"{num(r)} cm²", [f"{num(w)} cm²" for w in (D * d, D + d, r + D, 2 * (D + d))]))
    for r in (3, 5, 7):
        q = f"QUAL É A ÁREA DE UM CÍRCULO DE RAIO {r} cm?"
        out.append(record(q, f"{r * r} PI cm²", [f"{2 * r} PI cm²", f"{r} PI cm²", f"{4 * r * r} PI cm²"]))
    d = 12
    q = f"QUAL É A ÁREA DE UM CÍRCULO DE DIÂMETRO {d} cm?"
    out.append(record(q, f"{(d // 2) ** 2} PI cm²", [f"{d * d} PI cm²", f"{d} PI cm²", f"{2 * d} PI cm²"]))
    for r in (4, 9):
        q = f"QUAL É O COMPRIMENTO DE UMA CIRCUNFERÊNCIA DE RAIO {r} cm?"
        out.append(record(q, f"{2 * r} PI cm", [f"{r * r} PI cm", f"{r} PI cm", f"{4 * r} PI cm", f"{2 * r + 2} PI cm"]))
    for b, h in [(9, 4), (15, 6)]:
        q = f"QUAL É A ÁREA DE UM PARALELOGRAMO DE BASE {b} m E ALTURA {h} m?"
        out.append(record(q, f"{num(b * h)} m²", [f"{num(w)} m²" for w in (b * h / 2, 2 * (b + h), b + h)]))
    for a in (3, 10):
        q = f"QUAL É O VOLUME DE UM CUBO DE ARESTA {a} cm?"
        out.append(record(q, f"{num(a ** 3)} cm³", [f"{num(w)} cm³" for w in (a * a, 6 * a * a, 3 * a, 12 * a)]))
    for a, b, c in [(4, 5, 6), (8, 7, 5)]:
        q = f"QUAL É O VOLUME DE UMA CAIXA DE {a} cm POR {b} cm POR {c} cm?"
        v = a * b * c
        out.append(record(q, f"{num(v)} cm³", [f"{num(w)} cm³" for w in (a + b + c, 2 * (a * b + a * c + b * c), v // 2, v + 10)]))
    for r, h in [(3, 10), (2, 5)]:
        q = f"QUAL É O VOLUME DE UM CILINDRO DE RAIO {r} cm E ALTURA {h} cm?"
        out.append(record(q, f"{r * r * h} PI cm³", [f"{2 * r * h} PI cm³", f"{r * h} PI cm³", f"{r * r * h * 2} PI cm³", f"{r * r * h + h} PI cm³"]))
    for area in (64, 121):
        s = math.isqrt(area)
        q = f"UM QUADRADO TEM ÁREA DE {area} cm². QUAL É O SEU PERÍMETRO?"
        out.append(record(q, f"{4 * s} cm", [f"{w} cm" for w in (s, area // 4 if area % 4 == 0 else 2 * s, 2 * s, 4 * s + 4)]))
    return out


def main():
    emit(angles() + primary_measures() + right_triangles() + areas_volumes(), unique=True)


if __name__ == "__main__":
    main()
