#!/usr/bin/env python3
"""Writes the SQL sources of the demo catalogues and the model information pages.

Everything here is invented: model names, prices and the engineering numbers, chosen to be
plausible and consistent with the formulas that read them. The build does not run this script;
it reads the SQL files the script wrote, which are kept next to it. Run it again after changing
a rule here:

    python3 data/catalogue/generate_catalogue.py

Output: data/catalogue/common.sql (room types, cities, solar radiation; in both catalogues),
data/catalogue/qtmax.sql (1.mdb), data/catalogue/pelora.sql (2.mdb) and
data/help/models/*.html (the information pages the html columns name).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS_DIR = os.path.join(HERE, "..", "help", "models")


def q(value):
    """An SQL literal."""
    if value is None:
        return "NULL"
    if isinstance(value, str):
        return "'" + value.replace("'", "''") + "'"
    if isinstance(value, float):
        text = repr(round(value, 9))
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def insert(table, rows):
    lines = [f"INSERT INTO {table} VALUES"]
    lines.append(",\n".join("  (" + ", ".join(q(v) for v in row) + ")" for row in rows) + ";")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Climate and room types. Both catalogue files hold them: every program checks room_ when it
# opens its catalogue, and only the planner reads the rest.

# (name, latitude class, design temperature °C, design enthalpy kJ/kg, degree-days)
CITIES = [
    ("Архангельск", 65, 25.0, 49.0, 6300),
    ("Астрахань", 45, 34.5, 62.0, 3600),
    ("Барнаул", 55, 29.5, 53.0, 5800),
    ("Владивосток", 45, 27.0, 62.0, 4600),
    ("Волгоград", 50, 33.5, 56.0, 3900),
    ("Воронеж", 50, 29.5, 54.0, 4400),
    ("Екатеринбург", 55, 28.0, 51.0, 5700),
    ("Иркутск", 50, 28.5, 51.0, 6400),
    ("Казань", 55, 29.0, 53.0, 5200),
    ("Калининград", 55, 26.0, 50.0, 3600),
    ("Краснодар", 45, 33.0, 60.0, 2600),
    ("Красноярск", 55, 28.0, 50.0, 6200),
    ("Москва", 55, 28.5, 54.0, 4900),
    ("Мурманск", 70, 25.0, 48.5, 7000),
    ("Нижний Новгород", 55, 28.5, 53.0, 5100),
    ("Новосибирск", 55, 28.5, 52.0, 6000),
    ("Омск", 55, 29.5, 52.0, 6000),
    ("Пермь", 60, 28.0, 51.0, 5800),
    ("Ростов-на-Дону", 45, 32.5, 58.0, 3500),
    ("Самара", 55, 31.0, 55.0, 4900),
    ("Санкт-Петербург", 60, 26.5, 51.0, 4700),
    ("Сочи", 45, 30.0, 64.0, 1500),
    ("Уфа", 55, 30.0, 53.0, 5300),
    ("Хабаровск", 50, 30.0, 60.0, 6100),
    ("Челябинск", 55, 29.5, 52.0, 5700),
    ("Якутск", 60, 29.0, 49.0, 9800),
]

# W per m² of glazing: (lat, north, NE/NW, E/W, SE/SW, south, diffuse only)
RADIATION = [
    (45, 70, 140, 330, 320, 290, 55),
    (50, 75, 145, 315, 310, 270, 52),
    (55, 80, 150, 300, 300, 250, 50),
    (60, 85, 155, 290, 285, 230, 48),
    (65, 95, 160, 280, 270, 215, 45),
    (70, 105, 165, 270, 255, 200, 42),
]

# Num, Type, h, Tr, KL1, KSw, KQeq, KQl, Kgven1, Kgven2, Kgven3, Knp, KQst, KQsm, KQfl, KQcel,
# KQw2, KQw3, KQpp, KQpex. Type 8 (server room) takes its load in full at the operating point.
ROOM_TYPES = [
    (1, "Офис", 3.0, 24, 1.5, 0.3, 20, 15, 1, 3, 40, 8, 1.0, 1.5, 0.5, 0.5, 0.6, 1.0, 120, 70),
    (2, "Кабинет руководителя", 3.0, 24, 1.3, 0.3, 15, 15, 1, 3, 60, 15, 1.0, 1.5, 0.5, 0.5, 0.6, 1.0, 120, 70),
    (3, "Переговорная", 3.0, 23, 1.5, 0.3, 10, 15, 2, 6, 30, 2.5, 1.0, 1.5, 0.5, 0.5, 0.6, 1.0, 115, 65),
    (4, "Торговый зал", 3.5, 22, 2.0, 0.4, 25, 25, 1.5, 5, 30, 5, 1.1, 1.5, 0.4, 0.6, 0.7, 1.0, 130, 70),
    (5, "Ресторан, кафе", 3.2, 24, 1.5, 0.3, 40, 15, 3, 10, 30, 2, 1.0, 1.5, 0.5, 0.5, 0.6, 1.0, 150, 75),
    (6, "Гостиничный номер", 2.8, 24, 1.6, 0.25, 10, 10, 1, 3, 60, 10, 0.9, 1.2, 0.4, 0.4, 0.5, 0.9, 100, 70),
    (7, "Жилая комната", 2.7, 24, 1.3, 0.25, 10, 10, 1, 3, 30, 20, 0.9, 1.2, 0.4, 0.4, 0.5, 0.9, 100, 70),
    (8, "Серверная", 3.0, 22, 1.0, 0.1, 250, 10, 0.5, 1, 20, 50, 1.0, 1.5, 0.5, 0.5, 0.5, 1.0, 120, 70),
    (9, "Спортивный зал", 6.0, 20, 2.0, 0.3, 5, 15, 2, 8, 80, 10, 1.2, 1.5, 0.3, 0.6, 0.7, 1.1, 300, 150),
    (10, "Аудитория, класс", 3.3, 23, 1.5, 0.3, 10, 15, 2, 6, 20, 2, 1.0, 1.5, 0.5, 0.5, 0.6, 1.0, 110, 65),
]


def common_sql():
    out = ["-- Room types, cities and solar radiation: the planner's heat-gain tables (room_ is also",
           "-- the table every program checks when it opens its catalogue).",
           "-- Written by generate_catalogue.py; change the rules there, not this file.", ""]
    out.append(insert("room_", ROOM_TYPES))
    # Ind is the key a project file keeps. The rows after the first carry their position in
    # the list, so that a position taken for a key still names the same city; the first row
    # takes the next free number (0 means no city).
    rows = []
    for position, (name, lat, tem, ent, ddhp) in enumerate(CITIES):
        ind = position if position > 0 else len(CITIES)
        rows.append((ind, name, lat, ent, tem, ddhp))
    out.append(insert("City_", rows))
    out.append(insert("radiation_", RADIATION))
    return "\n".join(out)


# ---------------------------------------------------------------------------------------------
# Indoor-unit performance coefficients.
#
# Each group is P(h, T) = a·h·T + b·T² + c·T + d + e·h + f·h² (h air-on enthalpy kJ/kg, T outdoor
# temperature °C). Nominal point: h = 47.8 (24 °C, 50 %), T = 35 °C.
#   group 1, total capacity kW:  Qn·(1 + 0.03·(h − 47.8) − 0.012·(T − 35))
#   group 2, apparatus dew point: A + 0.25·(h − 47.8) + 0.05·(T − 35)  (A by unit type)
#   group 3, enthalpy of saturated air at that dew point: HSAT(group 2), HSAT a quadratic fit of
#            the saturated enthalpy over 5..19 °C (error below 0.06 kJ/kg)
#   group 4, dew point × air-on enthalpy: group 2 times h, exactly.
H0, T0 = 47.8, 35.0
HSAT = (10.1739, 1.48265, 0.0429396)  # hsat(t) ≈ k0 + k1·t + k2·t²


def indoor_coefficients(qn, adp):
    g1 = [0.0, 0.0, -0.012 * qn, qn * (1 - 0.03 * H0 + 0.012 * T0), 0.03 * qn, 0.0]
    # dew point t = p·T + r + s·h
    p, s = 0.05, 0.25
    r = adp - s * H0 - p * T0
    g2 = [0.0, 0.0, p, r, s, 0.0]
    k0, k1, k2 = HSAT
    # k0 + k1·t + k2·t², t = p·T + r + s·h
    g3 = [k2 * 2 * p * s,              # h·T
          k2 * p * p,                  # T²
          k1 * p + k2 * 2 * p * r,     # T
          k0 + k1 * r + k2 * r * r,    # 1
          k1 * s + k2 * 2 * r * s,     # h
          k2 * s * s]                  # h²
    g4 = [p, 0.0, 0.0, 0.0, r, s]      # t·h
    return g1, g2, g3, g4


def outdoor_rows(nominal_kw):
    """Nine capacity rows (50 … 130 % planned load): the unit delivers in proportion up to its
    nominal, then gains only a little more."""
    rows = []
    for k in range(1, 10):
        load = 40 + 10 * k
        share = load / 100 if load <= 100 else 1 + 0.4 * (load - 100) / 100
        qv = nominal_kw * share
        rows.append((k, 0.0, 0.0, -0.015 * qv, qv * (1 - 0.03 * H0 + 0.015 * T0), 0.03 * qv, 0.0))
    return rows


# ---------------------------------------------------------------------------------------------
# Piping: pipe sizes by capacity index, joint groups, reducers and adapters. One rule set,
# repeated for every series of a catalogue; the main line and the first joint go by model.

LIQUID = [6.4, 9.5, 12.7, 15.9, 19.1, 22.2]


def pipe_code(size):
    return "22" + "%04d" % round(size * 10) + "5"


def size_name(size):
    return "%.1f" % size


JOINT_CODES = ["2301005", "2302005", "2303005", "2304005"]

# Unit pipes, mode 2: (index limit, liquid, gas)
UNIT_PIPES = [(56, 6.4, 12.7), (160, 9.5, 15.9), (9999, 9.5, 22.2)]
# A unit pipe of 56 or less that is longer than 15 m is laid one size up on the liquid side.
UNIT_LIQUID_LONG = (15, 9.5)
# Pipes between joints, mode 2, by the index sum they carry.
DL_M = [(149, 9.5), (289, 9.5), (419, 12.7), (639, 15.9), (9999, 19.1)]
DG_M = [(149, 15.9), (199, 19.1), (289, 22.2), (419, 28.6), (639, 28.6), (919, 34.9), (9999, 41.3)]
# Other joints by the index sum behind them: (limit, group)
R_M = [(199, 1), (289, 2), (639, 3), (9999, 4)]
# Group 3 joints of a system above this index sum are taken one group larger.
R_M_LARGE_SYSTEM = 500
# Main line past this longest path (m) is laid one liquid size up, on systems of 224 and more.
MAIN_LONG_PATH = 90


def main_line(nominal):
    for limit, liquid, gas in [(100, 9.5, 15.9), (180, 9.5, 19.1), (280, 9.5, 22.2),
                               (335, 12.7, 25.4), (450, 12.7, 28.6), (560, 15.9, 28.6),
                               (680, 15.9, 34.9), (900, 19.1, 34.9), (99999, 19.1, 41.3)]:
        if nominal <= limit:
            return liquid, gas
    raise ValueError(nominal)


def first_joint_group(nominal):
    for limit, group in [(100, 1), (224, 2), (450, 3), (99999, 4)]:
        if nominal <= limit:
            return group
    raise ValueError(nominal)


# Port sizes each group takes directly: group → (liquid 1,2; liquid 3; gas 1,2; gas 3)
PORTS = {
    1: ([6.4, 9.5], [9.5], [12.7, 15.9, 19.1], [15.9, 19.1]),
    2: ([6.4, 9.5], [9.5, 12.7], [12.7, 15.9, 19.1, 22.2], [19.1, 22.2]),
    3: ([9.5, 12.7, 15.9], [9.5, 12.7, 15.9], [15.9, 19.1, 22.2, 28.6], [22.2, 28.6]),
    4: ([9.5, 12.7, 15.9, 19.1], [15.9, 19.1, 22.2], [15.9, 19.1, 22.2, 28.6, 34.9, 41.3],
        [28.6, 34.9, 41.3]),
}
# Reducers supplied with the joints: group → [(type, joint side, pipe side)], slot = position.
REDUCERS = {
    3: [(1, 9.5, 6.4), (1, 9.5, 6.4), (2, 15.9, 12.7), (2, 15.9, 12.7)],
    4: [(1, 9.5, 6.4), (1, 9.5, 6.4), (2, 15.9, 12.7), (2, 15.9, 12.7), (2, 19.1, 15.9),
        (2, 19.1, 15.9)],
}
# Adapters: (code, pipe side, joint side)
ADAPTERS = [
    ("2500015", 25.4, 28.6),   # main line 25.4 into a 22.2/28.6 port
    ("2500025", 41.3, 34.9),
    ("2500035", 6.4, 9.5),
    ("2500045", 12.7, 15.9),   # a 12.7 pipe into a larger joint's 15.9 inlet
    ("3000015", 12.7, 15.9),
]


class Line:
    """Names and prices of one catalogue's equipment line."""

    def __init__(self, joint_models, price_factor):
        self.joint_models = joint_models
        self.price_factor = price_factor


