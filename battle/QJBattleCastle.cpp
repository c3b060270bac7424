/*
 * Runs the castle courtyard: it keeps a set number of living monsters there, pays orbs when one
 * dies, and alternates a wait with a timed show of two NPCs. StartBattle places the units and
 * fills the yard; after that a "Dead" message pays the kill and calls fillMonsters, while onTick
 * searches targets and counts the show down. Units point at monster records that this class owns,
 * and a record may leave m_listMonsterGD only when no unit of the strip is bound to it. Dropped
 * records go to a small free list, and SaveMonsterGD puts copies in a saved list, both of which
 * makeNewMonster draws on before asking for a new one. The offline run uses no units and works out
 * kills and orbs from elapsed time.
 */
#include "battle/QJBattleCastle.h"

#include <algorithm>
#include <cstdio>

#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMessages.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJInGameUI_GetGoldText.h"
#include "battle/QJInGameUI_GetOrbText.h"
#include "battle/QJObjectPool.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

ENGINE_REGISTER_COMPONENT(QJBattleCastle);

// Set by the first Awake and cleared when that same component is destroyed, so it can be null
// outside that span.
QJBattleCastle* QJBattleCastle::Instance = nullptr;

void QJBattleCastle::Bind(engine::Binder<QJBattleCastle>& b) {
    b.template Base<QJBattle>();
    b.Field("m_GetOrbText", &QJBattleCastle::m_GetOrbText);
    b.Field("m_GetGoldText", &QJBattleCastle::m_GetGoldText);
    b.Field("m_AudioClip_Fanfare", &QJBattleCastle::m_AudioClip_Fanfare);
    b.Field("m_AudioClip_PigClick", &QJBattleCastle::m_AudioClip_PigClick);
    b.Field("m_GO_PigTime", &QJBattleCastle::m_GO_PigTime);
    b.Field("m_Text_PigTime_Minute", &QJBattleCastle::m_Text_PigTime_Minute);
    b.Field("m_Text_PigTime_Second", &QJBattleCastle::m_Text_PigTime_Second);
    b.Field("m_UI_Crystal", &QJBattleCastle::m_UI_Crystal);
    b.Field("m_nMaxEnemyCount", &QJBattleCastle::m_nMaxEnemyCount);
}

QJBattleCastle::QJBattleCastle() { SetBattleType(eBattleType::Castle); }
QJBattleCastle::~QJBattleCastle() = default;

namespace {

// Upper limit of m_listFreeMonsterGD. That much room is reserved in one go, so filling the list
// does not reallocate.
constexpr size_t kFreeRecords = 16;

// gd() and calc() may return null, so callers test them before use; shell() hands out a reference
// and needs no test.
QJGameData* gd() { return QJGameData::Instance; }
QJGameData_Calc* calc() { return QJGameData_Calc::Instance; }
QJBattleHooks& shell() { return QJBattleHooks::Get(); }

// Where the two NPCs stand during the show. showNPC walks them here, while setInitialPos_NPC puts
// a unit that is set up in mid-show straight at its post.
const engine::Vec3 kPigkingPost{-80.0f, -78.0f, 0.0f};
const engine::Vec3 kPigPost{-17.0f, -78.0f, 0.0f};

engine::Vec3 startPos(const QJGameData_CharacterDefender* d) {
    const auto p = d->GetStartPosition();
    return {p.x, p.y, p.z};
}

}  // namespace

// A second instance destroys its own object and leaves the first one registered.
void QJBattleCastle::Awake() {
    if (Instance != nullptr && Instance != this) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
}

void QJBattleCastle::OnDestroy() {
    // A rejected duplicate passes through here too, and without the comparison it would clear the
    // pointer to the surviving instance.
    if (Instance == this) Instance = nullptr;
}

// ---- Start and end -----------------------------------------------------------------------------

