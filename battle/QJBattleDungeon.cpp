/*
 * Drives the battle strip in which raiders advance through a floor while the camera catches up
 * with a target distance. StartBattle sets the state and places the team; after that onTick moves
 * the camera, stores the reached distance in QJGameData and calls startNext once the monster count
 * is zero. startNext either spawns the next wave or, at 100 m, starts the floor change, which runs
 * as a chain of Invoke steps ending in gotoNextFloor_loadComplete. Deaths arrive through
 * ZBSendMessage, which lowers the count and pays the drop on the last kill. In one-punch mode no
 * monster units are made: waves are only records, cleared as the camera passes them. Monster
 * records belong to the player state until a death moves them to m_listRetiredGD, where they stay
 * while a unit still points at them.
 */
#include "battle/QJBattleDungeon.h"

#include <algorithm>

#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBattleMessages.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJInGameUI_GetGoldText.h"
#include "battle/QJInGameUI_StoryBookClick.h"
#include "battle/QJLinesManager.h"
#include "battle/QJObjectPool.h"
#include "battle/QJUniverse.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJBattleDungeon);

QJBattleDungeon* QJBattleDungeon::Instance = nullptr;

void QJBattleDungeon::Bind(engine::Binder<QJBattleDungeon>& b) {
    b.template Base<QJBattle>();
    b.Field("m_GetGoldText", &QJBattleDungeon::m_GetGoldText);
    b.Field("m_TransformBGScroll", &QJBattleDungeon::m_TransformBGScroll);
    b.Field("m_BGUniverse", &QJBattleDungeon::m_BGUniverse);
    b.Field("m_StoryBookClick", &QJBattleDungeon::m_StoryBookClick);
    b.Field("m_BoxCollider_Area_Pet", &QJBattleDungeon::m_BoxCollider_Area_Pet);
    // Invoke is given its steps as strings, so a step renamed in the class must be renamed here
    // and in its Invoke call too.
    b.Method("gotoNextFloor", &QJBattleDungeon::gotoNextFloor);
    b.Method("gotoNextFloor_sub", &QJBattleDungeon::gotoNextFloor_sub);
    b.Method("gotoNextFloor_sub2", &QJBattleDungeon::gotoNextFloor_sub2);
    b.Method("gotoNextFloor_sub3", &QJBattleDungeon::gotoNextFloor_sub3);
    b.Method("processBossTimeOver_step2", &QJBattleDungeon::processBossTimeOver_step2);
    b.Method("processBossTimeOver_step3", &QJBattleDungeon::processBossTimeOver_step3);
    b.Method("OkAskAds", &QJBattleDungeon::OkAskAds);
    b.Method("CancelAskAds", &QJBattleDungeon::CancelAskAds);
}

QJBattleDungeon::QJBattleDungeon() { SetBattleType(eBattleType::Dungeon); }
QJBattleDungeon::~QJBattleDungeon() = default;

namespace {

QJGameData* gd() { return QJGameData::Instance; }
QJGameData_Calc* calc() { return QJGameData_Calc::Instance; }
QJBattleHooks& shell() { return QJBattleHooks::Get(); }
QJBattleHooks& menus() { return QJBattleHooks::Get(); }
// Null when there is no battle main or it has no lines manager, so callers test the result before
// using it.
QJLinesManager* lines() {
    return QJBattleMain::Instance != nullptr ? QJBattleMain::Instance->m_LinesManager : nullptr;
}

// Units without a controller state machine are skipped silently, so callers can loop over a whole
// team without checking.
void sendController(QJCharacter* u, const ZBMessagePtr& m) {
    if (u->GetControllerSM() != nullptr) u->GetControllerSM()->ZBSendMessage(m);
}

void sendControllerNow(QJCharacter* u, const ZBMessagePtr& m) {
    if (u->GetControllerSM() != nullptr) u->GetControllerSM()->ZBSendMessageImmediately(m);
}

// The state is matched by its name as text. If the move state were renamed, this would report
// false and stopRaidersForWave would send walking raiders the wrong command.
bool isMoving(const QJCharacter* u) {
    return u->GetControllerSM() != nullptr &&
           u->GetControllerSM()->GetCurrentStateName() == "QJControllerSMS_Move";
}

}  // namespace

void QJBattleDungeon::Awake() {
    // A second instance destroys its own object and leaves before touching Instance or the unit
    // host, so the first one stays registered. OnDestroy compares with this for the same reason.
    if (Instance != nullptr && Instance != this) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
    QJBattleUnitHost::SetDungeon(this);
    m_fightState = eDungeonFightState::Disable;
    m_bossState = eBossState::None;
    if (m_BoxCollider_Area_Pet != nullptr) m_BoxCollider_Area_Pet->SetEnabled(false);
}

void QJBattleDungeon::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        if (QJBattleUnitHost::Dungeon() == this) QJBattleUnitHost::SetDungeon(nullptr);
    }
}

// ---- Spots -------------------------------------------------------------------------------------

float QJBattleDungeon::boxCentreY() const {
    return m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->Centre().y : 0.0f;
}

// Gives the area's vertical extent around its centre: a centre of -20 and a height of 200 give
// -120 to 80. Without a box both ends are 0, so units line up at y = 0.
void QJBattleDungeon::boxRangeY(float& fMin, float& fMax) const {
    const float h = m_BoxCollider_Area != nullptr ? m_BoxCollider_Area->m_vSize.y * 0.5f : 0.0f;
    fMin = boxCentreY() - h;
    fMax = boxCentreY() + h;
}

