#!/usr/bin/env python3
"""Time zones and map scales: writes Geografia records to stdout; every answer is computed."""
import random

from genlib import comma, dots, emit, first_distinct, record


def hour(h):
    return f"{h % 24} h"


def longitude_items(rng):
    # (hour at Greenwich, degrees, direction)
    cases = [(12, 45, "OESTE"), (9, 60, "LESTE"), (15, 75, "OESTE"), (20, 120, "LESTE"),
             (6, 30, "OESTE"), (10, 90, "LESTE"), (18, 135, "OESTE"), (14, 150, "LESTE")]
    forms = [
        "SE SÃO {g} EM GREENWICH, QUE HORAS SÃO NUM LUGAR A {d}° DE LONGITUDE {D}?",
        "QUANDO SÃO {g} NO MERIDIANO DE GREENWICH, A HORA SOLAR A {d}° {D} É:",
    ]
    out = []
    for i, (g, d, direction) in enumerate(cases):
        shift = d // 15
        sign = 1 if direction == "LESTE" else -1
        right = hour(g + sign * shift)
        wrong = [hour(g - sign * shift), hour(g + sign * (shift + 1)), hour(g + sign * (shift - 1))]
        q = forms[i % 2].format(g=hour(g), d=d, D=direction)
        out.append(record(q, right, wrong, rng, "G"))
    return out


def difference_items(rng):
    out = []
    for d in (45, 105, 165):
        right = f"{d // 15} HORAS"
        wrong = [f"{d // 15 + 1} HORAS", f"{d // 15 - 1} HORAS", f"{d // 15 + 2} HORAS"]
        q = f"QUAL É A DIFERENÇA DE HORA SOLAR ENTRE DOIS LUGARES SEPARADOS POR {d}° DE LONGITUDE?"
        out.append(record(q, right, wrong, rng, "G"))
    return out


def city_items(rng):
    # (city, UTC offset) pairs with no daylight saving time
    pairs = [
        (("BRASÍLIA", -3), ("TÓQUIO", 9), 10),
        (("BRASÍLIA", -3), ("PEQUIM", 8), 8),
        (("BRASÍLIA", -3), ("MOSCOU", 3), 15),
        (("BANGCOC", 7), ("BRASÍLIA", -3), 7),
        (("BRASÍLIA", -3), ("DUBAI", 4), 13),
        (("LUANDA", 1), ("BRASÍLIA", -3), 16),
    ]
    out = []
    for (a, oa), (b, ob), h in pairs:
        diff = ob - oa
        right = hour(h + diff)
        wrong = first_distinct(right, (hour(h - diff), hour(h + diff + 1), hour(h + diff - 1),
                                       hour(h + diff + 2)))
        def utc(o):
            return f"UTC{o:+d}"
        q = f"SE SÃO {hour(h)} EM {a} ({utc(oa)}), QUE HORAS SÃO EM {b} ({utc(ob)})?"
        out.append(record(q, right, wrong, rng, "G"))
    return out


def scale_items(rng):
    def km(cm_real):
        # cm on the ground written in km or m
        if cm_real >= 100000:
            return f"{comma(cm_real / 100000)} km"
        return f"{comma(cm_real / 100)} m"

    cases = [(50000, 4), (100000, 7), (250000, 2), (1000000, 3), (25000, 8), (500000, 5)]
    out = []
    for i, (den, cm) in enumerate(cases):
        real = den * cm
        right = km(real)
        wrong = [km(real * 10), km(real // 10), km(den)]
        if i % 2 == 0:
            q = f"NUM MAPA NA ESCALA 1:{dots(den)}, {cm} cm CORRESPONDEM NO TERRENO A:"
        else:
            q = f"QUAL É A DISTÂNCIA REAL DE {cm} cm MEDIDOS NUM MAPA DE ESCALA 1:{dots(den)}?"
        out.append(record(q, right, wrong, rng, "G"))
    return out


def main():
    rng = random.Random(1884)
    out = longitude_items(rng) + difference_items(rng) + city_items(rng) + scale_items(rng)
    emit(out)


if __name__ == "__main__":
    main()
