#!/usr/bin/env python3
"""Fast check of the shipped design data, without building the game.

Walks the data scene's asset list and applies the reader's rules to every file: no byte-order
mark, the count line, the type and id lines, the required columns of each table class with their
types, exactly as many cells as columns in every row, the declared row count, every text cell's
key present in the string table, the typed cells readable. Then the rules the game's code takes
for granted of the data (contiguous fighter ids, monsters 2001 to 2025, the grace nodes the
formulas and the save ask for, the store rows, event 1, ...), the 39 balance constants, and the
interface keys listed in tests/data/interface_keys.txt with their format items.

Usage: python3 data/tools/check_data.py   (exit status 1 and one line per problem on failure)
       ZB_DATA_DIR=<folder> checks another copy of the data folder.
"""

import json
import os
import re
import sys

DATA = os.environ.get("ZB_DATA_DIR") or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = os.path.join(DATA, "scenes", "Scene_02_DataTable_Jpn.scene.json")
KEYS_FILE = os.path.join(REPO, "tests", "data", "interface_keys.txt")

U, S, T, F, D, E = "uint", "string", "text", "float", "double", "enum"

PLAYER = [("ID", U), ("CHARACTER_ID", S), ("FACE_ID", U), ("PREFAB_NAME", S),
          ("PREFAB_PROJECTILE", S), ("SIZERADIUS", F), ("ATTACKRANGE", F), ("MAX_LEVEL", U),
          ("V_DAMAGE", F), ("V_ATTACKSPEED", F), ("V_CRITICAL_PROB", F), ("V_CRITICAL_DAMAGE", F),
          ("V_MOVESPEED", F), ("V_MULTITARGET", F), ("P_TYPE", E), ("P_HP_1", F), ("P_HP_ADD", F),
          ("P_ATK_1", F), ("P_ATK_ADD", F), ("P_ASPD", F), ("P_DEF_1", F), ("P_DEF_ADD", F)]
PLAYER += [(f"BONUS_STAT_{k}", S) for k in range(1, 12)] + [("TEXT_NAME", T)]

LINES_COMMON = [("ID", U), ("CHARACTER_ID", S)]