// Places raiders just left of the party's current distance. At 30 m, x is 1200: character 1 stands
// at 1100 on the centre line, the others land between 900 and 1100 at a random height. One-punch
// mode ignores the distance and uses a fixed 103 m, because the background is then held at 4000
// px.
engine::Vec3 QJBattleDungeon::getRaiderRandomPos(float fSizeRadius, uint32_t uiCharacterID) {
    const float fMeters = m_currentOnePunchMode == eOnePunchMode::OnePunch
                              ? 103.0f
                              : static_cast<float>(gd() != nullptr ? gd()->DungeonDist() : 0);
    const float x = m_fStartX + fMeters * m_fPixelPerMeter;
    if (uiCharacterID == 1) return {x - 100.0f, boxCentreY(), 0.0f};
    float y0, y1;
    boxRangeY(y0, y1);
    return getRandomPosition(x - 300.0f, x - 100.0f, y0, y1, fSizeRadius);
}

// Pets stand further back than raiders: at 30 m they land between 800 and 950. In one-punch mode
// the base is a fixed 4080 px, giving 3680 to 3830 from the start.
engine::Vec3 QJBattleDungeon::getPetRandomPos(float fSizeRadius) {
    const float x =
        m_fStartX + (m_currentOnePunchMode == eOnePunchMode::OnePunch
                         ? 4080.0f
                         : static_cast<float>(gd() != nullptr ? gd()->DungeonDist() : 0) * m_fPixelPerMeter);
    float y0, y1;
    boxRangeY(y0, y1);
    return getRandomPosition(x - 400.0f, x - 250.0f, y0, y1, fSizeRadius);
}

// Uses the target distance rather than the current one, so the spot lies at the wave's stop that
// the camera is still heading for. With a target of 50 m the range is 1700 to 1900.
engine::Vec3 QJBattleDungeon::getPetNextRandomPos(float fSizeRadius) {
    const float x =
        m_fStartX + static_cast<float>(gd() != nullptr ? gd()->DungeonDistTarget() : 0) * m_fPixelPerMeter;
    float y0, y1;
    boxRangeY(y0, y1);
    return getRandomPosition(x - 300.0f, x - 100.0f, y0, y1, fSizeRadius);
}

// Without a pet box, pets share the general wander area; the check and clip methods below both go
// through this fallback.
QJBattleUnitHost::cAreaBox QJBattleDungeon::GetWanderAreaBoxCollider_Pet() {
    return m_BoxCollider_Area_Pet != nullptr ? boxEdges(m_BoxCollider_Area_Pet) : GetWanderAreaBoxCollider();
}

bool QJBattleDungeon::GetWanderAreaBoxColliderCheck_Pet(engine::Vec3 p) {
    const cAreaBox e = GetWanderAreaBoxCollider_Pet();
    return e.left <= p.x && p.x <= e.right && e.bottom <= p.y && p.y <= e.top;
}

engine::Vec3 QJBattleDungeon::ClipAreaBoxCollider_Pet(engine::Vec3 p) {
    const cAreaBox e = GetWanderAreaBoxCollider_Pet();
    // std::clamp is undefined when its upper bound is below its lower one. Taking the maximum
    // turns an inverted box into a single edge, so the point lands on the left or bottom side.
    return {std::clamp(p.x, e.left, std::max(e.left, e.right)),
            std::clamp(p.y, e.bottom, std::max(e.bottom, e.top)), p.z};
}

// ---- Start and end -----------------------------------------------------------------------------

void QJBattleDungeon::StartBattle() {
    QJBattle::StartBattle();
    menus().Dungeon_StartUI();
    if (m_GO_PlayersRoot != nullptr) m_GO_PlayersRoot->SetActive(true);
    // The start must be reset before startFirst, which derives the camera and target from it.
    m_fStartX = 0.0f;
    m_fightState = eDungeonFightState::Fight;
    setBossState(eBossState::None);
    m_bPauseTime = m_bPauseAskAds = false;
    menus().Dungeon_ShowSkillUI(shell().GetTutorialStep() > 0);
    // Must come before the team is placed: startFirst decides the one-punch mode that
    // getRaiderRandomPos and getPetRandomPos read.
    startFirst();
    if (gd() != nullptr) {
        // While the tutorial director is at step 0 the whole team starts at x = -250, left of the
        // strip's start, instead of at its saved distance.
        const bool bTutorialStart = shell().HaveTutorialDirector() && shell().GetTutorialStep() == 0;
        for (const auto& r : gd()->ListRaider()) {
            // Raiders at level 0 get no unit.
            if (r->GetLevel() == 0) continue;
            const engine::Vec3 spot = bTutorialStart ? engine::Vec3{-250.0f, boxCentreY(), 0.0f}
                                                     : getRaiderRandomPos(r->GetSizeRadius(), r->GetID());
            addNewTeamCharacter_withNewHired(r.get(), spot, false, 0);
        }
    }
    AddPetChaterters();
    LoadBG_Dungeon();
    menus().Dungeon_CheckBuffIcon();
}

void QJBattleDungeon::EndBattle() {
    // The gain still on its way is credited, not dropped.
    if (m_GetGoldText != nullptr) m_GetGoldText->ClearGetGold();
    m_fightState = eDungeonFightState::Disable;
    setBossState(eBossState::None);
    // Drops floor-change and retreat steps still waiting, which would otherwise run after the
    // battle has ended and move the player state to another floor.
    CancelInvoke();
    menus().Dungeon_EndUI();
    QJBattle::EndBattle();
    // Every unit is back in the pool now: no one reads these records any more.
    if (QJGameData* g = gd())
        for (auto& r : m_listRetiredGD)
            g->ReturnMonster_Dungeon(std::move(r));
    // The loop above leaves moved-from slots behind. If there was no player state to return them
    // to, the records are still held and are freed here.
    m_listRetiredGD.clear();
}

