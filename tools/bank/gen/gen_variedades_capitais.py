#!/usr/bin/env python3
"""Capitals, regions and codes of the Brazilian states, and capitals of countries, for Variedades.

Each fact is asked once: a state's capital only from the state, its region for half of the states,
its code in one direction only, a country's capital only from the country.

Prints bank records QUESTION|RIGHT|WRONG|WRONG|WRONG|1|V (right alternative first; the file is then
reordered by tools/bank/balance.py). Deterministic: the same table gives the same lines.
"""
import random

# state, preposition+article, capital, code, region
ESTADOS = [
    ("ACRE", "DO", "RIO BRANCO", "AC", "N"), ("AMAPÁ", "DO", "MACAPÁ", "AP", "N"),
    ("AMAZONAS", "DO", "MANAUS", "AM", "N"), ("PARÁ", "DO", "BELÉM", "PA", "N"),
    ("RONDÔNIA", "DE", "PORTO VELHO", "RO", "N"), ("RORAIMA", "DE", "BOA VISTA", "RR", "N"),
    ("TOCANTINS", "DO", "PALMAS", "TO", "N"), ("ALAGOAS", "DE", "MACEIÓ", "AL", "NE"),
    ("BAHIA", "DA", "SALVADOR", "BA", "NE"), ("CEARÁ", "DO", "FORTALEZA", "CE", "NE"),
    ("MARANHÃO", "DO", "SÃO LUÍS", "MA", "NE"), ("PARAÍBA", "DA", "JOÃO PESSOA", "PB", "NE"),
    ("PERNAMBUCO", "DE", "RECIFE", "PE", "NE"), ("PIAUÍ", "DO", "TERESINA", "PI", "NE"),
    ("RIO GRANDE DO NORTE", "DO", "NATAL", "RN", "NE"), ("SERGIPE", "DE", "ARACAJU", "SE", "NE"),
    ("GOIÁS", "DE", "GOIÂNIA", "GO", "CO"), ("MATO GROSSO", "DE", "CUIABÁ", "MT", "CO"),
    ("MATO GROSSO DO SUL", "DE", "CAMPO GRANDE", "MS", "CO"),
    ("ESPÍRITO SANTO", "DO", "VITÓRIA", "ES", "SE"), ("MINAS GERAIS", "DE", "BELO HORIZONTE", "MG", "SE"),
    ("RIO DE JANEIRO", "DO", "RIO DE JANEIRO", "RJ", "SE"), ("SÃO PAULO", "DE", "SÃO PAULO", "SP", "SE"),
    ("PARANÁ", "DO", "CURITIBA", "PR", "S"), ("RIO GRANDE DO SUL", "DO", "PORTO ALEGRE", "RS", "S"),
    ("SANTA CATARINA", "DE", "FLORIANÓPOLIS", "SC", "S"),
]
NEAR = {"N": ["N", "CO"], "NE": ["NE"], "CO": ["CO", "N", "SE"], "SE": ["SE", "S", "CO"], "S": ["S", "SE"]}
# codes that are easily mixed up
SIGLA_PAR = {
    "AC": ["AL", "AM", "AP"], "AP": ["AM", "AC", "PA"], "AM": ["AP", "MA", "AC"], "PA": ["PR", "PB", "PI"],
    "RO": ["RR", "RN", "RS"], "RR": ["RO", "RN", "RS"], "TO": ["TC", "TT", "TS"], "AL": ["AC", "AG", "AS"],
    "BA": ["BH", "BI", "BS"], "CE": ["CR", "CA", "SE"], "MA": ["MR", "MN", "AM"], "PB": ["PA", "PE", "PR"],
    "PE": ["PN", "PB", "PR"], "PI": ["PU", "PA", "PE"], "RN": ["RG", "RS", "RO"], "SE": ["SG", "SP", "SC"],
    "GO": ["GS", "GI", "GA"], "MT": ["MS", "MG", "MO"], "MS": ["MT", "MG", "MA"], "ES": ["EP", "ET", "SE"],
    "MG": ["MS", "MT", "MA"], "RJ": ["RO", "RI", "JR"], "SP": ["SA", "PA", "SO"], "PR": ["PA", "PB", "PN"],
    "RS": ["RG", "RN", "SC"], "SC": ["ST", "CA", "SA"],
}
# country, preposition+article, capital, three larger or better-known cities of the same country
PAISES = [
    ("ROMÊNIA", "DA", "BUCARESTE", ["CLUJ-NAPOCA", "CONSTANÇA", "TIMISOARA"]),
    ("CANADÁ", "DO", "OTTAWA", ["TORONTO", "MONTREAL", "VANCOUVER"]),
    ("ESTADOS UNIDOS", "DOS", "WASHINGTON", ["NOVA YORK", "CHICAGO", "LOS ANGELES"]),
    ("TURQUIA", "DA", "ANCARA", ["ISTAMBUL", "ESMIRNA", "ANTÁLIA"]),
    ("SUÍÇA", "DA", "BERNA", ["ZURIQUE", "GENEBRA", "BASILEIA"]),
    ("MARROCOS", "DO", "RABAT", ["CASABLANCA", "MARRAKECH", "FEZ"]),
    ("NIGÉRIA", "DA", "ABUJA", ["LAGOS", "KANO", "IBADAN"]),
    ("ÍNDIA", "DA", "NOVA DÉLHI", ["MUMBAI", "CALCUTÁ", "BANGALORE"]),
    ("CHINA", "DA", "PEQUIM", ["XANGAI", "HONG KONG", "CANTÃO"]),
    ("NOVA ZELÂNDIA", "DA", "WELLINGTON", ["AUCKLAND", "CHRISTCHURCH", "QUEENSTOWN"]),
    ("VIETNÃ", "DO", "HANÓI", ["HO CHI MINH", "DA NANG", "HUE"]),
    ("PAQUISTÃO", "DO", "ISLAMABAD", ["KARACHI", "LAHORE", "PESHAWAR"]),
    ("EGITO", "DO", "CAIRO", ["ALEXANDRIA", "LUXOR", "ASSUÃ"]),
    ("ITÁLIA", "DA", "ROMA", ["MILÃO", "NÁPOLES", "TURIM"]),
    ("ESPANHA", "DA", "MADRI", ["BARCELONA", "SEVILHA", "VALÊNCIA"]),
    ("ALEMANHA", "DA", "BERLIM", ["MUNIQUE", "FRANKFURT", "HAMBURGO"]),
    ("RÚSSIA", "DA", "MOSCOU", ["SÃO PETERSBURGO", "KAZAN", "NOVOSIBIRSK"]),
    ("JAPÃO", "DO", "TÓQUIO", ["OSAKA", "KYOTO", "HIROSHIMA"]),
    ("ARGENTINA", "DA", "BUENOS AIRES", ["CÓRDOBA", "ROSÁRIO", "MENDOZA"]),
    ("CHILE", "DO", "SANTIAGO", ["VALPARAÍSO", "ANTOFAGASTA", "CONCEPCIÓN"]),
    ("PERU", "DO", "LIMA", ["CUZCO", "AREQUIPA", "TRUJILLO"]),
    ("COLÔMBIA", "DA", "BOGOTÁ", ["MEDELLÍN", "CALI", "CARTAGENA"]),
    ("VENEZUELA", "DA", "CARACAS", ["MARACAIBO", "VALÊNCIA", "BARQUISIMETO"]),
    ("EQUADOR", "DO", "QUITO", ["GUAIAQUIL", "CUENCA", "MANTA"]),
    ("PARAGUAI", "DO", "ASSUNÇÃO", ["CIUDAD DEL ESTE", "ENCARNACIÓN", "CONCEPCIÓN"]),
    ("URUGUAI", "DO", "MONTEVIDÉU", ["PUNTA DEL ESTE", "SALTO", "PAYSANDÚ"]),
    ("MÉXICO", "DO", "CIDADE DO MÉXICO", ["GUADALAJARA", "MONTERREY", "CANCÚN"]),
    ("CUBA", "DE", "HAVANA", ["SANTIAGO DE CUBA", "VARADERO", "CAMAGÜEY"]),
    ("PORTUGAL", "DE", "LISBOA", ["PORTO", "COIMBRA", "BRAGA"]),
    ("FRANÇA", "DA", "PARIS", ["LYON", "MARSELHA", "NICE"]),
    ("REINO UNIDO", "DO", "LONDRES", ["MANCHESTER", "LIVERPOOL", "BIRMINGHAM"]),
    ("IRLANDA", "DA", "DUBLIN", ["CORK", "GALWAY", "LIMERICK"]),
    ("BÉLGICA", "DA", "BRUXELAS", ["ANTUÉRPIA", "BRUGES", "GANTE"]),
    ("GRÉCIA", "DA", "ATENAS", ["TESSALÔNICA", "PATRAS", "HERAKLION"]),
    ("SUÉCIA", "DA", "ESTOCOLMO", ["GOTEMBURGO", "MALMÖ", "UPPSALA"]),
    ("NORUEGA", "DA", "OSLO", ["BERGEN", "TRONDHEIM", "STAVANGER"]),
    ("DINAMARCA", "DA", "COPENHAGUE", ["AARHUS", "ODENSE", "AALBORG"]),
    ("FINLÂNDIA", "DA", "HELSINQUE", ["TAMPERE", "TURKU", "OULU"]),
    ("POLÔNIA", "DA", "VARSÓVIA", ["CRACÓVIA", "GDANSK", "POZNAN"]),
    ("ÁUSTRIA", "DA", "VIENA", ["SALZBURGO", "INNSBRUCK", "GRAZ"]),
    ("HUNGRIA", "DA", "BUDAPESTE", ["DEBRECEN", "SZEGED", "PÉCS"]),
    ("REPÚBLICA TCHECA", "DA", "PRAGA", ["BRNO", "OSTRAVA", "PLZEN"]),
    ("ARÁBIA SAUDITA", "DA", "RIAD", ["JIDÁ", "MECA", "MEDINA"]),
    ("IRÃ", "DO", "TEERÃ", ["ISFAHAN", "SHIRAZ", "TABRIZ"]),
    ("IRAQUE", "DO", "BAGDÁ", ["BASSORÁ", "MOSSUL", "ERBIL"]),
    ("COREIA DO SUL", "DA", "SEUL", ["BUSAN", "INCHEON", "DAEGU"]),
    ("TAILÂNDIA", "DA", "BANGCOC", ["CHIANG MAI", "PHUKET", "PATTAYA"]),
    ("ANGOLA", "DE", "LUANDA", ["BENGUELA", "HUAMBO", "LOBITO"]),
    ("MOÇAMBIQUE", "DE", "MAPUTO", ["BEIRA", "NAMPULA", "QUELIMANE"]),
    ("CABO VERDE", "DE", "PRAIA", ["MINDELO", "SANTA MARIA", "ASSOMADA"]),
    ("QUÊNIA", "DO", "NAIRÓBI", ["MOMBAÇA", "KISUMU", "NAKURU"]),
    ("GANA", "DE", "ACRA", ["KUMASI", "TAMALE", "TAKORADI"]),
    ("ARGÉLIA", "DA", "ARGEL", ["ORÃ", "CONSTANTINA", "ANNABA"]),
    ("ISLÂNDIA", "DA", "REYKJAVÍK", ["AKUREYRI", "KEFLAVÍK", "HÚSAVÍK"]),
    ("JAMAICA", "DA", "KINGSTON", ["MONTEGO BAY", "OCHO RÍOS", "NEGRIL"]),
    ("FILIPINAS", "DAS", "MANILA", ["QUEZON CITY", "CEBU", "DAVAO"]),
    ("SENEGAL", "DO", "DACAR", ["TOUBA", "THIÈS", "SAINT-LOUIS"]),
    ("BULGÁRIA", "DA", "SÓFIA", ["PLOVDIV", "VARNA", "BURGAS"]),
    ("CROÁCIA", "DA", "ZAGREB", ["SPLIT", "DUBROVNIK", "RIJEKA"]),
    ("COSTA RICA", "DA", "SAN JOSÉ", ["LIMÓN", "ALAJUELA", "PUNTARENAS"]),
    ("NICARÁGUA", "DA", "MANÁGUA", ["LEÓN", "MASAYA", "BLUEFIELDS"]),
    ("AFEGANISTÃO", "DO", "CABUL", ["CANDAHAR", "HERAT", "MAZAR-E SHARIF"]),
    ("LÍBANO", "DO", "BEIRUTE", ["TIRO", "BIBLOS", "BAALBEK"]),
]