# Required columns of every table class, keyed by the scene field stem.
REQUIRED = {
    "RaiderTable": PLAYER,
    "DefenderTable": PLAYER,
    "MonsterTable": [("ID", U), ("CHARACTER_ID", S), ("BOSS", U), ("FACE_ID", U), ("TEXT_NAME", T),
                     ("PREFAB_NAME", S), ("PREFAB_PROJECTILE", S), ("SCALE", F), ("SIZERADIUS", F),
                     ("VIEWRANGE", F), ("ATTACKRANGE", F), ("V_ATTACKSPEED", F),
                     ("V_CRITICAL_PROB", F), ("V_CRITICAL_DAMAGE", F), ("V_MOVESPEED", F),
                     ("V_MULTITARGET", F)],
    "SkillTable": [("ID", U), ("CHARACTER_ID", U), ("PARALLELMODE", U), ("TEXT_NAME", T),
                   ("TEXT_DESC", T), ("TEXT_DESC_PARALLEL", T), ("STAT_TARGET", E), ("COOLTIME", U),
                   ("DURATION", U), ("STAT", S)],
    "GraceOfPigTable": [("ID", U), ("GRACEOFPIG_ID", S), ("TYPE", E), ("SORT_GROUP", U),
                        ("PARENT_ID", S), ("VAL_ARG", D), ("VAL_ARG_ADD", D), ("MAX_LEVEL", U),
                        ("NEEDPIGTAIL_PER_LEVEL", D), ("NEEDPIGTAIL2_LEVEL1", D),
                        ("NEEDPIGTAIL2_MULT", D), ("NEEDGEM_LEVEL1", U), ("NEEDGEM_PER_LEVEL", U),
                        ("NEEDGEM_LIMIT", U), ("ICON_NAME", S), ("TEXT_NAME", T), ("TEXT_DESC", T),
                        ("TEXT_DESC_PARALLEL", T)],
    "MapTable": [("ID", U), ("MAP_ID", S), ("TEXT_MAPNAME_MODIFIER", T), ("TEXT_MAPNAME", T),
                 ("TEXT_MAP_DESCRIPTION", T), ("MONSTERLIST", S), ("COSTUME_NAME", S),
                 ("BOSS_ID", U), ("BUILDING_ID", U)],
    "BuildingTable": [("ID", U), ("TEXT_BUILDINGNAME1", T), ("OWNER", U), ("COLLECTGOLD_ARG", F),
                      ("COLLECTGOLD_MINUTES", F), ("TEXT_DETAIL1", T), ("TEXT_BUILDINGNAME2", T),
                      ("TEXT_DETAIL2", T), ("TEXT_BUILDINGNAME3", T), ("TEXT_DETAIL3", T)],
    "LinesRaiderTable_Common": LINES_COMMON + [("TEXT_TIMESLIP", T), ("TEXT_LEVELUP", T)]
    + [(f"TEXT_COSTUME_{k}", T) for k in range(1, 8)],
    "LinesRaiderTable_Episode": LINES_COMMON,
    "LinesDefenderTable": LINES_COMMON + [("TEXT_CASTLE", T), ("TEXT_LEVELUP", T),
                                          ("TEXT_BUILDING", T), ("TEXT_TIMESLIP", T)]
    + [(f"TEXT_COSTUME_{k}", T) for k in range(1, 8)],
    "LinesMonsterTable_Castle": LINES_COMMON + [("TEXT_CASTLE", T)],
    "LinesMonsterTable_Episode": LINES_COMMON + [("TEXT_BOSSTIMEOVER", T)],
    "LinesRaiderDesertTable": LINES_COMMON + [("TEXT_DESERT", T), ("TEXT_BOSS", T),
                                              ("TEXT_BOSSTIMEOVER", T)],
    "LinesMonsterDesertTable": LINES_COMMON + [("TEXT_DESERT", T), ("TEXT_BOSSTIMEOVER", T)],
    "CostumeTable": [("ID", U), ("CHAR_ID", U), ("COSTUME_SLOT_ID", U), ("PRICE", U),
                     ("TEXT_NAME", T), ("TEXT_DESC", T), ("STAT", S), ("TEXT_STATDESC", T),
                     ("TEXT_STATDESC_PARALLEL", T)],
    "StoreTable": [("ID", U), ("STORE_ID", S), ("ENUM_STORETYPE", E), ("ICON", S), ("VAR", U),
                   ("VAR_BUFF", U), ("TEXT_TITLENAME", T), ("TEXT_TITLE", T), ("TEXT_DESC", T),
                   ("TEXT_BEFOREBUY", T)],
    "AchievementTable": [("ID", U), ("ID_MAIN", U), ("ID_SUB", U), ("ACHIEVEMENT_ID", S),
                         ("ENUM_TYPE", E), ("ARG", S), ("REWARD_GEM", U), ("ICON", S),
                         ("TEXT_NAME", T), ("TEXT_DESC", T)],
    "AchievementOsTable": [("ID", U), ("ACHIEVEMENT_OS_ID", S), ("ENUM_TYPE", E), ("ARG", U),
                           ("ARG2", U), ("TEXT_NAME", T), ("TEXT_DESC", T)],
    "AchievementDailyTable": [("ID", U), ("ACHIEVEMENT_DAILY_ID", S), ("ENUM_TYPE", E),
                              ("ARG", U), ("REWARD_GEM", U), ("TEXT_NAME", T), ("TEXT_DESC", T)],
    "AttendanceTable": [("ID", U), ("REWARD_TYPE", E), ("VALUE", U)],
    "SealBookTable": [("ID", U), ("REWARD_GEM", U), ("SHARE_GEM", U), ("ICON_NAME", S),
                      ("STAGECONDITION", U), ("TEXT_NAME", T), ("TEXT_DESC", T),
                      ("PICTURE_NAME", S), ("TEXT_COMMENT", T)],
    "StoryBookTable": [("ID", U), ("CHARACTER_ID", U), ("SUB_ID", U), ("REWARD_GEM", U),
                       ("SHARE_GEM", U), ("EPISODE", U), ("BOSSSTAGE", U), ("ICON_NAME", S),
                       ("TEXT_NAME", T), ("PICTURE_NAME", S), ("TEXT_STORY", T)],
    "EventTable": [("ID", U), ("EVENT_ID", S), ("PREF_NAME", S), ("CONDITION_STAGE", U),
                   ("TEXT_NAME", T)],
    "BlessOfPigTable": [("ID", U), ("NEED_PIGNOSE", U), ("ENUM_TYPE", E), ("TYPE_ARG", S),
                        ("ENUM_TARGET", E), ("ENUM_CONDITION", E), ("CONDITION_ARG", S),
                        ("STORYMODE", U), ("PARALLELVUZEZUZO", U), ("UI_CATEGORY", U), ("ICON", S),
                        ("TEXT_NAME", T), ("TEXT_DESC", T), ("TEXT_DESC_PARALLEL", T),
                        ("TEXT_DETAIL", T)],
    "ParallelVuzezuzo": [("ID", U), ("MAP_ID", U), ("TEXT_MAPNAME", T), ("CLEAR_INVADERLEVEL", U),
                         ("CLEAR_PIGNOSE", U), ("CLEAR_DOLL_PROB", U)]
    + [(f"CLEAR_DOLL_{k}", U) for k in range(1, 5)]
    + [("AGAIN_INVADERLEVEL", U), ("AGAIN_PIGNOSE", U), ("AGAIN_DOLL_PROB", U)]
    + [(f"AGAIN_DOLL_{k}", U) for k in range(1, 5)] + [("TIME", U), ("MONSTERCOSTUME", U)]
    + [c for n in range(1, 6) for c in ((f"MON{n}_LV", U), (f"MON{n}_CNT", S), (f"MON{n}_SCALE", F))],
    "Doll": [("ID", U), ("TEXT_NAME", T), ("GRADE", U), ("FACE_ID", U), ("COSTUME_SLOT_ID", U),
             ("EVOLVE", U), ("PREFAB_NAME", S), ("SELLCOST", U), ("STAT_STORY", S),
             ("STAT_PARALLEL", S), ("STAT_TIMESLIP", S), ("EQUIPTYPE", E)],
    "GloryOfPigTable": [("ID", U), ("CHARACTER", U), ("TEXT_NAME", T), ("TEXT_DESC", T)],
    "Pet": [("ID", U), ("CHARACTER_ID", S), ("TEXT_NAME", T), ("FACE_ID", U), ("PREFAB_NAME", S),
            ("skin_normal", S), ("skin_sleep", S), ("SIZERADIUS", F), ("STAT", S),
            ("TEXT_STATDESC", T), ("TEXT_STATDESC2", T), ("TEXT_NEXTLEVEL_STAT", T)],
}
# Columns read for every row without being in the header check.
ALSO_READ = {"Doll": [("TEXT_GROUPNAME", T), ("TEXT_DESC", T)]}

