#!/usr/bin/env python3
"""Rough run of the first hours of play with the shipped data, to retune the tables.

A greedy player: the raiders fight every wave of the dungeon (walk 10 m, kill the wave), the gold
of each wave's drop and the buildings' rent buy the cheapest raider level (a new raider is hired
as soon as gold allows); the castle's defenders bring two kills' orbs a second (as the offline
estimate counts them), which build and raise the cheapest building of the maps reached. When a
boss cannot be beaten within its time limit after ten minutes of farming, the player time-slips
(from stage 11 on) and spends the pig tails on the grace-of-pig nodes the run models (attack,
attack speed, critical hits, gold, rent, level-up price, collection time).

The formulas are the balance formulas with the constants of gen_data.CALC; fighters, buildings and
the grace tree come from gen_data.py. Skills, defenders' fights, bless items and gems are left out.

Usage: python3 data/tools/balance.py [hours]   prints every slip: when, at which stage, the pig
tails it gave and the strongest upgrades bought, then the stage timings of the first run.

       python3 data/tools/balance.py --game [seconds] [report.json]   plays the main screen's own
policy instead (see game_run): a fresh player with automatic level-up on, no slips, the castle's
kills and the buildings' rent as the game runs them; with a report of the game (build/bin/game
--report, or the headless hour test's ZB_HOUR_REPORT) it prints both and their differences.

       python3 data/tools/balance.py --game [seconds] --json   prints the prediction as one JSON
object (stage, distance, gold, goldEarned, orbs, kills); the headless hour test compares the game
with it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_data  # noqa: E402

C = dict(gen_data.CALC)


def arr(key):
    return [float(x) for x in C[key].split(",")]


HP1, HPARG, BOSSMULT = float(C["hp_1"]), arr("hp_arg"), float(C["hp_bossmult"])
AD1, ADMULT, ADARG = float(C["attackdamage_1"]), int(C["attackdamage_levelmult"]), arr("attackdamage_arg")
LG1, LGARG = float(C["levelupgold_1"]), float(C["levelupgold_arg"])
DG1, DGARG = float(C["monsterdropgold_1"]), float(C["monsterdropgold_arg"])
DGMID = (float(C["monsterdropgold_multmin"]) + float(C["monsterdropgold_multmax"])) / 2
PT100, PTARG = float(C["pigtail_100"]), arr("pigtail_arg")
BOSSTIME = float(C["boss_timelimit"])
ORB1, ORBARG = float(C["orb_1"]), float(C["orb_arg"])
ORBMID = (float(C["orb_multmin"]) + float(C["orb_multmax"])) / 2
LV1, LVORB, LVGOLD = float(C["landvalue_1"]), float(C["landvalue_orb_arg"]), float(C["landvalue_gold_arg"])
WALK_MPS = gen_data.RAIDERS[0][9] / 40  # the lead raider's pixels a second, 40 px make a metre
FARM_LIMIT = 600  # seconds of farming at a wall before the player slips


def band(a, i):
    return a[(i - 1) // 100] if i <= 1000 else a[9]


def cumulative_logs(arg, first, upto):
    out, v = [0.0] * (upto + 1), 0.0
    for i in range(first, upto + 1):
        v += math.log(band(arg, i))
        out[i] = v
    return out


LOG_HP = cumulative_logs(HPARG, 3, 3100)
LOG_AD = cumulative_logs(ADARG, 2, 3 * 5000)


def hp(level):
    return HP1 * math.exp(LOG_HP[max(level, 2)])


def attack(level):  # base attack damage of a fighter level
    return AD1 * math.exp(LOG_AD[(level - 1) * ADMULT + 1]) if level > 0 else 0.0


def price(level):  # gold of this level (levels below the extra blocks)
    return LG1 * LGARG ** (level - 1)


def drop(level):
    return DG1 * DGARG ** (level - 1) * DGMID


def pigtails(level):
    v = PT100
    for i in range(101, level + 1):
        v *= band(PTARG, i)
    return v


def stage_count(plot, level):
    return plot + (10 * ((level - 1) // 10) if level > 10 else 0)


def building_price(plot, level):
    if level <= 1:
        return LV1
    c = (level - 1) % 10
    return LV1 * LVORB ** (stage_count(plot, level) - 1) * (15 + (5 * c + 5) * c / 2)


def building_gold(plot, level):
    _names, _owner, arg, minutes = gen_data.BUILDINGS[plot - 1]
    g = LV1 * LVGOLD ** (stage_count(plot, level) - 1)
    return g * 100 * (minutes * 60 / 15) * arg * (1 + 0.5 * level)


class Grace:
    """The pig-tail nodes of the tree with the run's effects."""

    def __init__(self):
        self.nodes = {n[0]: n for n in gen_data.GOP_NODES if n[2] in ("PIGTAIL", "PIGTAIL2")}
        self.level = {nid: 0 for nid in self.nodes}

    def value(self, key):
        for nid, (_i, k, kind, _p, a, b, _m, _t, _g) in self.nodes.items():
            if k == key:
                lv = self.level[nid]
                if kind == "PIGTAIL2":
                    return (a ** lv - 1) * 100
                return lv * a + (lv * (lv - 1) * b * 0.5 if lv > 1 and b else 0)
        return 0.0

    def product(self, keys):
        f = 1.0
        for k in keys:
            f *= 1 + self.value(k) / 100
        return f

    def enabled(self, nid):
        return all(p in self.nodes and self.level[p] >= self.nodes[p][6] and self.enabled(p)
                   for p in self.nodes[nid][3])

    def cost(self, nid):
        _i, _k, kind, _p, _a, _b, _m, tails, _g = self.nodes[nid]
        lv = self.level[nid]
        return tails[0] * tails[1] ** lv if kind == "PIGTAIL2" else math.floor(tails) * (lv + 1)

    def spend(self, tails):
        while True:
            open_ = [n for n in self.nodes if self.level[n] < self.nodes[n][6] and self.enabled(n)]
            if not open_:
                return tails
            best = min(open_, key=self.cost)
            if self.cost(best) > tails:
                return tails
            tails -= self.cost(best)
            self.level[best] += 1

    def effects(self):
        atk = ["r_attackdamage", "r_attackdamage_2", "r_attackdamage_3", "r_attackdamage_4",
               "all_attackdamage", "all_attackdamage_2"]
        cd = ["r_criticaldamage", "r_criticaldamage_2", "r_criticaldamage_3", "r_criticaldamage_4"]
        gold = ["dropgold", "dropgold_2", "dropgold_3", "dropgold_4", "dropgold_5"]
        rent = ["buildinggold", "buildinggold_2", "buildinggold_3", "buildinggold_4"]
        return dict(atk=self.product(atk), aspd=1 + self.value("r_attackspeed") / 100,
                    cp=self.value("r_criticalprobability"), cd=self.product(cd),
                    gold=self.product(gold), rent=self.product(rent),
                    price=1 - self.value("levelupgold") / 100,
                    period=1 - self.value("buildingtime") / 100)


