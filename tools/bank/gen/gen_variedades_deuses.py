#!/usr/bin/env python3
"""Prints Variedades records on Greek and Roman gods: their names in each pantheon and their domains."""
import random

# Greek name, Roman name, gender (M/F)
PAIRS = [
    ("ZEUS", "JÚPITER", "M"), ("HERA", "JUNO", "F"), ("POSEIDON", "NETUNO", "M"),
    ("HADES", "PLUTÃO", "M"), ("ATENA", "MINERVA", "F"), ("ARES", "MARTE", "M"),
    ("AFRODITE", "VÊNUS", "F"), ("ÁRTEMIS", "DIANA", "F"), ("HERMES", "MERCÚRIO", "M"),
    ("HEFESTO", "VULCANO", "M"), ("DEMÉTER", "CERES", "F"), ("DIONÍSIO", "BACO", "M"),
    ("HÉSTIA", "VESTA", "F"), ("EROS", "CUPIDO", "M"), ("CRONOS", "SATURNO", "M"),
    ("PERSÉFONE", "PROSÉRPINA", "F"), ("EOS", "AURORA", "F"), ("TIQUE", "FORTUNA", "F"),
]
# which way each pair is asked: True = from the Greek name to the Roman one
GREEK_TO_ROMAN = {"ZEUS", "POSEIDON", "ATENA", "AFRODITE", "HERMES", "DEMÉTER", "HÉSTIA",
                  "CRONOS", "PERSÉFONE"}

# Greek gods by domain: (stem, right, gender)
GREEK_DOMAINS = [
    ("NA MITOLOGIA GREGA, QUEM É O DEUS DOS MARES?", "POSEIDON", "M"),
    ("QUAL DEUS GREGO REINA SOBRE O MUNDO DOS MORTOS?", "HADES", "M"),
    ("A DEUSA GREGA DA SABEDORIA E DA ESTRATÉGIA NA GUERRA É:", "ATENA", "F"),
    ("QUEM É O DEUS GREGO DA GUERRA?", "ARES", "M"),
    ("NA MITOLOGIA GREGA, A DEUSA DO AMOR E DA BELEZA É:", "AFRODITE", "F"),
    ("QUAL DEUS GREGO É LIGADO AO SOL, À MÚSICA E À POESIA?", "APOLO", "M"),
    ("A DEUSA GREGA DA CAÇA, IRMÃ GÊMEA DE APOLO, É:", "ÁRTEMIS", "F"),
    ("QUAL DEUS GREGO É O MENSAGEIRO DOS DEUSES, COM SANDÁLIAS ALADAS?", "HERMES", "M"),
    ("O DEUS GREGO DO FOGO E DOS FERREIROS, QUE TRABALHAVA NUMA FORJA, É:", "HEFESTO", "M"),
    ("QUAL DEUSA GREGA PROTEGE A AGRICULTURA E AS COLHEITAS?", "DEMÉTER", "F"),
    ("O DEUS GREGO DO VINHO E DAS FESTAS É:", "DIONÍSIO", "M"),
    ("QUEM É O REI DOS DEUSES DO OLIMPO, SENHOR DOS RAIOS?", "ZEUS", "M"),
    ("QUAL DEUS GREGO DO SONO É IRMÃO DE TÂNATOS, A MORTE?", "HIPNOS", "M"),
    ("NA MITOLOGIA GREGA, A MENSAGEIRA QUE DESCE PELO ARCO-ÍRIS É:", "ÍRIS", "F"),
    ("QUAL DEUS GREGO GUARDAVA OS VENTOS PRESOS NUM ODRE?", "ÉOLO", "M"),
    ("O DEUS GREGO DOS SONHOS, QUE DEU NOME À MORFINA, É:", "MORFEU", "M"),
    ("QUAL DEUSA GREGA PERSONIFICA A TERRA, MÃE DOS TITÃS?", "GAIA", "F"),
    ("QUAL DEUS GREGO DA MEDICINA TEM UM BASTÃO COM UMA SERPENTE ENROLADA?", "ASCLÉPIO", "M"),
    ("O DEUS GREGO DOS PASTORES E DOS BOSQUES, COM PERNAS DE BODE, É:", "PÃ", "M"),
    ("A DEUSA GREGA DA VINGANÇA E DA JUSTIÇA QUE CASTIGA O ORGULHO É:", "NÊMESIS", "F"),
    ("QUAL DEUSA GREGA É A ESPOSA DE ZEUS E PROTETORA DO CASAMENTO?", "HERA", "F"),
    ("NA MITOLOGIA GREGA, A DEUSA DO LAR E DO FOGO DOMÉSTICO É:", "HÉSTIA", "F"),
]
GREEK_M = ["ZEUS", "POSEIDON", "HADES", "ARES", "APOLO", "HERMES", "HEFESTO", "DIONÍSIO",
           "HIPNOS", "ÉOLO", "MORFEU", "ASCLÉPIO", "PÃ", "CRONOS", "EROS", "URANO"]