# Enumerations of the "enum" columns (names, matched without regard to case).
ENUMS = {
    ("RaiderTable", "P_TYPE"): ["tanker", "melee", "range", "sub", "heal"],
    ("DefenderTable", "P_TYPE"): ["tanker", "melee", "range", "sub", "heal"],
    ("SkillTable", "STAT_TARGET"): ["self", "allplayers"],
    ("GraceOfPigTable", "TYPE"): ["TIMESLIP", "GEM", "PIGTAIL", "PIGTAIL2"],
    ("StoreTable", "ENUM_STORETYPE"): ["Ads", "ExchangeGemTo"],
    ("AchievementTable", "ENUM_TYPE"): ["check_gold", "check_maxnick", "check_hire",
                                        "w1clear_with_nolevelup", "w1clear_with",
                                        "check_monsterkill", "check_buildinglevel",
                                        "check_costume", "check_pigclick", "check_stage", "MAX"],
    ("AchievementOsTable", "ENUM_TYPE"): ["check_stageclear", "check_timeslip",
                                          "check_buildinglevel", "MAX"],
    ("AchievementDailyTable", "ENUM_TYPE"): ["view_ads", "do_timeslip", "click_pig",
                                             "kill_mawang", "finish_daily", "MAX"],
    ("AttendanceTable", "REWARD_TYPE"): ["gem", "pignose"],
    ("BlessOfPigTable", "ENUM_TYPE"): [
        "stat_up", "orb_up", "bossfail_bosshpdown", "atk_up_byGop10101", "orb_up_byGop10101",
        "buildinggold_up", "adsbufftime_up", "pigtail_up", "atk_up_byHighScore", "auto_levelup",
        "cp2cd", "orb_up_byHighScore", "buildinggold_up_byHighScore", "pstat_up", "auto_pigclick",
        "pigtail_up_byGop10102", "atk_up_byInvaderLevel", "buff_to_defender",
        "orb_up_byInvaderLevel", "gold_up_byInvaderLevel", "lastweek_InvaderLevel", "statue_level",
        "atk_up_byParallelHighScore", "gold_up_byParallelHighScore",
        "pigtail_up_byParallelHighScore", "atk_up_byGloryLevel", "atk_up_byLowGlory",
        "pigtail_up_byLowGlory", "MAX"],
    ("BlessOfPigTable", "ENUM_TARGET"): ["none", "all", "raiders_all", "defenders_all"]
    + [f"raiders_{k}" for k in range(1, 10)] + [f"defenders_{k}" for k in range(1, 5)],
    ("BlessOfPigTable", "ENUM_CONDITION"): ["none", "samelevel", "specialcheck"],
    ("Doll", "EQUIPTYPE"): ["all", "only_1101", "evolution"],
}
STAT_BONUS = ["ATK", "ASPD", "CP", "CD", "MSPD", "MT", "addMSPD", "DEF", "addATK", "addHP",
              "addDEF", "BUILDINGGOLD_UP", "ORB_UP", "SKILL_COOLTIME_DOWN", "SKILL_DURATION_UP",
              "SKILL_POWER_UP", "TAUNT", "HEAL", "NODAMAGE", "PMT", "PLV"]
DOLL_STATS = ["none", "orb", "ATK", "CD", "gold", "P_HP", "P_ATK", "P_DEF", "P_HPSTEAL",
              "P_HPREGEN", "P_LEVEL", "PIGTAIL"]
PET_STATS = ["none", "gold", "orb", "ATK", "PIGTAIL", "OnePunSpeed", "R_ATK_ADD", "MY_R_ATK_ADD"]
BONUS_COLUMNS = {("RaiderTable", f"BONUS_STAT_{k}") for k in range(1, 12)}
BONUS_COLUMNS |= {("DefenderTable", f"BONUS_STAT_{k}") for k in range(1, 12)}
BONUS_COLUMNS |= {("SkillTable", "STAT"), ("CostumeTable", "STAT")}

# Format arguments the game passes with a table's text column; every other text column is shown
# as it is and must hold no format item.
FORMAT_ARGS = {
    ("SkillTable", "TEXT_DESC"): 3, ("SkillTable", "TEXT_DESC_PARALLEL"): 3,
    ("CostumeTable", "TEXT_STATDESC"): 2, ("CostumeTable", "TEXT_STATDESC_PARALLEL"): 2,
    ("StoreTable", "TEXT_DESC"): 2, ("GraceOfPigTable", "TEXT_DESC"): 1,
    ("GraceOfPigTable", "TEXT_DESC_PARALLEL"): 1, ("BlessOfPigTable", "TEXT_DESC"): 2,
    ("BlessOfPigTable", "TEXT_DESC_PARALLEL"): 1, ("Pet", "TEXT_STATDESC"): 1,
    ("Pet", "TEXT_STATDESC2"): 1, ("Pet", "TEXT_NEXTLEVEL_STAT"): 1, ("MapTable", "TEXT_MAPNAME"): 1,
}

SEASON = 1
LAST_SLOT_COSTUME = 4
LAST_ACHIEVEMENT_MAIN = 53

