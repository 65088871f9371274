#!/usr/bin/env python3
"""Two-letter codes of the Brazilian states: writes Geografia records to stdout."""
import random

from genlib import emit, record

# unit, contraction before the name, code, three real codes easily mixed up with it
UNITS = [
    ("ACRE", "DO", "AC", ["AL", "AM", "AP"]),
    ("ALAGOAS", "DE", "AL", ["AG", "AC", "AM"]),
    ("AMAPÁ", "DO", "AP", ["AM", "PA", "AC"]),
    ("AMAZONAS", "DO", "AM", ["AZ", "AP", "MA"]),
    ("BAHIA", "DA", "BA", ["BH", "PA", "MA"]),
    ("CEARÁ", "DO", "CE", ["CA", "CR", "SE"]),
    ("DISTRITO FEDERAL", "DO", "DF", ["BR", "DT", "DS"]),
    ("ESPÍRITO SANTO", "DO", "ES", ["ET", "SE", "EP"]),
    ("GOIÁS", "DE", "GO", ["GI", "GS", "TO"]),
    ("MARANHÃO", "DO", "MA", ["MR", "MN", "PA"]),
    ("MATO GROSSO", "DE", "MT", ["MG", "MS", "GR"]),
    ("MATO GROSSO DO SUL", "DE", "MS", ["MT", "MG", "GS"]),
    ("MINAS GERAIS", "DE", "MG", ["MS", "MT", "MI"]),
    ("PARÁ", "DO", "PA", ["PR", "PI", "AP"]),
    ("PARAÍBA", "DA", "PB", ["PA", "PI", "PR"]),
    ("PARANÁ", "DO", "PR", ["PA", "PN", "PB"]),
    ("PERNAMBUCO", "DE", "PE", ["PB", "PN", "PI"]),
    ("PIAUÍ", "DO", "PI", ["PU", "PE", "PA"]),
    ("RIO DE JANEIRO", "DO", "RJ", ["RI", "RO", "JR"]),
    ("RIO GRANDE DO NORTE", "DO", "RN", ["RG", "RS", "GN"]),
    ("RIO GRANDE DO SUL", "DO", "RS", ["RG", "RN", "GS"]),
    ("RONDÔNIA", "DE", "RO", ["RD", "RR", "RN"]),
    ("RORAIMA", "DE", "RR", ["RO", "RA", "RM"]),
    ("SANTA CATARINA", "DE", "SC", ["ST", "SA", "CT"]),
    ("SÃO PAULO", "DE", "SP", ["SA", "PA", "SL"]),
    ("SERGIPE", "DE", "SE", ["SG", "SP", "ES"]),
    ("TOCANTINS", "DO", "TO", ["TC", "TS", "GO"]),
]
# code given, unit asked: codes that are easy to mix up, with three other units
BACK = {
    "MA": ["MATO GROSSO", "MINAS GERAIS", "AMAPÁ"],
    "AM": ["AMAPÁ", "ALAGOAS", "MARANHÃO"],
    "PA": ["PARANÁ", "PARAÍBA", "PIAUÍ"],
    "PR": ["PARÁ", "PARAÍBA", "PERNAMBUCO"],
    "MS": ["MATO GROSSO", "MINAS GERAIS", "MARANHÃO"],
    "RO": ["RORAIMA", "RIO GRANDE DO NORTE", "RIO DE JANEIRO"],
    "AP": ["AMAZONAS", "ALAGOAS", "PARÁ"],
    "PB": ["PERNAMBUCO", "PARANÁ", "PIAUÍ"],
    "SE": ["ESPÍRITO SANTO", "SANTA CATARINA", "CEARÁ"],
    "AL": ["AMAPÁ", "ACRE", "AMAZONAS"],
}

FORWARD = [
    "SIGLA DO ESTADO {P} {S}:",
    "QUAL É A SIGLA {P} {S}?",
    "DUAS LETRAS QUE IDENTIFICAM O ESTADO {P} {S}:",
    "NOS ENDEREÇOS, A SIGLA {P} {S} É:",
    "COMO SE ABREVIA O NOME {P} {S} EM DUAS LETRAS?",
]
BACKQ = [
    "ESTADO DE SIGLA {C}:",
    "A SIGLA {C} CORRESPONDE A QUAL ESTADO?",
    "UNIDADE DA FEDERAÇÃO IDENTIFICADA PELA SIGLA {C}:",
]


def main():
    rng = random.Random(77)
    by_code = {c: s for s, _, c, _ in UNITS}
    out = []
    for i, (s, p, c, wrong) in enumerate(UNITS):
        if s == "DISTRITO FEDERAL":
            q = "SIGLA DO DISTRITO FEDERAL, ONDE FICA BRASÍLIA:"
        else:
            q = FORWARD[i % len(FORWARD)].format(P=p, S=s)
        out.append(record(q, c, wrong, rng, "G"))
    for i, (c, wrong) in enumerate(BACK.items()):
        q = BACKQ[i % len(BACKQ)].format(C=c)
        out.append(record(q, by_code[c], wrong, rng, "G"))
    emit(out)


if __name__ == "__main__":
    main()