CONTINENTE = {
    "AMÉRICA": ["CANADÁ", "ESTADOS UNIDOS", "ARGENTINA", "CHILE", "PERU", "COLÔMBIA", "VENEZUELA",
                "EQUADOR", "PARAGUAI", "URUGUAI", "MÉXICO", "CUBA", "JAMAICA", "COSTA RICA", "NICARÁGUA"],
    "EUROPA": ["SUÍÇA", "ITÁLIA", "ESPANHA", "ALEMANHA", "RÚSSIA", "PORTUGAL", "FRANÇA", "REINO UNIDO",
               "IRLANDA", "BÉLGICA", "GRÉCIA", "SUÉCIA", "NORUEGA", "DINAMARCA", "FINLÂNDIA", "POLÔNIA",
               "ÁUSTRIA", "HUNGRIA", "REPÚBLICA TCHECA", "ISLÂNDIA", "ROMÊNIA",
               "BULGÁRIA", "CROÁCIA"],
    "ÁSIA": ["TURQUIA", "ÍNDIA", "CHINA", "VIETNÃ", "PAQUISTÃO", "JAPÃO", "ARÁBIA SAUDITA", "IRÃ",
             "IRAQUE", "COREIA DO SUL", "TAILÂNDIA", "FILIPINAS", "AFEGANISTÃO", "LÍBANO"],
    "ÁFRICA": ["MARROCOS", "NIGÉRIA", "EGITO", "ANGOLA", "MOÇAMBIQUE", "CABO VERDE", "QUÊNIA", "GANA",
               "ARGÉLIA", "SENEGAL"],
    "OCEANIA": ["NOVA ZELÂNDIA"],
}