void QJBattleDungeon::startFirst() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    prewarmMonsters();
    // Camera and target are rebuilt from the stored distances, so a restart resumes where the
    // floor was left: 30 m gives a camera at 1200, a target of 40 m gives 1600.
    m_fCurrentCamX = m_fStartX + static_cast<float>(g->DungeonDist()) * m_fPixelPerMeter;
    m_fCurrentTargetX = m_fStartX + static_cast<float>(g->DungeonDistTarget()) * m_fPixelPerMeter;
    // The mode has to be known before the scroll below is set, since one-punch floors hold the
    // background at 4000 px while the camera value still starts from the stored distance.
    calcBodyAttackMode();
    if (m_TransformBGScroll != nullptr)
        m_TransformBGScroll->GetTransform().localPosition.x =
            m_currentOnePunchMode == eOnePunchMode::OnePunch ? -(m_fStartX + 4000.0f) : -m_fCurrentCamX;
    menus().Dungeon_SetMapName();
    menus().Dungeon_ShowMapStart();
    // When the hook agrees, the wave starts at once and startNext plays the music itself;
    // otherwise just the music starts here.
    if (shell().OnDungeonStartFirst())
        startNext();
    else if (QJBattleMain::Instance != nullptr)
        QJBattleMain::Instance->PlayBGM();
}

// Picks the mode for the current floor by comparing its number with the body-attack bound,
// inclusive. With a bound of 50, floor 50 is still one-punch and floor 51 is fought normally.
void QJBattleDungeon::calcBodyAttackMode() {
    QJGameData* g = gd();
    if (g == nullptr || g->GetGraceOfPigVal_bodyattack() < g->DungeonStage()) {
        m_currentOnePunchMode = eOnePunchMode::None;
    } else {
        m_currentOnePunchMode = eOnePunchMode::OnePunch;
        if (QJLinesManager* l = lines()) l->OnDungeon_WaitLine();
    }
    menus().Dungeon_ShowOnePunchMode();
}

// The same test for the floor after this one: with a bound of 50, floor 49 answers OnePunch and
// floor 50 answers None. startNext uses it to chain one-punch floors without a fade.
QJBattleUnitHost::eOnePunchMode QJBattleDungeon::GetNextOnePunchMode() const {
    const QJGameData* g = gd();
    return g != nullptr && g->GetGraceOfPigVal_bodyattack() >= g->DungeonStage() + 1 ? eOnePunchMode::OnePunch
                                                                                     : eOnePunchMode::None;
}

void QJBattleDungeon::AddPetChaterters() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    for (const auto& pet : g->ListPet()) {
        const uint32_t id = pet->GetID();
        // Pets below 3003, and 3005 and 3006, get no unit on this strip whatever their level.
        if (id < 3003 || id == 3005 || id == 3006) continue;
        if (QJNetwork_GameData::Instance == nullptr || QJNetwork_GameData::Instance->GetPetLevel(id) == 0)
            continue;
        // Matching on the record pointer lets this method be called again after a pet is gained:
        // pets already on the strip are not added twice.
        const bool bPresent = std::any_of(m_listPets.begin(), m_listPets.end(), [&](const QJCharacter* u) {
            return u->GetGameData() == pet.get();
        });
        if (bPresent) continue;
        addNewTeamCharacter_withNewHired(pet.get(), getPetRandomPos(pet->GetSizeRadius()), false, 0);
    }
}

void QJBattleDungeon::LoadBG_Dungeon() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    // One-punch floors drop the map background and show the universe; normal floors do the
    // reverse. Needs m_currentOnePunchMode to be settled, so floor changes call it after
    // startFirst.
    if (m_currentOnePunchMode == eOnePunchMode::OnePunch) {
        ClearBG_noGC();
        if (m_BGUniverse != nullptr) m_BGUniverse->ShowUniverse();
    } else {
        const auto* map = g->GetCurrentMapTableData();
        if (map != nullptr) loadBG(std::string(map->m_MAP_ID));
        if (m_BGUniverse != nullptr) m_BGUniverse->HideUniverse();
    }
    menus().Dungeon_CheckBuffIcon();
}

// ---- Frame -------------------------------------------------------------------------------------