def refnet_rules(series, outdoor, joint_names):
    rows = []
    order = [0]

    def add(kind, mode, key, limit, code, name, r1=None, l1=0, c1=None, n1=None,
            r2=None, l2=0, c2=None, n2=None):
        order[0] += 1
        rows.append((series, kind, mode, key, limit, code, name, r1, l1, c1, n1, r2, l2, c2, n2,
                     order[0]))

    for limit, liquid, _ in UNIT_PIPES:
        if liquid == 6.4:
            long_limit, long_size = UNIT_LIQUID_LONG
            add("DL_ind", 2, None, limit, pipe_code(liquid), size_name(liquid),
                2, long_limit, pipe_code(long_size), size_name(long_size))
        else:
            add("DL_ind", 2, None, limit, pipe_code(liquid), size_name(liquid))
    for limit, _, gas in UNIT_PIPES:
        add("DG_ind", 2, None, limit, pipe_code(gas), size_name(gas))
    for limit, size in DL_M:
        add("DL_m", 2, None, limit, pipe_code(size), size_name(size))
    for limit, size in DG_M:
        add("DG_m", 2, None, limit, pipe_code(size), size_name(size))
    for unit in outdoor:
        liquid, gas = main_line(unit["nominal"])
        if unit["nominal"] >= 224:
            bigger = LIQUID[LIQUID.index(liquid) + 1]
            add("DL_f", 1, unit["model"], 0, pipe_code(liquid), size_name(liquid),
                1, MAIN_LONG_PATH, pipe_code(bigger), size_name(bigger))
        else:
            add("DL_f", 1, unit["model"], 0, pipe_code(liquid), size_name(liquid))
    for unit in outdoor:
        _, gas = main_line(unit["nominal"])
        add("DG_f", 1, unit["model"], 0, pipe_code(gas), size_name(gas))
    for unit in outdoor:
        g = first_joint_group(unit["nominal"])
        add("R_f", 1, unit["model"], 0, JOINT_CODES[g - 1], joint_names[g - 1])
    for limit, g in R_M:
        if g == 3:
            add("R_m", 2, None, limit, JOINT_CODES[g - 1], joint_names[g - 1],
                11, 9999, JOINT_CODES[g - 1], joint_names[g - 1],
                11, R_M_LARGE_SYSTEM, JOINT_CODES[g], joint_names[g])
        else:
            add("R_m", 2, None, limit, JOINT_CODES[g - 1], joint_names[g - 1])
    return rows


