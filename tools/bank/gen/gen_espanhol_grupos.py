#!/usr/bin/env python3
"""Spanish word-group records for the Espanhol theme (letter E).

Prints one record a line on stdout: four Spanish words, of which one is outside a group (or one
is inside it), asked in Portuguese or wholly in Spanish. The word tables below hold only words
that cannot be taken for members of another group of the table. Seeded, so the output is fixed.

    python3 tools/bank/gen/gen_espanhol_grupos.py >> data/espanhol.txt
"""
import random
import sys

from genlib import emit, record

# group: (Portuguese label, Spanish label, Spanish words)
GROUPS = {
    "animal": ("UM ANIMAL", "UN ANIMAL", """PERRO GATO CABALLO VACA CERDO OVEJA CONEJO RATÓN OSO
        LOBO ZORRO CABRA BURRO ARDILLA LECHUZA BALLENA TIBURÓN SERPIENTE ARAÑA ABEJA HORMIGA
        ÁGUILA TORTUGA PULPO MARIPOSA GALLINA PALOMA CIERVO JIRAFA"""),
    "fruta": ("UMA FRUTA", "UNA FRUTA", """MANZANA PERA UVA FRESA SANDÍA PIÑA MELOCOTÓN CEREZA
        CIRUELA PLÁTANO LIMÓN MELÓN DURAZNO"""),
    "color": ("UMA COR", "UN COLOR", "ROJO AZUL VERDE AMARILLO NEGRO BLANCO GRIS MORADO MARRÓN"),
    "cuerpo": ("UMA PARTE DO CORPO", "UNA PARTE DEL CUERPO", """CABEZA OJO OREJA NARIZ BOCA
        DIENTE CUELLO HOMBRO BRAZO CODO MANO DEDO RODILLA PIERNA PIE CEJA MEJILLA ESPALDA
        TOBILLO CADERA PESTAÑA"""),
    "ropa": ("UMA PEÇA DE ROUPA", "UNA PRENDA DE VESTIR", """CAMISA FALDA VESTIDO CALCETÍN
        SOMBRERO GORRA ABRIGO GUANTE CORBATA BUFANDA CHAQUETA BLUSA PANTALÓN CAMISETA"""),
    "familia": ("UM PARENTE", "UN PARIENTE", """PADRE MADRE HERMANO HERMANA ABUELO ABUELA TÍO TÍA
        PRIMO SOBRINO HIJO HIJA SUEGRA YERNO NUERA CUÑADO NIETO"""),
    "profesion": ("UMA PROFISSÃO", "UNA PROFESIÓN", """MÉDICO ENFERMERO MAESTRO ABOGADO BOMBERO
        CARTERO PANADERO CARNICERO FONTANERO ALBAÑIL PELUQUERO AZAFATA CAMARERO CARPINTERO
        PESCADOR INGENIERO"""),
    "transporte": ("UM MEIO DE TRANSPORTE", "UN MEDIO DE TRANSPORTE", """COCHE AUTOBÚS TREN AVIÓN
        BARCO BICICLETA CAMIÓN MOTO TAXI HELICÓPTERO"""),
    "dia": ("UM DIA DA SEMANA", "UN DÍA DE LA SEMANA", "LUNES MARTES MIÉRCOLES JUEVES VIERNES SÁBADO DOMINGO"),
    "mes": ("UM MÊS", "UN MES DEL AÑO", """ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO
        SEPTIEMBRE OCTUBRE NOVIEMBRE DICIEMBRE"""),
    "cocina": ("UM UTENSÍLIO DE COZINHA OU DE MESA", "UN UTENSILIO DE COCINA O DE MESA", """CUCHARA
        TENEDOR CUCHILLO SARTÉN OLLA TAZA VASO PLATO CAZO"""),
    "verdura": ("UM LEGUME OU VERDURA", "UNA VERDURA U HORTALIZA", """ZANAHORIA CEBOLLA AJO PATATA
        LECHUGA PEPINO CALABAZA BERENJENA ESPINACA REPOLLO"""),
    "mueble": ("UM MÓVEL", "UN MUEBLE", "SILLA MESA CAMA SOFÁ SILLÓN ARMARIO ESTANTERÍA CÓMODA"),
    "escolar": ("UM MATERIAL ESCOLAR", "UN MATERIAL ESCOLAR", """LÁPIZ BOLÍGRAFO REGLA CUADERNO
        TIJERAS MOCHILA TIZA SACAPUNTAS"""),
    "bebida": ("UMA BEBIDA", "UNA BEBIDA", "AGUA LECHE ZUMO CAFÉ TÉ REFRESCO"),
}
# Groups never mixed in one record (one could be taken for the other).
NEAR = [{"fruta", "verdura"}, {"fruta", "bebida"}, {"verdura", "bebida"}, {"familia", "profesion"},
        {"cocina", "mueble"}, {"cocina", "bebida"}, {"escolar", "mueble"}, {"dia", "mes"},
        {"fruta", "color"}]


def main():
    rng = random.Random(20240612)
    groups = {g: (pt, es, text.split()) for g, (pt, es, text) in GROUPS.items()}
    names = list(groups)

    def far(g):
        return [h for h in names if h != g and {g, h} not in NEAR]

    forms = [
        ("out", "QUAL DESTAS PALAVRAS ESPANHOLAS NÃO É {pt}?"),
        ("out", "¿CUÁL DE ESTAS PALABRAS NO ES {es}?"),
        ("in", "QUAL DESTAS PALAVRAS ESPANHOLAS NOMEIA {pt}?"),
        ("out", "EM ESPANHOL, QUAL DESTAS PALAVRAS NÃO NOMEIA {pt}?"),
        ("in", "¿CUÁL DE ESTAS PALABRAS ES {es}?"),
        ("out", "¿QUÉ PALABRA NO NOMBRA {es}?"),
    ]
    used = set()
    lines = []
    # Each group three times, each time in another form (one in Spanish at least).
    plan = []
    for g in names:
        picks = rng.sample(range(len(forms)), 3)
        if all(i not in (1, 4, 5) for i in picks):
            picks[0] = rng.choice((1, 4, 5))
        plan.extend((g, i) for i in picks)
    rng.shuffle(plan)
    for g, i in plan:
        kind, text = forms[i]
        pt, es, members = groups[g]
        free = [m for m in members if m not in used]
        if kind == "out":
            inside = rng.sample(free, 3) if len(free) >= 3 else rng.sample(members, 3)
            h = rng.choice(far(g))
            pool = [m for m in groups[h][2] if m not in used] or groups[h][2]
            right, wrong = rng.choice(pool), inside
        else:
            right = rng.choice(free or members)
            others = rng.sample(far(g), 3)
            wrong = []
            for h in others:
                pool = [m for m in groups[h][2] if m not in used] or groups[h][2]
                wrong.append(rng.choice(pool))
        used.update([right] + list(wrong))
        lines.append(record(text.format(pt=pt, es=es), right, wrong, rng, "E"))
    emit(lines)
    print(f"{len(lines)} records", file=sys.stderr)


if __name__ == "__main__":
    main()
