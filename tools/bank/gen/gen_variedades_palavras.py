#!/usr/bin/env python3
"""Everyday words of English, Spanish, French and Italian, for Variedades.

Prints bank records QUESTION|RIGHT|WRONG|WRONG|WRONG|1|V (right alternative first; the file is then
reordered by tools/bank/balance.py). Wrong answers come from the same language and the same group of
words (food with food, animals with animals...). Deterministic.
"""
import random

# language: adjective used in the question, then (word, meaning, group)
LINGUAS = {
    "INGLÊS": ("INGLESA", [
        ("APPLE", "MAÇÃ", "F"), ("BREAD", "PÃO", "F"), ("CHEESE", "QUEIJO", "F"), ("CHICKEN", "FRANGO", "F"),
        ("BUTTER", "MANTEIGA", "F"), ("STRAWBERRY", "MORANGO", "F"), ("CAKE", "BOLO", "F"), ("EGG", "OVO", "F"),
        ("PEANUT", "AMENDOIM", "F"), ("CORN", "MILHO", "F"), ("WATERMELON", "MELANCIA", "F"),
        ("HORSE", "CAVALO", "A"), ("BIRD", "PÁSSARO", "A"), ("COW", "VACA", "A"), ("RABBIT", "COELHO", "A"),
        ("TURTLE", "TARTARUGA", "A"), ("BEE", "ABELHA", "A"), ("SHEEP", "OVELHA", "A"), ("PIG", "PORCO", "A"),
        ("KITCHEN", "COZINHA", "C"), ("BEDROOM", "QUARTO", "C"), ("WINDOW", "JANELA", "C"), ("CHAIR", "CADEIRA", "C"),
        ("ROOF", "TELHADO", "C"), ("STAIRS", "ESCADA", "C"), ("FLOOR", "CHÃO", "C"),
        ("YELLOW", "AMARELO", "K"), ("PURPLE", "ROXO", "K"), ("BROWN", "MARROM", "K"), ("GRAY", "CINZA", "K"),
        ("PINK", "ROSA", "K"), ("WHITE", "BRANCO", "K"), ("GREEN", "VERDE", "K"),
        ("BROTHER", "IRMÃO", "P"), ("DAUGHTER", "FILHA", "P"), ("GRANDFATHER", "AVÔ", "P"), ("UNCLE", "TIO", "P"),
        ("NEPHEW", "SOBRINHO", "P"), ("WIFE", "ESPOSA", "P"), ("COUSIN", "PRIMO", "P"),
    ]),
    "ESPANHOL": ("ESPANHOLA", [
        ("MANZANA", "MAÇÃ", "F"), ("LECHE", "LEITE", "F"), ("HUEVO", "OVO", "F"), ("JAMÓN", "PRESUNTO", "F"),
        ("FRESA", "MORANGO", "F"), ("ZANAHORIA", "CENOURA", "F"), ("AJO", "ALHO", "F"), ("HELADO", "SORVETE", "F"),
        ("DURAZNO", "PÊSSEGO", "F"), ("MANTEQUILLA", "MANTEIGA", "F"),
        ("PERRO", "CACHORRO", "A"), ("CONEJO", "COELHO", "A"), ("CERDO", "PORCO", "A"), ("PÁJARO", "PÁSSARO", "A"),
        ("ARDILLA", "ESQUILO", "A"), ("MARIPOSA", "BORBOLETA", "A"), ("TIBURÓN", "TUBARÃO", "A"), ("ZORRO", "RAPOSA", "A"),
        ("VENTANA", "JANELA", "C"), ("SILLA", "CADEIRA", "C"), ("ALMOHADA", "TRAVESSEIRO", "C"), ("CUCHARA", "COLHER", "C"),
        ("TENEDOR", "GARFO", "C"), ("CUCHILLO", "FACA", "C"), ("ESPEJO", "ESPELHO", "C"), ("GAFAS", "ÓCULOS", "C"),
        ("AYER", "ONTEM", "T"), ("HOY", "HOJE", "T"), ("LUNES", "SEGUNDA-FEIRA", "T"), ("MARTES", "TERÇA-FEIRA", "T"),
        ("MIÉRCOLES", "QUARTA-FEIRA", "T"), ("JUEVES", "QUINTA-FEIRA", "T"), ("VIERNES", "SEXTA-FEIRA", "T"),
        ("HERMANO", "IRMÃO", "P"), ("ABUELO", "AVÔ", "P"), ("NIETO", "NETO", "P"), ("HIJO", "FILHO", "P"),
    ]),
    "FRANCÊS": ("FRANCESA", [
        ("POMME", "MAÇÃ", "F"), ("PAIN", "PÃO", "F"), ("FROMAGE", "QUEIJO", "F"), ("BEURRE", "MANTEIGA", "F"),
        ("LAIT", "LEITE", "F"), ("POULET", "FRANGO", "F"), ("FRAISE", "MORANGO", "F"), ("GÂTEAU", "BOLO", "F"),
        ("CHAMPIGNON", "COGUMELO", "F"), ("POISSON", "PEIXE", "F"), ("EAU", "ÁGUA", "W"),
        ("CHAT", "GATO", "A"), ("CHIEN", "CACHORRO", "A"), ("OISEAU", "PÁSSARO", "A"), ("CHEVAL", "CAVALO", "A"),
        ("MAISON", "CASA", "L"), ("VOITURE", "CARRO", "L"), ("ÉCOLE", "ESCOLA", "L"), ("GARE", "ESTAÇÃO DE TREM", "L"),
        ("PLAGE", "PRAIA", "L"), ("MER", "MAR", "L"), ("CIEL", "CÉU", "L"), ("LIVRE", "LIVRO", "L"),
        ("MERCI", "OBRIGADO", "S"), ("OUI", "SIM", "S"), ("S'IL VOUS PLAÎT", "POR FAVOR", "S"),
        ("BONJOUR", "BOM DIA", "S"),
    ]),
    "ITALIANO": ("ITALIANA", [
        ("FORMAGGIO", "QUEIJO", "F"), ("LATTE", "LEITE", "F"), ("PANE", "PÃO", "F"), ("GELATO", "SORVETE", "F"),
        ("FRAGOLA", "MORANGO", "F"), ("POMODORO", "TOMATE", "F"), ("PESCE", "PEIXE", "F"), ("AGLIO", "ALHO", "F"),
        ("FUNGHI", "COGUMELOS", "F"), ("MELANZANA", "BERINJELA", "F"), ("UOVO", "OVO", "F"),
        ("CANE", "CACHORRO", "A"), ("UCCELLO", "PÁSSARO", "A"), ("MAIALE", "PORCO", "A"), ("CONIGLIO", "COELHO", "A"),
        ("SPIAGGIA", "PRAIA", "L"), ("CHIESA", "IGREJA", "L"), ("PIAZZA", "PRAÇA", "L"), ("STRADA", "ESTRADA", "L"),
        ("DOMANI", "AMANHÃ", "T"), ("IERI", "ONTEM", "T"), ("OGGI", "HOJE", "T"),
        ("GRAZIE", "OBRIGADO", "S"), ("BUONANOTTE", "BOA NOITE", "S"), ("ARRIVEDERCI", "ATÉ LOGO", "S"),
    ]),
}
EXTRA = {  # further plausible wrong meanings per group, used when a group is short
    "F": ["CEBOLA", "FEIJÃO", "UVA", "ARROZ", "BATATA"], "A": ["GATO", "RATO", "PATO", "LOBO"],
    "C": ["PORTA", "MESA", "SOFÁ", "PAREDE"], "K": ["AZUL", "PRETO", "VERMELHO"],
    "P": ["PAI", "MÃE", "TIA", "NETO"], "T": ["SÁBADO", "DOMINGO", "SEMANA", "AMANHÃ"],
    "L": ["CIDADE", "RUA", "RIO", "CAMPO"], "S": ["NÃO", "BOA TARDE", "DESCULPE", "OLÁ"],
    "W": ["FOGO", "TERRA", "AR", "VENTO"],
}
Q_FWD = ["O QUE SIGNIFICA A PALAVRA {adj} '{w}'?", "EM {lang}, '{w}' QUER DIZER:",
         "QUAL É O SIGNIFICADO DE '{w}' EM {lang}?"]
