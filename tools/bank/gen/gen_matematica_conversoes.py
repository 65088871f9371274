#!/usr/bin/env python3
"""Unit and time conversions, fractions of time: writes Matemática records to stdout.

Every answer is computed here; distractors are near values and the usual slips
(a factor of 10 too many or too few, dividing time by 100 instead of 60).
"""
import random
from decimal import Decimal
from fractions import Fraction

from genlib import duration, emit, recorder
from genlib import num_exact as num

RNG = random.Random(31415)
record = recorder(RNG, "M", fill=True)

# value, unit symbol, unit asked (plural name), factor from the given unit to the one asked
UNITS = [
    ("3,5", "km", "METROS", 1000), ("12", "km", "METROS", 1000), ("0,8", "km", "METROS", 1000),
    ("2,4", "m", "CENTÍMETROS", 100), ("7", "m", "CENTÍMETROS", 100), ("1,05", "m", "CENTÍMETROS", 100),
    ("45", "cm", "MILÍMETROS", 10), ("6,3", "cm", "MILÍMETROS", 10),
    ("4.500", "m", "QUILÔMETROS", Fraction(1, 1000)), ("750", "m", "QUILÔMETROS", Fraction(1, 1000)),
    ("380", "cm", "METROS", Fraction(1, 100)), ("95", "mm", "CENTÍMETROS", Fraction(1, 10)),
    ("2,5", "kg", "GRAMAS", 1000), ("0,35", "kg", "GRAMAS", 1000), ("4", "kg", "GRAMAS", 1000),
    ("1.500", "g", "QUILOGRAMAS", Fraction(1, 1000)), ("250", "g", "QUILOGRAMAS", Fraction(1, 1000)),
    ("3", "t", "QUILOGRAMAS", 1000), ("1,2", "t", "QUILOGRAMAS", 1000),
    ("1,5", "L", "MILILITROS", 1000), ("0,25", "L", "MILILITROS", 1000), ("2", "L", "MILILITROS", 1000),
    ("600", "mL", "LITROS", Fraction(1, 1000)), ("3.500", "mL", "LITROS", Fraction(1, 1000)),
    ("1", "m²", "CENTÍMETROS QUADRADOS", 10000), ("3", "m²", "CENTÍMETROS QUADRADOS", 10000),
    ("2", "km²", "METROS QUADRADOS", 1000000),
    ("5", "HECTARES", "METROS QUADRADOS", 10000),
    ("2", "m³", "LITROS", 1000), ("4,5", "m³", "LITROS", 1000),
    ("8", "dm³", "LITROS", 1),
]
FORMS = [
    "QUANTOS {T} HÁ EM {V} {U}?",
    "A MEDIDA DE {V} {U} EQUIVALE A:",
    "EXPRESSANDO {V} {U} EM {T}, QUE MEDIDA SE OBTÉM?",
    "CONVERTENDO {V} {U} EM {T}, OBTÉM-SE:",
    "ESCRITA EM {T}, A MEDIDA {V} {U} FICA:",
]
SYMBOL = {"METROS": "m", "CENTÍMETROS": "cm", "MILÍMETROS": "mm", "QUILÔMETROS": "km", "GRAMAS": "g",
          "QUILOGRAMAS": "kg", "MILILITROS": "mL", "LITROS": "L", "CENTÍMETROS QUADRADOS": "cm²",
          "METROS QUADRADOS": "m²"}


def unit_items():
    out = []
    for i, (v, u, t, f) in enumerate(UNITS):
        value = Fraction(Decimal(v.replace(".", "").replace(",", ".")))
        ans = value * f
        wrong = [num(ans * 10), num(ans / 10), num(ans * 100), num(ans / 100)]
        if u in ("m²", "km²", "HECTARES"):
            wrong = [num(ans / 100), num(ans * 10), num(ans / 10)]
        if u == "dm³":
            wrong = [num(ans * 1000), num(ans * 10), num(ans * 100)]
        q = FORMS[i % len(FORMS)].format(T=t, V=v, U=u)
        sym = SYMBOL[t]
        out.append(record(q, f"{num(ans)} {sym}", [f"{w} {sym}" for w in wrong]))
    return out


