#include "battle/QJBattleReport.h"

#include <fstream>

#include "battle/QJBattleShellSeam.h"
#include "engine/Log.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"

nlohmann::ordered_json QJBattleReport::MakeReport() {
    const QJGameData* g = QJGameData::Instance;
    if (g == nullptr) return nullptr;
    nlohmann::ordered_json r;
    r["stage"] = g->DungeonStage();
    r["distance"] = g->DungeonDist();
    r["distanceTarget"] = g->DungeonDistTarget();
    r["gold"] = g->ZBNGold().ToString_G7();
    // What the gold on hand was made of: the automatic level-up keeps the gold itself a sawtooth.
    r["goldEarned"] = g->Statistics().TotalGold().ToString_G7();
    r["orbs"] = g->ZBNMonsterOrb().ToString_G7();
    r["pigTails"] = g->ZBNPigTail().ToString_G7();
    r["kills"] = g->Statistics().TotalKilledMonster();
    r["playSeconds"] = g->Statistics().TotalPlaytime_UpToNow().TotalSeconds();
    auto fighters = [](const auto& list) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (const auto& f : list)
            if (f->GetLevel() > 0) a.push_back({{"id", f->GetID()}, {"level", f->GetLevel()}});
        return a;
    };
    r["raiders"] = fighters(g->ListRaider());
    r["defenders"] = fighters(g->ListDefender());
    // What the server keeps for the account (the gems and the other server-held currencies, the
    // time-slip tickets, the pig lands, the dolls), as the game last heard it, to set beside the
    // server's own records.
    if (const QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
        r["gems"] = net->gem();
        r["pignose"] = net->pignose();
        r["pigcoin"] = net->pigcoin();
        r["raidtoken"] = net->raidtoken();
        r["piglandcount"] = net->piglandcount();
        r["stticket"] = net->stticket();
        r["utticket"] = net->utticket();
    }
    if (const QJNetwork_GameDataEquip* equip = QJNetwork_GameDataEquip::Instance) {
        nlohmann::ordered_json dolls = nlohmann::ordered_json::array();
        for (const auto& d : equip->ListDolls())
            if (d != nullptr)
                dolls.push_back({{"uid", d->ID()},
                                 {"id", d->DollID()},
                                 {"power", d->Power()},
                                 {"wearer", d->EquippedCharacter()},
                                 {"slot", d->EquippedSlotIdx()}});
        r["dolls"] = dolls;
    }
    r["saveCount"] = QJNetwork_GameData::Instance != nullptr
                         ? QJNetwork_GameData::Instance->GetServerSaveCount()
                         : static_cast<uint64_t>(QJBattleShellSeam::Get().SaveCount());
    return r;
}

bool QJBattleReport::WriteReport(const std::string& strPath) {
    const nlohmann::ordered_json r = MakeReport();
    std::ofstream f(strPath, std::ios::binary | std::ios::trunc);
    if (!f) {
        engine::Log::Error("report: cannot write " + strPath);
        return false;
    }
    f << (r.is_null() ? nlohmann::ordered_json::object() : r).dump(1) << '\n';
    if (r.is_null()) {
        // The run never had a player (no game scene, or no account): an empty report is a failure.
        engine::Log::Error("report: no player state to write to " + strPath);
        return false;
    }
    return static_cast<bool>(f);
}
