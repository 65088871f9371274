#!/usr/bin/env python3
"""Everyday English vocabulary records for the Inglês theme (letter I).

Prints one record a line on stdout, from the word tables below:
  - a Portuguese word to say in English (four English words of one group);
  - an English word to give in Portuguese (four Portuguese words of one group);
  - which of four English words belongs to a group (wholly in English);
  - which of four English words does not belong to a group (asked in Portuguese);
  - the opposite of an English adjective or verb (wholly in English).
The output is fixed for a given table (seeded), so it can be appended once to data/ingles.txt.

    python3 tools/bank/gen/gen_ingles_vocab.py >> data/ingles.txt
"""
import random
import sys

from genlib import emit, record

# Portuguese = English, by group. Words of a group are never synonyms of each other.
TRANSLATE = {
    "animal": """CACHORRO=DOG GATO=CAT CAVALO=HORSE VACA=COW PORCO=PIG OVELHA=SHEEP COELHO=RABBIT
        URSO=BEAR LOBO=WOLF RAPOSA=FOX MACACO=MONKEY CABRA=GOAT BURRO=DONKEY CERVO=DEER
        ESQUILO=SQUIRREL CORUJA=OWL PATO=DUCK BALEIA=WHALE TUBARÃO=SHARK COBRA=SNAKE
        ARANHA=SPIDER ABELHA=BEE FORMIGA=ANT ÁGUIA=EAGLE TARTARUGA=TURTLE GANSO=GOOSE
        MINHOCA=WORM GALINHA=HEN""",
    "fruit": """MAÇÃ=APPLE PERA=PEAR UVA=GRAPE MORANGO=STRAWBERRY MELANCIA=WATERMELON
        ABACAXI=PINEAPPLE PÊSSEGO=PEACH CEREJA=CHERRY AMEIXA=PLUM COCO=COCONUT""",
    "food": """CENOURA=CARROT CEBOLA=ONION ALHO=GARLIC BATATA=POTATO ALFACE=LETTUCE ERVILHA=PEA
        REPOLHO=CABBAGE PEPINO=CUCUMBER ESPINAFRE=SPINACH ABÓBORA=PUMPKIN""",
    "meal": """PÃO=BREAD MANTEIGA=BUTTER QUEIJO=CHEESE LEITE=MILK OVO=EGG CARNE=MEAT AÇÚCAR=SUGAR
        SAL=SALT MEL=HONEY SORVETE=ICE_CREAM BOLO=CAKE SUCO=JUICE FRANGO=CHICKEN ARROZ=RICE""",
    "color": """VERMELHO=RED AZUL=BLUE VERDE=GREEN AMARELO=YELLOW PRETO=BLACK BRANCO=WHITE
        CINZA=GRAY ROXO=PURPLE ROSA=PINK MARROM=BROWN""",
    "body": """CABEÇA=HEAD OLHO=EYE ORELHA=EAR NARIZ=NOSE BOCA=MOUTH DENTE=TOOTH LÍNGUA=TONGUE
        PESCOÇO=NECK OMBRO=SHOULDER BRAÇO=ARM COTOVELO=ELBOW MÃO=HAND JOELHO=KNEE PERNA=LEG
        PÉ=FOOT CABELO=HAIR QUEIXO=CHIN BOCHECHA=CHEEK SOBRANCELHA=EYEBROW TORNOZELO=ANKLE
        LÁBIO=LIP TESTA=FOREHEAD CORAÇÃO=HEART ESTÔMAGO=STOMACH""",
    "house": """JANELA=WINDOW PORTA=DOOR CADEIRA=CHAIR MESA=TABLE CAMA=BED TELHADO=ROOF
        PAREDE=WALL ESPELHO=MIRROR TRAVESSEIRO=PILLOW COBERTOR=BLANKET GELADEIRA=FRIDGE
        PIA=SINK CHAVE=KEY TOALHA=TOWEL GAVETA=DRAWER VASSOURA=BROOM TESOURA=SCISSORS
        JARDIM=GARDEN COZINHA=KITCHEN BANHEIRO=BATHROOM QUARTO=BEDROOM""",
    "table": """COLHER=SPOON GARFO=FORK FACA=KNIFE PRATO=PLATE XÍCARA=CUP GUARDANAPO=NAPKIN""",
    "clothes": """CAMISA=SHIRT SAIA=SKIRT VESTIDO=DRESS SAPATO=SHOE MEIA=SOCK CHAPÉU=HAT BONÉ=CAP
        CASACO=COAT LUVA=GLOVE CINTO=BELT GRAVATA=TIE CACHECOL=SCARF BOTA=BOOT
        JAQUETA=JACKET BLUSA=BLOUSE CARTEIRA=WALLET""",
    "family": """PAI=FATHER MÃE=MOTHER IRMÃO=BROTHER IRMÃ=SISTER AVÔ=GRANDFATHER AVÓ=GRANDMOTHER
        TIO=UNCLE TIA=AUNT PRIMO=COUSIN SOBRINHO=NEPHEW SOBRINHA=NIECE FILHO=SON FILHA=DAUGHTER
        MARIDO=HUSBAND ESPOSA=WIFE NETO=GRANDSON""",
    "job": """MÉDICO=DOCTOR ENFERMEIRO=NURSE PROFESSOR=TEACHER ADVOGADO=LAWYER
        BOMBEIRO=FIREFIGHTER PADEIRO=BAKER AÇOUGUEIRO=BUTCHER ENCANADOR=PLUMBER
        AGRICULTOR=FARMER PESCADOR=FISHERMAN GARÇOM=WAITER CABELEIREIRO=HAIRDRESSER
        MARINHEIRO=SAILOR SOLDADO=SOLDIER ENGENHEIRO=ENGINEER ESCRITOR=WRITER JUIZ=JUDGE
        CANTOR=SINGER""",
    "school": """LÁPIS=PENCIL CANETA=PEN RÉGUA=RULER CADERNO=NOTEBOOK LIVRO=BOOK GIZ=CHALK
        COLA=GLUE APONTADOR=SHARPENER MOCHILA=BACKPACK""",
    "nature": """CHUVA=RAIN NEVE=SNOW VENTO=WIND NUVEM=CLOUD LUA=MOON ESTRELA=STAR CÉU=SKY MAR=SEA
        RIO=RIVER MONTANHA=MOUNTAIN ÁRVORE=TREE FLOR=FLOWER FOLHA=LEAF AREIA=SAND
        PRAIA=BEACH FLORESTA=FOREST TROVÃO=THUNDER GELO=ICE NEBLINA=FOG ARCO-ÍRIS=RAINBOW
        ILHA=ISLAND GRAMA=GRASS FUMAÇA=SMOKE""",
    "town": """RUA=STREET PONTE=BRIDGE IGREJA=CHURCH AEROPORTO=AIRPORT ESTAÇÃO=STATION
        PRAÇA=SQUARE PADARIA=BAKERY CORREIO=POST_OFFICE PREFEITURA=CITY_HALL
        BIBLIOTECA=LIBRARY""",
    "transport": """CARRO=CAR ÔNIBUS=BUS TREM=TRAIN AVIÃO=PLANE NAVIO=SHIP CAMINHÃO=TRUCK
        BARCO=BOAT METRÔ=SUBWAY BICICLETA=BICYCLE""",
    "verb": """CORRER=RUN CAMINHAR=WALK NADAR=SWIM PULAR=JUMP DORMIR=SLEEP COMER=EAT BEBER=DRINK
        CANTAR=SING ESCREVER=WRITE LER=READ COMPRAR=BUY VENDER=SELL ABRIR=OPEN FECHAR=CLOSE
        COZINHAR=COOK LAVAR=WASH CHORAR=CRY RIR=LAUGH APRENDER=LEARN ENSINAR=TEACH
        ESQUECER=FORGET LEMBRAR=REMEMBER PERDER=LOSE ENCONTRAR=FIND ESPERAR=WAIT
        CHEGAR=ARRIVE VOAR=FLY QUEBRAR=BREAK CONSTRUIR=BUILD AJUDAR=HELP PAGAR=PAY
        CORTAR=CUT DIRIGIR=DRIVE DESENHAR=DRAW ESCOLHER=CHOOSE SORRIR=SMILE PENSAR=THINK
        ESCONDER=HIDE CAIR=FALL CRESCER=GROW EMPRESTAR=LEND""",
    "adjective": """GRANDE=BIG PEQUENO=SMALL ALTO=TALL GORDO=FAT MAGRO=THIN RÁPIDO=FAST LENTO=SLOW
        QUENTE=HOT FRIO=COLD NOVO=NEW FELIZ=HAPPY TRISTE=SAD CANSADO=TIRED FEIO=UGLY
        FORTE=STRONG FRACO=WEAK RICO=RICH POBRE=POOR LIMPO=CLEAN SUJO=DIRTY CHEIO=FULL
        VAZIO=EMPTY CARO=EXPENSIVE BARATO=CHEAP FÁCIL=EASY MOLHADO=WET SECO=DRY PESADO=HEAVY
        ESCURO=DARK LARGO=WIDE ESTREITO=NARROW BARULHENTO=NOISY CORAJOSO=BRAVE
        PREGUIÇOSO=LAZY ZANGADO=ANGRY DOENTE=SICK DOCE=SWEET AZEDO=SOUR AMARGO=BITTER
        ERRADO=WRONG""",
    "day": """SEGUNDA-FEIRA=MONDAY TERÇA-FEIRA=TUESDAY QUARTA-FEIRA=WEDNESDAY QUINTA-FEIRA=THURSDAY
        SEXTA-FEIRA=FRIDAY SÁBADO=SATURDAY DOMINGO=SUNDAY""",
    "month": """JANEIRO=JANUARY FEVEREIRO=FEBRUARY MARÇO=MARCH ABRIL=APRIL JUNHO=JUNE JULHO=JULY
        AGOSTO=AUGUST SETEMBRO=SEPTEMBER OUTUBRO=OCTOBER NOVEMBRO=NOVEMBER DEZEMBRO=DECEMBER""",
    "season": """PRIMAVERA=SPRING VERÃO=SUMMER OUTONO=AUTUMN INVERNO=WINTER""",
    "time": """ONTEM=YESTERDAY HOJE=TODAY AMANHÃ=TOMORROW MANHÃ=MORNING TARDE=AFTERNOON
        NOITE=NIGHT SEMANA=WEEK""",
}