CALC_KEYS = {  # key -> array length (0 for a scalar), integer-only
    "hp_1": (0, False), "hp_arg": (10, False), "hp_bossmult": (0, False),
    "attackdamage_1": (0, False), "attackdamage_levelmult": (0, True),
    "attackdamage_arg": (10, False), "levelupgold_1": (0, False), "levelupgold_arg": (0, False),
    "levelupgold_ex_start": (0, True), "levelupgold_ex_step": (0, True),
    "levelupgold_ex_addarg": (0, False), "monsterdropgold_1": (0, False),
    "monsterdropgold_arg": (0, False), "monsterdropgold_multmin": (0, False),
    "monsterdropgold_multmax": (0, False), "orb_ratio": (4, True), "orb_1": (0, False),
    "orb_arg": (0, False), "orb_multmin": (0, False), "orb_multmax": (0, False),
    "broker_commission": (0, False), "landvalue_1": (0, False), "landvalue_orb_arg": (0, False),
    "landvalue_orb_arg_300": (0, False), "landvalue_orb_arg_400": (0, False),
    "landvalue_gold_arg": (0, False), "pigtail_100": (0, False), "pigtail_arg": (10, False),
    "pigtail_boss": (0, True), "pigtail_lastboss": (0, True), "pigshow_time": (0, False),
    "pigshow_percent_gold": (0, True), "pigshow_percent_pigtail": (0, True),
    "pigshow_gold_1": (0, False), "pigshow_gold_arg": (0, False), "pigshow_pigtail_1": (0, False),
    "pigshow_pigtail_arg": (10, False), "boss_timelimit": (0, False),
    "boss_timeover_returndist": (0, True),
}

NUM_RE = re.compile(r"^[ ]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ ]*$")
UINT_RE = re.compile(r"^[ ]*\+?[0-9]+[ ]*$")
ALPHA_RE = re.compile(r"^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[A-Z]{0,2}$")
FORMAT_ITEM_RE = re.compile(r"\{(\d+)(?:[:,][^}]*)?\}")

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def read_lines(data):
    """Lines as the byte reader gives them: control bytes skipped at a line start, CR/LF ends."""
    lines, i, n = [], 0, len(data)
    while True:
        while i < n and data[i] < 32:
            i += 1
        if i >= n:
            return lines
        j = i
        while j < n and data[j] not in (10, 13):
            j += 1
        lines.append(data[i:j].decode("utf-8", errors="replace"))
        i = j + 1


def read_dictionary(data):
    d = {}
    for line in read_lines(data):
        if line.startswith("//"):
            continue
        if "=" in line:
            k, v = line.split("=", 1)
        else:
            k, v = line, ""
        k, v = k.strip(), v.strip().replace("\\n", "\n")
        if not k and not v:
            continue
        if not k:
            k, v = v, ""
        d[k] = v
    return d


def load_asset(path):
    base = os.path.join(DATA, path)
    for ext in ("", ".txt", ".csv", ".bytes"):
        if os.path.isfile(base + ext):
            with open(base + ext, "rb") as f:
                return base + ext, f.read()
    return None, None


def check_bom(where, data):
    if data.startswith(b"\xef\xbb\xbf"):
        problem(where, "begins with a byte-order mark")


class Loaded:
    def __init__(self, name):
        self.name = name
        self.rows = []  # dicts column id -> raw cell
        self.texts = {}


def check_table(stem, csv_path, str_path):
    name = os.path.basename(csv_path)
    out = Loaded(name)
    file_csv, data = load_asset(csv_path)
    if data is None:
        problem(csv_path, "asset not found")
        return out
    check_bom(name, data)
    strings = {}
    if str_path:
        file_str, sdata = load_asset(str_path)
        if sdata is None:
            problem(str_path, "asset not found")
        else:
            check_bom(os.path.basename(str_path), sdata)
            strings = read_dictionary(sdata)
    out.texts = strings
    lines = read_lines(data)
    if len(lines) < 3:
        problem(name, "fewer than three header lines")
        return out
    counts = lines[0].split(",")
    try:
        ncol, nrow = int(counts[0]), int(counts[1])
        assert ncol > 0 and nrow > 0
    except (ValueError, IndexError, AssertionError):
        problem(name, f"bad count line {lines[0]!r}")
        return out
    types, ids = lines[1].split(","), lines[2].split(",")
    if len(types) != ncol or len(ids) != ncol:
        problem(name, f"{len(types)} types / {len(ids)} ids for {ncol} columns")
        return out
    if len(set(ids)) != len(ids):
        problem(name, "a column id appears twice")
    col = {c: i for i, c in enumerate(ids)}
    required = REQUIRED[stem]
    if ncol < len(required):
        problem(name, f"fewer columns than the {len(required)} required")
    for cid, ctype in required + ALSO_READ.get(stem, []):
        if cid not in col:
            problem(name, f"required column {cid} missing")
        elif types[col[cid]] != ctype:
            problem(name, f"column {cid} has type {types[col[cid]]}, needs {ctype}")
    used_keys = set()
    for r, line in enumerate(lines[3:]):
        cells = line.split(",")
        if len(cells) != ncol:
            problem(name, f"row {r}: {len(cells)} cells for {ncol} columns")
            continue
        row = dict(zip(ids, cells))
        out.rows.append(row)
        for cid, ctype in required + ALSO_READ.get(stem, []):
            if cid not in row:
                continue
            check_cell(name, stem, r, cid, types[col[cid]], row[cid], strings, used_keys)
    if len(lines) - 3 != nrow:
        problem(name, f"declares {nrow} rows, holds {len(lines) - 3}")
    return out