def joint_tables():
    refnet, reducer, kol = [], [], []
    for g in sorted(PORTS):
        code = JOINT_CODES[g - 1]
        liquid12, liquid3, gas12, gas3 = PORTS[g]
        for line, sizes12, sizes3 in ((1, liquid12, liquid3), (2, gas12, gas3)):
            for port in (1, 2):
                refnet += [(code, line, port, s) for s in sizes12]
            refnet += [(code, line, 3, s) for s in sizes3]
        for slot, (kind, od, inner) in enumerate(REDUCERS.get(g, [])):
            reducer.append((code, kind, od, inner, slot))
        if g in REDUCERS:
            kol.append((len(REDUCERS[g]), code))
    return refnet, reducer, kol


# ---------------------------------------------------------------------------------------------
# Options and accessories.

PIPE_SIZES = [6.4, 9.5, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 34.9, 41.3]
WALL = {6.4: 0.8, 9.5: 0.8, 12.7: 0.8, 15.9: 1.0, 19.1: 1.0, 22.2: 1.0, 25.4: 1.0, 28.6: 1.0,
        34.9: 1.2, 41.3: 1.2}


def options(line, brand):
    p = line.price_factor
    rows = []
    for size in PIPE_SIZES:
        text = size_name(size).replace(".", ",")
        rows.append((pipe_code(size), f"М1 {text}х{str(WALL[size]).replace('.', ',')}", f"Труба медная {text} мм в изоляции",
                     "м", "Трубы", 0, round((4 + size * 0.9) * p, 1), None))
    for g, code in enumerate(JOINT_CODES, start=1):
        rows.append((code, line.joint_models[g - 1], "Разветвитель рефнет", "шт", "Разветвители", 0,
                     round((38 + 22 * g) * p, 1),
                     "Комплект: разветвитель жидкостной и газовой линии, теплоизоляция"
                     + (", переходники" if g in REDUCERS else "")))
    names = {
        "2500015": ("Переходник 25,4/28,6", "Переходник газовой линии"),
        "2500025": ("Переходник 41,3/34,9", "Переходник газовой линии"),
        "2500035": ("Переходник 6,4/9,5", "Переходник жидкостной линии"),
        "2500045": ("Переходник 12,7/15,9", "Переходник жидкостной линии"),
        "3000015": ("Муфта 12,7/15,9", "Муфта переходная паяная"),
    }
    for code, _, _ in ADAPTERS:
        model, name = names[code]
        rows.append((code, model, name, "шт", "Переходники", 0, round(6.5 * p, 1), None))
    rows += [
        ("1001010", "КР-450", "Кронштейн наружного блока", "шт", "Монтаж", 1, 24.0, "Сторонний поставщик"),
        ("1002010", "ДШ-16", "Шланг дренажный 16 мм", "м", "Монтаж", 5, 1.2, None),
        ("2101010", f"{brand}-WC1", "Пульт проводной", "шт", "Управление", 1, round(42 * p, 1),
         "Недельный таймер, датчик температуры в пульте"),
        ("2101020", f"{brand}-RC2", "Пульт беспроводной", "шт", "Управление", 1, round(28 * p, 1), None),
        ("2102010", f"{brand}-CC64", "Центральный контроллер на 64 блока", "шт", "Управление", 0,
         round(390 * p, 1), "Подключается к линии связи наружного блока"),
        ("2103010", f"{brand}-DP1", "Дренажный насос", "шт", "Комплектующие", 1, round(55 * p, 1), None),
        ("2104010", f"{brand}-P4", "Декоративная панель кассетного блока", "шт", "Комплектующие", 1,
         round(85 * p, 1), None),
        ("2104020", f"{brand}-P6", "Декоративная панель 620х620", "шт", "Комплектующие", 1,
         round(70 * p, 1), None),
        ("2104030", f"{brand}-P1", "Декоративная панель однопоточного блока", "шт", "Комплектующие", 1,
         round(75 * p, 1), None),
        ("2105010", f"{brand}-SH", "Козырек защиты от снега", "шт", "Комплектующие", 1,
         round(120 * p, 1), None),
        ("2106010", f"{brand}-LT", "Комплект работы на охлаждение до -15 °С", "шт", "Комплектующие", 0,
         round(260 * p, 1), "Регулятор скорости вентилятора и подогрев картера"),
        ("3101010", "R410A", "Хладагент R410A", "кг", "Хладагент", 0, 18.0, "Дозаправка по расчету"),
        ("3102010", "ТИ-9", "Теплоизоляция трубная 9 мм", "м", "Монтаж", 0, 0.9, None),
    ]
    return rows