# Pairs that must not stand together in one record (too close in meaning).
CLASH = [{"SMALL", "THIN"}, {"SMALL", "NARROW"}, {"BIG", "WIDE"}, {"BIG", "TALL"},
         {"FAT", "BIG"}, {"THIN", "NARROW"}, {"WEAK", "THIN"}, {"DIRTY", "UGLY"},
         {"TIRED", "SICK"}, {"SAD", "ANGRY"}, {"ANGRY", "BRAVE"}, {"COLD", "WET"},
         {"POOR", "WEAK"}, {"SOUR", "BITTER"}, {"STRONG", "BIG"},
         {"MORNING", "TOMORROW"}, {"NIGHT", "AFTERNOON"}, {"SEE", "WATCH"},
         {"LEND", "PAY"}, {"TEACH", "LEARN"}, {"LOSE", "FORGET"}, {"FIND", "CHOOSE"},
         {"DRAW", "WRITE"}, {"BREAK", "CUT"}, {"FALL", "JUMP"}, {"CAP", "HAT"},
         {"COAT", "JACKET"}, {"BLOUSE", "SHIRT"}, {"PLATE", "CUP"}, {"BOOK", "NOTEBOOK"},
         {"PEN", "PENCIL"}, {"SHIP", "BOAT"}, {"TRUCK", "CAR"}, {"STATION", "AIRPORT"},
         {"SQUARE", "STREET"}, {"CLOUD", "FOG"}, {"SEA", "BEACH"}, {"FOREST", "TREE"},
         {"ICE", "SNOW"}, {"FOG", "SMOKE"}, {"GRASS", "LEAF"}, {"GOOSE", "DUCK"},
         {"DEER", "GOAT"}, {"WORM", "SNAKE"}, {"HEN", "DUCK"}, {"JUICE", "MILK"},
         {"CHEEK", "CHIN"}, {"FOREHEAD", "HEAD"}, {"EYEBROW", "EYE"}, {"ANKLE", "FOOT"},
         {"LIP", "MOUTH"}, {"TONGUE", "MOUTH"}, {"TOOTH", "MOUTH"}, {"ELBOW", "ARM"},
         {"KNEE", "LEG"}, {"SHOULDER", "ARM"}, {"HAND", "ARM"}, {"FOOT", "LEG"},
         {"STOMACH", "HEART"}, {"GRANDSON", "SON"}, {"NEPHEW", "COUSIN"}, {"NIECE", "COUSIN"},
         {"GRANDFATHER", "FATHER"}, {"GRANDMOTHER", "MOTHER"}, {"WIFE", "SISTER"},
         {"BAKER", "BUTCHER"}, {"WRITER", "TEACHER"}, {"JUDGE", "LAWYER"},
         {"SAILOR", "FISHERMAN"}, {"BEDROOM", "BATHROOM"}, {"PILLOW", "BLANKET"},
         {"SINK", "BATHROOM"}, {"SINK", "KITCHEN"}, {"BED", "BEDROOM"}, {"ROOF", "WALL"},
         {"SPINACH", "LETTUCE"}, {"CABBAGE", "LETTUCE"}, {"PUMPKIN", "WATERMELON"}]

