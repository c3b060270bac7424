/*
 * Runs a stage as a series of ten-metre legs, each with its own wave of monsters. Starting a
 * battle looks up the stage row, places the party and builds the first wave's records; each tick
 * then pans the camera to the leg's end and asks for the next wave once the monster count is zero.
 * Death messages shrink the wave, pull monsters onto the tank and tell the HUD of a clear or a
 * loss. Camera position, distance, target distance and monster count are the state these paths
 * share, and the stage row being non-null is what lets the tick run.
 */
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"

#include <algorithm>
#include <cstdio>

#include "battle/QJBattleMessages.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJInGameUI_SortChildren.h"
#include "battle/QJObjectPool.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "gamedata/QJGameData_Statistics.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzo_GameMain);

namespace {

using Battle = QJParallelVuzezuzo_GameMain;
using eType = QJGameData_Character::eCharacterType;

// Accepts null and treats a unit without a status as dead, so it can be used on the missing tank
// of an empty party and as a predicate over the raiders.
bool alive(const QJCharacter* u) {
    return u != nullptr && u->GetStatus() != nullptr && u->GetStatus()->IsAlive();
}

// Needs a non-null unit. The state is recognised by its name, so renaming that state class makes
// this false without a compile error.
bool isMoving(const QJCharacter* u) {
    return u->GetControllerSM() != nullptr &&
           u->GetControllerSM()->GetCurrentStateName() == "QJControllerSMS_Move";
}

}  // namespace

// The base call keeps the inherited fields bound; this class adds just the background transform.
void Battle::Bind(engine::Binder<QJParallelVuzezuzo_GameMain>& b) {
    b.template Base<QJBattle>();
    b.Field("m_TransformBGScroll", &Battle::m_TransformBGScroll);
}

// Each global is cleared only if it still points here, so destroying an old stage does not
// unregister a newer one that has taken its place.
void Battle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (QJBattleUnitHost::ParallelStage() == this) QJBattleUnitHost::SetParallelStage(nullptr);
}

// Looks the component up on each call and returns null without a UI, which is why the callers test
// the result.
QJParallelVuzezuzo_BattleUI* Battle::HUD() const {
    return m_BattleUI != nullptr ? m_BattleUI->GetComponent<QJParallelVuzezuzo_BattleUI>() : nullptr;
}

// Registers the stage in both globals, then hides it and its HUD. StartBattle shows the HUD again.
void Battle::Initialize() {
    Instance = this;
    QJBattleUnitHost::SetParallelStage(this);
    SetBattleType(eBattleType::ParallelVuzezuzo);
    GetObject()->SetActive(false);
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(false);
}

// ---- Start and end -----------------------------------------------------------------------------

void Battle::StartBattle() {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_ParallelVuzezuzo* table = tables != nullptr ? tables->ParallelVuzezuzoTable() : nullptr;
    const QJParallelVuzezuzoManager* manager = QJParallelVuzezuzoManager::Instance;
    m_mapTableData =
        table != nullptr && manager != nullptr ? table->GetMapTableData(manager->CurrentStage()) : nullptr;
    if (m_mapTableData == nullptr) {
        // The lobby offers only stages of the table; a stage without a row has nothing to fight.
        engine::Log::Error("QJParallelVuzezuzo_GameMain error : no stage row " +
                           std::to_string(manager != nullptr ? manager->CurrentStage() : 0));
        // Leaves before the HUD is shown or the base battle starts. The row stays null, so onTick
        // does nothing either.
        return;
    }
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(true);
    QJBattle::StartBattle();
    QJParallelVuzezuzo_BattleUI* hud = HUD();
    // InitializeUI runs once in the stage's life, while StartUI runs for each battle; the flag is
    // not reset by EndBattle.
    if (hud != nullptr && !m_bHUDInitialized) {
        m_bHUDInitialized = true;
        hud->InitializeUI();
    }
    if (hud != nullptr) hud->StartUI();
    m_fStartX = 0.0f;
    // Both distances must be reset before the next steps: makePlayers adds the distance to each
    // start position, and makeGDMonsters picks its list by the target. The reset in startFirst
    // comes too late for either.
    m_msgDungeonDist = 0;
    m_msgDungeonDistTarget = 10;
    makePlayers();
    if (hud != nullptr) hud->SetParallelStartUI();
    makeGDMonsters();
    // Spawns from the records just built, so it has to follow makeGDMonsters.
    startFirst();
    const uint32_t map = m_mapTableData->m_MAP_ID;
    // Map numbers up to 99 have their own background, padded to two digits: 7 gives stage_p_07.
    // From 100 on, all share stage_p_xx.
    if (map > 99) {
        loadBG_parallel("stage_p_xx");
    } else {
        char name[32];
        std::snprintf(name, sizeof name, "stage_p_%02u", map);
        loadBG_parallel(name);
    }
}