GREEK_F = ["HERA", "ATENA", "AFRODITE", "ÁRTEMIS", "DEMÉTER", "HÉSTIA", "ÍRIS", "GAIA",
           "NÊMESIS", "PERSÉFONE", "HEBE", "SELENE"]

# Roman gods by domain, for the ones not asked above through their Greek names
ROMAN_DOMAINS = [
    ("O DEUS ROMANO DAS PORTAS E DOS COMEÇOS, COM DUAS FACES, QUE DEU NOME A JANEIRO, É:", "JANO", "M"),
    ("QUAL DEUS ROMANO DA GUERRA DEU NOME AO PLANETA VERMELHO?", "MARTE", "M"),
    ("A DEUSA ROMANA PROTETORA DO CASAMENTO, QUE DEU NOME AO MÊS DE JUNHO, É:", "JUNO", "F"),
    ("QUAL DEUS ROMANO DO FOGO DEU ORIGEM À PALAVRA 'VULCÃO'?", "VULCANO", "M"),
    ("QUAL DEUSA ROMANA DAS COLHEITAS DEU ORIGEM À PALAVRA 'CEREAL'?", "CERES", "F"),
    ("O DEUS ROMANO DO VINHO, CUJAS FESTAS ERAM AS BACANAIS, É:", "BACO", "M"),
    ("NA MITOLOGIA ROMANA, A DEUSA DA CAÇA E DA LUA É:", "DIANA", "F"),
    ("O MENINO ALADO QUE, NA MITOLOGIA ROMANA, FLECHA OS CORAÇÕES APAIXONADOS É:", "CUPIDO", "M"),
    ("A DEUSA ROMANA DAS FLORES E DA PRIMAVERA, QUE DEU NOME AO CONJUNTO DE PLANTAS DE UMA REGIÃO, É:", "FLORA", "F"),
]
ROMAN_M = ["JÚPITER", "NETUNO", "PLUTÃO", "MARTE", "MERCÚRIO", "VULCANO", "BACO", "CUPIDO",
           "SATURNO", "JANO", "APOLO", "FAUNO"]
ROMAN_F = ["JUNO", "MINERVA", "VÊNUS", "DIANA", "CERES", "VESTA", "PROSÉRPINA", "AURORA",
           "FORTUNA", "LUNA"]


def record(rng, question, right, wrong):
    alts = [right] + wrong
    rng.shuffle(alts)
    return "|".join([question] + alts + [str(alts.index(right) + 1), "V"])


def main():
    rng = random.Random(776)
    out = []
    g2r = ["QUAL É O NOME ROMANO DE {x}, {art} GREG{o}?",
           "NA MITOLOGIA ROMANA, {art2} GREG{o} {x} É CHAMAD{o}:",
           "OS ROMANOS DAVAM QUE NOME A {x}, {art} GREG{o}?"]
    r2g = ["{x}, {art} ROMAN{o}, CORRESPONDE A QUAL {art3} GREG{o}?",
           "QUAL É O NOME GREGO DE {x}, {art} ROMAN{o}?",
           "NA MITOLOGIA GREGA, {art2} ROMAN{o} {x} SE CHAMA:"]
    i = j = 0
    for greek, roman, g in PAIRS:
        f = g == "F"
        words = dict(art="A DEUSA" if f else "O DEUS", art2="A DEUSA" if f else "O DEUS",
                     art3="DEUSA" if f else "DEUS", o="A" if f else "O")
        if greek in GREEK_TO_ROMAN:
            pool = [r for r in (ROMAN_F if f else ROMAN_M) if r != roman]
            q = g2r[i % 3].format(x=greek, **words)
            i += 1
            out.append(record(rng, q, roman, rng.sample(pool, 3)))
        else:
            pool = [x for x in (GREEK_F if f else GREEK_M) if x != greek]
            q = r2g[j % 3].format(x=roman, **words)
            j += 1
            out.append(record(rng, q, greek, rng.sample(pool, 3)))
    # gods that share a domain with the right one and must not stand as distractors
    shares = {"ASCLÉPIO": {"APOLO", "HERMES"}, "GAIA": {"DEMÉTER"}, "HERA": {"AFRODITE"}}
    for q, right, g in GREEK_DOMAINS:
        pool = [x for x in (GREEK_F if g == "F" else GREEK_M)
                if x != right and x not in shares.get(right, set())]
        out.append(record(rng, q, right, rng.sample(pool, 3)))
    # goddesses also tied to gardens, fields or the return of spring
    roman_shares = {"FLORA": {"CERES", "PROSÉRPINA", "VÊNUS"}}
    for q, right, g in ROMAN_DOMAINS:
        pool = [x for x in (ROMAN_F if g == "F" else ROMAN_M)
                if x != right and x not in roman_shares.get(right, set())]
        out.append(record(rng, q, right, rng.sample(pool, 3)))
    print("\n".join(out))


if __name__ == "__main__":
    main()