# Groups for the 'which belongs' and 'which does not belong' records; only words that
# cannot be read as belonging to another group of the table.
GROUPS = {
    "animal": ("UM ANIMAL", "AN ANIMAL", """DOG CAT HORSE COW PIG SHEEP RABBIT BEAR WOLF MONKEY
        ELEPHANT GOAT DONKEY SQUIRREL OWL WHALE SHARK SPIDER BEE ANT EAGLE TIGER LION ZEBRA
        GIRAFFE CAMEL"""),
    "fruit": ("UMA FRUTA", "A FRUIT", """APPLE PEAR GRAPE STRAWBERRY WATERMELON PINEAPPLE
        BANANA MANGO COCONUT PAPAYA"""),
    "color": ("UMA COR", "A COLOR", "RED BLUE GREEN YELLOW BLACK WHITE GRAY PURPLE PINK BROWN"),
    "body": ("UMA PARTE DO CORPO", "A PART OF THE BODY", """HEAD EYE EAR NOSE MOUTH TOOTH
        NECK SHOULDER ELBOW HAND FINGER KNEE LEG FOOT CHIN CHEEK EYEBROW ANKLE LIP"""),
    "clothes": ("UMA PEÇA DE ROUPA", "AN ITEM OF CLOTHING", """SHIRT SKIRT DRESS SOCK HAT
        COAT GLOVE SCARF JACKET SWEATER BLOUSE JEANS"""),
    "family": ("UM MEMBRO DA FAMÍLIA", "A FAMILY MEMBER", """FATHER MOTHER BROTHER SISTER
        GRANDFATHER GRANDMOTHER UNCLE AUNT COUSIN NEPHEW NIECE SON DAUGHTER HUSBAND WIFE"""),
    "job": ("UMA PROFISSÃO", "A JOB", """DOCTOR NURSE TEACHER LAWYER FIREFIGHTER BAKER
        BUTCHER PLUMBER FARMER FISHERMAN WAITER HAIRDRESSER SAILOR SOLDIER ENGINEER DENTIST
        PILOT"""),
    "transport": ("UM MEIO DE TRANSPORTE", "A MEANS OF TRANSPORT", """CAR BUS TRAIN PLANE
        SHIP TRUCK BOAT SUBWAY MOTORCYCLE HELICOPTER TAXI BICYCLE"""),
    "day": ("UM DIA DA SEMANA", "A DAY OF THE WEEK", """MONDAY TUESDAY WEDNESDAY THURSDAY
        FRIDAY SATURDAY SUNDAY"""),
    "month": ("UM MÊS", "A MONTH", """JANUARY FEBRUARY APRIL JUNE JULY AUGUST SEPTEMBER
        OCTOBER NOVEMBER DECEMBER"""),
    "furniture": ("UM MÓVEL", "A PIECE OF FURNITURE", """CHAIR TABLE BED SOFA WARDROBE
        DESK ARMCHAIR BOOKCASE"""),
    "vegetable": ("UM LEGUME OU VERDURA", "A VEGETABLE", """CARROT ONION POTATO LETTUCE
        CABBAGE CUCUMBER SPINACH BEAN"""),
    "drink": ("UMA BEBIDA", "A DRINK", "WATER MILK JUICE COFFEE TEA LEMONADE"),
    "instrument": ("UM INSTRUMENTO MUSICAL", "A MUSICAL INSTRUMENT", """GUITAR PIANO VIOLIN
        DRUM FLUTE TRUMPET SAXOPHONE HARP"""),
    "sport": ("UM ESPORTE", "A SPORT", """SOCCER TENNIS SWIMMING BASKETBALL VOLLEYBALL GOLF
        BOXING CYCLING"""),
}
# Groups never mixed in one record (one could be taken for the other).
NEAR = [{"fruit", "vegetable"}, {"fruit", "drink"}, {"vegetable", "drink"},
        {"family", "job"}, {"furniture", "body"}]

