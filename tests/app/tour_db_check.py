#!/usr/bin/env python3
"""Sets the game's --report beside the local server's database after a tour: the account's save
(its count, the stage and the pig tails it holds), the currencies and time-slip tickets the server
keeps, the pig lands and the dolls must be what the game last heard. Usage: tour_db_check.py GAME_DB REPORT_JSON LABEL"""
import json
import sqlite3
import sys


def main():
    db_path, report_path, label = sys.argv[1:4]
    report = json.load(open(report_path, encoding="utf-8"))
    db = sqlite3.connect(db_path)
    # The world's other players (the raids' finders and attackers) are accounts too, of type "npc".
    accounts = db.execute("SELECT id, gem, pignose, pigcoin, raidtoken, stticket, utticket, piglandcount "
                          "FROM accounts WHERE account_type != 'npc'").fetchall()
    faults = []
    if len(accounts) != 1:
        faults.append(f"the server holds {len(accounts)} accounts, not the one the tour played")
    else:
        account, *held = accounts[0]
        for key, value in zip(("gems", "pignose", "pigcoin", "raidtoken", "stticket", "utticket", "piglandcount"),
                              held):
            if report.get(key) != value:
                faults.append(f"{key}: the server holds {value}, the game {report.get(key)}")
        save = db.execute("SELECT save_count, savedata FROM saves WHERE account = ?", (account,)).fetchone()
        if save is None:
            faults.append("the server holds no save")
        else:
            count, data = save
            saved = json.loads(data)
            if report.get("saveCount") != count or saved.get("sc") != count:
                faults.append(f"save count: the server holds {count} (its save says {saved.get('sc')}), "
                              f"the game {report.get('saveCount')}")
            gd = saved.get("gd", "").split()
            stage = int(gd[3])
            if report.get("stage") != stage:
                faults.append(f"stage: the server's save holds {stage}, the game {report.get('stage')}")
            # The pig tails a time slip gave (and the grace tree spent) are the save's to keep.
            if report.get("pigTails") != gd[2]:
                faults.append(f"pig tails: the server's save holds {gd[2]}, the game {report.get('pigTails')}")
        dolls = sorted(db.execute("SELECT uid, doll_id, power, wearer, slot FROM dolls WHERE account = ?",
                                  (account,)).fetchall())
        mine = sorted((d["uid"], d["id"], d["power"], d["wearer"], d["slot"]) for d in report.get("dolls", []))
        if dolls != mine:
            faults.append(f"dolls: the server holds {dolls}, the game {mine}")
    for f in faults:
        print(f"{label}: {f}")
    if not faults:
        print(f"{label}: the server's database agrees with the game's report "
              f"(stage {report['stage']}, save {report['saveCount']}, {report.get('gems')} gems, "
              f"{report.get('pigTails')} pig tails, {report.get('piglandcount')} pig lands, "
              f"{len(report.get('dolls', []))} dolls)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