void QJBattleCastle::StartBattle() {
    // The test runs ahead of the base start and so sees the flag as it stood before this call.
    // When it is already set, the countdown and the clicked state carry over.
    if (!m_bInitialized) ResetNPC();
    QJBattle::StartBattle();
    QJBattleHooks::Get().Castle_StartUI();
    QJGameData* g = gd();
    if (g != nullptr) {
        // A defender at level 0 gets no unit. These units are passed as not newly hired, unlike
        // those from HireDefender.
        for (const auto& d : g->ListDefender())
            if (d->GetLevel() > 0) addNewTeamCharacter_withNewHired(d.get(), startPos(d.get()), false, 0);
        if (g->GameData_Pigking() != nullptr)
            addNewTeamCharacter_withNewHired(g->GameData_Pigking(), startPos(g->GameData_Pigking()), false,
                                             0);
        if (g->GameData_Pig() != nullptr)
            addNewTeamCharacter_withNewHired(g->GameData_Pig(), startPos(g->GameData_Pig()), false, 0);
    }
    AddPetChaterters();
    // Comes before tutorialSetUI, which may fill the courtyard at once and should find the pool
    // already stocked.
    prewarmMonsters();
    tutorialSetUI();
    // Slot 0 doubles as the "already built" mark: it holds the scene's own text after the first
    // start, so later starts make no further copies. The copies share its parent and get a default
    // transform.
    if (m_aGetOrbText[0] == nullptr && m_GetOrbText != nullptr) {
        m_aGetOrbText[0] = m_GetOrbText;
        engine::Object* original = m_GetOrbText->GetObject();
        for (int i = 1; i < kOrbTextCount; ++i) {
            engine::Object* copy = GetWorld()->Instantiate(*original, original->Parent());
            copy->GetTransform() = engine::Transform{};
            m_aGetOrbText[static_cast<size_t>(i)] = copy->GetComponent<QJInGameUI_GetOrbText>();
        }
    }
    if (QJGameOnOff::Instance().ParallelVuzezUzo())
        QJBattleHooks::Get().Castle_InitializeCrystal();
    else if (m_UI_Crystal != nullptr)
        m_UI_Crystal->SetActive(false);
    CheckCurrentIsInEvent();
}

void QJBattleCastle::EndBattle() {
    // What the gain texts still carry is credited, not dropped.
    if (m_GetGoldText != nullptr) m_GetGoldText->ClearGetGold();
    // The saved and free record lists are left alone on the way out, so the next start can draw
    // its monsters from them.
    for (QJInGameUI_GetOrbText* t : m_aGetOrbText)
        if (t != nullptr) t->ClearGetOrb();
    CancelInvoke();
    QJBattleHooks::Get().Castle_EndUI();
    QJBattle::EndBattle();
    // Every unit is back in the pool now: no one reads these records any more.
    m_listMonsterGD.clear();
}

// Does nothing before the battle is initialized, so it can be called at other times than from
// StartBattle.
void QJBattleCastle::CheckCurrentIsInEvent() {
    if (m_bInitialized && QJGameOnOff::Instance().ParallelVuzezUzo())
        QJBattleHooks::Get().Castle_CheckCurrentIsInEvent();
}

void QJBattleCastle::tutorialSetUI() {
    // The same threshold as in onTick: below step 2 the strip is hidden, holds back its monsters
    // and does not count down.
    if (shell().GetTutorialStep() > 1) {
        QJBattleHooks::Get().Strip_SetScreenShow(QJBattleHooks::eStrip::Castle);
        fillMonsters();
        if (m_GO_PigTime != nullptr) m_GO_PigTime->SetActive(true);
    } else {
        QJBattleHooks::Get().Strip_SetScreenHide(QJBattleHooks::eStrip::Castle, 0.8f);
        if (m_GO_PigTime != nullptr) m_GO_PigTime->SetActive(false);
    }
}

void QJBattleCastle::TutorialShowCastle() {
    QJBattleHooks::Get().Strip_FadeIn(QJBattleHooks::eStrip::Castle, 0.8f, 0.5f);
    fillMonsters();
    // With the timer at zero, the next onTick past the tutorial check starts the show at once
    // instead of waiting a full interval. Until then the clock reads 00:00, written directly here.
    m_fNPCTime = 0.0f;
    if (m_GO_PigTime != nullptr) m_GO_PigTime->SetActive(true);
    if (m_Text_PigTime_Minute != nullptr) m_Text_PigTime_Minute->SetText("00");
    if (m_Text_PigTime_Second != nullptr) m_Text_PigTime_Second->SetText("00");
}