void Battle::EndBattle() {
    ClearBG();
    CancelInvoke();
    QJBattle::EndBattle();
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->EndUI();
    if (m_BattleUI != nullptr) m_BattleUI->SetActive(false);
    ReturnDamageTexts();
    // The first list only borrows what the second owns, so it is emptied first. Both wait until
    // the base battle and the HUD have ended, because spawned units were handed raw pointers to
    // these records.
    m_listGDMonster.clear();
    m_listOwnedMonsters.clear();
    m_mapTableData = nullptr;
}

// Giving up is routed through the HUD as a loss; the battle is not torn down here.
void Battle::EndBattleByUser() {
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->StageFailed();
}

// ---- Party and waves ---------------------------------------------------------------------------

float Battle::areaCentreY() const {
    // Without an area collider, centre and height are both 0, so the spawn band shrinks to the
    // line y = 0.
    return m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->Centre().y : 0.0f;
}

float Battle::areaHeight() const {
    return m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->m_vSize.y : 0.0f;
}

// Slots 0 to 4 form a column behind the party's current distance, with slots 2 and 3 a third of
// the area's height above and below the centre: for a height of 300 they stand at +100 and -100.
// Further members get a random place 100 to 300 behind.
engine::Vec3 Battle::getPlayerStartPos(int nIdx) {
    const float x0 = m_fStartX + static_cast<float>(m_msgDungeonDist) * m_fPixelPerMeter;
    const float y0 = areaCentreY();
    const float h = areaHeight();
    switch (nIdx) {
        case 0:
            return {x0 - 100.0f, y0, 0.0f};
        case 1:
            return {x0 - 200.0f, y0, 0.0f};
        case 2:
            return {x0 - 250.0f, y0 + h / 3.0f, 0.0f};
        case 3:
            return {x0 - 250.0f, y0 - h / 3.0f, 0.0f};
        case 4:
            return {x0 - 300.0f, y0, 0.0f};
        default:
            break;
    }
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    // The spacing radius is the first party member's, whichever slot is being placed, or 20 when
    // there is no party.
    const float radius =
        m != nullptr && !m->ListPlayer().empty() ? m->ListPlayer().front()->GetSizeRadius() : 20.0f;
    return getRandomPosition(x0 - 300.0f, x0 - 100.0f, y0 - h / 2.0f, y0 + h / 2.0f, radius);
}

void Battle::makePlayers() {
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    if (m == nullptr) return;
    const auto& party = m->ListPlayer();
    for (size_t i = 0; i < party.size(); ++i)
        addNewCharacter(party[i], getPlayerStartPos(static_cast<int>(i)));
}