def obsh_outdoor():
    codes = [pipe_code(s) for s in PIPE_SIZES] + JOINT_CODES + [a[0] for a in ADAPTERS] + ["3101010"]
    return ";".join(sorted(codes))


def obsh_indoor():
    return "2102010"


NEOBSH_INDOOR = {  # by kind of unit: codes, kit contents
    "wall": ("2101020", "Внутренний блок, пульт беспроводной, монтажная пластина, крепеж"),
    "cassette": ("2101010;2103010;2104010", "Внутренний блок, шпильки подвеса, шаблон для монтажа"),
    "cassette600": ("2101010;2103010;2104020", "Внутренний блок, шпильки подвеса, шаблон для монтажа"),
    "cassette1": ("2101010;2103010;2104030", "Внутренний блок, шпильки подвеса"),
    "cassette2": ("2101010;2103010;2104030", "Внутренний блок, шпильки подвеса"),
    "duct": ("2101010;2103010", "Внутренний блок, фланцы воздуховодов, виброизоляторы"),
    "universal": ("2101020", "Внутренний блок, кронштейны, пульт беспроводной"),
    "floor": ("2101020", "Внутренний блок, опоры, пульт беспроводной"),
    "console": ("2101020", "Внутренний блок, монтажная рама, пульт беспроводной"),
}
NEOBSH_OUTDOOR = ("1001010;2105010;2106010", "Наружный блок, комплект документации, заглушки патрубков")


