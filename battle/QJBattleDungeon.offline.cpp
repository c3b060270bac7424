// The dungeon's share of the simulated offline run: the missed one-punch run computed in large
// steps. Every passed wave counts as killed and pays its drop; the party lands where the run
// would have brought it.
#include <cmath>

#include "battle/QJBattleDungeon.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"

// Opens an offline run: sets the camera from the saved distance, which the first DoOfflineCalc_sec
// step reads, and clears the live monsters and the totals that EndOfflineCalcMode reports. Called
// again in the middle of a run, it would drop the waves and kills counted so far.
void QJBattleDungeon::ReadyOfflineCalcMode() {
    QJGameData* g = QJGameData::Instance;
    if (g == nullptr) return;
    m_fCurrentCamX = m_fStartX + static_cast<float>(g->DungeonDist()) * m_fPixelPerMeter;
    g->ClearMonster_Dungeon();
    m_nMonsterCount = 0;
    m_ulOffilne_TotalAddedStage = 0;
    m_dictKilledMonster.clear();
}

void QJBattleDungeon::DoOfflineCalc_sec(float fTickTime, ZBBigDouble& G, ZBBigDouble& P) {
    G = ZBBigDouble::Zero;
    P = ZBBigDouble::Zero;
    QJGameData* g = QJGameData::Instance;
    QJGameData_Calc* c = QJGameData_Calc::Instance;
    if (g == nullptr || c == nullptr || g->ListRaider().empty()) return;
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const QJDataTable_Monster* monsters = tm != nullptr ? tm->MonsterTable() : nullptr;
    engine::Random& rnd = rand();

    const float v = g->ListRaider().front()->GetMoveSpeed_OnePunch();
    // Each step runs on from where the previous one left the party (its floor and the metres
    // walked in it, kept to the pixel), so short steps add up and the time spent buys its floors.
    const float x = m_fCurrentCamX + v * fTickTime;
    const uint32_t S0 = g->DungeonStage();
    // A floor is 4000 units long, so x = 9000 passes 2 floors and leaves 1000 in the next. A
    // negative x gives 0 here, since converting a negative float to unsigned is undefined.
    const uint32_t floors = x > 0 ? static_cast<uint32_t>(std::floor(x / 4000.0f)) : 0;
    float fInFloor = x - static_cast<float>(floors) * 4000.0f;
    // Written as a negated test so that NaN, too, becomes 0.
    if (!(fInFloor >= 0.0f)) fInFloor = 0.0f;
    uint32_t d = static_cast<uint32_t>(fInFloor / m_fPixelPerMeter);
    if (d > 99) d = 99;
    uint32_t S = S0 + floors;
    // Waves are numbered across floors: floor S holds 10S - 9 to 10S, the last being its boss.
    // Floor 3 at 25 m gives 22; the target of 35 m stored with it gives a start of 23, so the next
    // step takes up where this one stopped.
    uint64_t end = 10ull * S + d / 10 - 10;
    uint64_t start = 10ull * S0 + g->DungeonDistTarget() / 10 - 10;
    // There is no wave at 0 m of the first floor (the run makes its first at 10 m).
    if (start == 0) start = 1;
    const uint32_t bound = g->GetGraceOfPigVal_bodyattack();
    bool bCapped = false;
    if (S > bound) {
        end = end > 0 ? end - 1 : 0;
        // Past the bound the party is put at 0 m of the floor after it: with a bound of 50, a run
        // reaching floor 53 ends on 51.
        S = bound + 1;
        d = 0;
        bCapped = true;
    }
    for (uint64_t i = start; i <= end && end >= start; ++i) {
        // The map row is looked up without an argument, so the floor is moved to the wave's own
        // first: wave 30 is floor 3, wave 31 floor 4. The party's real floor is written after the
        // loop.
        g->SetDungeonStage(static_cast<uint32_t>((i - 1) / 10 + 1));
        const auto* map = g->GetCurrentMapTableData();
        uint32_t uiBossKind = 0;
        if (i % 10 == 0) {
            uint32_t id = map != nullptr ? map->m_BOSS_ID : 0;
            if (id == 0) id = static_cast<uint32_t>(g->RandomRange(2006, 2015));
            const auto* row = monsters != nullptr ? monsters->GetMonsterTableData(id) : nullptr;
            if (row != nullptr) {
                uiBossKind = row->m_BOSS;
                ++m_dictKilledMonster[row->m_ID];
            }
        } else if (map != nullptr && !map->m_aMONSTERLIST.empty()) {
            // Wave 3 has 3 monsters; from wave 11 on an ordinary wave has 10.
            const uint64_t n = std::min<uint64_t>(i, 10);
            for (uint64_t k = 0; k < n; ++k) {
                const int idx = g->RandomRange(0, static_cast<int>(map->m_aMONSTERLIST.size()));
                const auto* row =
                    monsters != nullptr
                        ? monsters->GetMonsterTableData(map->m_aMONSTERLIST[static_cast<size_t>(idx)])
                        : nullptr;
                if (row != nullptr) ++m_dictKilledMonster[row->m_ID];
            }
        }
        const float m = rnd.Range(c->GetMonsterDropGold_MultMin(), c->GetMonsterDropGold_MultMax());
        m_bdAddGold = c->GetMonsterDropGoldByLevel(i) * static_cast<double>(m);
        m_bdAddPigtail = ZBBigDouble::Zero;
        if (uiBossKind == 2) {
            m_bdAddPigtail = c->GetPigTail_LastBoss();
            g->AddBossKilled();
        } else if (uiBossKind == 1) {
            m_bdAddPigtail = c->GetPigTail_Boss();
        }
        G += m_bdAddGold;
        if (m_bdAddPigtail > ZBBigDouble::Zero) P += m_bdAddPigtail;
        // Counts waves, ten to a floor, not floors.
        ++m_ulOffilne_TotalAddedStage;
    }
    // The sums are credited here as well as returned, so a caller that adds G and P again pays
    // twice.
    if (G > ZBBigDouble::Zero) g->AddGold(G);
    if (P > ZBBigDouble::Zero) g->AddPigTail(P);
    g->SetDungeonStage(S);
    if (!bCapped) {
        g->SetDungeonDist(d);
        g->SetDungeonDistTarget(d + 10);
        m_fCurrentCamX = m_fStartX + fInFloor;
    } else {
        g->SetDungeonDist(0);
        g->SetDungeonDistTarget(0);
        m_fCurrentCamX = m_fStartX;
    }
    g->OnCurrentStageChanged();
    if (g->BuffTime_MoveSpeed() > 0.0f) {
        g->SetBuffTime_MoveSpeed(g->BuffTime_MoveSpeed() - fTickTime);
        if (g->BuffTime_MoveSpeed() <= 0.0f) {
            g->SetBuffTime_MoveSpeed(0.0f);
            g->CalcAllCharactersAttackDamages();
        }
    }
}

// Has to follow the last step: it makes the live monsters again and reports the run's waves and
// kills in one batch. The totals stay until ReadyOfflineCalcMode clears them.
void QJBattleDungeon::EndOfflineCalcMode() {
    QJGameData* g = QJGameData::Instance;
    if (g == nullptr) return;
    g->MakeMonsters_Dungeon();
    if (m_ulOffilne_TotalAddedStage > 0) g->Statistics().OnStageAdded_mult(m_ulOffilne_TotalAddedStage);
    if (!m_dictKilledMonster.empty()) {
        std::vector<std::pair<uint32_t, uint64_t>> kills(m_dictKilledMonster.begin(),
                                                         m_dictKilledMonster.end());
        g->Statistics().OnMonsterKilled_dict(kills);
    }
}