void QJBattleDungeon::followCamera() {
    QJGameData* g = gd();
    // Turns the camera into whole metres, rounding down: 1230 px is 30 m. The floor at zero
    // matters because converting a negative float to an unsigned type is undefined.
    uint32_t uiDist = static_cast<uint32_t>(std::max(0.0f, (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter));
    // Capping at the target lets startNext test for exact equality, even when the one-punch camera
    // has overshot.
    if (uiDist >= g->DungeonDistTarget()) uiDist = g->DungeonDistTarget();
    g->SetDungeonDist(uiDist);
    // The map marker uses the unrounded share of the floor: 1230 px gives 0.3075.
    const float fRatio = (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter / 100.0f;
    menus().Dungeon_SetMyPos(fRatio);
    menus().Realty_SetMapPos(fRatio);
}

void QJBattleDungeon::onTick(float dt) {
    if (m_fightState == eDungeonFightState::Disable) return;
    QJGameData* g = gd();
    if (g == nullptr) return;
    if (m_currentOnePunchMode == eOnePunchMode::None) {
        findTargets();
        // Relies on the order of eBossState: None to Clear let the camera advance, while TimeOver
        // and TimeOverScroll stop it. A new state must be inserted with this comparison in mind.
        if (m_bossState < eBossState::TimeOver && !m_bPauseTime && !m_bPauseAskAds) {
            if (m_fCurrentTargetX > m_fCurrentCamX) {
                // The camera moves at 60 px a second, faster if a raider is ahead of it, but at
                // most 300. With dt = 0.02 the base step is 1.2 px; a raider 10 px ahead raises it
                // to 10, and the cap cuts it to 6.
                float fStep = 60.0f * dt;
                for (const QJCharacter* u : m_listRaiders) {
                    const float x = u->GetPosition().x;
                    if (x > m_fCurrentCamX + fStep) fStep = x - m_fCurrentCamX;
                }
                fStep = std::min(fStep, 300.0f * dt);
                m_fCurrentCamX += fStep;
                if (m_fCurrentCamX >= m_fCurrentTargetX) m_fCurrentCamX = m_fCurrentTargetX;
            }
            if (m_TransformBGScroll != nullptr)
                m_TransformBGScroll->GetTransform().localPosition.x = -m_fCurrentCamX;
            followCamera();
            // An empty wave is not enough: the hook can hold the next one back, and is then asked
            // again on the next tick.
            if (m_nMonsterCount == 0 && shell().OnDungeonNext()) startNext();
        } else if (m_bossState == eBossState::TimeOverScroll) {
            m_fBossTimeoverScroll_Time += dt;
            // The scroll back takes the first second and then rests until two seconds have passed,
            // when the last retreat step runs. Returning to 50 m, the camera is at 3500 after 0.25
            // s and at 2000 from 1 s on.
            const float a = std::min(m_fBossTimeoverScroll_Time, 1.0f);
            const float from = m_fStartX + 4000.0f;
            const float to = m_fStartX + static_cast<float>(g->DungeonDist()) * m_fPixelPerMeter;
            m_fCurrentCamX = from + (to - from) * a;
            if (m_TransformBGScroll != nullptr)
                m_TransformBGScroll->GetTransform().localPosition.x = -m_fCurrentCamX;
            // followCamera is not used here because it would store the moving camera as the
            // dungeon distance, and the end point above is read from that distance on each tick.
            const float fRatio = (m_fCurrentCamX - m_fStartX) / m_fPixelPerMeter / 100.0f;
            menus().Dungeon_SetMyPos(fRatio);
            menus().Realty_SetMapPos(fRatio);
            if (m_fBossTimeoverScroll_Time >= 2.0f) {
                m_fBossTimeoverScroll_Time = 2.0f;
                processBossTimeOver_step4();
            }
        }
    } else if (!m_bPauseTime) {
        if (m_fCurrentTargetX > m_fCurrentCamX) {
            // The front raider sets the pace; with no raider or no status the speed is 0 and the
            // camera stands still.
            const float v = !m_listRaiders.empty() && m_listRaiders.front()->GetStatus() != nullptr
                                ? m_listRaiders.front()->GetStatus()->GetMoveSpeed_BodyAttack()
                                : 0.0f;
            m_fCurrentCamX += v * dt;
            if (m_fCurrentCamX >= m_fCurrentTargetX) {
                killAllEnemy_OnePunch();
                // Below 100 m the overshoot is kept so the run stays even: passing 400 at 412, the
                // camera goes on from 412 towards 800. At the floor's end it is snapped to the
                // target.
                if (g->DungeonDistTarget() >= 100) m_fCurrentCamX = m_fCurrentTargetX;
            }
        } else if (m_nMonsterCount > 0) {
            // A fast camera can already be past the next target when that wave is made. Such a
            // wave is cleared here without further travel.
            killAllEnemy_OnePunch();
        }
        // The background scroll stays fixed in this mode; progress shows through the distance and
        // map markers that followCamera updates.
        if (m_TransformBGScroll != nullptr)
            m_TransformBGScroll->GetTransform().localPosition.x = -(m_fStartX + 4000.0f);
        followCamera();
        if (m_nMonsterCount == 0 && shell().OnDungeonNext()) startNext();
    }
    if (m_bossState != eBossState::None) onUpdateBossState(dt);
    runBuffs(dt);
}

// Counts down the two timed buffs. A timer that passes zero is set to exactly 0, so its end is
// handled once: 0.01 s left with dt = 0.016 becomes 0. Damage and the screens are recalculated
// just on that tick, not while the buff runs.
void QJBattleDungeon::runBuffs(float dt) {
    QJGameData* g = gd();
    bool bChanged = false;
    if (g->BuffTime_MoveSpeed() > 0.0f) {
        g->SetBuffTime_MoveSpeed(g->BuffTime_MoveSpeed() - dt);
        if (g->BuffTime_MoveSpeed() <= 0.0f) {
            g->SetBuffTime_MoveSpeed(0.0f);
            bChanged = true;
        }
    }
    // The attack buff does not run down on one-punch floors, so its remaining time is kept for
    // normal fights.
    if (m_currentOnePunchMode == eOnePunchMode::None && g->BuffTime_Attack() > 0.0f) {
        g->SetBuffTime_Attack(g->BuffTime_Attack() - dt);
        if (g->BuffTime_Attack() <= 0.0f) {
            g->SetBuffTime_Attack(0.0f);
            bChanged = true;
        }
    }
    if (bChanged) {
        g->CalcAllCharactersAttackDamages();
        menus().Menu_SetTextAP();
        menus().Menu_OnSkillStatChanged();
        menus().Dungeon_CheckBuffIcon();
    }
}

// ---- Waves -------------------------------------------------------------------------------------

void QJBattleDungeon::stopRaidersForWave(bool bImmediately) {
    for (QJCharacter* u : m_listRaiders) {
        if (u->GetControllerSM() == nullptr) continue;
        // Walking raiders are told to wait, while the others are told to stop fighting.
        const ZBMessagePtr& m = qjbattle::CommandMessage(isMoving(u) ? "ChangeStateToWait" : "StopFight");
        if (bImmediately)
            sendControllerNow(u, m);
        else
            sendController(u, m);
    }
}

void QJBattleDungeon::startNext() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    // Target and wave advance together, and just when the camera has arrived and no records are
    // left. If records remain, for instance from a restored floor, this block is passed over and
    // that same wave is placed again.
    if (g->DungeonDist() == g->DungeonDistTarget() && g->ListMonster().empty()) {
        if (g->DungeonDist() >= 100) {
            // Between two one-punch floors the walk-out and fade are skipped and the floor changes
            // within this call.
            if (m_currentOnePunchMode == eOnePunchMode::OnePunch &&
                GetNextOnePunchMode() == eOnePunchMode::OnePunch) {
                gotoNextFloor_sub2();
            } else if (!m_bPauseTime) {
                // The pause stops onTick from calling startNext again during the delay, and the
                // test above keeps the floor change from being scheduled twice.
                // gotoNextFloor_loadComplete lifts it.
                m_bPauseTime = true;
                Invoke("gotoNextFloor", 0.1f);
            }
            return;
        }
        // The 400 px here and the 10 m below are the same step in two units. Changing one without
        // the other would part the camera's stop from the stored target.
        m_fCurrentTargetX += 400.0f;
        g->SetDungeonDistTarget(g->DungeonDistTarget() + 10);
        g->MakeMonsters_Dungeon();
        menus().Menu_OnStageDistChanged();
        if (g->DungeonDistTarget() >= 100) {
            checkBlessOfPig_BossHp();
            doAskAds();
            // While the advert offer is open nothing is spawned. The records stay in the list, so
            // a later startNext skips this block and places them without advancing the target
            // again.
            if (m_bPauseAskAds) {
                stopRaidersForWave(false);
                return;
            }
        }
    }
    const engine::Vec3 boxPos{m_fCurrentTargetX, 0.0f, 0.0f};
    // Both areas are moved to the new stop before units are placed, since the spawn heights are
    // read from the main box.
    if (m_BoxCollider_Area != nullptr) m_BoxCollider_Area->GetObject()->GetTransform().localPosition = boxPos;
    if (m_BoxCollider_Area_Pet != nullptr)
        m_BoxCollider_Area_Pet->GetObject()->GetTransform().localPosition = boxPos;
    MakeMonsters();
    if (!g->ListMonster().empty()) {
        // The boss phase follows from the distance alone: a wave at 100 m opens it, and earlier
        // waves reset it.
        if (g->DungeonDistTarget() < 100) {
            setBossState(eBossState::None);
            g->HideCurrentStageStoryPiece();
        } else {
            setBossState(eBossState::Appear);
            g->MakeCurrentStageStoryPiece();
        }
    }
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->PlayBGM();
    if (m_currentOnePunchMode == eOnePunchMode::None) {
        // Raiders halt for the new wave while pets are sent ahead to its stop. On one-punch floors
        // the team just keeps running.
        stopRaidersForWave(true);
        for (QJCharacter* p : m_listPets) {
            if (p->GetControllerSM() != nullptr)
                p->GetControllerSM()->ZBSendMessageImmediately(
                    qjbattle::MoveMessage(getPetNextRandomPos(p->GetGameData()->GetSizeRadius())));
        }
    }
}

void QJBattleDungeon::MakeMonsters() {
    QJGameData* g = gd();
    if (m_currentOnePunchMode == eOnePunchMode::OnePunch) {
        // With no units to report deaths, the count comes straight from the records.
        // killAllEnemy_OnePunch later sets it back to zero.
        m_nMonsterCount = static_cast<int32_t>(g->ListMonster().size());
        return;
    }
    float y0, y1;
    boxRangeY(y0, y1);
    for (const auto& m : g->ListMonster()) {
        engine::Vec3 pos;
        if (m->IsBoss()) {
            // The boss stands 150 px past the stop on the centre line: with the target at 4000 it
            // is placed at 4150.
            pos = {m_fCurrentTargetX + 150.0f, boxCentreY(), 0.0f};
        } else {
            // Monsters with a projectile start 250 to 350 px past the stop, the others 150 to 250,
            // so ranged ones stand behind.
            const float x0 = m->GetProjectilePrefabName().empty() ? 150.0f : 250.0f;
            pos = getRandomPosition(m_fCurrentTargetX + x0, m_fCurrentTargetX + x0 + 100.0f, y0, y1,
                                    m->GetSizeRadius());
        }
        addNewTeamCharacter_withNewHired(m.get(), pos, false, 0);
    }
}

void QJBattleDungeon::prewarmMonsters() {
    QJGameData* g = gd();
    QJObjectPool* pool = QJObjectPool::Instance();
    if (g == nullptr || pool == nullptr || m_currentOnePunchMode == eOnePunchMode::OnePunch) return;
    const QJDataTable_Map::QJMapTableData* map = g->GetCurrentMapTableData();
    if (map == nullptr) return;
    // A wave is at most 10 of one kind; a few more cover the last wave's units still fading.
    constexpr size_t kPerKind = 12;
    QJGameData_CharacterMonster record;
    for (uint32_t uiID : map->m_aMONSTERLIST) {
        record.InitializeCharacter(uiID, 1);
        prefabNameOf(&record);
        pool->PrewarmCharacters(this, &record, m_GO_MonstersRoot, kPerKind);
    }
    // A map without its own boss draws one at random: that one is set up when it comes.
    if (map->m_BOSS_ID != 0) {
        record.InitializeCharacter(map->m_BOSS_ID, 1);
        record.SetBoss();
        prefabNameOf(&record);
        pool->PrewarmCharacters(this, &record, m_GO_MonstersRoot, 1);
    }
    // Room for 32 retired records means retireRecord need not reallocate during a fight until that
    // number is exceeded.
    m_listRetiredGD.reserve(32);
}

// ---- Kills and drops ---------------------------------------------------------------------------

void QJBattleDungeon::retireRecord(std::unique_ptr<QJGameData_CharacterMonster> record) {
    // An empty pointer is ignored, so the list holds no null entries that could match a unit
    // without a record.
    if (record) m_listRetiredGD.push_back(std::move(record));
}

// A dead or retreated monster's record goes once no unit of the strip is bound to it (its unit is
// back in the pool, which forgets the record).
void QJBattleDungeon::dropRetiredRecordOf(const QJCharacter* unit) {
    (void)unit;
    // The unit passed in is not consulted. The whole list is swept, so records freed up by earlier
    // removals go as well.
    QJGameData* g = gd();
    std::erase_if(m_listRetiredGD, [this, g](std::unique_ptr<QJGameData_CharacterMonster>& r) {
        const bool bound = std::any_of(m_listAllCharacters.begin(), m_listAllCharacters.end(),
                                       [&](const QJCharacter* u) { return u->GetGameData() == r.get(); });
        if (bound) return false;
        // Back to the player state, which draws the next waves into it.
        if (g != nullptr) g->ReturnMonster_Dungeon(std::move(r));
        // Returning true erases the slot. Without a player state the record is destroyed with it
        // instead of being handed back.
        return true;
    });
}

void QJBattleDungeon::RemoveMonster(QJCharacter* unit) {
    // The base class must remove the unit first. While it is still among the strip's characters,
    // its record counts as bound and would be kept.
    QJBattle::RemoveMonster(unit);
    dropRetiredRecordOf(unit);
}

void QJBattleDungeon::ZBSendMessage(const ZBMessagePtr& msg) {
    // Handles just the "Dead" message, whose object value is a pointer to the dead unit.
    if (!msg || msg->Command() != "Dead") return;
    QJCharacter* const* pUnit = msg->ObjValueAs<QJCharacter*>();
    QJGameData* g = gd();
    if (pUnit == nullptr || *pUnit == nullptr || g == nullptr) return;
    QJCharacter* dead = *pUnit;
    QJGameData_Character* record = dead->GetGameData();
    if (record == nullptr) return;
    g->Statistics().OnMonsterKilled(record->GetID());
    auto* monster = dynamic_cast<QJGameData_CharacterMonster*>(record);
    // Level and boss kind are copied before ownership of the record moves in the next step, so the
    // drop does not depend on what becomes of it.
    const uint64_t ulLevel = record->GetLevel();
    const uint32_t uiBoss = record->GetTableDataBoss();
    // Taking the record out of the player state's list lets startNext see an empty wave, while the
    // retired list keeps it alive for the fading unit that still points to it.
    retireRecord(g->ReleaseMonster_Dungeon(monster));
    const int32_t nBefore = m_nMonsterCount;
    m_nMonsterCount = std::max(0, m_nMonsterCount - 1);
    // The wave pays once, on the kill that takes the count from 1 to 0. With three monsters the
    // first two deaths pay nothing, and a late message arriving at 0 pays nothing either.
    if (nBefore == 1)
        makeGoldAndPigtailDrop_sub(ulLevel, uiBoss, dead->GetObject()->GetTransform().localPosition);
}

void QJBattleDungeon::killAllEnemy_OnePunch() {
    QJGameData* g = gd();
    for (const auto& m : g->ListMonster())
        g->Statistics().OnMonsterKilled(m->GetID());
    // Zero here is what lets onTick go on to startNext in the same tick.
    m_nMonsterCount = 0;
    if (!g->ListMonster().empty()) {
        // A raw pointer into the list, so the drop must be worked out before ClearMonster_Dungeon
        // below. One record pays for the whole wave, as in a normal fight.
        const QJGameData_CharacterMonster* first = g->ListMonster().front().get();
        engine::Vec3 pos{};
        if (!m_listRaiders.empty()) pos = m_listRaiders.front()->GetObject()->GetTransform().localPosition;
        // No unit marks where the wave fell, so the gain appears 300 px ahead of the front raider.
        pos.x += 300.0f;
        makeGoldAndPigtailDrop(first, pos);
    }
    g->ClearMonster_Dungeon();
    for (QJCharacter* u : m_listRaiders)
        u->SetFaceAttacked(1.0f, false, true);
    if (!shell().IsEnergySave() && !shell().IsInScreenSaveMode()) StartEarthquakeSmall(0.3f);
}

void QJBattleDungeon::makeGoldAndPigtailDrop(const QJGameData_Character* deadGD, engine::Vec3 vDeadPos) {
    makeGoldAndPigtailDrop_sub(deadGD->GetLevel(), deadGD->GetTableDataBoss(), vDeadPos);
}

void QJBattleDungeon::makeGoldAndPigtailDrop_sub(uint64_t ulLevel, uint32_t uiDataBoss,
                                                 engine::Vec3 vDeadPos) {
    QJGameData* g = gd();
    QJGameData_Calc* c = calc();
    if (g == nullptr || c == nullptr) return;
    // Gold is the level's base amount times a random factor: a base of 200 and a factor of 1.1
    // give 220.
    const float m = rand().Range(c->GetMonsterDropGold_MultMin(), c->GetMonsterDropGold_MultMax());
    m_bdAddGold = c->GetMonsterDropGoldByLevel(ulLevel) * static_cast<double>(m);
    m_bdAddPigtail = ZBBigDouble::Zero;
    // Boss kind 2 pays pigtails at any time, kind 1 just from tutorial step 2 on; other monsters
    // pay gold alone.
    if (uiDataBoss == 2)
        m_bdAddPigtail = c->GetPigTail_LastBoss();
    else if (uiDataBoss == 1 && shell().GetTutorialStep() >= 2)
        m_bdAddPigtail = c->GetPigTail_Boss();
    // When the gain text cannot be shown, the amounts go straight to the player state. Otherwise
    // they are handed to the text, and this method adds nothing itself.
    if (shell().IsInScreenSaveMode() || shell().GameMode() == eGameMode::OfflineCalcMode ||
        m_GetGoldText == nullptr) {
        if (m_bdAddGold > ZBBigDouble::Zero) g->AddGold(m_bdAddGold);
        if (m_bdAddPigtail > ZBBigDouble::Zero) g->AddPigTail(m_bdAddPigtail);
    } else {
        // The previous gain is finished before the text is loaded with new amounts, so that one
        // does not overwrite the other.
        m_GetGoldText->FinishGetGold();
        m_GetGoldText->MoveToStripPoint(m_GO_MonstersRoot, vDeadPos);
        m_GetGoldText->Initialize(m_bdAddGold, m_bdAddPigtail, true);
    }
    // Since the drop marks the last kill, it also ends the boss fight. A drop outside the Fight
    // phase leaves the phase alone.
    if (m_bossState == eBossState::Fight) setBossState(eBossState::Clear);
}

// ---- Floor change ------------------------------------------------------------------------------

void QJBattleDungeon::gotoNextFloor() {
    for (QJCharacter* u : m_listRaiders) {
        const engine::Vec3 p = u->GetPosition();
        // A goal 8000 px away is twice a floor's length, so the team is still walking right when
        // the fade begins 1.5 s later.
        sendController(u, qjbattle::MoveMessage({p.x + 8000.0f, p.y, p.z}));
    }
    for (QJCharacter* u : m_listPets) {
        const engine::Vec3 p = u->GetPosition();
        sendControllerNow(u, qjbattle::MoveMessage({p.x + 8000.0f, p.y, p.z}));
    }
    if (QJLinesManager* l = lines()) l->OnDungeon_WaitLine();
    Invoke("gotoNextFloor_sub", 1.5f);
}

void QJBattleDungeon::gotoNextFloor_sub() {
    // The overlay wipes the strip to black over 0.5 s; the floor changes under the black, 0.05 s
    // after the wipe has covered it.
    menus().Strip_FadeOut(QJBattleHooks::eStrip::Dungeon, 1.0f, 0.5f);
    Invoke("gotoNextFloor_sub2", 0.55f);
}

void QJBattleDungeon::gotoNextFloor_sub2() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    setBossState(eBossState::None);
    // The loop ends because RemoveMonster takes the unit off this list; a version that left it
    // there would spin forever.
    while (!m_listMonsters.empty())
        RemoveMonster(m_listMonsters.back());
    // Distances are cleared before startFirst, which reads them to put the camera at the new
    // floor's start.
    g->SetDungeonDist(0);
    g->SetDungeonDistTarget(0);
    g->SetDungeonStage(g->DungeonStage() + 1);
    g->SetDungeonBossTime(0.0f);
    g->SetDungeonBossRetryCount(0);
    // The old record is noted before OnStageAdded can raise it. gotoNextFloor_loadComplete
    // compares it with the new floor to decide whether to save.
    m_uiPrevHighScoreStage = g->Statistics().HighScoreStage();
    g->Statistics().OnStageAdded();
    // Must be kept before startFirst, which replaces the current mode with the new floor's.
    m_prevFloorMode = m_currentOnePunchMode;
    startFirst();
    g->CalcAllCharactersAttackDamages();
    menus().Menu_SetTextAP();
    menus().Menu_OnSkillStatChanged();
    if (QJBattleCommonUI::Instance != nullptr) QJBattleCommonUI::Instance->SetTextRecord();
    for (QJCharacter* u : m_listRaiders) {
        if (m_prevFloorMode == eOnePunchMode::OnePunch) {
            u->ChangeAnimation_Walk();
            // Raiders going from one one-punch floor to the next keep their place and just walk
            // on.
            if (m_currentOnePunchMode == eOnePunchMode::OnePunch) continue;
        }
        // Ends the long walk ordered by gotoNextFloor before the raider is put at the new start;
        // otherwise it would carry on from there.
        sendControllerNow(u, qjbattle::CommandMessage("ChangeStateToWait"));
        u->SetPosition(getRaiderRandomPos(u->GetGameData()->GetSizeRadius(), u->GetGameData()->GetID()));
    }
    for (QJCharacter* p : m_listPets) {
        if (m_currentOnePunchMode == eOnePunchMode::OnePunch)
            sendControllerNow(p, qjbattle::CommandMessage("ChangeStateToWait"));
        else
            p->SetPosition(getPetRandomPos(p->GetGameData()->GetSizeRadius()));
    }
    gotoNextFloor_sub2_2();
}