# ---------------------------------------------------------------------------------------------
# Units of the two lines.

# (type text, kind, prefix, dew point at the nominal point °C, price base, price per index,
#  indices)
QTMAX_INDOOR = [
    ("настенный (HWAY)", "wall", "QTW-{}Y", 11.0, 350, 6.0, [15, 22, 28, 36, 45, 56, 71]),
    ("настенный (HWAZ-New)", "wall", "QTW-{}Z", 11.2, 380, 6.5, [22, 28, 36, 45, 56, 71, 80]),
    ("кассетный", "cassette", "QTC-{}", 10.6, 600, 8.0, [28, 36, 45, 56, 71, 80, 90, 112, 140]),
    ("кассетный 600х600", "cassette600", "QTC-{}Q", 10.8, 550, 7.5, [15, 18, 22, 28, 36, 45, 56]),
    ("кассетный однопоточный", "cassette1", "QTC-{}S", 11.0, 650, 8.0, [22, 28, 36, 45, 56, 71]),
    ("канальный низконапорный", "duct", "QTD-{}L", 11.4, 450, 6.0, [15, 18, 22, 28, 36, 45, 56, 71]),
    ("канальный средненапорный", "duct", "QTD-{}M", 11.6, 600, 7.0, [28, 36, 45, 56, 71, 80, 90, 112, 140, 160]),
    ("канальный высоконапорный", "duct", "QTD-{}H", 12.0, 900, 8.0, [71, 90, 112, 140, 160, 200, 224, 280]),
    ("универсальный", "universal", "QTU-{}", 11.2, 700, 7.0, [36, 45, 56, 71, 80, 112, 140, 160]),
]