// ---- Monsters ----------------------------------------------------------------------------------

engine::Vec3 QJBattleCastle::getRandomPositionCastle(float fRadius) {
    const cAreaBox e = GetWanderAreaBoxCollider();
    return getRandomPosition(e.left, e.right, e.bottom, e.top, fRadius);
}

void QJBattleCastle::prewarmMonsters() {
    QJObjectPool* pool = QJObjectPool::Instance();
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    if (pool == nullptr || tm == nullptr || tm->MonsterTable() == nullptr) return;
    const auto& rows = tm->MonsterTable()->ListMonsterTableData();
    // The attackers are drawn from the first four rows; each kind may hold every living place
    // while the fallen ones still fade.
    const size_t nKinds = std::min<size_t>(4, rows.size());
    // The lower bound of 1 keeps a zero or negative setting from turning into a huge size_t. With
    // a setting of 3, each kind asks for 6 units, so four kinds ask for 24.
    const size_t nPerKind = static_cast<size_t>(std::max(1, m_nMaxEnemyCount)) * 2;
    // One local record is refilled for each kind and dies with this call, so it must not stay
    // bound to a prewarmed unit.
    QJGameData_CharacterMonster record;
    for (size_t i = 0; i < nKinds; ++i) {
        record.InitializeCharacter(rows[i]->m_ID, 1);
        // Called for its side effect: it enters the kind in m_listMonsterPrefabNames ahead of the
        // first real spawn.
        prefabNameOf(&record);
        pool->PrewarmCharacters(this, &record, m_GO_MonstersRoot, nPerKind);
    }
}

// fillMonsters calls this between spawns within one frame. If units awaiting set-up were left out,
// the yard would look empty after each spawn and be overfilled.
int QJBattleCastle::LivingMonsterCount() const {
    int n = 0;
    // A unit not yet set up (it starts next frame) counts as living.
    for (const QJCharacter* u : m_listMonsters)
        if (!u->Initialized() || u->GetStatus() == nullptr || u->GetStatus()->IsAlive()) ++n;
    return n;
}

void QJBattleCastle::makeNewMonster() {
    // Sources are tried in order: saved records, then reused ones, then a new one. Whichever is
    // used, this local owns the record until the unit exists, so an early return frees it.
    std::unique_ptr<QJGameData_CharacterMonster> record;
    if (!m_listSavedMonsterGD.empty()) {
        record = std::move(m_listSavedMonsterGD.front());
        // Taken from the front, so saved monsters come back in the order they were saved, with the
        // HP they had.
        m_listSavedMonsterGD.erase(m_listSavedMonsterGD.begin());
    } else if (gd() != nullptr && !m_listFreeMonsterGD.empty()) {
        record = std::move(m_listFreeMonsterGD.back());
        m_listFreeMonsterGD.pop_back();
        // The record has already left the free list, so a failed set-up discards it and no monster
        // is made on this call.
        if (!gd()->InitNewCastleMonster(*record)) record.reset();
    } else if (gd() != nullptr) {
        record = gd()->CreateNewCastleMonster();
    }
    if (!record) return;
    const engine::Vec3 pos = getRandomPositionCastle(record->GetSizeRadius());
    QJCharacter* unit = addNewTeamCharacter_withNewHired(record.get(), pos, false, 0);
    if (unit == nullptr) return;
    unit->SetCanFight(false);
    // Moving the unique_ptr does not move the record itself, so the pointer the unit holds stays
    // valid.
    m_listMonsterGD.push_back(std::move(record));
}