void QJBattleDungeon::gotoNextFloor_sub2_2() {
    QJGameData* g = gd();
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const auto* ev = tm != nullptr && tm->EventTable() != nullptr
                         ? tm->EventTable()->GetEventTableDataByConditionStage(g->DungeonStage())
                         : nullptr;
    // A floor's event plays once: it is skipped if its id is already among the event flags, and
    // the flag is set before it starts.
    if (ev != nullptr && std::find(g->ListEventFlag().begin(), g->ListEventFlag().end(), ev->m_ID) ==
                             g->ListEventFlag().end()) {
        g->AddEventFlag(ev->m_ID);
        g->SetChanged_Event();
        // The event may finish after this component is gone. The callback holds just a weak token
        // and does nothing once that has expired.
        std::weak_ptr<const void> life = LifeToken();
        shell().StartStandaloneEventWithDelegate(ev->m_ID, [this, life]() {
            if (!life.expired()) onFinishedEvent();
        });
        // The floor change stops here and onFinishedEvent completes it with the same two calls as
        // below, so the two places must stay in step.
        return;
    }
    LoadBG_Dungeon();
    gotoNextFloor_loadComplete();
}

void QJBattleDungeon::onFinishedEvent() {
    LoadBG_Dungeon();
    gotoNextFloor_loadComplete();
}