def check_cell(name, stem, r, cid, ctype, v, strings, used_keys):
    where = f"{name} row {r} {cid}"
    if ctype == "uint":
        if v != "none" and not (UINT_RE.match(v) and int(v) <= 0xFFFFFFFF):
            problem(where, f"not an unsigned number: {v!r}")
    elif ctype in ("float", "double"):
        if v != "none" and not NUM_RE.match(v):
            problem(where, f"not a number: {v!r}")
    elif ctype == "text":
        if v not in strings:
            problem(where, f"text key {v!r} not in the string table")
        else:
            nargs = FORMAT_ARGS.get((stem, cid), 0)
            items = format_items(strings[v])
            if items and max(items) >= nargs:
                problem(where, f"{strings[v]!r} uses {{{max(items)}}}, the game passes {nargs} argument(s)")
            check_braces(where, strings[v])
        used_keys.add(v)
    elif ctype == "enum":
        names = ENUMS.get((stem, cid))
        if names and v != "none" and not v.strip().isdigit() and v.strip().lower() not in [
                n.lower() for n in names]:
            problem(where, f"{v!r} names no value of the enumeration")
    elif ctype == "string":
        if (stem, cid) in BONUS_COLUMNS:
            check_stat_list(where, v, STAT_BONUS, float_values=True)
        elif stem == "Doll" and cid.startswith("STAT_"):
            check_stat_list(where, v, DOLL_STATS, float_values=False)
        elif stem == "Pet" and cid == "STAT":
            parts = v.split(" ")
            if len(parts) > 2 and parts[0] not in PET_STATS:
                problem(where, f"pet stat {parts[0]!r} unknown")
            if v != "none" and (len(parts) != 3 or not all(NUM_RE.match(p) for p in parts[1:])):
                problem(where, f"pet stat cell {v!r} is not 'type A B'")
        elif stem == "ParallelVuzezuzo" and cid.endswith("_CNT"):
            if len(v) != 4 or not v.isdigit():
                problem(where, f"wave count {v!r} is not four digits")
        elif cid in ("MONSTERLIST", "PARENT_ID"):
            if v != "none" and not all(p.isdigit() for p in v.split(";")):
                problem(where, f"id list {v!r} has a part that is not a number")


def check_stat_list(where, v, names, float_values):
    if v in ("", "none"):
        return
    for item in v.split(";"):
        parts = item.split(" ")
        if len(parts) != 2 or parts[0] not in names:
            problem(where, f"stat item {item!r} is not 'NAME value'")
        elif not (NUM_RE.match(parts[1]) if float_values else parts[1].isdigit()):
            problem(where, f"stat value {parts[1]!r} does not parse")


def text_of(tbl, row, cid):
    return tbl.texts.get(row[cid], "")


def ids(tbl):
    return [int(r["ID"]) for r in tbl.rows]


