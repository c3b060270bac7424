#!/usr/bin/env python3
"""Writes the shipped design tables into data/table/ and the balance constants into data/text/.

Run from anywhere: python3 data/tools/gen_data.py. The tables that grow with the content (stages,
seals, achievement chains, speech lines) are made by the loops below so the balance can be retuned
in one place; the output is committed. The interface and cutscene texts are kept by hand in
data/text/ (TextTable.txt, TextEvent.txt); check them with check_data.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import DATA, Table, write_dict  # noqa: E402

ROOT = DATA
TABLE_DIR = os.path.join(ROOT, "table")
TEXT_DIR = os.path.join(ROOT, "text")

U, S, T, F, D, E = "uint", "string", "text", "float", "double", "enum"

# ---------------------------------------------------------------------------------------------
# Fighters

PLAYER_COLUMNS = [("ID", U), ("CHARACTER_ID", S), ("FACE_ID", U), ("PREFAB_NAME", S),
                  ("PREFAB_PROJECTILE", S), ("SIZERADIUS", F), ("ATTACKRANGE", F), ("MAX_LEVEL", U),
                  ("V_DAMAGE", F), ("V_ATTACKSPEED", F), ("V_CRITICAL_PROB", F),
                  ("V_CRITICAL_DAMAGE", F), ("V_MOVESPEED", F), ("V_MULTITARGET", F), ("P_TYPE", E),
                  ("P_HP_1", F), ("P_HP_ADD", F), ("P_ATK_1", F), ("P_ATK_ADD", F), ("P_ASPD", F),
                  ("P_DEF_1", F), ("P_DEF_ADD", F)]
PLAYER_COLUMNS += [(f"BONUS_STAT_{k}", S) for k in range(1, 12)] + [("TEXT_NAME", T)]

# id, character id, name, projectile, attack range (px), damage factor, attacks a second, crit %,
# crit damage %, move speed (px a second; 40 px make a metre), targets, party role
RAIDERS = [
    (1, "allen", "剣士アレン", "none", 70, 1.0, 1.0, 5, 150, 190, 1, "melee"),
    (2, "rina", "弓使いリナ", "arrow", 260, 1.3, 1.2, 8, 150, 190, 1, "range"),
    (3, "gordon", "斧戦士ゴードン", "none", 80, 2.2, 0.7, 5, 200, 180, 2, "tanker"),
    (4, "mimi", "魔法使いミミ", "fireball", 220, 3.0, 0.8, 5, 150, 185, 3, "range"),
    (5, "jin", "忍者ジン", "shuriken", 180, 3.6, 1.6, 15, 200, 210, 1, "melee"),
    (6, "cecil", "僧侶セシル", "holylight", 220, 4.5, 1.0, 5, 150, 185, 2, "heal"),
    (7, "balt", "槍騎士バルト", "none", 100, 6.0, 1.0, 10, 180, 200, 2, "tanker"),
    (8, "lulu", "召喚士ルル", "spirit", 240, 7.5, 0.9, 10, 180, 185, 3, "sub"),
    (9, "draco", "竜騎士ドラコ", "dragonbreath", 200, 10.0, 1.1, 12, 220, 205, 4, "melee"),
]
# The eleven bonus-stat columns (read with the row; this build's rules do not apply them).
RAIDER_BONUS = ["ATK 10", "ASPD 5", "CD 20", "ATK 20", "CP 3", "ATK 30", "CD 40", "ATK 50",
                "ASPD 10", "ATK 100", "CD 100"]
# The castle's defenders, then the pig king, the pig and the unlisted record 1102.
DEFENDERS = [
    (1001, "boo", "ブー隊長", "none", 80, 1.0, 1.0, 5, 150, 80, 1, "tanker"),
    (1002, "tonkichi", "トン吉", "acorn", 260, 1.5, 1.1, 5, 150, 80, 1, "range"),
    (1003, "pigko", "ピグ子", "arrow", 280, 2.5, 1.3, 10, 150, 80, 2, "range"),
    (1004, "boar", "ボア将軍", "none", 90, 4.0, 0.9, 10, 200, 80, 3, "melee"),
    (1100, "pigking", "豚キング", "none", 80, 1.0, 1.0, 0, 100, 55, 1, "sub"),
    (1101, "pig", "ブタ", "none", 60, 1.0, 1.0, 0, 100, 55, 1, "heal"),
    (1102, "pignone", "謎の豚", "none", 60, 1.0, 1.0, 0, 100, 55, 1, "sub"),
]
DEFENDER_BONUS = ["ATK 10", "ASPD 5", "CD 20", "ATK 20", "CP 3", "ATK 30", "CD 40", "ATK 50",
                  "ASPD 10", "ATK 100", "CD 100"]


# The side-mode stats at parallel level 1 (hit points, attack per hit, defence per hit taken),
# scaled to the side modes' monsters (at least 2000 hit points and 100 damage a second each): a new
# player's party of five clears the first two stages; the later ones need a higher level.
P_HP, P_ATK, P_DEF = 2000, 10, 5


def player_table(name, fighters, bonus, prefab_kind):
    t = Table(name, PLAYER_COLUMNS)
    for (fid, cid, label, proj, rng, dmg, aspd, cp, cd, mspd, mt, ptype) in fighters:
        cells = dict(ID=fid, CHARACTER_ID=cid, FACE_ID=fid, PREFAB_NAME=f"{prefab_kind}_{cid}",
                     PREFAB_PROJECTILE=proj, SIZERADIUS=24.0, ATTACKRANGE=float(rng), MAX_LEVEL=5000,
                     V_DAMAGE=dmg, V_ATTACKSPEED=aspd, V_CRITICAL_PROB=cp, V_CRITICAL_DAMAGE=cd,
                     V_MOVESPEED=float(mspd), V_MULTITARGET=mt, P_TYPE=ptype,
                     P_HP_1=P_HP * (1.5 if ptype == "tanker" else 1.0),
                     P_HP_ADD=P_HP * (0.15 if ptype == "tanker" else 0.1),
                     P_ATK_1=P_ATK * (10 + dmg), P_ATK_ADD=P_ATK * (1.0 + dmg / 10), P_ASPD=aspd,
                     P_DEF_1=P_DEF * (8 if ptype == "tanker" else 3),
                     P_DEF_ADD=P_DEF * (0.8 if ptype == "tanker" else 0.3),
                     TEXT_NAME=(f"NAME_{fid}", label))
        for k in range(1, 12):
            cells[f"BONUS_STAT_{k}"] = bonus[k - 1]
        t.row(**cells)
    return t


# ---------------------------------------------------------------------------------------------
# Monsters: 2001-2004 the castle's attackers (orb types 0, 3, 1, 2 by id), 2005 and 2016-2024
# the dungeon's crowds, 2006-2014 the bosses (maps 1 to 8, and the draw of a map without a fixed
# boss), 2015 the demon king of map 9 and 2025 the true demon king of map 10, the last boss.

MONSTERS = {
    2001: ("slime", "スライム", 0), 2002: ("goblin", "ゴブリン", 0), 2003: ("bat", "コウモリ", 0),
    2004: ("wolf", "オオカミ", 0), 2005: ("mushroom", "おばけキノコ", 0),
    2006: ("kingslime", "キングスライム", 1), 2007: ("goblinchief", "ゴブリン親分", 1),
    2008: ("vampire", "吸血コウモリ伯爵", 1), 2009: ("werewolf", "月夜のオオカミ男", 1),
    2010: ("golem", "いわゴーレム", 1), 2011: ("mummy", "ミイラ王", 1),
    2012: ("icequeen", "氷の女王", 1), 2013: ("kraken", "大ダコ", 1),
    2014: ("blackknight", "黒騎士", 1), 2015: ("mawang", "魔王", 1),
    2016: ("skeleton", "ガイコツ兵", 0), 2017: ("orc", "オーク", 0), 2018: ("ghost", "ゆうれい", 0),
    2019: ("lizard", "トカゲ戦士", 0), 2020: ("scorpion", "サソリ", 0),
    2021: ("snowman", "雪だるま", 0), 2022: ("mermaid", "半魚人", 0), 2023: ("imp", "小悪魔", 0),
    2024: ("darkmage", "闇の魔道士", 0), 2025: ("truemawang", "真・魔王", 2),
}


def monster_table():
    t = Table("MonsterTable", [("ID", U), ("CHARACTER_ID", S), ("BOSS", U), ("FACE_ID", U),
                               ("TEXT_NAME", T), ("PREFAB_NAME", S), ("PREFAB_PROJECTILE", S),
                               ("SCALE", F), ("SIZERADIUS", F), ("VIEWRANGE", F),
                               ("ATTACKRANGE", F), ("V_ATTACKSPEED", F), ("V_CRITICAL_PROB", F),
                               ("V_CRITICAL_DAMAGE", F), ("V_MOVESPEED", F), ("V_MULTITARGET", F)])
    for mid in sorted(MONSTERS):
        cid, label, boss = MONSTERS[mid]
        ranged = cid in ("bat", "ghost", "darkmage", "imp", "vampire", "icequeen", "mawang",
                         "truemawang")
        t.row(ID=mid, CHARACTER_ID=cid, BOSS=boss, FACE_ID=mid, TEXT_NAME=(f"MONSTER_{mid}", label),
              PREFAB_NAME=f"monster_{cid}", PREFAB_PROJECTILE="darkball" if ranged else "none",
              SCALE=1.6 if boss else 1.0, SIZERADIUS=45.0 if boss else 24.0, VIEWRANGE=420.0,
              ATTACKRANGE=220.0 if ranged else 60.0, V_ATTACKSPEED=0.8 if boss else 1.0,
              V_CRITICAL_PROB=0, V_CRITICAL_DAMAGE=150, V_MOVESPEED=50.0 if boss else 70.0,
              V_MULTITARGET=1)
    return t


# ---------------------------------------------------------------------------------------------
# Skills: one story skill per fighter (cool time in minutes), one party skill per party fighter
# (cool time in seconds). Defender 1001 raises the castle's orbs, 1002 the buildings' gold.

STORY_SKILLS = {
    1: ("勇者の一撃", "self", 5, 30, "ATK 100", "{0}秒間、攻撃力が{1}%アップ"),
    2: ("連射の構え", "self", 5, 30, "ASPD 50", "{0}秒間、攻撃速度が{1}%アップ"),
    3: ("大回転斧", "self", 6, 30, "ATK 150;MT 2", "{0}秒間、攻撃力{1}%アップ、攻撃対象+{2}"),
    4: ("メテオ", "self", 8, 20, "ATK 300", "{0}秒間、攻撃力が{1}%アップ"),
    5: ("影分身", "self", 6, 30, "CP 30;CD 100", "{0}秒間、会心率+{1}%、会心ダメージ{2}%アップ"),
    6: ("祝福の祈り", "allplayers", 10, 30, "ATK 50", "{0}秒間、レイダー全員の攻撃力が{1}%アップ"),
    7: ("突撃", "self", 6, 20, "ATK 200;MSPD 50", "{0}秒間、攻撃力{1}%アップ、移動速度{2}%アップ"),
    8: ("精霊の加護", "allplayers", 10, 30, "ASPD 30;CD 50", "{0}秒間、全員の攻撃速度{1}%アップ、会心ダメージ{2}%アップ"),
    9: ("ドラゴンブレス", "self", 8, 20, "ATK 400;MT 3", "{0}秒間、攻撃力{1}%アップ、攻撃対象+{2}"),
    1001: ("オーブ集め", "self", 10, 60, "ORB_UP 100", "{0}秒間、城で手に入るオーブが{1}%アップ"),
    1002: ("大家さんの号令", "self", 10, 60, "BUILDINGGOLD_UP 100", "{0}秒間、建物のゴールドが{1}%アップ"),
    1003: ("豚の矢雨", "allplayers", 8, 30, "ATK 100", "{0}秒間、ディフェンダー全員の攻撃力が{1}%アップ"),
    1004: ("将軍の雄叫び", "allplayers", 10, 30, "ATK 50;ASPD 30", "{0}秒間、全員の攻撃力{1}%アップ、攻撃速度{2}%アップ"),
    1100: ("王の威光", "allplayers", 10, 30, "ATK 30", "{0}秒間、全員の攻撃力が{1}%アップ"),
    1101: ("ブーブー応援", "allplayers", 10, 30, "ASPD 20", "{0}秒間、全員の攻撃速度が{1}%アップ"),
}


def skill_table():
    t = Table("SkillTable", [("ID", U), ("CHARACTER_ID", U), ("PARALLELMODE", U), ("TEXT_NAME", T),
                             ("TEXT_DESC", T), ("TEXT_DESC_PARALLEL", T), ("STAT_TARGET", E),
                             ("COOLTIME", U), ("DURATION", U), ("STAT", S)])
    for cid, (name, target, cool, dur, stat, desc) in STORY_SKILLS.items():
        t.row(ID=cid, CHARACTER_ID=cid, PARALLELMODE=0, TEXT_NAME=(f"SKILL_NAME_{cid}", name),
              TEXT_DESC=(f"SKILL_DESC_{cid}", desc), TEXT_DESC_PARALLEL="none", STAT_TARGET=target,
              COOLTIME=cool, DURATION=dur, STAT=stat)
    party = [1, 2, 3, 4, 5, 6, 7, 8, 9, 1001, 1002, 1003, 1004, 1101]
    for cid in party:
        name = STORY_SKILLS[cid][0]
        if cid in (3, 1001, 7):
            stat, desc = "DEF 50;TAUNT 1", "{0}秒間、防御力が{1}%アップし、敵を引きつける"
        elif cid in (6, 1101):
            stat, desc = "HEAL 30", "{0}秒間、味方のHPを{1}%回復"
        elif cid in (8, 1004):
            stat, desc = "ATK 30;ASPD 20", "{0}秒間、味方全員の攻撃力{1}%、攻撃速度{2}%アップ"
        else:
            stat, desc = "ATK 80", "{0}秒間、攻撃力が{1}%アップ"
        target = "allplayers" if cid in (6, 8, 1004, 1101) else "self"
        t.row(ID=10000 + cid, CHARACTER_ID=cid, PARALLELMODE=1,
              TEXT_NAME=(f"SKILL_NAME_{cid}", name), TEXT_DESC="none",
              TEXT_DESC_PARALLEL=(f"SKILL_PDESC_{cid}", desc), STAT_TARGET=target, COOLTIME=20,
              DURATION=8, STAT=stat)
    return t


# ---------------------------------------------------------------------------------------------
# Grace-of-pig tree. Every node sits in a sort group above 9998 so the shipped tree offers it.

GOP_COLUMNS = [("ID", U), ("GRACEOFPIG_ID", S), ("TYPE", E), ("SORT_GROUP", U), ("PARENT_ID", S),
               ("VAL_ARG", D), ("VAL_ARG_ADD", D), ("MAX_LEVEL", U), ("NEEDPIGTAIL_PER_LEVEL", D),
               ("NEEDPIGTAIL2_LEVEL1", D), ("NEEDPIGTAIL2_MULT", D), ("NEEDGEM_LEVEL1", U),
               ("NEEDGEM_PER_LEVEL", U), ("NEEDGEM_LIMIT", U), ("ICON_NAME", S), ("TEXT_NAME", T),
               ("TEXT_DESC", T), ("TEXT_DESC_PARALLEL", T)]

# What each key does, as (name, description with {0} = value, party description or None).
GOP_KEYS = {
    "r_attackdamage": ("レイダーの攻撃力", "[s]レイダーの攻撃力 +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_attackdamage_2": ("レイダーの攻撃力II", "[s]レイダーの攻撃力 +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_attackdamage_3": ("レイダーの攻撃力III", "[s]レイダーの攻撃力 +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_attackdamage_4": ("レイダーの攻撃力IV", "[s]レイダーの攻撃力 +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "d_attackdamage": ("ディフェンダーの攻撃力", "[s]ディフェンダーの攻撃力 +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_attackdamage_2": ("ディフェンダーの攻撃力II", "[s]ディフェンダーの攻撃力 +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_attackdamage_3": ("ディフェンダーの攻撃力III", "[s]ディフェンダーの攻撃力 +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_attackdamage_4": ("ディフェンダーの攻撃力IV", "[s]ディフェンダーの攻撃力 +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "all_attackdamage": ("全員の攻撃力", "[s]全員の攻撃力 +{0}%", "[p]全員のパーティレベル +{0}"),
    "all_attackdamage_2": ("豚神の怒り", "全員の攻撃力 +{0}%", None),
    "r_attackspeed": ("レイダーの攻撃速度", "[s]レイダーの攻撃速度 +{0}%", None),
    "d_attackspeed": ("ディフェンダーの攻撃速度", "[s]ディフェンダーの攻撃速度 +{0}%", None),
    "r_criticalprobability": ("レイダーの会心率", "[s]レイダーの会心率 +{0}%", None),
    "d_criticalprobability": ("ディフェンダーの会心率", "[s]ディフェンダーの会心率 +{0}%", None),
    "r_criticaldamage": ("レイダーの会心ダメージ", "[s]レイダーの会心ダメージ +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_criticaldamage_2": ("レイダーの会心ダメージII", "[s]レイダーの会心ダメージ +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_criticaldamage_3": ("レイダーの会心ダメージIII", "[s]レイダーの会心ダメージ +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "r_criticaldamage_4": ("レイダーの会心ダメージIV", "[s]レイダーの会心ダメージ +{0}%", "[p]レイダーのパーティレベル +{0}"),
    "d_criticaldamage": ("ディフェンダーの会心ダメージ", "[s]ディフェンダーの会心ダメージ +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_criticaldamage_2": ("ディフェンダーの会心ダメージII", "[s]ディフェンダーの会心ダメージ +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_criticaldamage_3": ("ディフェンダーの会心ダメージIII", "[s]ディフェンダーの会心ダメージ +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "d_criticaldamage_4": ("ディフェンダーの会心ダメージIV", "[s]ディフェンダーの会心ダメージ +{0}%", "[p]ディフェンダーのパーティレベル +{0}"),
    "dropgold": ("モンスターのゴールド", "[s]モンスターのゴールドとオーブ +{0}%", "[p]ゴールドのパーティボーナス +{0}"),
    "dropgold_2": ("モンスターのゴールドII", "[s]モンスターのゴールドとオーブ +{0}%", "[p]ゴールドのパーティボーナス +{0}"),
    "dropgold_3": ("モンスターのゴールドIII", "[s]モンスターのゴールドとオーブ +{0}%", "[p]ゴールドのパーティボーナス +{0}"),
    "dropgold_4": ("モンスターのゴールドIV", "[s]モンスターのゴールドとオーブ +{0}%", "[p]ゴールドのパーティボーナス +{0}"),
    "dropgold_5": ("黄金の豚鼻", "モンスターのゴールドとオーブ +{0}%", None),
    "buildinggold": ("建物のゴールド", "[s]建物のゴールド +{0}%", "[p]建物のパーティボーナス +{0}"),
    "buildinggold_2": ("建物のゴールドII", "[s]建物のゴールド +{0}%", "[p]建物のパーティボーナス +{0}"),
    "buildinggold_3": ("建物のゴールドIII", "[s]建物のゴールド +{0}%", "[p]建物のパーティボーナス +{0}"),
    "buildinggold_4": ("不動産王の豚", "建物のゴールド +{0}%", None),
    "levelupgold": ("お値打ちレベルアップ", "[s]レベルアップのゴールド -{0}%", None),
    "buildingtime": ("早起き大家さん", "[s]建物の集金時間 -{0}%", None),
    "pigshowinterval": ("ブタショーの常連", "ブタショーの間隔：{0}", None),
    "pigtail": ("しっぽ職人", "タイムスリップのしっぽ +{0}%", None),
    "pigland_key": ("豚の国のカギ", "[s]豚の国の奥へ進めるようになる（{0}）", None),
    "pigland_crown": ("豚の国の王冠", "[s]すべての加護を極めた証（{0}）", None),
    # {0} is the last stage played by one punch, which is also the count of stages from stage 1,
    # so level 0 reads as no stage rather than as "stage 0". The second node's value is the stages
    # a time slip skips.
    "bodyattack": ("ワンパンチ", "最初の{0}ステージを一撃で進む", None),
    "bodyattack2": ("ワンパンチ改", "タイムスリップ後、最初の{0}ステージをとばす", None),
}

# id, key, type, parents, A, B, max level, pig tails per level (PIGTAIL) or (level-1 price,
# growth) (PIGTAIL2), gem prices (GEM)
GOP_NODES = [
    (10101, "all_attackdamage_2", "GEM", [], 10, 0, 100, None, (50, 10, 500)),
    (10102, "pigtail", "GEM", [], 10, 0, 100, None, (50, 10, 500)),
    (10103, "dropgold_5", "GEM", [], 10, 0, 100, None, (50, 10, 500)),
    (10104, "buildinggold_4", "GEM", [], 10, 0, 100, None, (50, 10, 500)),
    (10201, "r_attackdamage", "PIGTAIL", [], 20, 0, 20, 20, None),
    (10202, "d_attackdamage", "PIGTAIL", [], 20, 0, 20, 20, None),
    (10203, "dropgold", "PIGTAIL", [], 20, 0, 20, 20, None),
    (10204, "buildinggold", "PIGTAIL", [], 20, 0, 20, 20, None),
    (10301, "r_attackspeed", "PIGTAIL", [10201], 2, 0, 25, 100, None),
    (10302, "d_attackspeed", "PIGTAIL", [10202], 2, 0, 25, 100, None),
    (10303, "levelupgold", "PIGTAIL", [10203], 1, 0, 30, 100, None),
    (10304, "buildingtime", "PIGTAIL", [10204], 1, 0, 30, 100, None),
    (10401, "r_criticalprobability", "PIGTAIL", [10301], 1, 0, 20, 300, None),
    (10402, "d_criticalprobability", "PIGTAIL", [10302], 1, 0, 20, 300, None),
    (10403, "dropgold_2", "PIGTAIL", [10303], 50, 0, 20, 300, None),
    (10404, "pigshowinterval", "PIGTAIL", [10304], 2, 0, 30, 300, None),
    (10501, "r_attackdamage_2", "PIGTAIL2", [10401], 1.05, 0, 200, (1e4, 1.04), None),
    (10502, "d_attackdamage_2", "PIGTAIL2", [10402], 1.05, 0, 200, (1e4, 1.04), None),
    (10503, "r_criticaldamage", "PIGTAIL2", [10401], 1.04, 0, 200, (1e4, 1.04), None),
    (10504, "d_criticaldamage", "PIGTAIL2", [10402], 1.04, 0, 200, (1e4, 1.04), None),
    (10505, "dropgold_3", "PIGTAIL2", [10403], 1.05, 0, 200, (1e4, 1.04), None),
    (10506, "buildinggold_2", "PIGTAIL2", [10404], 1.05, 0, 200, (1e4, 1.04), None),
    (10601, "r_attackdamage_3", "PIGTAIL2", [10501], 1.05, 0, 300, (1e6, 1.035), None),
    (10602, "d_attackdamage_3", "PIGTAIL2", [10502], 1.05, 0, 300, (1e6, 1.035), None),
    (10603, "r_criticaldamage_2", "PIGTAIL2", [10503], 1.04, 0, 300, (1e6, 1.035), None),
    (10604, "d_criticaldamage_2", "PIGTAIL2", [10504], 1.04, 0, 300, (1e6, 1.035), None),
    (10605, "dropgold_4", "PIGTAIL2", [10505], 1.05, 0, 300, (1e6, 1.035), None),
    (10606, "buildinggold_3", "PIGTAIL2", [10506], 1.05, 0, 300, (1e6, 1.035), None),
    (10701, "r_attackdamage_4", "PIGTAIL2", [10601], 1.04, 0, 500, (1e8, 1.03), None),
    (10702, "d_attackdamage_4", "PIGTAIL2", [10602], 1.04, 0, 500, (1e8, 1.03), None),
    (10703, "r_criticaldamage_3", "PIGTAIL2", [10603], 1.03, 0, 500, (1e8, 1.03), None),
    (10704, "d_criticaldamage_3", "PIGTAIL2", [10604], 1.03, 0, 500, (1e8, 1.03), None),
    (10705, "r_criticaldamage_4", "PIGTAIL2", [10703], 1.03, 0, 500, (1e9, 1.03), None),
    (10706, "d_criticaldamage_4", "PIGTAIL2", [10704], 1.03, 0, 500, (1e9, 1.03), None),
    (10801, "all_attackdamage", "PIGTAIL2", [10701, 10702], 1.03, 0, 1000, (1e10, 1.025), None),
    (10802, "pigland_key", "PIGTAIL", [10801], 1, 0, 1, 1e16, None),
    (10901, "pigland_crown", "PIGTAIL", [10802], 1, 0, 1, 1e18, None),
    (11001, "bodyattack", "GEM", [], 10, 0, 300, None, (100, 20, 1000)),
    (11002, "bodyattack2", "GEM", [11001], 10, 0, 100, None, (200, 20, 1000)),
]


def gop_sort_group(node_id):
    if node_id >= 11000:
        return 10960
    tier = (node_id // 100) % 100  # 1 for the gem nodes, 2 to 9 for the pig-tail tiers
    return 10950 if tier == 1 else 10000 + (10 - tier) * 100


def grace_table():
    t = Table("GraceOfPigTable", GOP_COLUMNS)
    # The time-slip row and its stand-in before stage 11: read by the time-slip menu only.
    for nid, key, name, desc in [
            (10001, "timeslip", "タイムスリップ", "ステージ1からやり直して、豚のしっぽを{0}本もらう"),
            (10002, "timeslip_no", "タイムスリップ", "ステージ11まで進むとタイムスリップできます")]:
        t.row(ID=nid, GRACEOFPIG_ID=key, TYPE="TIMESLIP", SORT_GROUP=11000, PARENT_ID="none",
              VAL_ARG=0.0, VAL_ARG_ADD=0.0, MAX_LEVEL=0, NEEDPIGTAIL_PER_LEVEL=0.0,
              NEEDPIGTAIL2_LEVEL1=0.0, NEEDPIGTAIL2_MULT=0.0, NEEDGEM_LEVEL1=0, NEEDGEM_PER_LEVEL=0,
              NEEDGEM_LIMIT=0, ICON_NAME="icon_timeslip", TEXT_NAME=(f"GOP_NAME_{key}", name),
              TEXT_DESC=(f"GOP_DESC_{key}", desc), TEXT_DESC_PARALLEL="none")
    for (nid, key, kind, parents, a, b, maxl, tails, gems) in GOP_NODES:
        name, desc, pdesc = GOP_KEYS[key]
        per, l1, mult = 0.0, 0.0, 0.0
        if kind == "PIGTAIL":
            per = float(tails)
        elif kind == "PIGTAIL2":
            l1, mult = float(tails[0]), float(tails[1])
        g1, gstep, glimit = gems if gems else (0, 0, 0)
        t.row(ID=nid, GRACEOFPIG_ID=key, TYPE=kind, SORT_GROUP=gop_sort_group(nid),
              PARENT_ID=parents, VAL_ARG=float(a), VAL_ARG_ADD=float(b), MAX_LEVEL=maxl,
              NEEDPIGTAIL_PER_LEVEL=per, NEEDPIGTAIL2_LEVEL1=l1, NEEDPIGTAIL2_MULT=mult,
              NEEDGEM_LEVEL1=g1, NEEDGEM_PER_LEVEL=gstep, NEEDGEM_LIMIT=glimit,
              ICON_NAME=f"icon_gop_{key}", TEXT_NAME=(f"GOP_NAME_{key}", name),
              TEXT_DESC=(f"GOP_DESC_{key}", desc),
              TEXT_DESC_PARALLEL=(f"GOP_PDESC_{key}", pdesc) if pdesc else "none")
    return t


# ---------------------------------------------------------------------------------------------
# Maps and buildings of season 1: 30 stages a map.

MAPS = [
    # name modifier, name, description, monster list, boss
    ("はじまりの", "草原", "ぷるぷるした仲間たちが待つ、のどかな草原", [2005, 2016], 2006),
    ("うす暗い", "ゴブリンの森", "ゴブリンたちが宝を隠しているらしい", [2016, 2017], 2007),
    ("じめじめ", "コウモリの洞窟", "天井からなにかがぶら下がっている", [2017, 2018, 2003], 2008),
    ("月夜の", "遠吠えの丘", "満月の夜は毛深い影にご用心", [2018, 2019, 2004], 2009),
    ("ゴロゴロ", "岩山", "転がる岩と、動く岩", [2019, 2020], 2010),
    ("灼熱の", "ピラミッド", "砂の下に眠る王さまはお昼寝中", [2020, 2021, 2016], 2011),
    ("カチコチ", "氷の城", "床がつるつる。転ばないように", [2021, 2022], 2012),
    ("しおからい", "海底神殿", "息継ぎを忘れずに", [2022, 2023], 2013),
    ("まっくらな", "黒の砦", "魔王が待ちかまえている", [2023, 2024, 2017], 2015),
    ("最後の", "魔王城", "ここを越えれば豚の国に平和が戻る", [2024, 2023, 2018], 2025),
]

# name by tier, owner, gold factor, minutes per collection
BUILDINGS = [
    (["木のおうち", "レンガのおうち", "豪邸"], 1, 1.0, 0.5),
    (["屋台", "食堂", "レストラン"], 2, 1.0, 1.0),
    (["畑", "農園", "大農場"], 3, 1.0, 2.0),
    (["道具屋", "武器屋", "よろず商会"], 4, 1.0, 3.0),
    (["井戸", "浴場", "温泉宿"], 5, 1.0, 5.0),
    (["見張り台", "砦", "要塞"], 6, 1.0, 8.0),
    (["小さな港", "港町", "大貿易港"], 7, 1.0, 10.0),
    (["図書室", "図書館", "大学"], 8, 1.0, 15.0),
    (["小さな塔", "魔法の塔", "天空の塔"], 9, 1.0, 20.0),
    (["豚小屋", "豚の館", "豚の王宮"], 1100, 1.0, 30.0),
]


def map_table():
    t = Table("MapTable", [("ID", U), ("MAP_ID", S), ("TEXT_MAPNAME_MODIFIER", T),
                           ("TEXT_MAPNAME", T), ("TEXT_MAP_DESCRIPTION", T), ("MONSTERLIST", S),
                           ("COSTUME_NAME", S), ("BOSS_ID", U), ("BUILDING_ID", U)])
    for i, (mod, name, desc, monsters, boss) in enumerate(MAPS, start=1):
        # The buildings tab formats the map name with the season number.
        t.row(ID=i, MAP_ID=f"bg_map{i:02d}", TEXT_MAPNAME_MODIFIER=(f"MAP_MOD_{i}", mod),
              TEXT_MAPNAME=(f"MAP_NAME_{i}", name), TEXT_MAP_DESCRIPTION=(f"MAP_DESC_{i}", desc),
              MONSTERLIST=monsters, COSTUME_NAME=f"map{i:02d}", BOSS_ID=boss, BUILDING_ID=i)
    return t


def building_table():
    t = Table("BuildingTable", [("ID", U), ("TEXT_BUILDINGNAME1", T), ("OWNER", U),
                                ("COLLECTGOLD_ARG", F), ("COLLECTGOLD_MINUTES", F),
                                ("TEXT_DETAIL1", T), ("TEXT_BUILDINGNAME2", T), ("TEXT_DETAIL2", T),
                                ("TEXT_BUILDINGNAME3", T), ("TEXT_DETAIL3", T)])
    for i, (names, owner, arg, minutes) in enumerate(BUILDINGS, start=1):
        every = f"{int(minutes * 60)}秒" if minutes < 1 else f"{minutes:g}分"
        details = [f"{every}ごとに家賃のゴールドが入る", f"{every}ごとにたっぷり家賃が入る",
                   f"{every}ごとにがっぽり家賃が入る"]
        t.row(ID=i, TEXT_BUILDINGNAME1=(f"BUILDING_NAME1_{i}", names[0]), OWNER=owner,
              COLLECTGOLD_ARG=arg, COLLECTGOLD_MINUTES=minutes,
              TEXT_DETAIL1=(f"BUILDING_DETAIL1_{i}", details[0]),
              TEXT_BUILDINGNAME2=(f"BUILDING_NAME2_{i}", names[1]),
              TEXT_DETAIL2=(f"BUILDING_DETAIL2_{i}", details[1]),
              TEXT_BUILDINGNAME3=(f"BUILDING_NAME3_{i}", names[2]),
              TEXT_DETAIL3=(f"BUILDING_DETAIL3_{i}", details[2]))
    return t


# ---------------------------------------------------------------------------------------------
# Costumes: four slots for every raider and castle defender (slot 1 is the free default), the
# default slot for the pig king and the pig.

COSTUME_SLOTS = [
    (2, "お祭りの衣装", 100, "ATK 10;CD 20", "攻撃力+{0}%、会心ダメージ+{1}%"),
    (3, "海辺の衣装", 300, "ATK 30;CD 50", "攻撃力+{0}%、会心ダメージ+{1}%"),
    (4, "王者の衣装", 800, "ATK 100;CD 100", "攻撃力+{0}%、会心ダメージ+{1}%"),
]


def costume_table():
    t = Table("CostumeTable", [("ID", U), ("CHAR_ID", U), ("COSTUME_SLOT_ID", U), ("PRICE", U),
                               ("TEXT_NAME", T), ("TEXT_DESC", T), ("STAT", S),
                               ("TEXT_STATDESC", T), ("TEXT_STATDESC_PARALLEL", T)])
    t.add_text("COSTUME_STATDESC", COSTUME_SLOTS[0][4])
    t.add_text("COSTUME_PSTATDESC", "パーティレベル+{0}、攻撃対象+{1}")
    people = [(f[0], f[2]) for f in RAIDERS] + [(f[0], f[2]) for f in DEFENDERS[:6]]
    for cid, label in people:
        t.row(ID=cid * 10 + 1, CHAR_ID=cid, COSTUME_SLOT_ID=1, PRICE=0,
              TEXT_NAME=("COSTUME_NAME_1", "いつもの服"),
              TEXT_DESC=(f"COSTUME_DESC_{cid}_1", f"{label}のいつもの服"), STAT="none",
              TEXT_STATDESC="none", TEXT_STATDESC_PARALLEL="none")
        if cid >= 1100:
            continue
        for slot, name, price, stat, _ in COSTUME_SLOTS:
            t.row(ID=cid * 10 + slot, CHAR_ID=cid, COSTUME_SLOT_ID=slot, PRICE=price,
                  TEXT_NAME=(f"COSTUME_NAME_{slot}", name),
                  TEXT_DESC=(f"COSTUME_DESC_{cid}_{slot}", f"{label}の{name}"), STAT=stat,
                  TEXT_STATDESC="COSTUME_STATDESC", TEXT_STATDESC_PARALLEL="COSTUME_PSTATDESC")
    return t


# ---------------------------------------------------------------------------------------------
# Store, attendance, events

STORE = [  # adverts: {0} the reward, {1} the minutes of the drink that comes with it; exchanges: {0} the amount
    (1, "ads_to_gold", "Ads", "icon_ads_gold", 0, 0, "動画でゴールド", "動画を見て{0}ゴールド＋ドリンク{1}分"),
    (2, "ads_to_gem", "Ads", "icon_ads_gem", 0, 0, "動画でジェム", "動画を見て{0}ジェム＋ドリンク{1}分"),
    (11, "gem_to_gold_1", "ExchangeGemTo", "icon_gold_1", 50, 0, "ゴールドの袋", "{0}ゴールド"),
    (12, "gem_to_gold_2", "ExchangeGemTo", "icon_gold_2", 200, 0, "ゴールドの山", "{0}ゴールド"),
    (13, "gem_to_orb_1", "ExchangeGemTo", "icon_orb_1", 50, 0, "オーブの袋", "{0}オーブ"),
    (14, "gem_to_orb_2", "ExchangeGemTo", "icon_orb_2", 200, 0, "オーブの山", "{0}オーブ"),
    (15, "vita500", "ExchangeGemTo", "icon_vita500", 30, 1800, "ビタミン豚ドリンク", "移動速度2倍（30分）"),
    (16, "vita1000", "ExchangeGemTo", "icon_vita1000", 50, 3600, "ビタミン豚ドリンクL", "移動速度2倍（60分）"),
    (17, "taurin500", "ExchangeGemTo", "icon_taurin500", 30, 1800, "スタミナ豚ドリンク", "攻撃力3倍（30分）"),
    (18, "taurin1000", "ExchangeGemTo", "icon_taurin1000", 50, 3600, "スタミナ豚ドリンクL", "攻撃力3倍（60分）"),
]


def store_table():
    t = Table("StoreTable", [("ID", U), ("STORE_ID", S), ("ENUM_STORETYPE", E), ("ICON", S),
                             ("VAR", U), ("VAR_BUFF", U), ("TEXT_TITLENAME", T), ("TEXT_TITLE", T),
                             ("TEXT_DESC", T), ("TEXT_BEFOREBUY", T)])
    for sid, key, kind, icon, var, buff, title, desc in STORE:
        t.row(ID=sid, STORE_ID=key, ENUM_STORETYPE=kind, ICON=icon, VAR=var, VAR_BUFF=buff,
              TEXT_TITLENAME=("STORE_TITLENAME", "ショップ"), TEXT_TITLE=(f"STORE_TITLE_{key}", title),
              TEXT_DESC=(f"STORE_DESC_{key}", desc),
              TEXT_BEFOREBUY=(f"STORE_BEFOREBUY_{key}", f"{title}を買いますか？"))
    return t


def attendance_table():
    t = Table("AttendanceTable", [("ID", U), ("REWARD_TYPE", E), ("VALUE", U)])
    for day in range(1, 29):
        if day % 7 == 0:
            t.row(ID=day, REWARD_TYPE="pignose", VALUE=day // 7 * 5)
        else:
            t.row(ID=day, REWARD_TYPE="gem", VALUE=10 + (day - 1) // 7 * 5)
    return t


EVENTS = [
    (1, "intro", "1", 0, "プロローグ"),
    (2, "forest", "2", 31, "ゴブリンの森へ"),
    (3, "cave", "3", 61, "コウモリの洞窟"),
    (4, "desert", "4", 151, "ピラミッドの王さま"),
    (5, "castle", "5", 271, "魔王城の門"),
    (6, "ending", "6", 300, "真・魔王との決戦"),
]


def event_table():
    t = Table("EventTable", [("ID", U), ("EVENT_ID", S), ("PREF_NAME", S), ("CONDITION_STAGE", U),
                             ("TEXT_NAME", T)])
    for eid, key, pref, stage, name in EVENTS:
        t.row(ID=eid, EVENT_ID=key, PREF_NAME=pref, CONDITION_STAGE=stage,
              TEXT_NAME=(f"EVENT_NAME_{eid}", name))
    return t


# ---------------------------------------------------------------------------------------------
# Achievements (chains by main id, file order is the save order), platform achievements, daily
# missions.

def achievement_table():
    t = Table("AchievementTable", [("ID", U), ("ID_MAIN", U), ("ID_SUB", U), ("ACHIEVEMENT_ID", S),
                                   ("ENUM_TYPE", E), ("ARG", S), ("REWARD_GEM", U), ("ICON", S),
                                   ("TEXT_NAME", T), ("TEXT_DESC", T)])
    main = 0
    next_id = [1]

    def chain(kind, steps, name, desc, icon):
        nonlocal main
        main += 1
        t.add_text(f"ACH_NAME_{main}", name)
        for sub, (arg, shown, gem) in enumerate(steps, start=1):
            t.row(ID=next_id[0], ID_MAIN=main, ID_SUB=sub, ACHIEVEMENT_ID=f"ach_{main}_{sub}",
                  ENUM_TYPE=kind, ARG=arg, REWARD_GEM=gem, ICON=icon, TEXT_NAME=f"ACH_NAME_{main}",
                  TEXT_DESC=(f"ACH_DESC_{main}_{sub}", desc.format(shown)))
            next_id[0] += 1

    # 1: gold earned, letter units A (thousand) to J.
    gold = ["1A", "1B", "1C", "1D", "1E", "1G", "1J"]
    chain("check_gold", [(a, a, 10 + 10 * i) for i, a in enumerate(gold)],
          "大金持ち", "ゴールドを合計{0}稼ぐ", "icon_ach_gold")
    # 2 to 10: each raider reaches level grades.
    for rid, _, label, *_ in RAIDERS:
        chain("check_maxnick", [(str(rid), label, 20)], f"{label}の成長",
              "{0}を最高ランクまで育てる", "icon_ach_grow")
    # 11: hire every raider, 12: every defender.
    chain("check_hire", [([1, 2, 3], "3人", 10), ([1, 2, 3, 4, 5, 6], "6人", 20),
                         ([r[0] for r in RAIDERS], "9人", 30)],
          "仲間集め", "レイダーを{0}雇う", "icon_ach_hire")
    chain("check_hire", [([1001, 1002], "2人", 10), ([1001, 1002, 1003, 1004], "4人", 20)],
          "城の守り", "ディフェンダーを{0}雇う", "icon_ach_hire")
    # 13, 14: first wave cleared with a given team.
    chain("w1clear_with_nolevelup", [([1], "アレン", 30)], "ひとりでできるもん",
          "{0}だけで、レベルを上げずに最初のウェーブを越える", "icon_ach_solo")
    chain("w1clear_with", [([1, 2], "アレンとリナ", 10), ([1, 2, 3, 4], "はじめの4人", 20)],
          "チームワーク", "{0}で最初のウェーブを越える", "icon_ach_team")
    # 15 to 39: kills of every monster kind.
    for mid in sorted(MONSTERS):
        label = MONSTERS[mid][1]
        counts = [1, 10] if MONSTERS[mid][2] else [100, 1000, 10000]
        chain("check_monsterkill", [([mid, c], f"{c:,}", 5 + 5 * i) for i, c in enumerate(counts)],
              f"{label}ハンター", f"{label}を{{0}}体たおす", "icon_ach_kill")
    # 40 to 49: building levels.
    for b in range(1, 11):
        name = BUILDINGS[b - 1][0][0]
        chain("check_buildinglevel", [([b, lv], str(lv), 10 * (i + 1))
                                      for i, lv in enumerate([10, 50, 100, 200])],
              f"{name}の大家さん", f"{name}をレベル{{0}}にする", "icon_ach_building")
    # 50, 51: costumes bought (0 = every raider, 1000 = every defender).
    chain("check_costume", [([0, n], str(n), 20 * (i + 1)) for i, n in enumerate([1, 5, 10, 27])],
          "おしゃれさん", "レイダーの衣装を{0}着買う", "icon_ach_costume")
    chain("check_costume", [([1000, n], str(n), 20 * (i + 1)) for i, n in enumerate([1, 4, 12])],
          "城のファッション", "ディフェンダーの衣装を{0}着買う", "icon_ach_costume")
    # 52: pig clicks, 53: stages.
    chain("check_pigclick", [(n, f"{n:,}", 10 * (i + 1)) for i, n in enumerate([10, 100, 1000, 10000])],
          "ブタなで名人", "ブタを{0}回なでる", "icon_ach_pig")
    chain("check_stage", [(n, str(n), 10 + i * 10) for i, n in enumerate([10, 30, 60, 100, 150, 200, 250, 300])],
          "冒険者", "ステージ{0}に到達する", "icon_ach_stage")
    assert main == 53, main
    return t


def achievement_os_table():
    t = Table("AchievementOsTable", [("ID", U), ("ACHIEVEMENT_OS_ID", S), ("ENUM_TYPE", E),
                                     ("ARG", U), ("ARG2", U), ("TEXT_NAME", T), ("TEXT_DESC", T)])
    t.row(ID=1, ACHIEVEMENT_OS_ID="achievement_010", ENUM_TYPE="check_stageclear", ARG=100, ARG2=0,
          TEXT_NAME=("ACHOS_NAME_1", "百階の冒険者"), TEXT_DESC=("ACHOS_DESC_1", "ステージ100をクリアする"))
    t.row(ID=2, ACHIEVEMENT_OS_ID="achievement_018", ENUM_TYPE="check_timeslip", ARG=1, ARG2=0,
          TEXT_NAME=("ACHOS_NAME_2", "時をかける豚"), TEXT_DESC=("ACHOS_DESC_2", "はじめてタイムスリップする"))
    t.row(ID=3, ACHIEVEMENT_OS_ID="achievement_025", ENUM_TYPE="check_buildinglevel", ARG=1, ARG2=100,
          TEXT_NAME=("ACHOS_NAME_3", "豪邸の主"), TEXT_DESC=("ACHOS_DESC_3", "木のおうちをレベル100にする"))
    return t


def achievement_daily_table():
    t = Table("AchievementDailyTable", [("ID", U), ("ACHIEVEMENT_DAILY_ID", S), ("ENUM_TYPE", E),
                                        ("ARG", U), ("REWARD_GEM", U), ("TEXT_NAME", T),
                                        ("TEXT_DESC", T)])
    rows = [(1, "daily_ads", "view_ads", 3, 10, "動画を見よう", "動画を{0}回見る"),
            (2, "daily_timeslip", "do_timeslip", 1, 20, "時をかけよう", "タイムスリップを{0}回する"),
            (3, "daily_pig", "click_pig", 30, 10, "ブタをなでよう", "ブタを{0}回なでる"),
            # No kill_mawang mission: the demon kings wait at map 9 and 10, too deep for a day.
            (4, "daily_finish", "finish_daily", 3, 30, "今日もおつかれさま", "ほかのミッションを{0}つ達成する")]
    for did, key, kind, arg, gem, name, desc in rows:
        assert arg <= 34
        t.row(ID=did, ACHIEVEMENT_DAILY_ID=key, ENUM_TYPE=kind, ARG=arg, REWARD_GEM=gem,
              TEXT_NAME=(f"DAILY_NAME_{did}", name), TEXT_DESC=(f"DAILY_DESC_{did}", desc.format(arg)))
    return t


# ---------------------------------------------------------------------------------------------
# Seal book and story book

def seal_table():
    t = Table("SealBookTable", [("ID", U), ("REWARD_GEM", U), ("SHARE_GEM", U), ("ICON_NAME", S),
                                ("STAGECONDITION", U), ("TEXT_NAME", T), ("TEXT_DESC", T),
                                ("PICTURE_NAME", S), ("TEXT_COMMENT", T)])
    # The first seal is won at the start; its viewer offers its reward, so it pays one.
    t.row(ID=1, REWARD_GEM=5, SHARE_GEM=5, ICON_NAME="seal_icon_01", STAGECONDITION=0,
          TEXT_NAME=("SEAL_NAME_1", "旅立ちのシール"), TEXT_DESC=("SEAL_DESC_1", "冒険のはじまりの記念"),
          PICTURE_NAME="seal_01", TEXT_COMMENT=("SEAL_COMMENT_1", "みんなで出発！;豚キングも見送ってくれた"))
    sid = 2
    for stage in range(10, 301, 10):
        m = (stage - 1) // 30
        mapname = MAPS[m][1]
        boss = stage % 30 == 0
        what = MONSTERS[MAPS[m][4]][1] if boss else mapname
        t.row(ID=sid, REWARD_GEM=10 if boss else 5, SHARE_GEM=5, ICON_NAME=f"seal_icon_{sid:02d}",
              STAGECONDITION=stage, TEXT_NAME=(f"SEAL_NAME_{sid}", f"{what}のシール"),
              TEXT_DESC=(f"SEAL_DESC_{sid}", f"ステージ{stage}で手に入る"),
              PICTURE_NAME=f"seal_{sid:02d}" if boss else "none",
              TEXT_COMMENT=(f"SEAL_COMMENT_{sid}", f"{mapname}の思い出;また来ようね"))
        sid += 1
    # Seals of the second season: kept in the file, dropped while the build offers one season.
    for stage in (310, 320):
        t.row(ID=sid, REWARD_GEM=5, SHARE_GEM=5, ICON_NAME=f"seal_icon_{sid:02d}",
              STAGECONDITION=stage, TEXT_NAME=(f"SEAL_NAME_{sid}", "新しい季節のシール"),
              TEXT_DESC=(f"SEAL_DESC_{sid}", f"ステージ{stage}で手に入る"), PICTURE_NAME="none",
              TEXT_COMMENT=(f"SEAL_COMMENT_{sid}", "つづきはまた今度"))
        sid += 1
    return t


def story_table():
    t = Table("StoryBookTable", [("ID", U), ("CHARACTER_ID", U), ("SUB_ID", U), ("REWARD_GEM", U),
                                 ("SHARE_GEM", U), ("EPISODE", U), ("BOSSSTAGE", U),
                                 ("ICON_NAME", S), ("TEXT_NAME", T), ("PICTURE_NAME", S),
                                 ("TEXT_STORY", T)])
    pages = [
        "{0}は小さな村で生まれた。;夢は世界一の冒険者になること。",
        "ある日、豚キングから手紙が届いた。;「魔王から豚の国を守ってほしい」",
        "{0}は仲間と出会い、ダンジョンへ向かった。;背中には豚のお守りがひとつ。",
        "魔王をたおしたあと、{0}は言った。;「豚の国のごはんは世界一だ」",
    ]
    pid = 1
    people = [(f[0], f[2]) for f in RAIDERS] + [(f[0], f[2]) for f in DEFENDERS[:4]]
    for cid, label in people:
        for sub, page in enumerate(pages, start=1):
            t.row(ID=pid, CHARACTER_ID=cid, SUB_ID=sub, REWARD_GEM=5, SHARE_GEM=5, EPISODE=1,
                  BOSSSTAGE=1 if (sub == 1 and cid <= 9) else 0, ICON_NAME=f"face_{cid:04d}_01",
                  TEXT_NAME=(f"STORY_NAME_{cid}", f"{label}の物語"),
                  # The first page is the book's cover: a picture (StoryBook/), the others are text.
                  PICTURE_NAME=f"story_{cid:04d}" if sub == 1 else "none",
                  TEXT_STORY=(f"STORY_TEXT_{cid}_{sub}", page.format(label)))
            pid += 1
    return t


# ---------------------------------------------------------------------------------------------
# Bless-of-pig items (one or more of every effect type), glory of pig

BLESS = [
    # type, argument, target, condition, story, party, category (1 to 5, the list's buttons; the
    # table holds it from 0), name, description ({0} and {1} as the bless list fills them for the
    # type), detail (shown as it is)
    ("stat_up", "ATK 20", "raiders_all", "none", 1, 0, 1, "豚の祝福・攻", "レイダー全員の攻撃力 +{0}%", "レイダーみんなが少し強くなる"),
    ("stat_up", "ATK 20", "defenders_all", "none", 1, 0, 1, "豚の祝福・守", "ディフェンダー全員の攻撃力 +{0}%", "お城の豚たちが少し強くなる"),
    ("stat_up", "CD 50", "all", "samelevel", 1, 0, 1, "そろいの祝福", "全員が同じレベルなら会心ダメージ +{0}%", "レベルをそろえると会心が痛くなる"),
    ("orb_up", "20", "none", "none", 1, 0, 2, "オーブの祝福", "オーブ +{0}%", "お城で集まるオーブが増える"),
    ("bossfail_bosshpdown", "10;50", "none", "none", 1, 0, 2, "ボスの弱点", "ボスに負けるたびボスのHP -{0}%（最大{1}%）", "負けても次はボスが弱くなる"),
    ("atk_up_byGop10101", "5", "all", "none", 1, 0, 2, "豚神の祝福", "豚神の怒りのレベルごとに攻撃力 +{0}%（いま +{1}%）", "豚神の怒りを上げるほど強くなる"),
    ("orb_up_byGop10101", "5", "none", "none", 1, 0, 2, "豚神の恵み", "豚神の怒りのレベルごとにオーブ +{0}%（いま +{1}%）", "豚神の怒りを上げるほどオーブが増える"),
    ("buildinggold_up", "30", "none", "none", 1, 0, 2, "家賃の祝福", "建物のゴールド +{0}%", "家賃がちょっと上がる"),
    ("adsbufftime_up", "1800", "none", "none", 1, 0, 2, "長持ちドリンク", "ドリンクの効果時間 +{0}分", "動画のドリンクが長く効く"),
    ("pigtail_up", "20", "none", "none", 1, 0, 3, "しっぽの祝福", "タイムスリップのしっぽ +{0}%", "タイムスリップでもらえるしっぽが増える"),
    ("atk_up_byHighScore", "1", "all", "none", 1, 1, 3, "記録の祝福", "最高ステージごとに攻撃力 +{0}%（いま +{1}%）", "遠くまで進んだ記録が力になる"),
    ("auto_levelup", "1", "none", "none", 1, 0, 3, "自動レベルアップ", "仲間が自動でレベルアップ", "ゴールドがあれば自動でレベルを上げる"),
    ("cp2cd", "1", "none", "none", 1, 0, 3, "会心の極意", "100%を超えた会心率をダメージに変える", "会心率が100%を超えてもむだにならない"),
    ("orb_up_byHighScore", "1", "none", "none", 1, 0, 3, "記録のオーブ", "最高ステージごとにオーブ +{0}%（いま +{1}%）", "記録がのびるほどオーブが増える"),
    ("buildinggold_up_byHighScore", "1", "none", "none", 1, 0, 3, "記録の家賃", "最高ステージごとに建物のゴールド +{0}%（いま +{1}%）", "記録がのびるほど家賃が上がる"),
    ("pstat_up", "ATK 10", "all", "none", 0, 1, 4, "パーティの祝福", "none", "パラレル魔界のパーティが強くなる"),
    ("auto_pigclick", "1", "none", "none", 1, 0, 3, "自動なでなで", "ブタを自動でなでる", "ブタショーを見のがさない"),
    ("pigtail_up_byGop10102", "5", "none", "none", 1, 0, 3, "しっぽ職人の祝福", "しっぽ職人のレベルごとにしっぽ +{0}%（いま +{1}%）", "しっぽ職人を上げるほどしっぽが増える"),
    ("atk_up_byInvaderLevel", "1", "all", "none", 1, 1, 4, "侵略者の力", "侵略レベルごとに攻撃力 +{0}%（いま +{1}%）", "侵略レベルが高いほど強くなる"),
    ("buff_to_defender", "1", "none", "none", 1, 0, 2, "城にもドリンク", "ドリンクの効果がディフェンダーにも届く", "お城の豚たちもドリンクで元気に"),
    ("orb_up_byInvaderLevel", "1", "none", "none", 1, 0, 4, "侵略者のオーブ", "侵略レベルごとにオーブ +{0}%（いま +{1}%）", "侵略レベルが高いほどオーブが増える"),
    ("gold_up_byInvaderLevel", "1", "none", "none", 1, 0, 4, "侵略者のゴールド", "侵略レベルごとにゴールド +{0}%（いま +{1}%）", "侵略レベルが高いほどゴールドが増える"),
    ("lastweek_InvaderLevel", "1", "none", "none", 1, 0, 4, "先週の栄光", "先週の侵略レベルも使える", "先週のほうが高ければそちらを使う"),
    ("statue_level", "10", "none", "none", 1, 0, 2, "銅像みがき", "銅像のレベルが最低10になる", "ぴかぴかの銅像は効き目も強い"),
    ("atk_up_byParallelHighScore", "1", "all", "none", 1, 1, 4, "パラレルの力", "パラレルの最高記録ごとに攻撃力 +{0}%（いま +{1}%）", "パラレル魔界の記録が力になる"),
    ("gold_up_byParallelHighScore", "1", "none", "none", 1, 0, 4, "パラレルの金運", "パラレルの最高記録ごとにゴールド +{0}%（いま +{1}%）", "パラレル魔界の記録が金運になる"),
    ("pigtail_up_byParallelHighScore", "1", "none", "none", 1, 0, 4, "パラレルのしっぽ", "パラレルの最高記録ごとにしっぽ +{0}%（いま +{1}%）", "パラレル魔界の記録がしっぽになる"),
    ("atk_up_byGloryLevel", "2", "all", "none", 1, 0, 5, "栄光の力", "栄光レベルごとに攻撃力 +{0}%（いま +{1}%）", "みんなの栄光レベルが力になる"),
    ("atk_up_byLowGlory", "5", "all", "none", 1, 0, 5, "がんばれの力", "いちばん低い栄光レベルごとに攻撃力 +{0}%（いま +{1}%）", "みんなをまんべんなく育てると強くなる"),
    ("pigtail_up_byLowGlory", "5", "none", "none", 1, 0, 5, "がんばれのしっぽ", "いちばん低い栄光レベルごとにしっぽ +{0}%（いま +{1}%）", "みんなをまんべんなく育てるとしっぽが増える"),
    ("stat_up", "ATK 50", "raiders_1", "none", 1, 0, 1, "アレンの祝福", "アレンの攻撃力 +{0}%", "アレンだけがぐんと強くなる"),
    ("stat_up", "ATK 50", "defenders_1", "none", 1, 0, 1, "ブー隊長の祝福", "ブー隊長の攻撃力 +{0}%", "ブー隊長だけがぐんと強くなる"),
]


def bless_table():
    t = Table("BlessOfPigTable", [("ID", U), ("NEED_PIGNOSE", U), ("ENUM_TYPE", E), ("TYPE_ARG", S),
                                  ("ENUM_TARGET", E), ("ENUM_CONDITION", E), ("CONDITION_ARG", S),
                                  ("STORYMODE", U), ("PARALLELVUZEZUZO", U), ("UI_CATEGORY", U),
                                  ("ICON", S), ("TEXT_NAME", T), ("TEXT_DESC", T),
                                  ("TEXT_DESC_PARALLEL", T), ("TEXT_DETAIL", T)])
    for i, (kind, arg, target, cond, story, party, cat, name, desc, detail) in enumerate(BLESS, start=1):
        pdesc = "パーティ攻撃力 +{0}%" if kind == "pstat_up" else "パーティレベル +{0}"
        t.row(ID=i, NEED_PIGNOSE=10 * (1 + i % 5), ENUM_TYPE=kind, TYPE_ARG=arg, ENUM_TARGET=target,
              ENUM_CONDITION=cond, CONDITION_ARG="none", STORYMODE=story, PARALLELVUZEZUZO=party,
              UI_CATEGORY=cat - 1, ICON=f"icon_bop_{i:02d}", TEXT_NAME=(f"BOP_NAME_{i}", name),
              TEXT_DESC=(f"BOP_DESC_{i}", desc) if story and desc != "none" else "none",
              TEXT_DESC_PARALLEL=(f"BOP_PDESC_{i}", pdesc) if party else "none",
              TEXT_DETAIL=(f"BOP_DETAIL_{i}", detail))
    return t


def glory_table():
    t = Table("GloryOfPigTable", [("ID", U), ("CHARACTER", U), ("TEXT_NAME", T), ("TEXT_DESC", T)])
    people = [(f[0], f[2]) for f in RAIDERS] + [(f[0], f[2]) for f in DEFENDERS[:4]]
    for i, (cid, label) in enumerate(people, start=1):
        t.row(ID=i, CHARACTER=cid, TEXT_NAME=(f"GLORY_NAME_{cid}", f"{label}の栄光"),
              TEXT_DESC=(f"GLORY_DESC_{cid}", f"{label}の攻撃力が栄光レベルごとに1.2倍"))
    return t


# ---------------------------------------------------------------------------------------------
# Switched-off features, with rows enough to test their screens: stage ladder, dolls, pets.

def ladder_table():
    cols = [("ID", U), ("MAP_ID", U), ("TEXT_MAPNAME", T), ("CLEAR_INVADERLEVEL", U),
            ("CLEAR_PIGNOSE", U), ("CLEAR_DOLL_PROB", U)]
    cols += [(f"CLEAR_DOLL_{k}", U) for k in range(1, 5)]
    cols += [("AGAIN_INVADERLEVEL", U), ("AGAIN_PIGNOSE", U), ("AGAIN_DOLL_PROB", U)]
    cols += [(f"AGAIN_DOLL_{k}", U) for k in range(1, 5)]
    cols += [("TIME", U), ("MONSTERCOSTUME", U)]
    for n in range(1, 6):
        cols += [(f"MON{n}_LV", U), (f"MON{n}_CNT", S), (f"MON{n}_SCALE", F)]
    t = Table("ParallelVuzezuzo", cols)
    # Backgrounds and stage pictures exist for maps 1 to 10: the special stages take the last two.
    stages = [(sid, 1 + (sid - 1) // 5) for sid in range(1, 31)] + [(10001, 9), (10002, 10)]
    for sid, bg in stages:
        special = sid >= 10000
        lv = (sid - 10000) * 50 if special else sid * 3
        cells = dict(ID=sid, MAP_ID=bg, TEXT_MAPNAME=(f"PMAP_NAME_{sid}",
                                                      f"特別ステージ{sid - 10000}" if special else f"パラレル{sid}"),
                     CLEAR_INVADERLEVEL=10 + sid % 100, CLEAR_PIGNOSE=5, CLEAR_DOLL_PROB=50,
                     AGAIN_INVADERLEVEL=2, AGAIN_PIGNOSE=1, AGAIN_DOLL_PROB=10,
                     TIME=120 if special else 90, MONSTERCOSTUME=1 + (bg - 1) % 10)
        slot = 1 + (sid - 1) % DOLL_STAGES
        dolls = [doll_id(slot, 1 + sid % 4, 1), doll_id(slot, 1 + (sid + 1) % 4, 1),
                 10001 if special else 0, 10006 if special else 0]
        for k in range(4):
            cells[f"CLEAR_DOLL_{k + 1}"] = dolls[k]
            cells[f"AGAIN_DOLL_{k + 1}"] = dolls[k] if k == 0 else 0
        for n in range(1, 6):
            cells[f"MON{n}_LV"] = lv + n
            cells[f"MON{n}_CNT"] = ["2100", "1110", "0210", "1011", "0002"][n - 1]
            cells[f"MON{n}_SCALE"] = 1.5 if n == 5 else 1.0
        t.row(**cells)
    return t


# The four families of every collection stage: face id, name, story stat, side-mode stats.
DOLL_FAMILIES = [
    (2001, "ぶたのぬいぐるみ", "ATK", ("P_ATK",)), (2002, "うさぎのぬいぐるみ", "CD", ("P_HP", "P_DEF")),
    (2003, "くまのぬいぐるみ", "gold", ("P_DEF",)), (2004, "ねこのぬいぐるみ", "orb", ("P_HPREGEN", "P_HPSTEAL")),
]
DOLL_STAGE_NAMES = ["草原", "森", "湖", "洞窟", "砂漠", "雪山", "火山", "空", "海底", "お城"]
DOLL_STAGES = 10          # collection stages of table ids up to 9999; one more holds the special dolls
DOLL_GRADES = 5
GRADE_MARKS = ["", "+", "++", "★", "★★"]
# The special dolls, all counted by the last collection stage: the pinky family (the pig's dolls,
# grades 1-4, evolving into the pig king 10005) and the kkuri family (evolution material, grades
# 1-4). A change turns pinky X into kkuri X + 5 and back; 10001 is the power-up material and 10006
# the material of automatic evolution.
PINKY_FACE, KKURI_FACE, SPECIAL_SLOT = 1101, 1102, 2


def doll_id(slot, family, grade):
    """Table id of a collection doll: costume slot (stage + 1), family 1-4, grade 1-5."""
    return slot * 100 + family * 10 + grade


def doll_table():
    t = Table("Doll", [("ID", U), ("TEXT_NAME", T), ("TEXT_GROUPNAME", T), ("TEXT_DESC", T),
                       ("GRADE", U), ("FACE_ID", U), ("COSTUME_SLOT_ID", U), ("EVOLVE", U),
                       ("PREFAB_NAME", S), ("SELLCOST", U), ("STAT_STORY", S), ("STAT_PARALLEL", S),
                       ("STAT_TIMESLIP", S), ("EQUIPTYPE", E)])
    # Ten stages of four families with five grades each: 20 dolls a stage, grade g evolving into
    # g + 1 of the same family; stronger stages give larger stats.
    for slot in range(1, DOLL_STAGES + 1):
        where = DOLL_STAGE_NAMES[slot - 1]
        for f, (face, label, story, party) in enumerate(DOLL_FAMILIES, start=1):
            for grade in range(1, DOLL_GRADES + 1):
                did = doll_id(slot, f, grade)
                value = 5 * grade + 2 * (slot - 1)
                stats = ";".join(f"{p} {max(1, value // (2 + k * 3))}" for k, p in enumerate(party))
                t.row(ID=did, TEXT_NAME=(f"DOLL_NAME_{did}", f"{where}の{label}{GRADE_MARKS[grade - 1]}"),
                      TEXT_GROUPNAME=(f"DOLL_GROUP_{slot}_{f}", f"{where}の{label}"),
                      TEXT_DESC=(f"DOLL_DESC_{did}", f"{where}で見つけたふかふかの{label}"),
                      GRADE=grade, FACE_ID=face, COSTUME_SLOT_ID=slot,
                      EVOLVE=did + 1 if grade < DOLL_GRADES else 0, PREFAB_NAME=f"doll_{face}_{slot:02d}",
                      SELLCOST=10 * grade * slot, STAT_STORY=f"{story} {value}", STAT_PARALLEL=stats,
                      STAT_TIMESLIP=f"PIGTAIL {grade}", EQUIPTYPE="all")
    for k in range(4):
        did = 10001 + k
        t.row(ID=did, TEXT_NAME=(f"DOLL_NAME_{did}", f"ピンキー{GRADE_MARKS[k]}"),
              TEXT_GROUPNAME=("DOLL_GROUP_10001", "ピンキー"),
              TEXT_DESC=(f"DOLL_DESC_{did}", "ブタだけが着けられるピンクのぬいぐるみ"), GRADE=k + 1,
              FACE_ID=PINKY_FACE, COSTUME_SLOT_ID=SPECIAL_SLOT, EVOLVE=did + 1, PREFAB_NAME="doll_pinky",
              SELLCOST=20 * (k + 1), STAT_STORY="none", STAT_PARALLEL="none",
              STAT_TIMESLIP=f"PIGTAIL {10 * (k + 1)}", EQUIPTYPE="only_1101")
    t.row(ID=10005, TEXT_NAME=("DOLL_NAME_10005", "豚キングのぬいぐるみ"),
          TEXT_GROUPNAME=("DOLL_GROUP_10001", "ピンキー"), TEXT_DESC=("DOLL_DESC_10005", "ブタ専用の王様のぬいぐるみ"),
          GRADE=5, FACE_ID=PINKY_FACE, COSTUME_SLOT_ID=SPECIAL_SLOT, EVOLVE=0, PREFAB_NAME="doll_pinky",
          SELLCOST=100, STAT_STORY="none", STAT_PARALLEL="none", STAT_TIMESLIP="PIGTAIL 60",
          EQUIPTYPE="only_1101")
    for k in range(4):
        did = 10006 + k
        t.row(ID=did, TEXT_NAME=(f"DOLL_NAME_{did}", f"クックリ{GRADE_MARKS[k]}"),
              TEXT_GROUPNAME=("DOLL_GROUP_10006", "クックリ"),
              TEXT_DESC=(f"DOLL_DESC_{did}", "ぬいぐるみの進化に使うクックリ"), GRADE=k + 1,
              FACE_ID=KKURI_FACE, COSTUME_SLOT_ID=SPECIAL_SLOT, EVOLVE=did + 1 if k < 3 else 0,
              PREFAB_NAME="doll_kkuri", SELLCOST=20 * (k + 1), STAT_STORY="none", STAT_PARALLEL="none",
              STAT_TIMESLIP="none", EQUIPTYPE="evolution")
    return t


PETS = [  # the pet shop and the collection know the pets 3001 to 3007
    (3001, "piglet", "こぶた", "gold 1.05 1.1", "ゴールド+{0}%", "ゴールドが増える"),
    (3002, "chick", "ひよこ", "orb 1.05 1.1", "オーブ+{0}%", "オーブが増える"),
    (3003, "puppy", "こいぬ", "ATK 1.05 1.1", "攻撃力+{0}%", "攻撃力が上がる"),
    (3004, "kitten", "こねこ", "PIGTAIL 2 1", "しっぽ+{0}", "しっぽが増える"),
    (3005, "bunny", "こうさぎ", "OnePunSpeed 2 0.5", "ワンパンチ速度+{0}", "ワンパンチが速くなる"),
    (3006, "owl", "ふくろう", "R_ATK_ADD 1 0.5", "全レイド攻撃+{0}", "レイドで全員が強くなる"),
    (3007, "turtle", "こがめ", "MY_R_ATK_ADD 2 1", "自分のレイド攻撃+{0}", "自分のレイドで強くなる"),
]


def pet_table():
    t = Table("Pet", [("ID", U), ("CHARACTER_ID", S), ("TEXT_NAME", T), ("FACE_ID", U),
                      ("PREFAB_NAME", S), ("skin_normal", S), ("skin_sleep", S), ("SIZERADIUS", F),
                      ("STAT", S), ("TEXT_STATDESC", T), ("TEXT_STATDESC2", T),
                      ("TEXT_NEXTLEVEL_STAT", T)])
    for pid, cid, name, stat, desc, desc2 in PETS:
        # STAT is "type A B" split at blanks: no commas, one blank between the parts.
        t.row(ID=pid, CHARACTER_ID=cid, TEXT_NAME=(f"PET_NAME_{pid}", name), FACE_ID=pid,
              PREFAB_NAME=f"pet_{cid}", skin_normal="normal", skin_sleep="sleep", SIZERADIUS=18.0,
              STAT=stat, TEXT_STATDESC=(f"PET_STATDESC_{pid}", desc2),
              TEXT_STATDESC2=(f"PET_STATDESC2_{pid}", desc),
              TEXT_NEXTLEVEL_STAT=(f"PET_NEXT_{pid}", "次のレベル：" + desc))
    return t


# ---------------------------------------------------------------------------------------------
# Speech lines

COMMON_LINES = {
    "TIMESLIP": "時間よ、もどれ～！;またステージ1からか…;しっぽがいっぱい！",
    "LEVELUP": "強くなった！;まだまだいける！;レベルアップ！",
}
COSTUME_LINES = ["いつもの服がいちばん;動きやすいね", "お祭りだ～！;わっしょい！",
                 "海に行きたいな;日焼けしちゃう", "王者の風格！;似合ってる？",
                 "新しい服！", "どうかな？", "ふふん"]


def lines_tables():
    tables = []
    # Raiders, lines common to every episode.
    cols = [("ID", U), ("CHARACTER_ID", S), ("TEXT_TIMESLIP", T), ("TEXT_LEVELUP", T)]
    cols += [(f"TEXT_COSTUME_{k}", T) for k in range(1, 8)]
    t = Table("LinesRaiderTable_Common", cols)
    for k, line in enumerate(COSTUME_LINES, start=1):
        t.add_text(f"LINE_COSTUME_{k}", line)
    t.add_text("LINE_TIMESLIP", COMMON_LINES["TIMESLIP"])
    t.add_text("LINE_LEVELUP", COMMON_LINES["LEVELUP"])
    for r in RAIDERS:
        cells = dict(ID=r[0], CHARACTER_ID=r[1], TEXT_TIMESLIP="LINE_TIMESLIP",
                     TEXT_LEVELUP="LINE_LEVELUP")
        for k in range(1, 8):
            cells[f"TEXT_COSTUME_{k}"] = f"LINE_COSTUME_{k}"
        t.row(**cells)
    tables.append(t)

    # Raiders, lines per map of episode 1: ten stage groups of five columns.
    cols = [("ID", U), ("CHARACTER_ID", S)]
    for m in range(1, 11):
        base = f"TEXT_STAGE{m:02d}"
        cols += [(base, T), (base + "_1", T), (base + "_2", T), (base + "_BOSS", T),
                 (base + "_BOSSTIMEOVER", T)]
    t = Table("LinesRaiderTable_Episode1", cols)
    for m, (mod, name, desc, monsters, boss) in enumerate(MAPS, start=1):
        bossname = MONSTERS[boss][1]
        t.add_text(f"LINE_STAGE{m:02d}", f"ここが{name}か;{mod}{name}だね;どんどん進もう")
        t.add_text(f"LINE_STAGE{m:02d}_1", f"{name}に到着！;わくわくするね")
        t.add_text(f"LINE_STAGE{m:02d}_2", f"{name}の奥まで来たね;もう少しでボスだ")
        t.add_text(f"LINE_STAGE{m:02d}_BOSS", f"{bossname}だ！;みんな、いくぞ！;負けないぞ！")
        t.add_text(f"LINE_STAGE{m:02d}_BOSSTIMEOVER", f"{bossname}、強すぎる…;出直しだ！")
    for r in RAIDERS:
        cells = dict(ID=r[0], CHARACTER_ID=r[1])
        for m in range(1, 11):
            base = f"TEXT_STAGE{m:02d}"
            for suffix in ("", "_1", "_2", "_BOSS", "_BOSSTIMEOVER"):
                cells[base + suffix] = f"LINE_STAGE{m:02d}{suffix}"
        t.row(**cells)
    tables.append(t)

    # Defenders at the castle.
    cols = [("ID", U), ("CHARACTER_ID", S), ("TEXT_CASTLE", T), ("TEXT_LEVELUP", T),
            ("TEXT_BUILDING", T), ("TEXT_TIMESLIP", T)]
    cols += [(f"TEXT_COSTUME_{k}", T) for k in range(1, 8)]
    t = Table("LinesDefenderTable", cols)
    t.add_text("DLINE_CASTLE", "お城はまかせて！;ブーブー！;ここは通さないよ")
    t.add_text("DLINE_LEVELUP", "ブヒッ、強くなった！;レベルアップだブー")
    t.add_text("DLINE_BUILDING", "家賃が入ったブー;大家さんは楽しいな")
    t.add_text("DLINE_TIMESLIP", "また会おうブー;時間旅行だブー")
    for k, line in enumerate(COSTUME_LINES, start=1):
        t.add_text(f"DLINE_COSTUME_{k}", line.replace("ね", "ブー", 1))
    for d in DEFENDERS[:6]:
        cells = dict(ID=d[0], CHARACTER_ID=d[1], TEXT_CASTLE="DLINE_CASTLE",
                     TEXT_LEVELUP="DLINE_LEVELUP", TEXT_BUILDING="DLINE_BUILDING",
                     TEXT_TIMESLIP="DLINE_TIMESLIP")
        for k in range(1, 8):
            cells[f"TEXT_COSTUME_{k}"] = f"DLINE_COSTUME_{k}"
        t.row(**cells)
    tables.append(t)

    # Monsters attacking the castle.
    t = Table("LinesMonsterTable_Castle", [("ID", U), ("CHARACTER_ID", S), ("TEXT_CASTLE", T)])
    t.add_text("MLINE_CASTLE", "オーブをよこせ～;お城はいただきだ;ブタだらけだ！")
    for mid in (2001, 2002, 2003, 2004):
        t.row(ID=mid, CHARACTER_ID=MONSTERS[mid][0], TEXT_CASTLE="MLINE_CASTLE")
    tables.append(t)

    # Dungeon monsters, per map of episode 1.
    cols = [("ID", U), ("CHARACTER_ID", S)]
    cols += [(f"TEXT_DUNGEON_{m:02d}", T) for m in range(1, 11)] + [("TEXT_BOSSTIMEOVER", T)]
    t = Table("LinesMonsterTable_Episode1", cols)
    for m, (mod, name, *_rest) in enumerate(MAPS, start=1):
        t.add_text(f"MLINE_DUNGEON_{m:02d}", f"{name}から出ていけ～;ここはおれたちの{name}だ")
    t.add_text("MLINE_BOSSTIMEOVER", "ふはは、出直してこい！;まだまだだな")
    for mid in sorted(MONSTERS):
        if mid <= 2004:
            continue
        cells = dict(ID=mid, CHARACTER_ID=MONSTERS[mid][0], TEXT_BOSSTIMEOVER="MLINE_BOSSTIMEOVER")
        for m in range(1, 11):
            cells[f"TEXT_DUNGEON_{m:02d}"] = f"MLINE_DUNGEON_{m:02d}"
        t.row(**cells)
    tables.append(t)

    # The desert (not reached in this build, kept complete).
    t = Table("LinesRaiderDesertTable", [("ID", U), ("CHARACTER_ID", S), ("TEXT_DESERT", T),
                                         ("TEXT_BOSS", T), ("TEXT_BOSSTIMEOVER", T)])
    t.add_text("RDLINE_DESERT", "あつい…;水がほしい")
    t.add_text("RDLINE_BOSS", "砂漠のボスだ！")
    t.add_text("RDLINE_BOSSTIMEOVER", "砂に負けた…")
    for r in RAIDERS:
        t.row(ID=r[0], CHARACTER_ID=r[1], TEXT_DESERT="RDLINE_DESERT", TEXT_BOSS="RDLINE_BOSS",
              TEXT_BOSSTIMEOVER="RDLINE_BOSSTIMEOVER")
    tables.append(t)

    t = Table("LinesMonsterDesertTable", [("ID", U), ("CHARACTER_ID", S), ("TEXT_DESERT", T),
                                          ("TEXT_BOSSTIMEOVER", T)])
    t.add_text("MDLINE_DESERT", "砂漠へようこそ;干からびろ～")
    t.add_text("MDLINE_BOSSTIMEOVER", "砂漠は甘くないぞ")
    for mid in (2011, 2020):
        t.row(ID=mid, CHARACTER_ID=MONSTERS[mid][0], TEXT_DESERT="MDLINE_DESERT",
              TEXT_BOSSTIMEOVER="MDLINE_BOSSTIMEOVER")
    tables.append(t)
    return tables


# ---------------------------------------------------------------------------------------------
# Balance constants: the built-in values of the formulas, so the dictionary and the code agree.

CALC = [
    ("hp_1", "100"),
    ("hp_arg", "1.15,1.1,1.08,1.07,1.07,1.05,1.05,1.05,1.05,1.05"),
    ("hp_bossmult", "15"),
    ("attackdamage_1", "34"),
    ("attackdamage_levelmult", "3"),
    ("attackdamage_arg", "1.14,1.09,1.08,1.06,1.06,1.04,1.04,1.04,1.04,1.04"),
    ("levelupgold_1", "200"),
    ("levelupgold_arg", "1.404928"),
    ("levelupgold_ex_start", "1000"),
    ("levelupgold_ex_step", "1000"),
    ("levelupgold_ex_addarg", "0.03"),
    ("monsterdropgold_1", "300"),
    ("monsterdropgold_arg", "1.056"),
    ("monsterdropgold_multmin", "2"),
    ("monsterdropgold_multmax", "4"),
    ("orb_ratio", "50,30,15,5"),
    ("orb_1", "1"),
    ("orb_arg", "1.086"),
    ("orb_multmin", "1"),
    ("orb_multmax", "2"),
    ("broker_commission", "1.2"),
    ("landvalue_1", "1"),
    ("landvalue_orb_arg", "1.42"),
    ("landvalue_orb_arg_300", "1.56"),
    ("landvalue_orb_arg_400", "1.7"),
    ("landvalue_gold_arg", "1.5"),
    ("pigtail_100", "200"),
    ("pigtail_arg", "1.02,1.02,1.02,1.02,1.01,1.005,1.005,1.004,1.004,1.004"),
    ("pigtail_boss", "8"),
    ("pigtail_lastboss", "20"),
    ("pigshow_time", "180"),
    ("pigshow_percent_gold", "60"),
    ("pigshow_percent_pigtail", "40"),
    ("pigshow_gold_1", "2000"),
    ("pigshow_gold_arg", "1.116"),
    ("pigshow_pigtail_1", "2"),
    ("pigshow_pigtail_arg", "1.02,1.02,1.02,1.02,1.01,1.005,1.005,1.004,1.004,1.004"),
    ("boss_timelimit", "60"),
    ("boss_timeover_returndist", "2"),
]


# ---------------------------------------------------------------------------------------------
# Cutscene templates of the story events (data/prefab/event/<PREF_NAME>.prefab.json): a dark
# backdrop, one line of text that shows the event's cutscene texts in turn, a tap area and a skip
# button. The texts are in data/text/TextEvent.txt under event_<id>_<line>.

EVENT_FRAMES_PER_LINE = 30  # 3 s a line at 10 frames a second


def event_line_keys(event_id):
    path = os.path.join(TEXT_DIR, "TextEvent.txt")
    keys = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            key = line.split("=", 1)[0].strip()
            if key.startswith(f"event_{event_id}_"):
                keys.append(key)
    return keys


def write_event_templates():
    import json
    for eid, _key, pref, _stage, _name in EVENTS:
        lines = event_line_keys(eid)
        root = f"Event_{pref}"
        text_keys = [{"m_nFrameIdx": -1, "m_Text": ""}]
        text_keys += [{"m_nFrameIdx": i * EVENT_FRAMES_PER_LINE, "m_Text": f"Text:{k}"}
                      for i, k in enumerate(lines)]
        event = {
            "m_nTotalFrame": max(1, len(lines)) * EVENT_FRAMES_PER_LINE + 10,
            "m_nFPS": 10,
            "m_listTracks": [{"m_strName": "line", "m_TrackType": 5,
                              "m_GO_Target": {"ref": f"{root}/Line"}, "m_listKey_Text": text_keys}],
            "m_Button_BG": {"ref": f"{root}/Button_BG"},
            "m_Button_Skip": {"ref": f"{root}/Button_Skip"},
        }
        full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
        template = {
            "name": root,
            "rect": full,
            "components": [{"type": "HWLEvent", "fields": event}],
            "children": [
                {"name": "BG", "rect": full, "components": [{"type": "Image"}]},
                {"name": "Line", "rect": {"anchorMin": [0.1, 0.1], "anchorMax": [0.9, 0.35],
                                          "sizeDelta": [0, 0]},
                 "components": [{"type": "Text", "fields": {"m_nFontSize": 26, "m_bWrap": True}}]},
                {"name": "Button_BG", "rect": full,
                 "components": [{"type": "Image"},
                                {"type": "ZBButton", "fields": {"m_ButtonType": 0,
                                                                "m_GO_ClickEvent": {"ref": root}}}]},
                {"name": "Button_Skip", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                 "anchoredPosition": [-70, -50, 0],
                                                 "sizeDelta": [120, 60]},
                 "components": [{"type": "Image"},
                                {"type": "ZBButton", "fields": {"m_ButtonType": 0,
                                                                "m_GO_ClickEvent": {"ref": root}}}]},
            ],
        }
        path = os.path.join(ROOT, "prefab", "event", f"{pref}.prefab.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump(template, f, ensure_ascii=False, indent=1)
            f.write("\n")


# ---------------------------------------------------------------------------------------------
# The data scene: one object with the table holder, every asset named by resource path.

SCENE_TABLES = [  # field stem (after m_TA_), file name
    ("RaiderTable", "RaiderTable"), ("DefenderTable", "DefenderTable"),
    ("MonsterTable", "MonsterTable"), ("SkillTable", "SkillTable"),
    ("GraceOfPigTable", "GraceOfPigTable"), ("MapTable", "MapTable"),
    ("BuildingTable", "BuildingTable"), ("LinesRaiderTable_Common", "LinesRaiderTable_Common"),
    ("LinesRaiderTable_Episode", ["LinesRaiderTable_Episode1"]),
    ("LinesDefenderTable", "LinesDefenderTable"),
    ("LinesMonsterTable_Castle", "LinesMonsterTable_Castle"),
    ("LinesMonsterTable_Episode", ["LinesMonsterTable_Episode1"]),
    ("LinesRaiderDesertTable", "LinesRaiderDesertTable"),
    ("LinesMonsterDesertTable", "LinesMonsterDesertTable"), ("CostumeTable", "CostumeTable"),
    ("StoreTable", "StoreTable"), ("AchievementTable", "AchievementTable"),
    ("AchievementOsTable", "AchievementOsTable"),
    ("AchievementDailyTable", "AchievementDailyTable"), ("AttendanceTable", "AttendanceTable"),
    ("SealBookTable", "SealBookTable"), ("StoryBookTable", "StoryBookTable"),
    ("EventTable", "EventTable"), ("BlessOfPigTable", "BlessOfPigTable"),
    ("ParallelVuzezuzo", "ParallelVuzezuzo"), ("Doll", "Doll"), ("GloryOfPigTable", "GloryOfPigTable"),
    ("Pet", "Pet"),
]


def write_scene():
    import json
    fields = {}
    for stem, files in SCENE_TABLES:
        if isinstance(files, list):
            fields[f"m_TA_{stem}"] = [{"asset": f"table/{f}"} for f in files]
            fields[f"m_TA_{stem}_String"] = [{"asset": f"table/{f}_String"} for f in files]
        else:
            fields[f"m_TA_{stem}"] = {"asset": f"table/{files}"}
            fields[f"m_TA_{stem}_String"] = {"asset": f"table/{files}_String"}
    fields["m_TA_TextTable"] = {"asset": "text/TextTable"}
    fields["m_TA_TextEvent"] = {"asset": "text/TextEvent"}
    fields["m_TA_TextCalc"] = {"asset": "text/TextCalc"}
    fields["LocalizedFont"] = "LocalizedFont"  # fonts go by name (engine/ui/Text.h)
    fields["SystemFont"] = "SystemFont"
    scene = {"name": "Scene_02_DataTable_Jpn",
             "objects": [{"name": "DataTableManager",
                          "components": [{"type": "QJDataTableManager", "fields": fields}]}]}
    path = os.path.join(ROOT, "scenes", "Scene_02_DataTable_Jpn.scene.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    tables = [player_table("RaiderTable", RAIDERS, RAIDER_BONUS, "raider"),
              player_table("DefenderTable", DEFENDERS, DEFENDER_BONUS, "defender"),
              monster_table(), skill_table(), grace_table(), map_table(), building_table()]
    tables += lines_tables()
    tables += [costume_table(), store_table(), achievement_table(), achievement_os_table(),
               achievement_daily_table(), attendance_table(), seal_table(), story_table(),
               event_table(), bless_table(), ladder_table(), doll_table(), pet_table(),
               glory_table()]
    for t in tables:
        t.write(TABLE_DIR)
    assert len(CALC) == 39
    write_dict(os.path.join(TEXT_DIR, "TextCalc.txt"), dict(CALC),
               "Balance constants (key=value; arrays are ',' separated)")
    write_scene()
    write_event_templates()
    print(f"wrote {len(tables)} tables to {TABLE_DIR} and TextCalc.txt")


if __name__ == "__main__":
    main()
