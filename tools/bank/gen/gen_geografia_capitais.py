#!/usr/bin/env python3
"""Capitals of the Brazilian states: writes Geografia records to stdout."""
import random

from genlib import emit, record

# state, contraction before the name, capital, three other cities of the same state
STATES = [
    ("ACRE", "DO", "RIO BRANCO", ["CRUZEIRO DO SUL", "SENA MADUREIRA", "TARAUACÁ"]),
    ("ALAGOAS", "DE", "MACEIÓ", ["ARAPIRACA", "PALMEIRA DOS ÍNDIOS", "PENEDO"]),
    ("AMAPÁ", "DO", "MACAPÁ", ["SANTANA", "OIAPOQUE", "LARANJAL DO JARI"]),
    ("AMAZONAS", "DO", "MANAUS", ["PARINTINS", "ITACOATIARA", "TEFÉ"]),
    ("BAHIA", "DA", "SALVADOR", ["FEIRA DE SANTANA", "VITÓRIA DA CONQUISTA", "ILHÉUS"]),
    ("CEARÁ", "DO", "FORTALEZA", ["JUAZEIRO DO NORTE", "SOBRAL", "CRATO"]),
    ("ESPÍRITO SANTO", "DO", "VITÓRIA", ["VILA VELHA", "CACHOEIRO DE ITAPEMIRIM", "LINHARES"]),
    ("GOIÁS", "DE", "GOIÂNIA", ["ANÁPOLIS", "RIO VERDE", "CATALÃO"]),
    ("MARANHÃO", "DO", "SÃO LUÍS", ["IMPERATRIZ", "CAXIAS", "TIMON"]),
    ("MATO GROSSO", "DE", "CUIABÁ", ["RONDONÓPOLIS", "SINOP", "VÁRZEA GRANDE"]),
    ("MATO GROSSO DO SUL", "DE", "CAMPO GRANDE", ["DOURADOS", "CORUMBÁ", "TRÊS LAGOAS"]),
    ("MINAS GERAIS", "DE", "BELO HORIZONTE", ["UBERLÂNDIA", "JUIZ DE FORA", "MONTES CLAROS"]),
    ("PARÁ", "DO", "BELÉM", ["SANTARÉM", "MARABÁ", "ALTAMIRA"]),
    ("PARAÍBA", "DA", "JOÃO PESSOA", ["CAMPINA GRANDE", "PATOS", "SOUSA"]),
    ("PARANÁ", "DO", "CURITIBA", ["LONDRINA", "MARINGÁ", "PONTA GROSSA"]),
    ("PERNAMBUCO", "DE", "RECIFE", ["CARUARU", "PETROLINA", "GARANHUNS"]),
    ("PIAUÍ", "DO", "TERESINA", ["PARNAÍBA", "PICOS", "FLORIANO"]),
    ("RIO DE JANEIRO", "DO", "RIO DE JANEIRO", ["CAMPOS DOS GOYTACAZES", "VOLTA REDONDA", "NOVA IGUAÇU"]),
    ("RIO GRANDE DO NORTE", "DO", "NATAL", ["MOSSORÓ", "CAICÓ", "PARNAMIRIM"]),
    ("RIO GRANDE DO SUL", "DO", "PORTO ALEGRE", ["CAXIAS DO SUL", "PELOTAS", "SANTA MARIA"]),
    ("RONDÔNIA", "DE", "PORTO VELHO", ["JI-PARANÁ", "ARIQUEMES", "VILHENA"]),
    ("RORAIMA", "DE", "BOA VISTA", ["RORAINÓPOLIS", "CARACARAÍ", "PACARAIMA"]),
    ("SANTA CATARINA", "DE", "FLORIANÓPOLIS", ["JOINVILLE", "BLUMENAU", "CHAPECÓ"]),
    ("SÃO PAULO", "DE", "SÃO PAULO", ["CAMPINAS", "SANTOS", "RIBEIRÃO PRETO"]),
    ("SERGIPE", "DE", "ARACAJU", ["ITABAIANA", "LAGARTO", "ESTÂNCIA"]),
    ("TOCANTINS", "DO", "PALMAS", ["ARAGUAÍNA", "GURUPI", "PORTO NACIONAL"]),
]
# capital given, state asked: these states, with three neighbouring or confusable states
REVERSE = {
    "MACEIÓ": ["SERGIPE", "PARAÍBA", "RIO GRANDE DO NORTE"],
    "SÃO LUÍS": ["PIAUÍ", "PARÁ", "CEARÁ"],
    "CUIABÁ": ["MATO GROSSO DO SUL", "GOIÁS", "RONDÔNIA"],
    "CAMPO GRANDE": ["MATO GROSSO", "GOIÁS", "PARANÁ"],
    "JOÃO PESSOA": ["PERNAMBUCO", "RIO GRANDE DO NORTE", "ALAGOAS"],
    "TERESINA": ["MARANHÃO", "CEARÁ", "TOCANTINS"],
    "NATAL": ["PARAÍBA", "CEARÁ", "PERNAMBUCO"],
    "PORTO VELHO": ["ACRE", "RORAIMA", "AMAZONAS"],
    "BOA VISTA": ["AMAPÁ", "RONDÔNIA", "AMAZONAS"],
    "ARACAJU": ["ALAGOAS", "BAHIA", "PARAÍBA"],
    "PALMAS": ["GOIÁS", "MARANHÃO", "MATO GROSSO"],
    "MACAPÁ": ["RORAIMA", "PARÁ", "AMAZONAS"],
    "VITÓRIA": ["RIO DE JANEIRO", "BAHIA", "MINAS GERAIS"],
}

FORWARD = [
    "CAPITAL {P} {S}:",
    "QUAL É A CAPITAL {P} {S}?",
    "CIDADE QUE É A CAPITAL DO ESTADO {P} {S}:",
    "NOME DA CAPITAL {P} {S}:",
    "QUAL CIDADE É A CAPITAL {P} {S}?",
    "SEDE DO GOVERNO ESTADUAL {P} {S}:",
]
BACK = [
    "{C} É A CAPITAL DE QUAL ESTADO?",
    "ESTADO CUJA CAPITAL É {C}:",
    "A CIDADE DE {C} É A CAPITAL DO ESTADO:",
]


def main():
    rng = random.Random(2024)
    by_capital = {c: (s, p) for s, p, c, _ in STATES}
    out = []
    for i, (s, p, c, others) in enumerate(STATES):
        q = FORWARD[i % len(FORWARD)].format(P=p, S=s)
        if s in ("RIO DE JANEIRO", "SÃO PAULO"):
            q = f"QUAL É A CAPITAL DO ESTADO {p} {s}?"
        out.append(record(q, c, others, rng, "G"))
    for i, (c, wrong) in enumerate(REVERSE.items()):
        s, _ = by_capital[c]
        q = BACK[i % len(BACK)].format(C=c)
        out.append(record(q, s, wrong, rng, "G"))
    emit(out)


if __name__ == "__main__":
    main()