PELORA_INDOOR = [
    ("Настенный", "wall", "PW-{}A", 11.0, 330, 6.0, [15, 18, 22, 28, 36, 45, 56, 71, 80]),
    ("Кассетный однопоточный", "cassette1", "PC1-{}A", 11.0, 640, 8.0, [22, 28, 36, 45, 56, 71]),
    ("Кассетный двухпоточный", "cassette2", "PC2-{}A", 10.8, 680, 8.0, [28, 36, 45, 56, 71]),
    ("Кассетный 600х600", "cassette600", "PC6-{}A", 10.8, 540, 7.5, [15, 18, 22, 28, 36, 45]),
    ("Кассетный", "cassette", "PC4-{}A", 10.6, 590, 8.0, [28, 36, 45, 56, 71, 80, 90, 112, 140]),
    ("Канальный низконапорный", "duct", "PDL-{}A", 11.4, 440, 6.0, [15, 18, 22, 28, 36, 45, 56, 71]),
    ("Канальный средненапорный", "duct", "PDM-{}A", 11.6, 590, 7.0, [28, 36, 45, 56, 71, 80, 90, 112, 140, 160]),
    # The type filter of the quick edition offers this type with a Latin "K"; the catalogue
    # spells it the same way so that the filter finds these units.
    ("Kанальный высоконапорный", "duct", "PDH-{}A", 12.0, 880, 8.0, [71, 90, 112, 140, 160, 200, 224, 280]),
    ("Напольно-потолочный", "universal", "PFC-{}A", 11.2, 690, 7.0, [36, 45, 56, 71, 80, 112, 140, 160]),
    ("Напольный", "floor", "PF-{}A", 11.4, 520, 7.0, [22, 28, 36, 45, 56, 71]),
    ("Консольный", "console", "PK-{}A", 11.4, 500, 7.0, [22, 28, 36, 45, 56]),
]

MODULE_PIPES = {224: (9.5, 19.1), 280: (9.5, 22.2), 335: (12.7, 25.4), 400: (12.7, 28.6)}
MODULE_JOINT = (15.9, 28.6)
MODULE_JOINT4 = (19.1, 34.9)


def outdoor_series(system, series, refrigerant, models, price_per_index, limits_fn,
                   max_units_fn, module_prefix=None, link2=None):
    """models: list of (model, nominal index, [module indices])"""
    units = []
    for model, nominal, modules in models:
        units.append(dict(model=model, system=system, series=series, refrigerant=refrigerant,
                          nominal=nominal, modules=modules, price=round(nominal * price_per_index + 900, -1),
                          limits=limits_fn(nominal, len(modules)), max_units=max_units_fn(nominal),
                          module_prefix=module_prefix, link2=link2))
    return units


def big_limits(nominal, modules):
    if modules > 1:
        return (1000, 165, 40)
    return (300, 150, 40) if nominal <= 280 else (500, 165, 40)


def big_units(nominal):
    return max(1, min(64, round(nominal / 17.5)))


def QTMAX_OUTDOOR():
    units = []
    units += outdoor_series("QT MAX IV", "QT MAX IV", "R410A", [
        ("QTM4-224", 224, [224]), ("QTM4-280", 280, [280]), ("QTM4-335", 335, [335]),
        ("QTM4-400", 400, [400]), ("QTM4-450", 450, [450]), ("QTM4-560", 560, [280, 280]),
        ("QTM4-680", 680, [280, 400]), ("QTM4-895", 895, [280, 280, 335]),
        ("QTM4-1120", 1120, [280, 280, 280, 280])], 38, big_limits, big_units, "QTM4-{}")
    units += outdoor_series("QT MAX III", "QT MAX III", "R410A", [
        ("QTM3-224", 224, [224]), ("QTM3-280", 280, [280]), ("QTM3-335", 335, [335]),
        ("QTM3-400", 400, [400]), ("QTM3-560", 560, [280, 280]), ("QTM3-784", 784, [224, 280, 280])],
        35, big_limits, big_units, "QTM3-{}")
    units += outdoor_series("QT MAX III", "mini QT MAX III", "R410A", [
        ("QTM3-80M", 80, [80]), ("QTM3-100M", 100, [100]), ("QTM3-120M", 120, [120]),
        ("QTM3-140M", 140, [140]), ("QTM3-160M", 160, [160])], 45,
        lambda n, m: (150, 80, 30), lambda n: round(n / 20) + 0)
    units += outdoor_series("QT MAX II", "QT MAX II", "R22", [
        ("QTM2-224", 224, [224]), ("QTM2-280", 280, [280]), ("QTM2-560", 560, [280, 280])],
        30, big_limits, big_units, "QTM2-{}", link2=9.5)
    units += outdoor_series("QT MAX compact", "QT MAX compact", "R410A", [
        ("QTMC-120", 120, [120]), ("QTMC-140", 140, [140]), ("QTMC-160", 160, [160]),
        ("QTMC-180", 180, [180])], 42, lambda n, m: (120, 70, 20), lambda n: round(n / 18))
    return units