// Builds records only; makeMonsters turns them into units. The borrowed list is cleared, but
// records of earlier waves stay owned until EndBattle, so units still pointing at them remain
// valid.
void Battle::makeGDMonsters() {
    m_listGDMonster.clear();
    if (m_mapTableData == nullptr) return;
    const std::vector<QJDataTable_ParallelVuzezuzo::cMonster>* list = &m_mapTableData->m_aMONSTERLIST_1;
    // The target distance selects the wave: 20 takes the second list, 50 the fifth. 10 and any
    // other value fall back to the first.
    switch (m_msgDungeonDistTarget) {
        case 50:
            list = &m_mapTableData->m_aMONSTERLIST_5;
            break;
        case 40:
            list = &m_mapTableData->m_aMONSTERLIST_4;
            break;
        case 30:
            list = &m_mapTableData->m_aMONSTERLIST_3;
            break;
        case 20:
            list = &m_mapTableData->m_aMONSTERLIST_2;
            break;
        default:
            break;
    }
    for (const auto& group : *list) {
        for (uint32_t k = 0; k < group.m_uiCount; ++k) {
            auto record = std::make_unique<QJGameData_CharacterMonster>();
            record->InitializeCharacter(group.m_uiID, group.m_uiLevel);
            record->SetParallelMode();
            record->SetParallelScale(group.m_fScale);
            record->SetCurrentCostumeSlotID(m_mapTableData->m_MONSTERCOSTUME);
            // The raw pointer has to be stored before the move, which leaves record null.
            m_listGDMonster.push_back(record.get());
            m_listOwnedMonsters.push_back(std::move(record));
        }
    }
}

void Battle::makeMonsters() {
    const float minY = areaCentreY() - areaHeight() / 2.0f;
    const float maxY = areaCentreY() + areaHeight() / 2.0f;
    for (QJGameData_CharacterMonster* record : m_listGDMonster) {
        const bool ranged = !record->GetProjectilePrefabName().empty();
        // Ranged monsters, known by having a projectile, stand behind the melee ones. With the
        // shift of 50 added below, melee land 200 to 270 past the target and ranged 270 to 350.
        const float minX = m_fCurrentTargetX + (ranged ? 220.0f : 150.0f);
        const float maxX = m_fCurrentTargetX + (ranged ? 300.0f : 220.0f);
        engine::Vec3 p = getRandomPosition(minX, maxX, minY, maxY, record->GetSizeRadius());
        p.x += 50.0f;
        addNewCharacter(record, p);
    }
}

void Battle::placeBGScroll() {
    if (m_TransformBGScroll == nullptr) return;
    // The background moves against the camera: at camera x 120 it sits at -120.
    m_TransformBGScroll->GetTransform().localPosition.x = -m_fCurrentCamX;
}

void Battle::startFirst() {
    m_msgDungeonDist = 0;
    m_msgDungeonDistTarget = 10;
    m_fCurrentCamX = m_fStartX;
    // The first leg ends ten metres in. Distance 0 differs from target 10, so startNext skips its
    // advance and spawns the wave already built.
    m_fCurrentTargetX = m_fStartX + 10.0f * m_fPixelPerMeter;
    placeBGScroll();
    startNext();
}

void Battle::startNext() {
    // A new leg needs both the camera's arrival and an empty wave. At 10 of 10 the target becomes
    // 20 and the second list is built. If the wave dies before the camera arrives, calls made in
    // the meantime find no records and spawn nothing.
    if (m_msgDungeonDist == m_msgDungeonDistTarget && m_listGDMonster.empty()) {
        // At the end of the course there is no further wave, and the raiders get no new command.
        if (m_msgDungeonDist >= kCourseMetres) return;
        m_fCurrentTargetX += 10.0f * m_fPixelPerMeter;
        m_msgDungeonDistTarget += 10;
        makeGDMonsters();
    }
    // The area moves to the new target before makeMonsters, which reads the area's centre and
    // height for its spawn band.
    if (m_BoxCollider_Area != nullptr)
        m_BoxCollider_Area->GetObject()->GetTransform().localPosition = {m_fCurrentTargetX, 0.0f, 0.0f};
    makeMonsters();
    for (QJCharacter* u : m_listRaiders) {
        // The state machine is tested first because the command is sent through it. Walking
        // raiders are told to wait, the others to stop fighting.
        if (u->GetControllerSM() == nullptr || !alive(u)) continue;
        u->GetControllerSM()->ZBSendMessageImmediately(
            qjbattle::CommandMessage(isMoving(u) ? "ChangeStateToWait" : "StopFight"));
    }
}