void QJBattleDungeon::gotoNextFloor_loadComplete() {
    QJGameData* g = gd();
    g->OnCurrentStageChanged();
    // The building strip reads the new floor: a season it opens gets its page now.
    menus().Realty_OnCurrentStageChanged();
    // A normal floor is reached through a fade, so the lines resume and the strip is uncovered. A
    // one-punch floor may have come without one, hence the check that the strip is covered.
    if (m_currentOnePunchMode == eOnePunchMode::None) {
        if (QJLinesManager* l = lines()) l->OnDungeon_ResumeLine();
        menus().Strip_FadeIn(QJBattleHooks::eStrip::Dungeon, 1.0f, 0.5f);
        Invoke("gotoNextFloor_sub3", 0.5f);
    } else if (menus().Strip_IsCovered(QJBattleHooks::eStrip::Dungeon)) {
        menus().Strip_FadeIn(QJBattleHooks::eStrip::Dungeon, 1.0f, 0.5f);
    }
    m_bPauseTime = false;
    // Saves on a new highest floor and also on 11, 21, 31 and so on. With a record of 40, entering
    // 41 saves, 35 does not, and 31 does.
    if (m_uiPrevHighScoreStage < g->DungeonStage() || (g->DungeonStage() > 10 && g->DungeonStage() % 10 == 1))
        saveData();
}