def time_items():
    out = []
    # hours (as words) to minutes
    for text, minutes in [("2 HORAS E MEIA", 150), ("3 HORAS E 15 MINUTOS", 195),
                          ("1 HORA E 45 MINUTOS", 105), ("4 HORAS", 240), ("6 HORAS E MEIA", 390)]:
        q = f"{text} CORRESPONDEM A:"
        hours = minutes / 60
        wrong = [int(hours) * 100 + minutes % 60, minutes - 30, minutes + 15, minutes + 30]
        out.append(record(q, f"{num(minutes)} MINUTOS", [f"{num(w)} MINUTOS" for w in wrong]))
    # minutes to hours and minutes
    for minutes in (150, 135, 200, 85, 310):
        q = f"{minutes} MINUTOS CORRESPONDEM A QUANTO TEMPO EM HORAS E MINUTOS?"
        slip = duration((minutes // 100) * 60 + minutes % 100)
        wrong = [slip, duration(minutes + 10), duration(minutes - 10), duration(minutes + 60)]
        out.append(record(q, duration(minutes), wrong))
    simple = [
        ("UMA HORA TEM:", 3600, [360, 600, 6000], "SEGUNDOS"),
        ("QUANTOS SEGUNDOS HÁ EM 7 MINUTOS?", 420, [700, 360, 480], "SEGUNDOS"),
        ("2 MINUTOS E 15 SEGUNDOS CORRESPONDEM A:", 135, [215, 125, 145], "SEGUNDOS"),
        ("QUANTAS HORAS HÁ EM 3 DIAS?", 72, [36, 60, 84], "HORAS"),
        ("UMA SEMANA TEM:", 168, [144, 140, 178], "HORAS"),
        ("QUANTOS DIAS HÁ EM 9 SEMANAS?", 63, [54, 56, 72], "DIAS"),
        ("4 ANOS E MEIO CORRESPONDEM A:", 54, [45, 48, 52], "MESES"),
        ("QUANTOS ANOS HÁ EM 3 SÉCULOS?", 300, [30, 3000, 150], "ANOS"),
        ("UM SÉCULO É FORMADO POR:", 10, [100, 12, 20], "DÉCADAS"),
        ("UM MILÊNIO CORRESPONDE A:", 1000, [100, 10000, 500], "ANOS"),
        ("UM DIA INTEIRO TEM:", 1440, [1240, 2400, 720], "MINUTOS"),
        ("QUANTOS BIMESTRES TEM UM ANO?", 6, [2, 4, 3], None),
        ("QUANTOS TRIMESTRES TEM UM ANO?", 4, [3, 6, 2], None),
        ("UM ANO BISSEXTO TEM:", 366, [365, 364, 360], "DIAS"),
        ("QUANTAS QUINZENAS HÁ EM 3 MESES, CONTANDO CADA MÊS COMO 30 DIAS?", 6, [3, 9, 5], None),
    ]
    for q, r, w, unit in simple:
        tail = f" {unit}" if unit else ""
        out.append(record(q, num(r) + tail, [num(x) + tail for x in w]))
    return out


def fraction_items():
    out = []
    items = [
        ("3/4 DE HORA CORRESPONDEM A:", 45, [30, 75, 40], "MINUTOS"),
        ("QUANTOS MINUTOS SÃO 2/5 DE UMA HORA?", 24, [25, 40, 12], None),
        ("2/3 DE UM ANO CORRESPONDEM A:", 8, [6, 9, 4], "MESES"),
        ("QUANTOS MESES SÃO 5/6 DE UM ANO?", 10, [5, 11, 8], None),
        ("1/3 DE UM DIA CORRESPONDE A:", 8, [6, 3, 12], "HORAS"),
        ("QUANTAS HORAS SÃO 5/8 DE UM DIA?", 15, [16, 12, 18], None),
        ("1/5 DE MINUTO EQUIVALE A:", 12, [20, 15, 5], "SEGUNDOS"),
        ("QUANTOS MINUTOS SÃO 20% DE UMA HORA?", 12, [20, 10, 15], None),
        ("35% DE UMA HORA CORRESPONDEM A:", 21, [35, 25, 18], "MINUTOS"),
        ("QUANTOS DIAS SÃO 25% DE UM ANO DE 360 DIAS?", 90, [25, 120, 60], None),
        ("75% DE UM DIA EQUIVALEM A:", 18, [16, 20, 75], "HORAS"),
        ("QUANTOS MINUTOS SÃO 7/12 DE UMA HORA?", 35, [42, 30, 70], None),
        ("3/4 DE UM MÊS DE 28 DIAS CORRESPONDEM A:", 21, [24, 18, 7], "DIAS"),
        ("QUANTOS SEGUNDOS HÁ EM 1/4 DE MINUTO?", 15, [25, 4, 20], None),
    ]
    for q, r, w, unit in items:
        tail = f" {unit}" if unit else ""
        out.append(record(q, num(r) + tail, [num(x) + tail for x in w]))
    return out


def main():
    emit(unit_items() + time_items() + fraction_items(), unique=True)


if __name__ == "__main__":
    main()