def check_assumptions(t):
    raider = ids(t["RaiderTable"])
    if raider[:9] != list(range(1, 10)):
        problem("RaiderTable", f"ids must start 1..9 in order, found {raider[:9]}")
    defender = [i for i in ids(t["DefenderTable"]) if i not in (1100, 1101, 1102)]
    if defender[:4] != [1001, 1002, 1003, 1004] or defender != list(range(1001, 1001 + len(defender))):
        problem("DefenderTable", f"listed defenders must be 1001.. contiguous, found {defender}")
    for need in (1100, 1101, 1102):
        if need not in ids(t["DefenderTable"]):
            problem("DefenderTable", f"row {need} missing")
    monsters = ids(t["MonsterTable"])
    if monsters != list(range(2001, 2026)):
        problem("MonsterTable", "ids must be exactly 2001 to 2025 in order")
    boss = {int(r["ID"]): int(r["BOSS"]) for r in t["MonsterTable"].rows}
    for b in range(2006, 2016):
        if boss.get(b, 0) == 0:
            problem("MonsterTable", f"{b} should be a boss")
    skills = t["SkillTable"].rows
    story = {int(r["CHARACTER_ID"]) for r in skills if r["PARALLELMODE"] == "0"}
    for fid in raider + defender:
        if fid not in story:
            problem("SkillTable", f"no story skill for fighter {fid}")
    for r in skills:
        if int(r["CHARACTER_ID"]) == 1001 and r["PARALLELMODE"] == "0" and "ORB_UP" not in r["STAT"]:
            problem("SkillTable", "defender 1001's story skill must raise orbs (ORB_UP)")
        if int(r["CHARACTER_ID"]) == 1002 and r["PARALLELMODE"] == "0" and "BUILDINGGOLD_UP" not in r["STAT"]:
            problem("SkillTable", "defender 1002's story skill must raise building gold")
    maps = t["MapTable"].rows
    if [int(r["ID"]) for r in maps] != list(range(1, 10 * SEASON + 1)):
        problem("MapTable", "map ids must be 1 to 10 per season")
    buildings = {int(r["ID"]): r for r in t["BuildingTable"].rows}
    for r in maps:
        ml = [p for p in r["MONSTERLIST"].split(";") if r["MONSTERLIST"] not in ("none", "")]
        if not ml:
            problem("MapTable", f"map {r['ID']} has an empty monster list")
        for m in ml:
            if int(m) not in monsters:
                problem("MapTable", f"map {r['ID']} names monster {m} that does not exist")
        if int(r["BOSS_ID"]) not in monsters:
            problem("MapTable", f"map {r['ID']} boss {r['BOSS_ID']} does not exist")
        if int(r["BUILDING_ID"]) not in buildings:
            problem("MapTable", f"map {r['ID']} building {r['BUILDING_ID']} does not exist")
    for b in buildings.values():
        owner = int(b["OWNER"])
        if owner <= 1000 and owner not in raider:
            problem("BuildingTable", f"building {b['ID']} owner {owner} is no raider")
        if float(b["COLLECTGOLD_ARG"]) <= 0 or float(b["COLLECTGOLD_MINUTES"]) <= 0:
            problem("BuildingTable", f"building {b['ID']} collects no gold")
    first = min(buildings.values(), key=lambda b: int(b["ID"]))
    if float(first["COLLECTGOLD_MINUTES"]) > 1:
        problem("BuildingTable", "the first building should pay within a minute")
    costumes = {}
    for r in t["CostumeTable"].rows:
        if int(r["COSTUME_SLOT_ID"]) <= LAST_SLOT_COSTUME:
            costumes.setdefault(int(r["CHAR_ID"]), []).append(int(r["COSTUME_SLOT_ID"]))
    for fid in raider + defender:
        if 1 not in costumes.get(fid, []):
            problem("CostumeTable", f"fighter {fid} has no slot-1 costume")
    check_grace(t["GraceOfPigTable"])
    if "Doll" in t:
        check_dolls(t["Doll"])
        dolls = set(ids(t["Doll"]))
        ladder = t["ParallelVuzezuzo"].rows if "ParallelVuzezuzo" in t else []
        for r in ladder:
            for cid, v in r.items():
                if (cid.startswith("CLEAR_DOLL_") or cid.startswith("AGAIN_DOLL_")) and "PROB" not in cid \
                        and v != "0" and int(v) not in dolls:
                    problem("ParallelVuzezuzo", f"stage {r['ID']} drops doll {v}, which does not exist")
            # Every stage shows its map's picture in the list and its background in the battle.
            mid = int(r["MAP_ID"])
            pictures = [os.path.join("ui", "menu", "parallel",
                                     "icon_parallelxx.png" if mid > 99 else "icon_parallel%02d.png" % mid),
                        os.path.join("BG_Parallel", "stage_p_xx.png" if mid > 99 else "stage_p_%02d.png" % mid)]
            for pic in pictures:
                if not os.path.exists(os.path.join(DATA, pic)):
                    problem("ParallelVuzezuzo", f"stage {r['ID']} shows map {mid}, which has no {pic}")
    store = {r["STORE_ID"] for r in t["StoreTable"].rows}
    for need in ("ads_to_gold", "ads_to_gem", "gem_to_gold_1", "gem_to_gold_2", "gem_to_orb_1",
                 "gem_to_orb_2", "vita1000", "vita500", "taurin1000", "taurin500"):
        if need not in store:
            problem("StoreTable", f"offer {need} missing")
    for r in t["AchievementDailyTable"].rows:
        if int(r["ARG"]) > 34:
            problem("AchievementDailyTable", f"row {r['ID']}: ARG above 34")
    mains = []
    for r in t["AchievementTable"].rows:
        main = int(r["ID_MAIN"])
        if main not in mains:
            mains.append(main)
        if r["ENUM_TYPE"] in ("check_monsterkill", "check_buildinglevel", "check_costume"):
            if len(r["ARG"].split(";")) < 2:
                problem("AchievementTable", f"row {r['ID']}: pair argument needs two values")
        if r["ENUM_TYPE"] == "check_gold" and not ALPHA_RE.match(r["ARG"]):
            problem("AchievementTable", f"row {r['ID']}: {r['ARG']!r} is no letter-unit number")
    if max(mains) > LAST_ACHIEVEMENT_MAIN:
        problem("AchievementTable", "a main id above the last one offered")
    os_ids = {r["ACHIEVEMENT_OS_ID"] for r in t["AchievementOsTable"].rows}
    for need in ("achievement_010", "achievement_018", "achievement_025"):
        if need not in os_ids:
            problem("AchievementOsTable", f"{need} missing")
    events = {int(r["ID"]): r for r in t["EventTable"].rows}
    if 1 not in events:
        problem("EventTable", "event 1 (the title's intro) missing")
    for r in t["BlessOfPigTable"].rows:
        if r["ENUM_TYPE"] == "bossfail_bosshpdown" and len(r["TYPE_ARG"].split(";")) != 2:
            problem("BlessOfPigTable", f"row {r['ID']}: needs two values")
        elif r["ENUM_TYPE"] not in ("stat_up", "pstat_up", "bossfail_bosshpdown") and not (
                r["TYPE_ARG"] == "none" or r["TYPE_ARG"].isdigit()):
            problem("BlessOfPigTable", f"row {r['ID']}: one-value argument {r['TYPE_ARG']!r}")
        elif r["ENUM_TYPE"] in ("stat_up", "pstat_up"):
            check_stat_list(f"BlessOfPigTable row {r['ID']}", r["TYPE_ARG"], STAT_BONUS, True)
    # Story books: a character's pages stand together.
    seen, last = set(), None
    for r in t["StoryBookTable"].rows:
        c = int(r["CHARACTER_ID"])
        if c != last and c in seen:
            problem("StoryBookTable", f"pages of character {c} are split")
        seen.add(c)
        last = c
    # Speech lines: ten stage groups and ten dungeon columns per episode table.
    for stem in ("LinesRaiderTable_Episode", "LinesMonsterTable_Episode"):
        for tbl in t.get(stem + "[]", []):
            if not tbl.rows:
                continue
            cols = list(tbl.rows[0].keys())
            if stem.startswith("LinesRaider"):
                groups = [i for i, c in enumerate(cols) if c.startswith("TEXT_STAGE") and len(c) == 12]
                if len(groups) != 10:
                    problem(tbl.name, f"{len(groups)} stage groups, needs 10")
                for i in groups:
                    window = cols[i:i + 5]
                    for suffix in ("_1", "_2", "_BOSS", "_BOSSTIMEOVER"):
                        if not any(c.endswith(suffix) and c != cols[i] for c in window):
                            problem(tbl.name, f"stage group {cols[i]} lacks {suffix}")
            else:
                n = sum(1 for c in cols if c.startswith("TEXT_DUNGEON_"))
                if n != 10:
                    problem(tbl.name, f"{n} dungeon columns, needs 10")