void QJBattleDungeon::gotoNextFloor_sub3() { m_bPauseTime = false; }

void QJBattleDungeon::saveData() {
    QJGameData* g = gd();
    // Entering a floor that ends in 1 means a multiple of ten has just been cleared: floor 21
    // counts the boss of floor 20.
    if (g->DungeonStage() % 10 == 1) g->AddBossKilled();
    // While an earlier save is still awaited, no second one is sent from here.
    if (!shell().IsWaitSavePacket()) shell().SaveData(false, false, false, false);
}

// ---- Tutorial ----------------------------------------------------------------------------------

void QJBattleDungeon::TutotialShowSkillUI() { menus().Dungeon_ShowSkillUI(true); }

engine::Object* QJBattleDungeon::GetSkillButton1() { return menus().Dungeon_GetSkillButton1(); }

// ---- Hire and placement ------------------------------------------------------------------------

void QJBattleDungeon::HireRaider(QJGameData_CharacterRaider* record) {
    QJGameData_Character* r = record;
    if (r == nullptr) return;
    // Passing true marks the unit as newly hired, which makes OnCharacterInitialized fly it in
    // from the left.
    addNewTeamCharacter_withNewHired(r, getRaiderRandomPos(r->GetSizeRadius(), r->GetID()), true, 0);
    menus().Dungeon_OnRaidersHired(r->GetID());
}