def play(fx, limit_s):
    """One run from stage 1 until a wall or the time limit: (seconds, stage reached, timings)."""
    raiders = gen_data.RAIDERS
    levels = [1] + [0] * (len(raiders) - 1)
    plots = [0] * len(gen_data.BUILDINGS)
    next_pay = [0.0] * len(plots)
    st = dict(t=0.0, gold=0.0, orbs=0.0, last=0.0, first_rent=None)
    periods = [b[3] * 60 * fx["period"] for b in gen_data.BUILDINGS]

    def dps():
        total = 0.0
        for (_i, _c, _n, _p, _r, dmg, aspd, cp, cd, _m, mt, _t), lv in zip(raiders, levels):
            if lv:
                crit = 1 + min(100, cp + fx["cp"]) / 100 * (cd * fx["cd"] / 100 - 1)
                total += attack(lv) * fx["atk"] * dmg * aspd * fx["aspd"] * crit * (1 + (mt - 1) * 0.5)
        return max(total, 1e-9)

    def spend_gold():
        while True:
            hire = next((i for i, lv in enumerate(levels) if lv == 0), None)
            if hire is not None and st["gold"] >= price(1) * fx["price"]:
                st["gold"] -= price(1) * fx["price"]
                levels[hire] = 1
                continue
            i = min(range(len(levels)), key=lambda k: levels[k] if levels[k] else 10**9)
            cost = price(levels[i] + 1) * fx["price"]
            if st["gold"] < cost or levels[i] >= 5000:
                return
            st["gold"] -= cost
            levels[i] += 1

    def tick(level, stage):
        now = st["t"]
        st["orbs"] += 2 * ORB1 * ORBARG ** (level - 1) * ORBMID * fx["gold"] * (now - st["last"])
        st["last"] = now
        opened = min(len(plots), (stage - 1) // 30 + 1)
        while True:
            best = min(range(opened), key=lambda i: building_price(i + 1, plots[i] + 1))
            cost = building_price(best + 1, plots[best] + 1)
            if st["orbs"] < cost:
                break
            st["orbs"] -= cost
            if plots[best] == 0:
                next_pay[best] = now + periods[best]
            plots[best] += 1
        for i, lv in enumerate(plots):
            while lv and now >= next_pay[i]:
                st["gold"] += building_gold(i + 1, lv) * fx["rent"]
                next_pay[i] += periods[i]
                if st["first_rent"] is None:
                    st["first_rent"] = now
        spend_gold()

    timings, stage = {}, 1
    while st["t"] < limit_s and stage <= 300:
        for target in range(0, 110, 10):
            level = max(1, stage * 10 + target // 10 - 10)
            count = 1 if target >= 100 else min(level, 10)
            total_hp = hp(level) * (BOSSMULT if target >= 100 else 1) * count
            if target >= 100 and total_hp / dps() > BOSSTIME:
                farm_end = st["t"] + FARM_LIMIT
                while total_hp / dps() > BOSSTIME and st["t"] < min(farm_end, limit_s):
                    st["t"] += 10 / WALK_MPS + hp(level - 1) * 10 / dps()
                    st["gold"] += drop(level - 1) * fx["gold"]
                    tick(level - 1, stage)
                if total_hp / dps() > BOSSTIME:
                    return st["t"], stage, timings, st["first_rent"], True
            st["t"] += 10 / WALK_MPS + total_hp / dps()
            st["gold"] += drop(level) * fx["gold"]
            tick(level, stage)
        timings[stage] = st["t"]
        stage += 1
    return st["t"], stage, timings, st["first_rent"], False


# The game's own rules for the main screen (--game): what a fresh player with automatic level-up
# sees, step by step, at the game's pace.
DEFENDERS = [d for d in gen_data.DEFENDERS if d[0] not in (1100, 1101, 1102)]  # the pigs are NPCs
LEVELUP_1, LEVELUP_ARG = float(C["levelupgold_1"]), float(C["levelupgold_arg"])
LEVELUP_EX_START, LEVELUP_EX_STEP = int(C["levelupgold_ex_start"]), int(C["levelupgold_ex_step"])
LEVELUP_EX_ADDARG = float(C["levelupgold_ex_addarg"])
MAX_LEVEL = 5000  # MAX_LEVEL of the first raider's row
WAVE_WALK_S = 400 / gen_data.RAIDERS[0][9]  # 10 m to the next wave at the lead raider's speed
BOSS_CLOCK_S = float(C["boss_timelimit"]) + 0.99  # the boss wave sets boss_timelimit + 0.99
BOSS_RETREAT_S = 1.0 + 1.0 + 2.0  # time-over steps 1 to 3, then the two-second scroll
FLOOR_CHANGE_S = 0.1 + 1.5 + 0.5 + 0.05  # run-off, wipe, the next floor's first step
CASTLE_ENTRY_S = 0.95  # a castle monster's four hops in (0.88 s) until the defenders strike it
AUTO_LEVELUP_S = 5.0
GAME_STEP_S = 1 / 20


def levelup_gold(level):
    """GetLevelUpGoldByLevel with no grace: the price of reaching this level."""
    if level <= 1:
        return LEVELUP_1
    if level <= LEVELUP_EX_START:
        return math.floor(LEVELUP_1 * LEVELUP_ARG ** (level - 1))
    value = LEVELUP_1 * LEVELUP_ARG ** (LEVELUP_EX_START - 1)
    edge, base = LEVELUP_EX_START + LEVELUP_EX_STEP, LEVELUP_ARG + LEVELUP_EX_ADDARG
    while edge < level:  # every later block of levels grows by a larger factor
        value *= base ** LEVELUP_EX_STEP
        edge, base = edge + LEVELUP_EX_STEP, base + LEVELUP_EX_ADDARG
    return math.floor(value * base ** (level - edge + LEVELUP_EX_STEP))


def base_rate(row):
    """Damage a second of one fighter at attack 1 on a single target (no multi-target share)."""
    _i, _c, _n, _p, _r, dmg, aspd, cp, cd, _m, _mt, _t = row
    return dmg * aspd * (1 + min(100, cp) / 100 * (cd / 100 - 1))


def plot_max_level(plot, stage, best):
    """CalcMaxLevel of a season-1 plot: open once the stage has passed its number."""
    if stage <= plot:
        return 0
    d = max(stage, best) - plot
    return min(500, d + 9 - (d - 1) % 10)


def game_run(limit_s):
    """The main screen as the game plays it for a fresh player with automatic level-up on.

    Dungeon: every wave is 10 m of walking and a fight; the raiders' hits land on up to their
    multi-target count of the wave's monsters (so a wave of ten dies faster than the shown DPS
    says, a boss, alone, slower); the boss must die within its clock, else the party is thrown back
    to boss_timeover_returndist waves before it. Castle: two monsters, each replaced after its
    hops in, hit by every defender (a multi-target defender strikes both). Every five seconds the
    automatic level-up buys fighter levels evenly (defenders before raiders) and builds and raises
    the lowest open plot while the orbs last; plots open and their highest level rises with the
    stage; each built plot pays its rent on its timer.
    """
    raiders, defenders = gen_data.RAIDERS, DEFENDERS
    r_lv = [1] + [0] * (len(raiders) - 1)
    d_lv = [1] * len(defenders)
    r_base = [base_rate(r) for r in raiders]
    d_base = [base_rate(d) for d in defenders]
    r_mt = [r[10] for r in raiders]
    d_mt = [d[10] for d in defenders]
    n_plots = len(gen_data.BUILDINGS)
    plot_lv = [0] * n_plots
    plot_max = [0] * n_plots
    plot_left = [0.0] * n_plots
    periods = [b[3] * 60 for b in gen_data.BUILDINGS]
    s = dict(gold=0.0, earned=0.0, orbs=0.0, kills=0)
    R = int(C["boss_timeover_returndist"])

    def rate(levels, bases, mts, alive):
        return sum(attack(lv) * b * min(mt, alive) for lv, b, mt in zip(levels, bases, mts) if lv)

    def earn(g):
        s["gold"] += g
        s["earned"] += g

    def levelup_fighters():
        low = min(r_lv + d_lv)
        n, sum_d, sum_r, to_d, to_r = low, 0.0, 0.0, 0, 0
        while n < MAX_LEVEL:
            nxt = n + 1
            price = levelup_gold(nxt)
            need_d = price * sum(1 for lv in d_lv if lv < nxt)
            need_r = price * sum(1 for lv in r_lv if lv < nxt)
            advanced_d = need_d > 0 and sum_d + sum_r + need_d <= s["gold"]
            if advanced_d:
                sum_d, to_d = sum_d + need_d, nxt
            if need_r > 0:
                if sum_d + sum_r + need_r > s["gold"]:
                    break
                sum_r, to_r, n = sum_r + need_r, nxt, nxt
            elif advanced_d:
                n = nxt
            else:
                break
        s["gold"] -= sum_d + sum_r
        for lst, to in ((d_lv, to_d), (r_lv, to_r)):
            for i, lv in enumerate(lst):
                if to and lv < to:
                    lst[i] = to

    def levelup_plots():
        while True:
            chosen = None
            for k in range(n_plots):
                if plot_max[k] == 0 or plot_lv[k] >= plot_max[k]:
                    continue
                if plot_lv[k] == 0:  # built at level 1 for nothing; its first cycle starts
                    plot_lv[k], plot_left[k] = 1, periods[k]
                if chosen is None or plot_lv[k] < plot_lv[chosen]:
                    chosen = k
            if chosen is None:
                return
            cost = building_price(chosen + 1, plot_lv[chosen] + 1)
            if s["orbs"] < cost:
                return
            s["orbs"] -= cost
            plot_lv[chosen] += 1

    t, auto_left = 0.0, AUTO_LEVELUP_S

    def advance(dt, castle):
        """dt seconds of the castle, the buildings and the level-up countdown."""
        nonlocal t, auto_left
        end = t + dt
        while t < end - 1e-9:
            h = min(GAME_STEP_S, end - t)
            castle.tick(h)
            for k in range(n_plots):
                if plot_lv[k]:
                    plot_left[k] -= h
                    if plot_left[k] <= 0:
                        cycles = 0
                        while plot_left[k] <= 0:
                            plot_left[k] += periods[k]
                            cycles += 1
                        earn(math.floor(building_gold(k + 1, plot_lv[k])) * cycles)
            auto_left -= h
            if auto_left <= 0:
                auto_left = AUTO_LEVELUP_S
                levelup_fighters()
                levelup_plots()
            t += h

    class Castle:
        def __init__(self):
            self.slots = []  # [seconds still entering, hit points left, level]

        def fill(self, level):
            while len(self.slots) < 2:
                self.slots.append([CASTLE_ENTRY_S, hp(level), level])

        def tick(self, h):
            alive = [m for m in self.slots if m[0] <= 0]
            for m in self.slots:
                m[0] -= h
            if not alive:
                return
            per_monster = rate(d_lv, d_base, d_mt, len(alive)) / len(alive)
            for m in alive:
                m[1] -= per_monster * h
                if m[1] <= 0:
                    self.slots.remove(m)
                    s["kills"] += 1
                    s["orbs"] += math.floor(ORB1 * ORBARG ** (m[2] - 1) * ORBMID)
            self.fill(self.level)

    castle = Castle()
    stage, target, best = 1, 10, 1
    castle.level = 1
    castle.fill(1)
    while t < limit_s:
        level = max(1, stage * 10 + target // 10 - 10)
        castle.level = level
        boss = target >= 100
        count = 1 if boss else min(level, 10)
        each = hp(level) * (BOSSMULT if boss else 1)
        advance(WAVE_WALK_S, castle)
        pool, clock = each * count, BOSS_CLOCK_S
        while pool > 0 and t < limit_s and not (boss and clock <= 0):
            alive = math.ceil(pool / each - 1e-9)
            pool -= max(rate(r_lv, r_base, r_mt, alive), 1e-9) * GAME_STEP_S
            clock -= GAME_STEP_S
            advance(GAME_STEP_S, castle)
        if pool > 0:
            if t >= limit_s:
                break
            advance(BOSS_RETREAT_S, castle)  # time over: thrown back, the boss leaves
            target = 90 - 10 * R + 10
            continue
        s["kills"] += count
        earn(math.floor(drop(level) / DGMID) * DGMID)
        if boss:
            advance(FLOOR_CHANGE_S, castle)
            stage, target = stage + 1, 10
            best = max(best, stage)
            for k in range(n_plots):
                plot_max[k] = plot_max_level(k + 1, stage, best)
                plot_lv[k] = min(plot_lv[k], plot_max[k])
        else:
            target += 10
    return dict(stage=stage, distance=target - 10, gold=s["gold"], goldEarned=s["earned"], orbs=s["orbs"],
                kills=s["kills"], raiders=r_lv, defenders=d_lv, plots=plot_lv)


COMPARED = ("stage", "goldEarned", "kills")


def game_main(argv):
    as_json = "--json" in argv
    argv = [a for a in argv if a != "--json"]
    seconds = float(argv[0]) if argv else 3600
    sim = game_run(seconds)
    if as_json:
        import json
        print(json.dumps({k: sim[k] for k in ("stage", "distance", "gold", "goldEarned", "orbs", "kills")}))
        return
    print(f"simulated {seconds:.0f} s: stage {sim['stage']} at {sim['distance']} m, gold {sim['gold']:.4g} "
          f"(earned {sim['goldEarned']:.4g}), orbs {sim['orbs']:.4g}, kills {sim['kills']}, "
          f"raider levels {sim['raiders']}, defender levels {sim['defenders']}, plots {sim['plots']}")
    if len(argv) > 1:
        import json
        with open(argv[1], encoding="utf-8") as f:
            game = json.load(f)
        for key in ("stage", "gold") + COMPARED[1:]:
            if key not in game:
                continue
            g = float(game[key])
            p = float(sim[key])
            print(f"  {key:>10}: game {g:.6g}  simulator {p:.6g}  difference {100 * (p - g) / max(abs(g), 1e-9):+.1f} %")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--game":
        return game_main(sys.argv[2:])
    hours = float(sys.argv[1]) if len(sys.argv) > 1 else 6
    grace, tails, clock, first = Grace(), 0.0, 0.0, None
    print(f"{'slip':>4} {'at':>7} {'stage':>6} {'run':>7} {'pig tails':>14}  atk x, gold x, rent x")
    n = 0
    while clock < hours * 3600:
        fx = grace.effects()
        spent, stage, timings, first_rent, walled = play(fx, hours * 3600 - clock)
        clock += spent
        first = first or (timings, first_rent)
        if stage < 11 or not walled:
            print(f"     {clock / 3600:>6.2f}h {stage:>6}  (still running when the time was up)")
            break
        n += 1
        gained = pigtails(max(1, stage * 10 - 10) - 1)
        tails = grace.spend(tails + gained)
        fx = grace.effects()
        print(f"{n:>4} {clock / 3600:>6.2f}h {stage:>6} {spent / 60:>6.1f}m {gained:>14,.0f}  "
              f"{fx['atk']:.3g}, {fx['gold']:.3g}, {fx['rent']:.3g}")
        if stage > 300:
            break
    timings, first_rent = first
    print("first run:", ", ".join(f"stage {s} {t / 60:.1f} min" for s, t in sorted(timings.items())
                                  if s in (1, 5, 10, 20, 30, 50, 100)))
    if first_rent is not None:
        print(f"first rent after {first_rent:.0f} s")


if __name__ == "__main__":
    main()