Q_REV = ["COMO SE DIZ '{pt}' EM {lang}?", "EM {lang}, QUAL PALAVRA SIGNIFICA '{pt}'?"]


def main():
    rng = random.Random(20240604)
    out = []
    for lang, (adj, words) in LINGUAS.items():
        for i, (w, pt, g) in enumerate(words):
            if i % 6 == 5:
                continue
            same = [m for _, m, gg in words if gg == g and m != pt]
            pool = list(dict.fromkeys(same + [x for x in EXTRA[g] if x != pt]))
            if i % 3 == 2:
                wpool = [x for x, m, gg in words if gg == g and x != w]
                if len(wpool) >= 3:
                    q = Q_REV[i % 2].format(pt=pt, lang=lang)
                    out.append([q, w] + rng.sample(wpool, 3))
                    continue
            q = Q_FWD[i % 3].format(adj=adj, w=w, lang=lang)
            base = same if len(same) >= 3 else pool
            out.append([q, pt] + rng.sample(base, 3))
    # which of four words is not of a group (three are), and a few of the plain kind
    rotulo = {"F": "NOME DE ALIMENTO", "A": "NOME DE ANIMAL", "K": "NOME DE COR", "P": "NOME DE PARENTE",
              "D": "DIA DA SEMANA"}
    fora_de = {"F": "CKLS", "A": "CKLST", "K": "FA", "P": "FCA", "D": "FAC"}
    plural = {"INGLÊS": "INGLESAS", "ESPANHOL": "ESPANHOLAS", "FRANCÊS": "FRANCESAS", "ITALIANO": "ITALIANAS"}
    grupos = {"INGLÊS": "FAKP", "ESPANHOL": "FAPD", "FRANCÊS": "FA", "ITALIANO": "FA"}
    positivos = {("INGLÊS", "K"), ("ESPANHOL", "A"), ("FRANCÊS", "F"), ("ITALIANO", "A")}
    for lang, (adj, words) in LINGUAS.items():
        dias = [w for w, m, g in words if m.endswith("-FEIRA")]
        for g in grupos[lang]:
            membros = dias if g == "D" else [w for w, m, gg in words if gg == g]
            outros = [w for w, m, gg in words if gg in fora_de[g] and w not in membros]
            tres = rng.sample(membros, 3)
            um = rng.choice(outros)
            out.append([f"QUAL DESTAS PALAVRAS {plural[lang]} NÃO É {rotulo[g]}?", um] + tres)
            if (lang, g) in positivos:
                certo = rng.choice([w for w in membros if w not in tres] or membros)
                errados = rng.sample(outros, 3)
                out.append([f"QUAL DESTAS PALAVRAS {plural[lang]} É {rotulo[g]}?", certo] + errados)
    for r in out:
        print("|".join(r + ["1", "V"]))


if __name__ == "__main__":
    main()
