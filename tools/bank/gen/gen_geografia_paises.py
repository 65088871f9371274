#!/usr/bin/env python3
"""Capitals of countries: writes Geografia records to stdout."""
import random

from genlib import emit, record

# country, contraction before the name, capital, three other large cities of the same country
COUNTRIES = [
    ("ESTADOS UNIDOS", "DOS", "WASHINGTON", ["NOVA YORK", "CHICAGO", "FILADÉLFIA"]),
    ("CANADÁ", "DO", "OTTAWA", ["TORONTO", "MONTREAL", "VANCOUVER"]),
    ("MÉXICO", "DO", "CIDADE DO MÉXICO", ["GUADALAJARA", "MONTERREY", "CANCÚN"]),
    ("CUBA", "DE", "HAVANA", ["SANTIAGO DE CUBA", "VARADERO", "CAMAGÜEY"]),
    ("ARGENTINA", "DA", "BUENOS AIRES", ["CÓRDOBA", "ROSÁRIO", "LA PLATA"]),
    ("CHILE", "DO", "SANTIAGO", ["VALPARAÍSO", "CONCEPCIÓN", "ANTOFAGASTA"]),
    ("PERU", "DO", "LIMA", ["CUSCO", "AREQUIPA", "TRUJILLO"]),
    ("COLÔMBIA", "DA", "BOGOTÁ", ["MEDELLÍN", "CALI", "CARTAGENA"]),
    ("VENEZUELA", "DA", "CARACAS", ["MARACAIBO", "VALÊNCIA", "BARQUISIMETO"]),
    ("EQUADOR", "DO", "QUITO", ["GUAIAQUIL", "CUENCA", "MANTA"]),
    ("PARAGUAI", "DO", "ASSUNÇÃO", ["CIUDAD DEL ESTE", "ENCARNACIÓN", "CONCEPCIÓN"]),
    ("URUGUAI", "DO", "MONTEVIDÉU", ["PUNTA DEL ESTE", "SALTO", "PAYSANDÚ"]),
    ("GUIANA", "DA", "GEORGETOWN", ["PARAMARIBO", "CAIENA", "PORT OF SPAIN"]),
    ("SURINAME", "DO", "PARAMARIBO", ["GEORGETOWN", "CAIENA", "KINGSTON"]),
    ("PORTUGAL", "DE", "LISBOA", ["PORTO", "COIMBRA", "BRAGA"]),
    ("ESPANHA", "DA", "MADRI", ["BARCELONA", "SEVILHA", "VALÊNCIA"]),
    ("FRANÇA", "DA", "PARIS", ["LYON", "MARSELHA", "NICE"]),
    ("ITÁLIA", "DA", "ROMA", ["MILÃO", "NÁPOLES", "VENEZA"]),
    ("ALEMANHA", "DA", "BERLIM", ["MUNIQUE", "HAMBURGO", "FRANKFURT"]),
    ("REINO UNIDO", "DO", "LONDRES", ["MANCHESTER", "LIVERPOOL", "BIRMINGHAM"]),
    ("IRLANDA", "DA", "DUBLIN", ["CORK", "GALWAY", "LIMERICK"]),
    ("SUÍÇA", "DA", "BERNA", ["ZURIQUE", "GENEBRA", "BASILEIA"]),
    ("PAÍSES BAIXOS", "DOS", "AMSTERDÃ", ["ROTERDÃ", "UTRECHT", "EINDHOVEN"]),
    ("BÉLGICA", "DA", "BRUXELAS", ["ANTUÉRPIA", "GANTE", "BRUGES"]),
    ("ÁUSTRIA", "DA", "VIENA", ["SALZBURGO", "INNSBRUCK", "GRAZ"]),
    ("GRÉCIA", "DA", "ATENAS", ["TESSALÔNICA", "PATRAS", "HERAKLION"]),
    ("POLÔNIA", "DA", "VARSÓVIA", ["CRACÓVIA", "GDANSK", "WROCLAW"]),
    ("REPÚBLICA TCHECA", "DA", "PRAGA", ["BRNO", "OLOMOUC", "PLZEN"]),
    ("HUNGRIA", "DA", "BUDAPESTE", ["DEBRECEN", "SZEGED", "PÉCS"]),
    ("ROMÊNIA", "DA", "BUCARESTE", ["CLUJ-NAPOCA", "TIMISOARA", "CONSTANÇA"]),
    ("SUÉCIA", "DA", "ESTOCOLMO", ["GOTEMBURGO", "MALMÖ", "UPPSALA"]),
    ("NORUEGA", "DA", "OSLO", ["BERGEN", "TRONDHEIM", "STAVANGER"]),
    ("DINAMARCA", "DA", "COPENHAGUE", ["AARHUS", "ODENSE", "AALBORG"]),
    ("FINLÂNDIA", "DA", "HELSINQUE", ["TAMPERE", "TURKU", "ESPOO"]),
    ("RÚSSIA", "DA", "MOSCOU", ["SÃO PETERSBURGO", "NOVOSSIBIRSK", "KAZAN"]),
    ("TURQUIA", "DA", "ANCARA", ["ISTAMBUL", "ESMIRNA", "ANTALYA"]),
    ("EGITO", "DO", "CAIRO", ["ALEXANDRIA", "LUXOR", "ASSUÃ"]),
    ("MARROCOS", "DO", "RABAT", ["CASABLANCA", "MARRAKECH", "FEZ"]),
    ("ARGÉLIA", "DA", "ARGEL", ["ORÃ", "CONSTANTINA", "ANNABA"]),
    ("NIGÉRIA", "DA", "ABUJA", ["LAGOS", "KANO", "IBADAN"]),
    ("GANA", "DE", "ACRA", ["KUMASI", "TAMALE", "TAKORADI"]),
    ("QUÊNIA", "DO", "NAIRÓBI", ["MOMBAÇA", "KISUMU", "NAKURU"]),
    ("ANGOLA", "DE", "LUANDA", ["BENGUELA", "HUAMBO", "LOBITO"]),
    ("MOÇAMBIQUE", "DE", "MAPUTO", ["BEIRA", "NAMPULA", "TETE"]),
    ("CABO VERDE", "DE", "PRAIA", ["MINDELO", "ASSOMADA", "ESPARGOS"]),
    ("ARÁBIA SAUDITA", "DA", "RIAD", ["JIDÁ", "MECA", "MEDINA"]),
    ("IRÃ", "DO", "TEERÃ", ["ISFAHAN", "SHIRAZ", "TABRIZ"]),
    ("IRAQUE", "DO", "BAGDÁ", ["BASRA", "MOSSUL", "ERBIL"]),
    ("PAQUISTÃO", "DO", "ISLAMABAD", ["KARACHI", "LAHORE", "PESHAWAR"]),
    ("ÍNDIA", "DA", "NOVA DÉLHI", ["MUMBAI", "CALCUTÁ", "BANGALORE"]),
    ("CHINA", "DA", "PEQUIM", ["XANGAI", "CANTÃO", "HONG KONG"]),
    ("JAPÃO", "DO", "TÓQUIO", ["OSAKA", "QUIOTO", "HIROSHIMA"]),
    ("COREIA DO SUL", "DA", "SEUL", ["BUSAN", "INCHEON", "DAEGU"]),
    ("VIETNÃ", "DO", "HANÓI", ["HO CHI MINH", "HAIPHONG", "DA NANG"]),
    ("TAILÂNDIA", "DA", "BANGCOC", ["CHIANG MAI", "PHUKET", "PATTAYA"]),
    ("FILIPINAS", "DAS", "MANILA", ["CEBU", "DAVAO", "ZAMBOANGA"]),
    ("AUSTRÁLIA", "DA", "CANBERRA", ["SYDNEY", "MELBOURNE", "BRISBANE"]),
    ("NOVA ZELÂNDIA", "DA", "WELLINGTON", ["AUCKLAND", "CHRISTCHURCH", "HAMILTON"]),
]
# capital given, country asked, with three other countries of the same part of the world
BACK = {
    "LIMA": ["CHILE", "EQUADOR", "BOLÍVIA"],
    "ASSUNÇÃO": ["URUGUAI", "BOLÍVIA", "ARGENTINA"],
    "MONTEVIDÉU": ["PARAGUAI", "ARGENTINA", "CHILE"],
    "CAIRO": ["MARROCOS", "TUNÍSIA", "LÍBIA"],
    "LUANDA": ["MOÇAMBIQUE", "GUINÉ-BISSAU", "CABO VERDE"],
    "MAPUTO": ["ANGOLA", "ZIMBÁBUE", "TANZÂNIA"],
    "TÓQUIO": ["CHINA", "COREIA DO SUL", "TAILÂNDIA"],
    "CANBERRA": ["NOVA ZELÂNDIA", "CANADÁ", "ÁFRICA DO SUL"],
    "OTTAWA": ["ESTADOS UNIDOS", "AUSTRÁLIA", "IRLANDA"],
    "BERNA": ["ÁUSTRIA", "BÉLGICA", "ALEMANHA"],
    "VIENA": ["SUÍÇA", "HUNGRIA", "ALEMANHA"],
    "ANCARA": ["GRÉCIA", "IRÃ", "SÍRIA"],
}

