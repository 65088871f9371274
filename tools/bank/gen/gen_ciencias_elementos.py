#!/usr/bin/env python3
"""Chemical elements: symbols, names and atomic numbers. Writes Ciências records to stdout."""
import random

from genlib import emit, near, record

# name, symbol, atomic number, three wrong symbols, three wrong names for the symbol
ELEMENTS = [
    ("HIDROGÊNIO", "H", 1, ["He", "Hg", "Hi"], ["HÉLIO", "HÁFNIO", "HÓLMIO"]),
    ("HÉLIO", "He", 2, ["H", "Hl", "Hf"], ["HIDROGÊNIO", "HÁFNIO", "HÓLMIO"]),
    ("LÍTIO", "Li", 3, ["Lt", "L", "Lu"], ["LUTÉCIO", "LANTÂNIO", "LAURÊNCIO"]),
    ("BERÍLIO", "Be", 4, ["B", "Br", "Bi"], ["BÁRIO", "BROMO", "BORO"]),
    ("BORO", "B", 5, ["Bo", "Br", "Be"], ["BÁRIO", "BERÍLIO", "BISMUTO"]),
    ("CARBONO", "C", 6, ["Ca", "Cb", "Co"], ["CÁLCIO", "CLORO", "COBRE"]),
    ("NITROGÊNIO", "N", 7, ["Ni", "Nt", "Ne"], ["NEÔNIO", "NÍQUEL", "NIÓBIO"]),
    ("OXIGÊNIO", "O", 8, ["Ox", "Os", "Og"], ["ÓSMIO", "OURO", "OGANESSÔNIO"]),
    ("FLÚOR", "F", 9, ["Fl", "Fr", "Fe"], ["FERRO", "FÓSFORO", "FRÂNCIO"]),
    ("NEÔNIO", "Ne", 10, ["N", "Nn", "Na"], ["NITROGÊNIO", "NÍQUEL", "NETÚNIO"]),
    ("SÓDIO", "Na", 11, ["S", "So", "Sd"], ["NITROGÊNIO", "NEÔNIO", "NÍQUEL"]),
    ("MAGNÉSIO", "Mg", 12, ["Mn", "Ma", "M"], ["MANGANÊS", "MERCÚRIO", "MOLIBDÊNIO"]),
    ("ALUMÍNIO", "Al", 13, ["Am", "Au", "A"], ["ARGÔNIO", "AMERÍCIO", "ASTATO"]),
    ("SILÍCIO", "Si", 14, ["S", "Sl", "Sc"], ["SELÊNIO", "ESCÂNDIO", "ESTRÔNCIO"]),
    ("FÓSFORO", "P", 15, ["F", "Fo", "Ps"], ["POTÁSSIO", "PLATINA", "POLÔNIO"]),
    ("ENXOFRE", "S", 16, ["E", "En", "Sf"], ["SÓDIO", "SILÍCIO", "ESTANHO"]),
    ("CLORO", "Cl", 17, ["C", "Co", "Cr"], ["CÁLCIO", "CROMO", "COBALTO"]),
    ("ARGÔNIO", "Ar", 18, ["Ag", "Au", "Ao"], ["ARSÊNIO", "ALUMÍNIO", "ASTATO"]),
    ("POTÁSSIO", "K", 19, ["P", "Po", "Pt"], ["CRIPTÔNIO", "CÁLCIO", "CÉRIO"]),
    ("CÁLCIO", "Ca", 20, ["C", "Cl", "Cd"], ["CARBONO", "CÁDMIO", "CÉSIO"]),
    ("TITÂNIO", "Ti", 22, ["T", "Tn", "Tl"], ["TÁLIO", "TECNÉCIO", "TÓRIO"]),
    ("CROMO", "Cr", 24, ["Co", "Cm", "C"], ["COBALTO", "CLORO", "CÉRIO"]),
    ("MANGANÊS", "Mn", 25, ["Mg", "Ma", "Me"], ["MAGNÉSIO", "MOLIBDÊNIO", "MERCÚRIO"]),
    ("FERRO", "Fe", 26, ["F", "Fr", "Fm"], ["FLÚOR", "FRÂNCIO", "FÓSFORO"]),
    ("COBALTO", "Co", 27, ["C", "Cb", "Cu"], ["COBRE", "CROMO", "CÁLCIO"]),
    ("NÍQUEL", "Ni", 28, ["N", "Nc", "Nk"], ["NITROGÊNIO", "NEÔNIO", "NIÓBIO"]),
    ("COBRE", "Cu", 29, ["Co", "Cb", "Cr"], ["CÚRIO", "COBALTO", "CROMO"]),
    ("ZINCO", "Zn", 30, ["Zi", "Z", "Zc"], ["ZIRCÔNIO", "ESTANHO", "ESCÂNDIO"]),
    ("ARSÊNIO", "As", 33, ["Ar", "Ae", "Ag"], ["ARGÔNIO", "ASTATO", "ALUMÍNIO"]),
    ("BROMO", "Br", 35, ["Bo", "B", "Bm"], ["BORO", "BÁRIO", "BERÍLIO"]),
    ("CRIPTÔNIO", "Kr", 36, ["Cr", "Kp", "Ct"], ["CROMO", "POTÁSSIO", "CÉRIO"]),
    ("PRATA", "Ag", 47, ["Pr", "Pt", "Pa"], ["ARGÔNIO", "OURO", "ARSÊNIO"]),
    ("ESTANHO", "Sn", 50, ["Es", "St", "Et"], ["SÓDIO", "SELÊNIO", "ANTIMÔNIO"]),
    ("ANTIMÔNIO", "Sb", 51, ["An", "At", "Am"], ["ESTANHO", "ESTRÔNCIO", "ENXOFRE"]),
    ("IODO", "I", 53, ["Io", "Id", "In"], ["ÍNDIO", "IRÍDIO", "ÍTRIO"]),
    ("XENÔNIO", "Xe", 54, ["X", "Xn", "Ze"], ["SELÊNIO", "NEÔNIO", "CRIPTÔNIO"]),
    ("CÉSIO", "Cs", 55, ["Ce", "Se", "Ci"], ["CÉRIO", "SELÊNIO", "CÁDMIO"]),
    ("BÁRIO", "Ba", 56, ["B", "Br", "Bi"], ["BORO", "BERÍLIO", "BISMUTO"]),
    ("TUNGSTÊNIO", "W", 74, ["Tu", "Tg", "T"], ["TÁLIO", "TÉRBIO", "TITÂNIO"]),
    ("PLATINA", "Pt", 78, ["Pl", "P", "Pa"], ["PALÁDIO", "PRATA", "PLUTÔNIO"]),
    ("OURO", "Au", 79, ["Ou", "Or", "Ag"], ["ALUMÍNIO", "PRATA", "ARGÔNIO"]),
    ("MERCÚRIO", "Hg", 80, ["Me", "Mc", "Mr"], ["HIDROGÊNIO", "HÉLIO", "HÁFNIO"]),
    ("CHUMBO", "Pb", 82, ["Ch", "Cb", "Pu"], ["POLÔNIO", "PLATINA", "PALÁDIO"]),
    ("RADÔNIO", "Rn", 86, ["Ra", "Rd", "Ro"], ["RÁDIO", "RÊNIO", "RUTÊNIO"]),
    ("RÁDIO", "Ra", 88, ["Rd", "Rn", "R"], ["RADÔNIO", "RUBÍDIO", "RÓDIO"]),
    ("URÂNIO", "U", 92, ["Ur", "Un", "Uo"], ["ÍTRIO", "ÍNDIO", "IODO"]),
    ("PLUTÔNIO", "Pu", 94, ["Pl", "Pt", "Po"], ["PLATINA", "POLÔNIO", "CHUMBO"]),
    ("ESCÂNDIO", "Sc", 21, ["Es", "S", "Sd"], ["SELÊNIO", "ESTRÔNCIO", "SILÍCIO"]),
    ("VANÁDIO", "V", 23, ["Va", "Vn", "Vd"], ["TUNGSTÊNIO", "URÂNIO", "ÍTRIO"]),
    ("GÁLIO", "Ga", 31, ["G", "Gl", "Gd"], ["GERMÂNIO", "GADOLÍNIO", "OURO"]),
    ("GERMÂNIO", "Ge", 32, ["G", "Gr", "Gm"], ["GÁLIO", "GADOLÍNIO", "OURO"]),
    ("SELÊNIO", "Se", 34, ["S", "Sl", "Sn"], ["ESCÂNDIO", "ENXOFRE", "SILÍCIO"]),
    ("RUBÍDIO", "Rb", 37, ["Ru", "Rd", "R"], ["RUTÊNIO", "RÓDIO", "RÁDIO"]),
    ("ESTRÔNCIO", "Sr", 38, ["St", "Sn", "Es"], ["ESTANHO", "SAMÁRIO", "ESCÂNDIO"]),
    ("ÍTRIO", "Y", 39, ["I", "It", "Yt"], ["ITÉRBIO", "ÍNDIO", "IRÍDIO"]),
    ("ZIRCÔNIO", "Zr", 40, ["Zi", "Zc", "Zn"], ["ZINCO", "ESTRÔNCIO", "CÉRIO"]),
    ("NIÓBIO", "Nb", 41, ["Ni", "No", "Ne"], ["NOBÉLIO", "NÍQUEL", "NEÔNIO"]),
    ("MOLIBDÊNIO", "Mo", 42, ["Mb", "Ml", "Mn"], ["MANGANÊS", "MAGNÉSIO", "MERCÚRIO"]),
    ("TECNÉCIO", "Tc", 43, ["Te", "Tn", "Ti"], ["TELÚRIO", "TÉRBIO", "TITÂNIO"]),
    ("RÓDIO", "Rh", 45, ["Ro", "Rd", "Rn"], ["RÁDIO", "RADÔNIO", "RUTÊNIO"]),
    ("PALÁDIO", "Pd", 46, ["Pa", "Pl", "Pt"], ["PLATINA", "POLÔNIO", "PROTACTÍNIO"]),
    ("CÁDMIO", "Cd", 48, ["Ca", "Cm", "Cn"], ["CÁLCIO", "CÚRIO", "COBRE"]),
    ("ÍNDIO", "In", 49, ["I", "Id", "Ir"], ["IODO", "IRÍDIO", "ÍTRIO"]),
    ("TELÚRIO", "Te", 52, ["Tl", "Tu", "T"], ["TECNÉCIO", "TÉRBIO", "TÁLIO"]),
    ("LANTÂNIO", "La", 57, ["L", "Ln", "Lt"], ["LÍTIO", "LUTÉCIO", "LAURÊNCIO"]),
    ("CÉRIO", "Ce", 58, ["C", "Cr", "Ci"], ["CÉSIO", "CÁLCIO", "CROMO"]),
    ("NEODÍMIO", "Nd", 60, ["Ne", "No", "Nm"], ["NEÔNIO", "NIÓBIO", "NOBÉLIO"]),
    ("TÂNTALO", "Ta", 73, ["T", "Tn", "Tt"], ["TÁLIO", "TECNÉCIO", "TITÂNIO"]),
    ("ÓSMIO", "Os", 76, ["O", "Om", "Sm"], ["OXIGÊNIO", "OURO", "OGANESSÔNIO"]),
    ("IRÍDIO", "Ir", 77, ["I", "Id", "In"], ["ÍNDIO", "IODO", "ÍTRIO"]),
    ("TÁLIO", "Tl", 81, ["Ta", "Ti", "T"], ["TÂNTALO", "TITÂNIO", "TÓRIO"]),
    ("BISMUTO", "Bi", 83, ["B", "Bs", "Bt"], ["BERÍLIO", "BÁRIO", "BORO"]),
    ("POLÔNIO", "Po", 84, ["P", "Pl", "Pn"], ["POTÁSSIO", "PLUTÔNIO", "FÓSFORO"]),
    ("FRÂNCIO", "Fr", 87, ["F", "Fc", "Fn"], ["FERRO", "FLÚOR", "FÉRMIO"]),
    ("TÓRIO", "Th", 90, ["T", "To", "Tr"], ["TÁLIO", "TITÂNIO", "TÚLIO"]),
    ("AMERÍCIO", "Am", 95, ["A", "Ae", "Ar"], ["ARGÔNIO", "ALUMÍNIO", "ARSÊNIO"]),
    ("CÚRIO", "Cm", 96, ["Cu", "Cr", "Ci"], ["COBRE", "CROMO", "CÉRIO"]),
    ("EINSTÊNIO", "Es", 99, ["E", "Ei", "En"], ["ESCÂNDIO", "ESTRÔNCIO", "ESTANHO"]),
    ("MENDELÉVIO", "Md", 101, ["Me", "Ml", "Mn"], ["MAGNÉSIO", "MANGANÊS", "MOLIBDÊNIO"]),
    ("NOBÉLIO", "No", 102, ["Nb", "N", "Nl"], ["NIÓBIO", "NITROGÊNIO", "NEÔNIO"]),
    ("OGANESSÔNIO", "Og", 118, ["O", "Os", "On"], ["OXIGÊNIO", "ÓSMIO", "OURO"]),
]