Q_CAP_ESTADO = ["QUAL É A CAPITAL {p} {s}?", "A CAPITAL {p} {s} É:", "QUAL CIDADE É A CAPITAL {p} {s}?"]
Q_REGIAO = ["EM QUAL REGIÃO DO BRASIL FICA O ESTADO {p} {s}?", "O ESTADO {p} {s} FAZ PARTE DE QUAL REGIÃO DO BRASIL?"]
REGIOES = {"N": "NORTE", "NE": "NORDESTE", "CO": "CENTRO-OESTE", "SE": "SUDESTE", "S": "SUL"}
Q_SIGLA = ["QUAL É A SIGLA DO ESTADO {p} {s}?", "NOS ENDEREÇOS, O ESTADO {p} {s} É INDICADO PELA SIGLA:"]
Q_SIGLA_INV = ["A SIGLA {g} INDICA QUAL ESTADO BRASILEIRO?", "QUAL ESTADO BRASILEIRO TEM A SIGLA {g}?"]
Q_CAP_PAIS = ["QUAL É A CAPITAL {p} {s}?", "A CAPITAL {p} {s} É:", "QUAL CIDADE É A CAPITAL {p} {s}?",
              "QUAL DESTAS CIDADES É A CAPITAL {p} {s}?"]


def main():
    rng = random.Random(20240602)
    out = []
    caps = {e[0]: e for e in ESTADOS}
    for i, (s, p, c, g, r) in enumerate(ESTADOS):
        if s not in ("RIO DE JANEIRO", "SÃO PAULO"):
            pool = [e[2] for e in ESTADOS if e[4] in NEAR[r] and e[2] != c and e[0] not in ("RIO DE JANEIRO", "SÃO PAULO")]
            out.append([Q_CAP_ESTADO[i % 3].format(p=p, s=s), c] + rng.sample(pool, 3))
        if i % 2 == 1 and c != s:
            others = [v for k, v in REGIOES.items() if k != r]
            out.append([Q_REGIAO[i % 4 // 2].format(p=p, s=s), REGIOES[r]] + rng.sample(others, 3))
        if i % 2 == 0:
            out.append([Q_SIGLA[i % 4 // 2].format(p=p, s=s), g] + SIGLA_PAR[g])
        if i % 2 == 1 and i % 3 != 2:  # the code asked backwards, only for states not asked forwards
            wrong = [caps_e[0] for caps_e in ESTADOS if caps_e[3] in SIGLA_PAR[g]]
            pool = [e[0] for e in ESTADOS if e[4] in NEAR[r] and e[0] != s]
            while len(wrong) < 3:
                w = rng.choice(pool)
                if w not in wrong:
                    wrong.append(w)
            out.append([Q_SIGLA_INV[i % 2].format(g="'" + g + "'"), s] + wrong[:3])
    for i, (s, p, c, near) in enumerate(PAISES):
        out.append([Q_CAP_PAIS[i % 4].format(p=p, s=s), c] + near)
    # which of four is not in a region (three are)
    for r, nome in REGIOES.items():
        dentro = [e for e in ESTADOS if e[4] == r]
        fora = [e for e in ESTADOS if e[4] != r and e[4] in NEAR[r] + ["NE", "SE"]]
        vezes = 2 if len(dentro) > 3 else 1
        for k in range(vezes):
            tres = rng.sample(dentro, 3)
            um = rng.choice(fora)
            q = (f"QUAL DESTES ESTADOS NÃO FICA NA REGIÃO {nome}?" if k == 0 else
                 f"QUAL DESTES ESTADOS NÃO PERTENCE À REGIÃO {nome}?")
            out.append([q, um[0]] + [e[0] for e in tres])
        tres = rng.sample(dentro, 3)
        um = rng.choice(fora)
        out.append([f"QUAL DESTAS CIDADES NÃO É CAPITAL DE UM ESTADO DA REGIÃO {nome}?", um[2]] + [e[2] for e in tres])
    cap = {x[0]: x[2] for x in PAISES}
    frase = {"EUROPA": "DA EUROPA", "AMÉRICA": "DAS AMÉRICAS", "ÁSIA": "DA ÁSIA", "ÁFRICA": "DA ÁFRICA"}
    for cont, vezes in (("EUROPA", 2), ("AMÉRICA", 2), ("ÁSIA", 1), ("ÁFRICA", 1)):
        for k in range(vezes):
            tres = rng.sample(CONTINENTE[cont], 3)
            outro = rng.choice([p for c2, v in CONTINENTE.items() if c2 != cont for p in v])
            q = (f"QUAL DESTAS CIDADES NÃO É CAPITAL DE UM PAÍS {frase[cont]}?" if k == 0 else
                 f"QUAL DESTAS CAPITAIS NÃO FICA {'NA EUROPA' if cont == 'EUROPA' else 'NAS AMÉRICAS'}?")
            out.append([q, cap[outro]] + [cap[p] for p in tres])
    for rec in out:
        print("|".join(rec + ["1", "V"]))


if __name__ == "__main__":
    main()