def check_dolls(tbl):
    """The doll screens' rules: ten collection stages of four families of five grades (20 dolls a
    stage), one last stage of nine special dolls (pinky 10001-10005, kkuri 10006-10009), evolutions
    that stay in a family and go up one grade, and changes between pinky X and kkuri X + 5."""
    rows = {int(r["ID"]): r for r in tbl.rows}
    g = lambda i, c: int(rows[i][c])
    stages = {}
    for i, r in rows.items():
        if i <= 9999:
            stages.setdefault(int(r["COSTUME_SLOT_ID"]), []).append(i)
    if sorted(stages) != list(range(1, 11)):
        problem("Doll", f"collection stages (costume slots) must be 1 to 10, found {sorted(stages)}")
    for slot, members in stages.items():
        families = {}
        for i in members:
            families.setdefault(g(i, "FACE_ID"), set()).add(g(i, "GRADE"))
        if len(members) != 20 or sorted(families) != [2001, 2002, 2003, 2004] or any(
                grades != {1, 2, 3, 4, 5} for grades in families.values()):
            problem("Doll", f"stage {slot} needs faces 2001-2004 with grades 1-5 (20 dolls)")
    special = sorted(i for i in rows if i > 9999)
    if special != list(range(10001, 10010)):
        problem("Doll", f"the last stage needs exactly the dolls 10001 to 10009, found {special}")
        return
    for x in range(10001, 10005):
        if g(x, "GRADE") != g(x + 5, "GRADE"):
            problem("Doll", f"change pair {x} and {x + 5} differ in grade")
        if rows[x + 5]["EQUIPTYPE"] != "evolution":
            problem("Doll", f"kkuri doll {x + 5} must be an evolution material")
    if (g(10001, "FACE_ID"), g(10001, "COSTUME_SLOT_ID")) != (1101, 2):
        problem("Doll", "the pinky family is face 1101, costume slot 2")
    for i, r in rows.items():
        e = int(r["EVOLVE"])
        if e == 0:
            continue
        if e not in rows:
            problem("Doll", f"{i} evolves into {e}, which does not exist")
        elif g(e, "GRADE") != g(i, "GRADE") + 1 or g(e, "FACE_ID") != g(i, "FACE_ID"):
            problem("Doll", f"{i} must evolve one grade up within its family, not into {e}")
    if not any(g(i, "GRADE") == 5 and rows[i]["EQUIPTYPE"] == "all" for i in rows):
        problem("Doll", "no grade-5 doll that can be powered up")


def check_grace(tbl):
    rows = tbl.rows
    keys = [r["GRACEOFPIG_ID"] for r in rows]
    by_id = {int(r["ID"]): r for r in rows}
    if len(set(keys)) != len(keys):
        problem("GraceOfPigTable", "a GRACEOFPIG_ID appears twice")
    if len(by_id) != len(rows):
        problem("GraceOfPigTable", "an ID appears twice")
    saved = [10201, 10202, 10203, 10204, 10301, 10302, 10303, 10304, 10401, 10402, 10403, 10404]
    saved += list(range(10501, 10507)) + list(range(10601, 10607)) + list(range(10701, 10707))
    saved += [10801, 10802, 10901]
    nodes = {int(r["ID"]): r for r in rows if r["TYPE"] != "TIMESLIP"
             and r["GRACEOFPIG_ID"] not in ("bodyattack", "bodyattack2")}
    for need in saved + [10101, 10102, 10103, 10104]:
        if need not in nodes:
            problem("GraceOfPigTable", f"node {need} missing")
    for need in (10101, 10102, 10103, 10104):
        if need in nodes and nodes[need]["TYPE"] != "GEM":
            problem("GraceOfPigTable", f"server-held node {need} must be a GEM node")
    getter_keys = ["pigtail", "pigshowinterval", "r_attackspeed", "d_attackspeed",
                   "r_criticalprobability", "d_criticalprobability", "levelupgold", "buildingtime",
                   "r_attackdamage", "d_attackdamage", "all_attackdamage", "all_attackdamage_2",
                   "r_criticaldamage", "d_criticaldamage", "dropgold", "buildinggold"]
    getter_keys += [f"{k}_{n}" for k in ("r_attackdamage", "d_attackdamage", "r_criticaldamage",
                                          "d_criticaldamage", "buildinggold") for n in (2, 3, 4)]
    getter_keys += [f"dropgold_{n}" for n in (2, 3, 4, 5)]
    for k in getter_keys + ["timeslip", "timeslip_no"]:
        if k not in keys:
            problem("GraceOfPigTable", f"key {k} missing")
    for r in rows:
        if r["TYPE"] == "TIMESLIP":
            continue
        group = int(r["SORT_GROUP"])
        if not (group > 9998 or group <= 0):
            problem("GraceOfPigTable", f"node {r['ID']} sort group {group} is not offered")
        parents = [] if r["PARENT_ID"] in ("none", "") else [int(p) for p in r["PARENT_ID"].split(";")]
        for p in parents:
            if p not in by_id or by_id[p]["TYPE"] == "TIMESLIP":
                problem("GraceOfPigTable", f"node {r['ID']} parent {p} is no node")
            elif by_id[p]["GRACEOFPIG_ID"] in ("bodyattack", "bodyattack2") and \
                    r["GRACEOFPIG_ID"] not in ("bodyattack", "bodyattack2"):
                problem("GraceOfPigTable", f"node {r['ID']} depends on a one-punch node")
        if r["TYPE"] == "PIGTAIL2" and float(r["NEEDPIGTAIL2_MULT"]) <= 1:
            problem("GraceOfPigTable", f"node {r['ID']}: PIGTAIL2 price must grow")
        if int(r["MAX_LEVEL"]) < 1:
            problem("GraceOfPigTable", f"node {r['ID']}: maximum level 0")
    lup = [r for r in rows if r["GRACEOFPIG_ID"] == "levelupgold"]
    if lup:
        r = lup[0]
        top = float(r["VAL_ARG"]) * int(r["MAX_LEVEL"])
        if top >= 100:
            problem("GraceOfPigTable", "levelupgold at its maximum would make levels free")
    for k in ("pigshowinterval",):
        r = [x for x in rows if x["GRACEOFPIG_ID"] == k]
        if r and float(r[0]["VAL_ARG"]) * int(r[0]["MAX_LEVEL"]) >= 180:
            problem("GraceOfPigTable", "pigshowinterval would bring the pig show interval to 0")