# Opposites: word, its opposite, and words not to offer beside them.
OPPOSITES = [
    ("HOT", "COLD", "WARM COOL"), ("BIG", "SMALL", "LITTLE TINY SHORT THIN NARROW"),
    ("FAST", "SLOW", "QUICK"), ("RICH", "POOR", ""), ("CLEAN", "DIRTY", ""),
    ("FULL", "EMPTY", ""), ("EXPENSIVE", "CHEAP", ""), ("EASY", "DIFFICULT", "HARD"),
    ("WET", "DRY", ""), ("HEAVY", "LIGHT", "THIN SMALL"), ("WIDE", "NARROW", "THIN"),
    ("NOISY", "QUIET", "SILENT"), ("STRONG", "WEAK", ""), ("HAPPY", "SAD", "UNHAPPY"),
    ("TALL", "SHORT", "SMALL LITTLE"), ("BUY", "SELL", ""), ("PUSH", "PULL", ""),
    ("WIN", "LOSE", ""), ("REMEMBER", "FORGET", ""), ("ARRIVE", "LEAVE", "DEPART GO"),
    ("EARLY", "LATE", ""), ("ASK", "ANSWER", "REPLY"),
    ("OPEN", "CLOSE", "SHUT"), ("BORING", "INTERESTING", "FUN EXCITING FUNNY"),
    ("SAFE", "DANGEROUS", ""), ("ALIVE", "DEAD", ""), ("THICK", "THIN", "NARROW"),
    ("TRUE", "FALSE", "WRONG"), ("LOUD", "QUIET", "SOFT SILENT"),
]
# Pool of distractors for opposites: adjectives and verbs.
OPP_POOL = {
    "adj": """HOT COLD BIG SMALL FAST SLOW RICH POOR CLEAN DIRTY FULL EMPTY EXPENSIVE CHEAP
        EASY DIFFICULT WET DRY HEAVY LIGHT WIDE NARROW NOISY QUIET STRONG WEAK HAPPY SAD
        TALL SHORT EARLY LATE BORING INTERESTING SAFE DANGEROUS ALIVE DEAD THICK THIN TRUE
        FALSE LOUD TIRED HUNGRY BRAVE LAZY FUNNY ANGRY SWEET""",
    "verb": "BUY SELL PUSH PULL WIN LOSE REMEMBER FORGET ARRIVE LEAVE ASK ANSWER OPEN CLOSE SWIM SING",
}