# Each element is asked once, either from its name to its symbol or, for the symbols listed
# here, from the symbol back to its name: asking both ways would repeat one fact.
BACK = ["Na", "K", "Fe", "Ag", "Au", "Hg", "Pb", "Sn", "Cu", "Sb", "W", "P", "S", "Kr", "Mg",
        "Mn", "Cl", "Ca", "Co", "Zn", "Br", "Ar", "Si", "Al", "Ni", "Cs", "Ra", "Pt", "He",
        "Xe", "Cr", "As", "I", "Rn"]
# elements whose atomic number is asked
NUMBERED = ["H", "He", "Li", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl",
            "Ar", "K", "Ca", "Fe", "Cu", "Zn", "Ag", "Au", "U"]

TO_SYMBOL = [
    "QUAL É O SÍMBOLO QUÍMICO DO ELEMENTO {N}?",
    "QUAL LETRA OU PAR DE LETRAS REPRESENTA {A} {N} NA TABELA PERIÓDICA?",
    "NA TABELA PERIÓDICA, {A} {N} É REPRESENTAD{A} POR:",
    "QUAL SÍMBOLO REPRESENTA {A} {N}?",
    "O ELEMENTO QUÍMICO {N} TEM COMO SÍMBOLO:",
]
TO_NAME = [
    "O SÍMBOLO QUÍMICO {S} REPRESENTA QUAL ELEMENTO?",
    "ELEMENTO QUÍMICO DE SÍMBOLO {S}:",
    "NA TABELA PERIÓDICA, QUAL ELEMENTO TEM O SÍMBOLO {S}?",
    "QUAL ELEMENTO TEM {S} COMO SÍMBOLO?",
]
TO_NUMBER = [
    "QUAL É O NÚMERO ATÔMICO D{A} {N}?",
    "NÚMERO DE PRÓTONS NO NÚCLEO DE UM ÁTOMO DE {N}:",
    "QUANTOS PRÓTONS TEM O NÚCLEO DO ÁTOMO DE {N}?",
    "{A} {N} TEM QUAL NÚMERO ATÔMICO?",
]