FORWARD = [
    "CAPITAL {P} {S}:",
    "QUAL É A CAPITAL {P} {S}?",
    "CIDADE QUE É A CAPITAL {P} {S}:",
    "A CAPITAL {P} {S} É:",
    "QUAL CIDADE É A CAPITAL {P} {S}?",
    "CAPITAL NACIONAL {P} {S}:",
]
BACKQ = [
    "{C} É A CAPITAL DE QUAL PAÍS?",
    "PAÍS CUJA CAPITAL É {C}:",
    "A CIDADE DE {C} É A CAPITAL:",
]


def main():
    rng = random.Random(515)
    by_capital = {c: (s, p) for s, p, c, _ in COUNTRIES}
    out = []
    for i, (s, p, c, others) in enumerate(COUNTRIES):
        q = FORWARD[i % len(FORWARD)].format(P=p, S=s)
        out.append(record(q, c, others, rng, "G"))
    for i, (c, wrong) in enumerate(BACK.items()):
        s, p = by_capital[c]
        form = BACKQ[i % len(BACKQ)]
        if form.endswith("CAPITAL:"):
            q = form.format(C=c)
            right = f"{p} {s}"
            contraction = {"CHILE": "DO", "EQUADOR": "DO", "BOLÍVIA": "DA", "URUGUAI": "DO",
                           "PARAGUAI": "DO", "ARGENTINA": "DA", "MARROCOS": "DO", "TUNÍSIA": "DA",
                           "LÍBIA": "DA", "MOÇAMBIQUE": "DE", "GUINÉ-BISSAU": "DA",
                           "CABO VERDE": "DE", "ANGOLA": "DE", "ZIMBÁBUE": "DO", "TANZÂNIA": "DA",
                           "CHINA": "DA", "COREIA DO SUL": "DA", "TAILÂNDIA": "DA",
                           "NOVA ZELÂNDIA": "DA", "CANADÁ": "DO", "ÁFRICA DO SUL": "DA",
                           "ESTADOS UNIDOS": "DOS", "AUSTRÁLIA": "DA", "IRLANDA": "DA",
                           "ÁUSTRIA": "DA", "BÉLGICA": "DA", "ALEMANHA": "DA", "SUÍÇA": "DA",
                           "HUNGRIA": "DA", "GRÉCIA": "DA", "IRÃ": "DO", "SÍRIA": "DA"}
            out.append(record(q, right, [f"{contraction[w]} {w}" for w in wrong], rng, "G"))
        else:
            q = form.format(C=c)
            if c == "CAIRO":
                q = "O " + q
            out.append(record(q, s, wrong, rng, "G"))
    emit(out)


if __name__ == "__main__":
    main()