def PELORA_OUTDOOR():
    units = []
    units += outdoor_series("PRV", "PRV S4", "R410A", [
        ("PRV-224S4", 224, [224]), ("PRV-280S4", 280, [280]), ("PRV-335S4", 335, [335]),
        ("PRV-400S4", 400, [400]), ("PRV-450S4", 450, [450]), ("PRV-560S4", 560, [280, 280]),
        ("PRV-680S4", 680, [280, 400]), ("PRV-895S4", 895, [280, 280, 335]),
        ("PRV-1120S4", 1120, [280, 280, 280, 280])], 36, big_limits, big_units, "PRV-{}S4")
    units += outdoor_series("PSV", "PRV S4+ Mini", "R410A", [
        ("PRX080-C1", 80, [80]), ("PRX100-C1", 100, [100]), ("PRX120-C1", 120, [120]),
        ("PRX140-C1", 140, [140]), ("PRX160-C1", 160, [160]), ("PRX180-C3", 180, [180]),
        ("PRX200-C3", 200, [200]), ("PRX220-C3", 220, [220]), ("PRX260-C3", 260, [260])], 44,
        lambda n, m: (150, 80, 30), lambda n: round(n / 18))
    units += outdoor_series("PSV", "PRV S5 Side", "R410A", [
        ("PRX335-C5", 335, [335]), ("PRX400-C5", 400, [400]), ("PRX450-C5", 450, [450]),
        ("PRX800-C5", 800, [400, 400])], 37, big_limits, big_units, "PRX{:03d}-C5", link2=9.5)
    return units


def module_name(unit, index):
    return unit["module_prefix"].format(index)


def outdoor_row(unit, html):
    n = unit["nominal"]
    modules = unit["modules"]
    k = len(modules)
    # Column 17: the number of modules of a combined unit (the scheme drawings draw that many
    # module boxes), 0 for a single unit.
    combined = k if k > 1 else 0
    cool = round(n / 10, 1)
    heat = round(n / 10 * 1.12, 1)
    liquid, gas = main_line(n)
    mods = []
    for i in range(4):
        if i < k and combined:
            ml, mg = MODULE_PIPES[modules[i]]
            mods += [module_name(unit, modules[i]), ml, mg]
        elif i == 0:
            mods += [unit["model"], liquid, gas]
        else:
            mods += [None, 0, 0]
    joint_name = {2: "QMJ-2", 3: "QMJ-3", 4: "QMJ-4"}.get(k) if combined else None
    if joint_name and unit["module_prefix"].startswith("P"):
        joint_name = joint_name.replace("QMJ", "PMJ")
    jl, jg = MODULE_JOINT if combined else (0, 0)
    j4l, j4g = MODULE_JOINT4 if k == 4 else (0, 0)
    total, to_far, branch = unit["limits"]
    return [
        unit["model"], unit["system"], unit["series"], unit["series"].split()[0], unit["refrigerant"],
        unit["max_units"], 1, 130, 50, round(n * 1.3), round(n * 0.5),
        unit["price"], cool, heat, "380-415В/3Ф/50Гц" if n >= 180 else "220-240В/1Ф/50Гц",
        round(cool / 3.6, 2), round(3.6 + (0.2 if n < 300 else 0), 2),
        combined, joint_name, jl, jg, k,
        *mods,
        round(60 + n * 0.75), 6.4 if combined else 0, round(52 + n / 40, 1),
        (unit["link2"] if combined and unit["link2"] else None), j4l, j4g,
        round(3 + n * 0.03, 1), 50 if n >= 224 else 30,
        total, to_far, branch, "A" if n < 300 else "B", html,
    ]


# ---------------------------------------------------------------------------------------------
# Pages.

PAGE = """<!DOCTYPE html>
<html lang="ru">
<head><meta charset="utf-8"><title>{title}</title></head>
<body>
<h1>{title}</h1>
<p>{intro}</p>
<table border="1" cellpadding="4" cellspacing="0">
<tr><th>Модель</th><th>Индекс</th><th>Холод, кВт</th><th>Тепло, кВт</th></tr>
{rows}
</table>
<p>Демонстрационные данные: модели, цены и характеристики условные.</p>
</body>
</html>
"""