// Keeps the courtyard at its count of living monsters, whatever removed one.
void QJBattleCastle::fillMonsters() {
    // The guard bounds the attempts, so a spawn that keeps failing cannot loop forever. With a
    // maximum of 3 and one monster living, two successful spawns end the loop; if all fail, it
    // stops after three tries.
    for (int guard = 0; guard < m_nMaxEnemyCount && LivingMonsterCount() < m_nMaxEnemyCount; ++guard)
        makeNewMonster();
}

// A record goes once no unit of the strip is bound to it (its unit is back in the pool, which
// forgets the record; no other unit keeps a pooled unit as its target).
void QJBattleCastle::dropUnusedRecords() {
    if (m_listFreeMonsterGD.capacity() == 0) m_listFreeMonsterGD.reserve(kFreeRecords);
    // The index advances only past records still in use. After an erase the next record has slid
    // into slot i and must be looked at there.
    for (size_t i = 0; i < m_listMonsterGD.size();) {
        const QJGameData_CharacterMonster* r = m_listMonsterGD[i].get();
        if (std::any_of(m_listAllCharacters.begin(), m_listAllCharacters.end(),
                        [&](const QJCharacter* u) { return u->GetGameData() == r; })) {
            ++i;
            continue;
        }
        // A few are kept to be drawn again for the next monsters; the rest go.
        if (m_listFreeMonsterGD.size() < kFreeRecords)
            m_listFreeMonsterGD.push_back(std::move(m_listMonsterGD[i]));
        // When the free list is full, this erase also destroys the record; otherwise the slot
        // holds only an emptied pointer.
        m_listMonsterGD.erase(m_listMonsterGD.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void QJBattleCastle::RemoveMonster(QJCharacter* unit) {
    // The base goes first, because a unit still in m_listAllCharacters would make
    // dropUnusedRecords treat its record as in use.
    QJBattle::RemoveMonster(unit);
    dropUnusedRecords();
}

void QJBattleCastle::SaveMonsterGD() {
    // Each save replaces the last one and holds at most two living monsters.
    m_listSavedMonsterGD.clear();
    for (QJCharacter* u : m_listMonsters) {
        if (m_listSavedMonsterGD.size() >= 2) break;
        // A unit without a status is skipped here, although LivingMonsterCount counts it as
        // living.
        if (u->GetStatus() == nullptr || !u->GetStatus()->IsAlive()) continue;
        auto it = std::find_if(m_listMonsterGD.begin(), m_listMonsterGD.end(),
                               [&](const auto& r) { return r.get() == u->GetGameData(); });
        if (it == m_listMonsterGD.end()) continue;
        // A copy: the unit keeps its own record until the strip ends.
        auto copy = std::make_unique<QJGameData_CharacterMonster>();
        copy->InitializeCharacter((*it)->GetID(), (*it)->GetLevel());
        // Set after InitializeCharacter, so whatever HP the set-up gives is replaced by the
        // monster's current value.
        copy->ForceSetHP_Current((*it)->GetHP_Current());
        m_listSavedMonsterGD.push_back(std::move(copy));
    }
}

void QJBattleCastle::OnCharacterInitialized(QJCharacter* unit) {
    QJBattle::OnCharacterInitialized(unit);
    using eType = QJGameData_Character::eCharacterType;
    const eType type = unit->GetGameData()->GetCharacterType();
    if (type == eType::Monster) {
        unit->SetCanFight(false);
        const engine::Vec3 p = unit->GetPosition();
        // The monster starts 720 to the right of its spawn point and flies in by shrinking legs.
        // For a spawn x of -100 it starts at 620, and the legs end at 50, -30, -80 and finally
        // -100. p was read before this move, so the last leg lands exactly on the spot chosen at
        // spawning.
        unit->SetPosition({p.x + 720.0f, p.y, 0.0f});
        if (QJControllerSM* sm = unit->GetControllerSM()) {
            sm->ZBSendMessage(qjbattle::FlyMessage("StartFly", {p.x + 150.0f, p.y, 0.0f}, 0.5f, 100.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {p.x + 70.0f, p.y, 0.0f}, 0.2f, 40.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {p.x + 20.0f, p.y, 0.0f}, 0.1f, 20.0f));
            sm->ZBSendMessage(qjbattle::FlyMessage("AddFly", {p.x, p.y, 0.0f}, 0.08f, 10.0f));
        }
    } else if (type == eType::NPC) {
        // An NPC set up during the show goes straight to its post; otherwise it is switched off
        // until showNPC wakes it. setInitialPos_NPC compares the unit with m_npcPigking and
        // m_npcPig, so these must be set by then.
        if (m_bNPCPlaying)
            setInitialPos_NPC(unit);
        else
            unit->GetObject()->SetActive(false);
    }
    unit->SetNewHired(false);
}

// ---- Kill reward -------------------------------------------------------------------------------

QJInGameUI_GetOrbText* QJBattleCastle::chooseOrbText() {
    // An idle text is best. Failing that, the one with the lowest time below 1.0 is taken over,
    // and if none is below 1.0, slot 0. With times 1.4, 0.6 and 0.3 the third is chosen. The
    // caller has checked that slot 0 is not null.
    for (QJInGameUI_GetOrbText* t : m_aGetOrbText)
        if (t != nullptr && t->GetTime() <= 0.0f) return t;
    QJInGameUI_GetOrbText* best = nullptr;
    for (QJInGameUI_GetOrbText* t : m_aGetOrbText) {
        if (t == nullptr || t->GetTime() >= 1.0f) continue;
        if (best == nullptr || t->GetTime() < best->GetTime()) best = t;
    }
    return best != nullptr ? best : m_aGetOrbText[0];
}

void QJBattleCastle::ZBSendMessage(const ZBMessagePtr& msg) {
    // Other commands are ignored, and so are deaths reported while the strip is inactive.
    if (!msg || msg->Command() != "Dead" || !GetObject()->ActiveInHierarchy()) return;
    QJCharacter* const* pUnit = msg->ObjValueAs<QJCharacter*>();
    QJGameData* g = gd();
    QJGameData_Calc* c = calc();
    if (pUnit == nullptr || *pUnit == nullptr || g == nullptr || c == nullptr) return;
    QJCharacter* dead = *pUnit;
    const QJGameData_Character* record = dead->GetGameData();
    if (record == nullptr) return;
    // Counted ahead of the two checks below, which withhold only the orbs.
    g->Statistics().OnMonsterKilled(record->GetID());
    // Up to three levels above the current monster level still pays: at a current level of 20, a
    // level 23 monster pays and a level 24 one does not. The yard is refilled either way.
    if (record->GetLevel() > c->GetCurrentMonsterLevel() + 3) {
        engine::Log::Error("QJBattleCastle monster dead error - monster level > currentstage level");
        fillMonsters();
        return;
    }
    // The unit must still be listed when its death is reported, so the message has to arrive
    // before RemoveMonster takes it out.
    if (std::find(m_listMonsters.begin(), m_listMonsters.end(), dead) == m_listMonsters.end()) {
        engine::Log::Error("QJBattleCastle monster dead error - deadCharacter is not in ListMonsters");
        fillMonsters();
        return;
    }
    // The bonus applies only while this defender's current skill has time left; otherwise the
    // factor stays 1.
    double m = 1.0;
    if (const QJGameData_CharacterDefender* d = g->GetDefenderGameData(1001))
        if (d->CurrentSkillDuration() > 0.0f) m = d->CurrentSkill_OrbUP();
    const float r = rand().Range(c->GetOrb_MultMin(), c->GetOrb_MultMax());
    ZBBigDouble orbs = c->GetOrbCountByLevel(record->GetLevel()) * m;
    // Rounded down once, after both factors: 37 orbs with a bonus of 1.5 and a roll of 1.1 give
    // 61.05, paid as 61.
    orbs = ZBBigDouble::Floor(orbs * static_cast<double>(r));
    // Without a text to show, the orbs are credited at once. Otherwise the text carries them and
    // credits them itself, so adding them here as well would pay twice.
    if (shell().IsInScreenSaveMode() || m_aGetOrbText[0] == nullptr) {
        g->AddMonsterOrb(orbs);
    } else {
        QJInGameUI_GetOrbText* t = chooseOrbText();
        // A text taken over credits what it still carries first.
        t->ClearGetOrb();
        t->MoveToStripPoint(m_GO_MonstersRoot, dead->GetObject()->GetTransform().localPosition);
        t->Initialize(record->GetID(), orbs);
    }
    // The fallen unit may still be fading in m_listMonsters, but once its status is no longer
    // alive it is not counted, so its replacement can come right away.
    fillMonsters();
}

// ---- Pig show ----------------------------------------------------------------------------------

void QJBattleCastle::ResetNPC() {
    m_bNPCPlaying = false;
    m_bNpcClicked = false;
    // Falls back to 180 seconds when the calculation data is not there yet.
    m_fNPCTime = calc() != nullptr ? calc()->GetPigshow_Time() : 180.0f;
}

void QJBattleCastle::OnPigShowIntervalChanged() {
    // Can only shorten a running wait: with 100 seconds left, a new interval of 60 cuts it to 60,
    // while one of 150 leaves it at 100. During a show nothing changes, as hideNPC reads the
    // interval afresh.
    if (!m_bNPCPlaying && calc() != nullptr) m_fNPCTime = std::min(m_fNPCTime, calc()->GetPigshow_Time());
}

void QJBattleCastle::onTick(float dt) {
    findTargets();
    if (shell().GetTutorialStep() < 2) return;
    m_fNPCTime -= dt;
    // One timer serves both phases, and m_bNPCPlaying tells which one has run out. showNPC and
    // hideNPC each load it again; without that the phases would flip on every frame.
    if (m_fNPCTime <= 0.0f) {
        if (m_bNPCPlaying)
            hideNPC();
        else
            showNPC();
    }
    showPigTime();
}

void QJBattleCastle::showPigTime() {
    // The fraction is cut off and the texts are rewritten only when the whole second changes.
    // 125.9 becomes 125 and shows as 02:05; values below zero show as 00.
    const int t = static_cast<int>(m_fNPCTime);
    if (t == m_nShownSeconds) return;
    m_nShownSeconds = t;
    char buf[16];
    if (m_Text_PigTime_Minute != nullptr) {
        std::snprintf(buf, sizeof buf, "%02d", std::max(0, t / 60));
        m_Text_PigTime_Minute->SetText(buf);
    }
    if (m_Text_PigTime_Second != nullptr) {
        std::snprintf(buf, sizeof buf, "%02d", std::max(0, t % 60));
        m_Text_PigTime_Second->SetText(buf);
    }
}

void QJBattleCastle::showNPC() {
    m_bNPCPlaying = true;
    m_fNPCTime = kPigShowSeconds;
    if (m_npcPigking != nullptr) {
        m_npcPigking->GetObject()->SetActive(true);
        if (QJControllerSM* sm = m_npcPigking->GetControllerSM())
            sm->ZBSendMessage(qjbattle::MoveMessage(kPigkingPost));
    }
    if (m_npcPig != nullptr) {
        // Switched on before the move message is sent, since the pig was inactive between shows.
        m_npcPig->GetObject()->SetActive(true);
        m_npcPig->SetVisibleRibbon(true);
        if (QJControllerSM* sm = m_npcPig->GetControllerSM())
            sm->ZBSendMessage(qjbattle::MoveMessage(kPigPost));
    }
    // Opens the pig for one reward in this show. The ribbon is on while the pig is unclicked, a
    // rule setInitialPos_NPC also follows.
    m_bNpcClicked = false;
    shell().PlayFX(m_AudioClip_Fanfare);
}

void QJBattleCastle::hideNPC() {
    if (!m_bNPCPlaying) return;
    // Runs while the show still counts as playing and before the clicked flag is reset, so a pig
    // the player left alone is handled within its own show.
    if (!m_bNpcClicked && m_npcPig != nullptr) m_npcPig->OnPigClickAuto();
    QJGameData* g = gd();
    if (m_npcPigking != nullptr && g != nullptr && g->GameData_Pigking() != nullptr)
        if (QJControllerSM* sm = m_npcPigking->GetControllerSM())
            sm->ZBSendMessage(qjbattle::MoveMessage(startPos(g->GameData_Pigking())));
    if (m_npcPig != nullptr && g != nullptr && g->GameData_Pig() != nullptr)
        if (QJControllerSM* sm = m_npcPig->GetControllerSM())
            sm->ZBSendMessage(qjbattle::MoveMessage(kPigPost, startPos(g->GameData_Pig())));
    // The interval runs from one show's start to the next, so the time already spent showing is
    // taken off. If the interval were 180 and the show 30, the wait would be 150. The NPCs stay
    // active while they walk off; OnEndNpcMoving switches them off.
    m_fNPCTime = (calc() != nullptr ? calc()->GetPigshow_Time() : 180.0f) - kPigShowSeconds;
    m_bNPCPlaying = false;
    m_bNpcClicked = false;
}

void QJBattleCastle::OnEndNpcMoving(QJCharacter* npc) {
    // Reaching a post during the show also ends a move, and the flag keeps the NPC visible then.
    if (!m_bNPCPlaying && npc != nullptr) npc->GetObject()->SetActive(false);
}

void QJBattleCastle::setInitialPos_NPC(QJCharacter* unit) {
    if (!m_bNPCPlaying) return;
    if (unit == m_npcPigking) {
        unit->SetPosition(kPigkingPost);
        if (QJControllerSM* sm = unit->GetControllerSM())
            sm->ZBSendMessage(qjbattle::CommandMessage("ChangeStateToWait"));
    } else if (unit == m_npcPig) {
        unit->SetPosition(kPigPost);
        // After being placed at its post, the pig is sent five units to the right, from x -17 to
        // -12.
        if (QJControllerSM* sm = unit->GetControllerSM())
            sm->ZBSendMessage(qjbattle::MoveMessage({-12.0f, -78.0f, 0.0f}));
        unit->SetVisibleRibbon(!m_bNpcClicked);
    }
}

void QJBattleCastle::OnPigClicked(bool bUserClick) {
    // Allows one reward per show, whether the click came from the player or not. The flag is
    // cleared by showNPC, hideNPC and ResetNPC.
    if (m_bNpcClicked) return;
    m_bNpcClicked = true;
    QJGameData* g = gd();
    QJGameData_Calc* c = calc();
    if (g == nullptr || c == nullptr) return;
    // Only one of the two is filled by the draw below; the other stays zero.
    ZBBigDouble gold = ZBBigDouble::Zero, pig = ZBBigDouble::Zero;
    if (c->ChoicePigShowDrop_DropPigTail())
        pig = c->GetPigShow_PigTail();
    else
        gold = c->GetPigShow_DropGold();
    // With a text present, the gain is handed to it rather than added here. The direct path
    // credits only the amount that is above zero.
    if (m_GetGoldText != nullptr) {
        // A gain still showing is credited before the text is reused.
        m_GetGoldText->FinishGetGold();
        if (m_npcPig != nullptr)
            m_GetGoldText->MoveToStripPoint(m_GO_PlayersRoot,
                                            m_npcPig->GetObject()->GetTransform().localPosition);
        m_GetGoldText->Initialize(gold, pig, false);
    } else {
        if (gold > ZBBigDouble::Zero) g->AddGold(gold);
        if (pig > ZBBigDouble::Zero) g->AddPigTail(pig);
    }
    shell().PlayFX(m_AudioClip_PigClick);
    g->AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType::click_pig);
    g->AddBuffTime_Attack(30.0f);
    g->AddBuffTime_Move(30.0f);
    g->Statistics().AddPigClick();
    // Only a click by the player is sent to the server; the buffs, the daily progress and the
    // statistics count for both kinds.
    if (bUserClick && QJNetwork_GameData::Instance != nullptr)
        QJNetwork_GameData::Instance->AddSendPacket_earnpoint(nullptr, "pigclick");
}

// ---- Pets and hires ----------------------------------------------------------------------------

void QJBattleCastle::AddPetChaterters() {
    QJGameData* g = gd();
    if (g == nullptr) return;
    for (const auto& pet : g->ListPet()) {
        if (pet->GetID() > 3002) continue;
        // Pet levels come from the network data, so without it no pet is placed, and a pet at
        // level 0 is left out.
        if (QJNetwork_GameData::Instance == nullptr ||
            QJNetwork_GameData::Instance->GetPetLevel(pet->GetID()) == 0)
            continue;
        // Compared by record, so a repeated call adds only the pets that are not on the strip yet.
        const bool bPresent = std::any_of(m_listPets.begin(), m_listPets.end(), [&](const QJCharacter* u) {
            return u->GetGameData() == pet.get();
        });
        if (!bPresent)
            addNewTeamCharacter_withNewHired(pet.get(), getRandomPositionCastle(pet->GetSizeRadius()), false,
                                             0);
    }
}

void QJBattleCastle::HireDefender(QJGameData_CharacterDefender* record) {
    if (record == nullptr) return;
    engine::Vec3 p = startPos(record);
    // Only a start position with y above zero is kept; the negated test also sends a NaN to the
    // fixed point.
    if (!(p.y > 0.0f)) p = {0.5f, 0.0f, -2.0f};
    addNewTeamCharacter_withNewHired(record, p, true, 0);
}

void QJBattleCastle::HireRaider(QJGameData_CharacterRaider* record) {
    if (record == nullptr) return;
    QJGameData_Character* r = record;
    // Raiders line up by ID, 0.8 apart: ID 1 stands at x -0.3 and ID 5 at x -3.5.
    const engine::Vec3 p{static_cast<float>(r->GetID()) * -0.8f + 0.5f, 0.0f, -2.0f};
    if (QJCharacter* u = addNewTeamCharacter_withNewHired(r, p, true, 0)) u->SetCanFight(false);
}

// ---- Offline run -------------------------------------------------------------------------------

void QJBattleCastle::ReadyOfflineCalcMode() { m_listSavedMonsterGD.clear(); }

void QJBattleCastle::DoOfflineCalc_sec(float fTickTime, ZBBigDouble& bdOutAddedOrb) {
    // Cleared first, so an early return reports no orbs.
    bdOutAddedOrb = ZBBigDouble::Zero;
    QJGameData* g = gd();
    QJGameData_Calc* c = calc();
    if (g == nullptr || c == nullptr) return;
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    if (const auto* table = tm != nullptr ? tm->MonsterTable() : nullptr) {
        const auto& rows = table->ListMonsterTableData();
        const int nRows = std::min<int>(4, static_cast<int>(rows.size()));
        // Two kills for each whole second: 10.9 seconds give 20. The orbs below use the uncut time
        // and do not depend on the table, so they are paid even when it has no rows.
        const int nKills = nRows > 0 ? 2 * static_cast<int>(fTickTime) : 0;
        for (int i = 0; i < nKills; ++i)
            g->Statistics().OnMonsterKilled(rows[static_cast<size_t>(g->RandomRange(0, nRows))]->m_ID);
    }
    // Ten levels per stage plus one for every ten of distance, less ten: stage 3 at distance 57
    // gives 30 + 5 - 10 = 25.
    const uint32_t level = g->DungeonStage() * 10u + g->DungeonDistTarget() / 10u - 10u;
    double m = 1.0;
    if (const QJGameData_CharacterDefender* d = g->GetDefenderGameData(1001))
        if (d->CurrentSkillDuration() > 0.0f) m = d->CurrentSkill_OrbUP();
    const float r = rand().Range(c->GetOrb_MultMin(), c->GetOrb_MultMax());
    ZBBigDouble orbs = c->GetOrbCountByLevel(level) * m;
    // One roll covers the whole span instead of one per kill. At 50 orbs a kill, a roll of 1.2 and
    // 60 seconds, the factor is 144 and the sum 7200.
    orbs = orbs * (2.0 * static_cast<double>(r) * static_cast<double>(fTickTime));
    orbs = ZBBigDouble::Floor(orbs);
    g->AddMonsterOrb(orbs);
    bdOutAddedOrb = orbs;
}