// ---- Frame -------------------------------------------------------------------------------------

void Battle::onTick(float dt) {
    if (m_mapTableData == nullptr) return;
    findTargets();
    if (m_fCurrentTargetX > m_fCurrentCamX) {
        // The camera drifts at 60 units a second, is pulled faster by the raider furthest ahead,
        // and is capped at 300 a second. With dt 0.02 the drift is 1.2 and the cap 6: a raider 4
        // ahead moves it by 4, one 50 ahead by 6.
        float step = 60.0f * dt;
        for (const QJCharacter* u : m_listRaiders) {
            const float x = u->GetObject()->GetTransform().localPosition.x;
            if (x > m_fCurrentCamX + step) step = x - m_fCurrentCamX;
        }
        step = std::min(step, 300.0f * dt);
        m_fCurrentCamX += step;
        // Stopping exactly on the target matters because startNext compares the distances for
        // equality.
        if (m_fCurrentCamX >= m_fCurrentTargetX) m_fCurrentCamX = m_fCurrentTargetX;
    }
    placeBGScroll();
    const float metres = (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter;
    // Whole metres only, so 9.9 counts as 9. The test keeps a negative value out of the unsigned
    // conversion, which would be undefined.
    m_msgDungeonDist = metres > 0.0f ? static_cast<uint32_t>(metres) : 0;
    if (m_msgDungeonDist >= m_msgDungeonDistTarget) m_msgDungeonDist = m_msgDungeonDistTarget;
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->SetMyPos(metres / static_cast<float>(kCourseMetres));
    // Checked after the distance is updated, so a cleared leg can advance in the same tick the
    // camera arrives.
    if (m_nMonsterCount == 0) startNext();
}

// ---- Deaths and the tank -----------------------------------------------------------------------

void Battle::ZBSendMessage(const ZBMessagePtr& msg) {
    // The base class handles each message first; only then are deaths treated here.
    QJBattle::ZBSendMessage(msg);
    if (!msg || msg->Command() != "Dead") return;
    QJCharacter* const* pUnit = msg->ObjValueAs<QJCharacter*>();
    if (pUnit == nullptr || *pUnit == nullptr) return;
    QJCharacter* dead = *pUnit;
    QJGameData_Character* record = dead->GetGameData();
    if (record == nullptr) return;
    if (record->GetCharacterType() == eType::Monster) {
        if (QJGameData* g = QJGameData::Instance) g->Statistics().OnMonsterKilled(record->GetID());
        // Removes the borrowed pointer only. The record itself lives until EndBattle, so the dead
        // unit can still refer to it.
        std::erase(m_listGDMonster, record);
        m_nMonsterCount = std::max(0, m_nMonsterCount - 1);
        // The first raider in the list plays the tank.
        QJCharacter* tank = m_listRaiders.empty() ? nullptr : m_listRaiders.front();
        if (m_nMonsterCount > 0 && alive(tank)) {
            int handled = 0;
            // Looks at the first three monsters able to fight. One already on the tank uses up a
            // place too: if the first of five has that target, the second and third are redirected
            // and the last two keep theirs.
            for (size_t i = 0; i < m_listMonsters.size() && handled < 3; ++i) {
                QJCharacter* m = m_listMonsters[i];
                if (!m->CanFight()) continue;
                ++handled;
                QJControllerSM* sm = m->GetControllerSM();
                if (sm == nullptr || sm->GetAttackTarget() == tank) continue;
                sm->SetAttackTarget(tank);
                engine::Log::Info("Force change attack target : " + std::to_string(i));
            }
        } else if (m_nMonsterCount == 0 && m_msgDungeonDistTarget >= kCourseMetres) {
            // Reached only when the final leg's wave is gone. An empty wave on an earlier leg is
            // left to onTick, which starts the next one.
            if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->StageClear();
        }
        return;
    }
    // One living member keeps the stage going. The unit that just died must already fail alive()
    // here, or the last death would not be seen as a loss.
    if (std::none_of(m_listRaiders.begin(), m_listRaiders.end(), alive))
        if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->StageFailed();
}

// A dead or missing tank holds nobody. While its taunt is on it holds every enemy; otherwise only
// those IsTargetOfTanker accepts.
bool Battle::IsPlayerTankerTaunt(QJCharacter* enemy) {
    QJCharacter* tank = m_listRaiders.empty() ? nullptr : m_listRaiders.front();
    if (!alive(tank)) return false;
    if (tank->GetGameData()->IsTaunt()) return true;
    return IsTargetOfTanker(enemy);
}

// True when at most two living monsters stand before the enemy in the list. With A, B, C and D
// alive, C passes and D fails; once A dies, D passes as well. An enemy not in the list gives
// false.
bool Battle::IsTargetOfTanker(const QJCharacter* enemy) const {
    int living = 0;
    for (const QJCharacter* m : m_listMonsters) {
        if (m == enemy) return true;
        if (alive(m) && ++living > 2) return false;
    }
    return false;
}

// Clears the monsters' targets only; the raiders keep theirs.
void Battle::ClearMonsterAttackTargets() {
    for (QJCharacter* m : m_listMonsters)
        if (QJControllerSM* sm = m->GetControllerSM()) sm->ClearAttackTarget();
}

// ---- HP ----------------------------------------------------------------------------------------

bool Battle::IsParallelPlaying() {
    // Without a HUD there is no status to read, so the stage counts as not playing.
    const QJParallelVuzezuzo_BattleUI* hud = HUD();
    return hud != nullptr && hud->GameStatus() == QJParallelVuzezuzo_BattleUI::eStatus::Playing;
}

void Battle::Parallel_OnHPChanged(QJGameData_Character* record) {
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->OnHPChanged(record);
}

void Battle::Parallel_OnDamage(QJGameData_Character* record, const ZBBigDouble& damage, bool bCritical) {
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->OnDamage(record, damage.ToDouble(), bCritical);
}

void Battle::Parallel_OnHeal(QJGameData_Character* record, double dAmount) {
    if (QJParallelVuzezuzo_BattleUI* hud = HUD()) hud->OnHeal(record, dAmount);
}

// The percentage is of each raider's own maximum HP: 25 on a maximum of 2000 heals 500.
void Battle::OnHeal(float fHealPercent) {
    for (QJCharacter* u : m_listRaiders)
        if (u->GetGameData() != nullptr)
            u->OnHeal(static_cast<double>(fHealPercent) * u->GetGameData()->GetHP_Max().ToDouble() * 0.01);
}

// Keeps no timer: each call is one regeneration step for the whole party, so the caller sets the
// pace.
void Battle::OnHPRegenTick() {
    for (QJCharacter* u : m_listRaiders)
        u->MakeHPRegen();
}

void Battle::MakeDamageText(QJCharacter* character, const std::string& strText, eDamageTextType damageType) {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (pool == nullptr || character == nullptr || m_InGameUI_SortChildren_2 == nullptr) return;
    QJInGameUI_DamageText* text = pool->GetDamageText(m_InGameUI_SortChildren_2->GetObject());
    if (text == nullptr) return;
    // Set on each use because the text comes from a pool.
    text->SetToParallelMode(true);
    // Places the text 15 above the unit's HP gauge: a gauge at 60 gives 75, and a unit without one
    // gives 15.
    text->InitializeDamageText((character->HPGauge() != nullptr ? character->HPGauge()->GetY() : 0.0f) +
                               15.0f);
    text->ShowDamageText(strText, damageType);
    text->OnUpdatePosition(character->GetPosition());
    // Puts the newest text after its siblings in order.
    text->GetObject()->SetAsLastSibling();
}