def check_calc(path):
    _, data = load_asset(path)
    if data is None:
        problem(path, "asset not found")
        return
    check_bom(path, data)
    d = read_dictionary(data)
    for k, (n, integer) in CALC_KEYS.items():
        if k not in d:
            problem("TextCalc", f"constant {k} missing")
            continue
        parts = d[k].split(",") if n else [d[k]]
        if n and len(parts) != n:
            problem("TextCalc", f"{k}: {len(parts)} values, needs {n}")
        for p in parts:
            ok = UINT_RE.match(p) if integer else NUM_RE.match(p)
            if not ok:
                problem("TextCalc", f"{k}: {p!r} does not parse")
    if "levelupgold_ex_step" in d and d["levelupgold_ex_step"].strip() == "0":
        problem("TextCalc", "levelupgold_ex_step 0 never ends the price loop")
    extra = set(d) - set(CALC_KEYS)
    if extra:
        problem("TextCalc", f"unknown constants {sorted(extra)}")


def format_items(text):
    return {int(m.group(1)) for m in FORMAT_ITEM_RE.finditer(text)}


def check_braces(where, text):
    # Composite formatting: a brace is either part of an item or doubled.
    stripped = FORMAT_ITEM_RE.sub("", text).replace("{{", "").replace("}}", "")
    if "{" in stripped or "}" in stripped:
        problem(where, f"unbalanced brace in {text!r}")


def read_key_list():
    """tests/data/interface_keys.txt: KEY  # Class [args=N]"""
    entries = []
    if not os.path.isfile(KEYS_FILE):
        problem(KEYS_FILE, "missing")
        return entries
    with open(KEYS_FILE, encoding="utf-8") as f:
        for n, line in enumerate(f, start=1):
            body = line.split("#", 1)[0].strip()
            if not body:
                continue
            comment = line.split("#", 1)[1] if "#" in line else ""
            m = re.search(r"args=(\d+)", comment)
            entries.append((body, int(m.group(1)) if m else None, n))
    return entries


def check_interface(path_text, path_event):
    _, data = load_asset(path_text)
    if data is None:
        problem(path_text, "asset not found")
        return
    check_bom(path_text, data)
    texts = read_dictionary(data)
    for k, v in texts.items():
        check_braces(f"TextTable {k}", v)
    for key, nargs, line in read_key_list():
        if key not in texts:
            problem("TextTable", f"key {key} (interface_keys.txt line {line}) missing")
        elif nargs is not None:
            items = format_items(texts[key])
            if items and max(items) >= nargs:
                problem("TextTable", f"{key}: format item {{{max(items)}}} but {nargs} argument(s)")
            missing = set(range(nargs)) - items
            if missing:
                problem("TextTable", f"{key}: {nargs} argument(s) but no item {{{min(missing)}}}")
    _, edata = load_asset(path_event)
    if edata is None:
        problem(path_event, "asset not found")
    else:
        check_bom(path_event, edata)


def check_event_templates(events, path_event):
    _, edata = load_asset(path_event)
    texts = read_dictionary(edata) if edata is not None else {}
    for r in events.rows:
        tpl = os.path.join(DATA, "prefab", "event", r["PREF_NAME"] + ".prefab.json")
        if not os.path.isfile(tpl):
            problem("EventTable", f"event {r['ID']}: cutscene template {tpl} missing")
            continue
        with open(tpl, encoding="utf-8") as f:
            body = f.read()
        for key in re.findall(r'"Text:([^"]*)"', body):
            if key not in texts:
                problem(os.path.basename(tpl), f"cutscene text {key} missing from TextEvent")


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    comp = scene["objects"][0]["components"][0]
    if comp["type"] != "QJDataTableManager":
        problem(SCENE, "first component is not the table holder")
    fields = comp["fields"]
    loaded = {}
    for stem in REQUIRED:
        csv = fields.get(f"m_TA_{stem}")
        strs = fields.get(f"m_TA_{stem}_String")
        if csv is None or strs is None:
            problem(SCENE, f"m_TA_{stem} or its string table not set")
            continue
        if isinstance(csv, list):
            if len(csv) != len(strs) or len(csv) != SEASON:
                problem(SCENE, f"m_TA_{stem}: one pair per episode needed")
            loaded[stem + "[]"] = [check_table(stem, c["asset"], s["asset"]) for c, s in zip(csv, strs)]
        else:
            loaded[stem] = check_table(stem, csv["asset"], strs["asset"])
    check_assumptions(loaded)
    check_calc(fields["m_TA_TextCalc"]["asset"])
    check_interface(fields["m_TA_TextTable"]["asset"], fields["m_TA_TextEvent"]["asset"])
    if "EventTable" in loaded:
        check_event_templates(loaded["EventTable"], fields["m_TA_TextEvent"]["asset"])
    # Every dictionary-form file: no key holds '=' doubled, which readers disagree on.
    for root, _, files in os.walk(os.path.join(DATA, "table")):
        for fn in files:
            if fn.endswith("_String.txt"):
                with open(os.path.join(root, fn), encoding="utf-8") as f:
                    for n, line in enumerate(f, 1):
                        if "==" in line:
                            problem(fn, f"line {n} holds '=='")
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