def table():
    out = {}
    for group, text in TRANSLATE.items():
        out[group] = [tuple(w.replace("_", " ") for w in pair.split("=")) for pair in text.split()]
    return out


def clash(words):
    return any(pair <= set(words) for pair in CLASH)


def pick_distractors(rng, right, pool, n=3, key=lambda x: x):
    for _ in range(200):
        wrong = rng.sample([p for p in pool if key(p) != key(right)], n)
        if not clash([key(right)] + [key(w) for w in wrong]):
            return wrong
    raise SystemExit(f"no distractors for {right}")


def main():
    rng = random.Random(20240611)
    words = table()
    for group, pairs in words.items():
        for p in pairs:
            assert len(p) == 2, (group, p)

    lines = []
    all_pairs = [(g, pt, en) for g, pairs in words.items() for pt, en in pairs]
    rng.shuffle(all_pairs)

    # Portuguese to English, then English to Portuguese, on disjoint words.
    to_en = ["COMO SE DIZ '{pt}' EM INGLÊS?", "'{pt}', EM INGLÊS, É:",
             "EM INGLÊS, A PALAVRA '{pt}' SE TRADUZ POR:", "QUAL É A PALAVRA INGLESA PARA '{pt}'?",
             "A TRADUÇÃO DE '{pt}' PARA O INGLÊS É:", "PARA DIZER '{pt}' EM INGLÊS, USA-SE:"]
    to_pt = ["O QUE SIGNIFICA A PALAVRA INGLESA '{en}'?", "'{en}', EM PORTUGUÊS, QUER DIZER:",
             "A PALAVRA '{en}' SE TRADUZ EM PORTUGUÊS POR:", "QUAL É O SENTIDO DE '{en}' EM PORTUGUÊS?"]
    per_group_en, per_group_pt = {}, {}
    n_en = n_pt = 0
    for g, pt, en in all_pairs:
        if n_en < 72 and per_group_en.get(g, 0) < 6:
            pool = [e for _, e in words[g]]
            wrong = pick_distractors(rng, en, pool)
            q = to_en[n_en % len(to_en)].format(pt=pt)
            lines.append(record(q, en, wrong, rng, "I"))
            per_group_en[g] = per_group_en.get(g, 0) + 1
            n_en += 1
        elif n_pt < 12 and per_group_pt.get(g, 0) < 2 and g not in ("day", "month", "season"):
            pool = words[g]
            wrong = pick_distractors(rng, (pt, en), pool, key=lambda x: x[1])
            q = to_pt[n_pt % len(to_pt)].format(en=en)
            lines.append(record(q, pt, [w[0] for w in wrong], rng, "I"))
            per_group_pt[g] = per_group_pt.get(g, 0) + 1
            n_pt += 1

    groups = {g: (pt, en, text.split()) for g, (pt, en, text) in GROUPS.items()}
    names = list(groups)

    def far(g):
        return [h for h in names if h != g and {g, h} not in NEAR]

    # Which one belongs (in English): one of the group, three from far groups.
    belongs = ["WHICH OF THESE WORDS IS {en}?", "WHICH OF THESE IS {en}?",
               "ONE OF THESE WORDS NAMES {en}. WHICH ONE?", "WHICH WORD BELOW NAMES {en}?"]
    used = set()
    order = names * 2
    rng.shuffle(order)
    n = 0
    for g in order[:16]:
        pt, en, members = groups[g]
        right = rng.choice([m for m in members if m not in used])
        used.add(right)
        others = rng.sample(far(g), 3)
        wrong = [rng.choice([m for m in groups[h][2] if m not in used]) for h in others]
        used.update(wrong)
        lines.append(record(belongs[n % len(belongs)].format(en=en), right, wrong, rng, "I"))
        n += 1

    # Which one does not belong (asked in Portuguese): three of the group, one from far away.
    odd = ["QUAL DESTAS PALAVRAS NÃO É {pt}?", "QUAL DESTAS PALAVRAS INGLESAS NÃO NOMEIA {pt}?",
           "ENTRE ESTAS PALAVRAS EM INGLÊS, QUAL NÃO É {pt}?"]
    order = names * 2
    rng.shuffle(order)
    n = 0
    for g in order[:16]:
        pt, en, members = groups[g]
        free = [m for m in members if m not in used]
        if len(free) < 3:
            free = members
        wrong = rng.sample(free, 3)
        h = rng.choice(far(g))
        right = rng.choice([m for m in groups[h][2] if m not in used] or groups[h][2])
        used.update(wrong + [right])
        q = odd[n % len(odd)].format(pt=pt)
        if any(line.startswith(q + "|") for line in lines):
            q = "QUAL DESTAS PALAVRAS INGLESAS NÃO DESIGNA {pt}?".format(pt=pt)
        lines.append(record(q, right, wrong, rng, "I"))
        n += 1

    # Opposites (in English).
    opp_q = ["WHAT IS THE OPPOSITE OF '{w}'?", "THE OPPOSITE OF '{w}' IS:",
             "WHICH WORD MEANS THE OPPOSITE OF '{w}'?"]
    kind = {w: k for k, text in OPP_POOL.items() for w in text.split()}
    chosen = OPPOSITES[:]
    rng.shuffle(chosen)
    for n, (w, o, avoid) in enumerate(chosen[:18]):
        if rng.random() < 0.4:
            w, o = o, w
        bad = {w, o} | set(avoid.split())
        for a, b, _ in OPPOSITES:  # never offer a second opposite of w
            if w in (a, b):
                bad |= {a, b}
        pool = [x for x in OPP_POOL[kind[w]].split() if x not in bad]
        wrong = rng.sample(pool, 3)
        lines.append(record(opp_q[n % len(opp_q)].format(w=w), o, wrong, rng, "I"))

    emit(lines)
    print(f"{len(lines)} records", file=sys.stderr)


if __name__ == "__main__":
    main()