def write_page(name, title, intro, models):
    rows = "\n".join(f"<tr><td>{m}</td><td>{i:g}</td><td>{c:g}</td><td>{h:g}</td></tr>"
                     for m, i, c, h in models)
    with open(os.path.join(MODELS_DIR, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(PAGE.format(title=title, intro=intro, rows=rows))


# ---------------------------------------------------------------------------------------------

def indoor_rows(table, page_prefix, pages):
    rows = []
    for tip, kind, pattern, adp, base, per_index, indices in table:
        page = f"{page_prefix}-{kind}-{indices[0]}.html"
        page_rows = []
        for index in indices:
            qn = index / 10
            g1, g2, g3, g4 = indoor_coefficients(qn, adp)
            model = pattern.format(index)
            heating = round(qn * 1.13, 2)
            price = round(base + per_index * index, -1)
            note = "Подмес свежего воздуха до 10 %" if kind == "duct" and index >= 200 else None
            rows.append([model, tip, index, *g1, *g2, heating, price,
                         round(200 + index * 20), round(26 + index / 10, 1), note,
                         *g3, *g4, round(20 + index * 0.8), round(8 + index * 0.15, 1),
                         model + "-RU", "Help/models/" + page])
            page_rows.append((model, index, qn, heating))
        pages.append((page, "Внутренние блоки: " + tip, page_rows))
    return rows


def catalogue_sql(title, brand, indoor_table, outdoor_units, joint_models, page_prefix, price_factor):
    line = Line(joint_models, price_factor)
    pages = []
    out = [f"-- {title}", "-- Written by generate_catalogue.py; change the rules there, not this file.", ""]
    indoor = indoor_rows(indoor_table, page_prefix, pages)
    out.append(insert("VRVinS", indoor))

    outdoor = []
    series_pages = {}
    for unit in outdoor_units:
        page = f"{page_prefix}-" + unit["series"].lower().replace(" ", "-").replace("+", "plus") + ".html"
        series_pages.setdefault(page, (unit["series"], []))[1].append(
            (unit["model"], unit["nominal"], round(unit["nominal"] / 10, 1), round(unit["nominal"] / 10 * 1.12, 1)))
        outdoor.append(outdoor_row(unit, "Help/models/" + page))
    for page, (series, rows) in series_pages.items():
        pages.append((page, f"Наружные блоки серии {series}", rows))
    out.append(insert("VRVoutS", outdoor))
    perf = []
    for unit in outdoor_units:
        perf += [(unit["model"], *row) for row in outdoor_rows(unit["nominal"] / 10)]
    out.append(insert("VRVoutSs", perf))

    out.append(insert("Opzii", options(line, brand)))
    obsh = [(u["model"], obsh_outdoor()) for u in outdoor_units] + [(r[0], obsh_indoor()) for r in indoor]
    out.append(insert("Obsh", obsh))
    kinds = {tip: kind for tip, kind, *_ in indoor_table}
    neobsh = [(u["model"], *NEOBSH_OUTDOOR) for u in outdoor_units]
    neobsh += [(r[0], *NEOBSH_INDOOR[kinds[r[1]]]) for r in indoor]
    out.append(insert("NeObsh", neobsh))

    rules = []
    for series in dict.fromkeys(u["series"] for u in outdoor_units):
        rules += refnet_rules(series, [u for u in outdoor_units if u["series"] == series], joint_models)
    out.append(insert("RefnetNew", rules))
    refnet, reducer, kol = joint_tables()
    out.append(insert("Refnet", refnet))
    out.append(insert("Reducer", reducer))
    out.append(insert("NewReducer", ADAPTERS))
    out.append(insert("KolReducer", kol))
    return "\n".join(out), pages


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(MODELS_DIR, exist_ok=True)
    write("common.sql", common_sql())
    qtmax, qtmax_pages = catalogue_sql("The QT MAX catalogue (1.mdb): editions 1 and 3.", "QT",
                                       QTMAX_INDOOR, QTMAX_OUTDOOR(),
                                       ["QBJ-22", "QBJ-29", "QBJ-64", "QBJ-99"], "qtmax", 1.0)
    pelora, pelora_pages = catalogue_sql("The PELora catalogue (2.mdb): edition 2.", "PL",
                                         PELORA_INDOOR, PELORA_OUTDOOR(),
                                         ["PBJ-20", "PBJ-29", "PBJ-64", "PBJ-99"], "pelora", 0.95)
    write("qtmax.sql", qtmax)
    write("pelora.sql", pelora)
    for page, title, rows in qtmax_pages + pelora_pages:
        write_page(page, title, "Основные характеристики моделей.", rows)


if __name__ == "__main__":
    main()