void QJBattleDungeon::OnCharacterInitialized(QJCharacter* unit) {
    QJBattle::OnCharacterInitialized(unit);
    const auto type = unit->GetGameData()->GetCharacterType();
    using eType = QJGameData_Character::eCharacterType;
    if (type == eType::Raider && unit->NewHired()) {
        // Cleared at once so that a later initialisation of the same unit does not repeat the
        // entrance.
        unit->SetNewHired(false);
        const engine::Vec3 p = unit->GetPosition();
        unit->SetPosition({p.x - 720.0f, p.y, 0.0f});
        if (!m_bPauseTime) {
            // Four shrinking hops cover the 720 px shift and end on the original spot: 570, 80, 50
            // and 20 px. Changing the shift means changing the first hop as well.
            sendController(unit, qjbattle::FlyMessage("StartFly", {p.x - 150.0f, p.y, 0.0f}, 0.5f, 100.0f));
            sendController(unit, qjbattle::FlyMessage("AddFly", {p.x - 70.0f, p.y, 0.0f}, 0.2f, 40.0f));
            sendController(unit, qjbattle::FlyMessage("AddFly", {p.x - 20.0f, p.y, 0.0f}, 0.1f, 20.0f));
            sendController(unit, qjbattle::FlyMessage("AddFly", {p.x, p.y, 0.0f}, 0.08f, 10.0f));
        }
    } else if (type == eType::Raider) {
        // Raiders added during the advert offer or on a one-punch floor are held in the wait
        // state, as there is nothing for them to fight.
        if (m_bPauseAskAds || m_currentOnePunchMode == eOnePunchMode::OnePunch)
            sendController(unit, qjbattle::CommandMessage("ChangeStateToWait"));
    } else if (type == eType::Pet) {
        // On normal floors a new pet heads at once for the coming stop, as startNext orders for
        // the others; on one-punch floors it waits in place.
        if (m_currentOnePunchMode == eOnePunchMode::None) {
            if (unit->GetControllerSM() != nullptr)
                unit->GetControllerSM()->ZBSendMessageImmediately(
                    qjbattle::MoveMessage(getPetNextRandomPos(unit->GetGameData()->GetSizeRadius())));
        } else {
            sendController(unit, qjbattle::CommandMessage("ChangeStateToWait"));
        }
    }
}