FEMININE = {"PRATA", "PLATINA"}


def article(name):
    return "A" if name in FEMININE else "O"


def number_distractors(rng, z):
    """Three wrong atomic numbers drawn from the near values and the double of z."""
    pool = sorted(set(near(z, -10, -2, -1, 1, 2, 10)) | {2 * z})
    return rng.sample(pool, 3)


def main():
    rng = random.Random(2024)
    by_symbol = {e[1]: e for e in ELEMENTS}
    assert len(by_symbol) == len(ELEMENTS) and len({e[2] for e in ELEMENTS}) == len(ELEMENTS)
    for name, sym, _, wsym, wname in ELEMENTS:
        assert len({sym, *wsym}) == 4 and len({name, *wname}) == 4, name
    out = []
    forward = [e for e in ELEMENTS if e[1] not in BACK]
    for i, (name, sym, z, wsym, wname) in enumerate(forward):
        out.append(record(TO_SYMBOL[i % len(TO_SYMBOL)].format(N=name, A=article(name)), sym, wsym,
                          rng, "C", place="insert"))
    for i, sym in enumerate(BACK):
        name, _, _, _, wname = by_symbol[sym]
        out.append(record(TO_NAME[i % len(TO_NAME)].format(S=sym), name, wname,
                          rng, "C", place="insert"))
    for i, sym in enumerate(NUMBERED):
        name, _, z, _, _ = by_symbol[sym]
        out.append(record(TO_NUMBER[i % len(TO_NUMBER)].format(N=name, A=article(name)),
                          str(z), [str(n) for n in number_distractors(rng, z)],
                          rng, "C", place="insert"))
    emit(out)


if __name__ == "__main__":
    main()
