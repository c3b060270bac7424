/*
 * Owns four speech channels and passes the frame time and the dungeon's requests on to them. Awake
 * measures and hides the scene's balloons, and Initialize then builds a channel for each with a
 * copy of its balloon, so Awake has to come first. Until Initialize has run, ticks and requests do
 * nothing. Each channel keeps its own timer and state; the manager only decides which of them a
 * call reaches.
 */
#include "battle/QJLinesManager.h"

#include "battle/QJBattleHooks.h"
#include "battle/QJLines_Defender.h"
#include "battle/QJLines_MonsterCastle.h"
#include "battle/QJLines_MonsterDungeon.h"
#include "battle/QJLines_Raider.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJLinesManager);

void QJLinesManager::Bind(engine::Binder<QJLinesManager>& b) {
    b.Field("m_LineObj_Defender", &QJLinesManager::m_LineObj_Defender);
    b.Field("m_LineObj_Raider", &QJLinesManager::m_LineObj_Raider);
    b.Field("m_LineObj_MonsterCastle", &QJLinesManager::m_LineObj_MonsterCastle);
    b.Field("m_LineObj_MonsterDungeon", &QJLinesManager::m_LineObj_MonsterDungeon);
}

// Defaulted here, where the four channel classes are complete, because the unique_ptr members
// cannot destroy types that the header only declares.
QJLinesManager::QJLinesManager() = default;
QJLinesManager::~QJLinesManager() = default;

void QJLinesManager::Awake() {
    for (QJLines_Base::cLineObj* o :
         {&m_LineObj_Defender, &m_LineObj_Raider, &m_LineObj_MonsterCastle, &m_LineObj_MonsterDungeon}) {
        // Measured while the balloon still has its scene width; after a line has been fitted, the
        // width read would be that line's.
        o->MeasureBalloon();
        if (o->m_GO_line != nullptr) o->m_GO_line->SetActive(false);
    }
}

// Each channel copies its cLineObj, measurements included, so a later change to the m_LineObj_
// fields does not reach it. A second call replaces the channels with new ones.
void QJLinesManager::Initialize() {
    m_bInitialized = true;
    m_Line_Defender = std::make_unique<QJLines_Defender>();
    m_Line_Defender->Initialize(m_LineObj_Defender);
    m_Line_Raider = std::make_unique<QJLines_Raider>();
    m_Line_Raider->Initialize(m_LineObj_Raider);
    m_Line_MonsterCastle = std::make_unique<QJLines_MonsterCastle>();
    m_Line_MonsterCastle->Initialize(m_LineObj_MonsterCastle);
    m_Line_MonsterDungeon = std::make_unique<QJLines_MonsterDungeon>();
    m_Line_MonsterDungeon->Initialize(m_LineObj_MonsterDungeon);
}

void QJLinesManager::ResetLines() {
    if (!m_bInitialized) return;
    m_Line_Defender->ResetLine();
    m_Line_Raider->ResetLine();
    m_Line_MonsterCastle->ResetLine();
    m_Line_MonsterDungeon->ResetLine();
}

void QJLinesManager::Update(float dt) {
    QJBattleHooks& shell = QJBattleHooks::Get();
    // When this returns, no timer runs: a balloon on show stays up and keeps its remaining time
    // for later.
    if (!m_bInitialized || shell.GameMode() != eGameMode::Battle || shell.IsTutorialPlaying()) return;
    const int step = shell.GetTutorialStep();
    // Step 0 ticks no channel, step 1 only the two of the dungeon strip, step 2 and up all four.
    if (step > 0) {
        m_Line_Raider->OnTick(dt);
        m_Line_MonsterDungeon->OnTick(dt);
    }
    if (step > 1) {
        m_Line_Defender->OnTick(dt);
        m_Line_MonsterCastle->OnTick(dt);
    }
}

void QJLinesManager::OnDungeon_HideLine() {
    if (!m_bInitialized) return;
    m_Line_Raider->OnDungeon_HideLine();
    m_Line_MonsterDungeon->OnDungeon_HideLine();
}

// Only stops new lines from starting; a balloon already on show is left up. The castle channels
// are not told and keep their own rhythm.
void QJLinesManager::OnDungeon_WaitLine() {
    if (!m_bInitialized) return;
    m_Line_Raider->OnDungeon_WaitLine();
    m_Line_MonsterDungeon->OnDungeon_WaitLine();
}

void QJLinesManager::OnDungeon_ResumeLine() {
    if (!m_bInitialized) return;
    m_Line_Raider->OnDungeon_ResumeLine();
    m_Line_MonsterDungeon->OnDungeon_ResumeLine();
}

void QJLinesManager::MakeForceLine_BossTimeOver() {
    if (m_bInitialized) m_Line_MonsterDungeon->MakeForceLine_BossTimeOver();
}

void QJLinesManager::MakeForceLine_BossTimeOver_Raider() {
    if (m_bInitialized) m_Line_Raider->MakeForceLine_BossTimeOver_Raider();
}

QJLines_Base* QJLinesManager::Defender() const { return m_Line_Defender.get(); }
QJLines_Base* QJLinesManager::Raider() const { return m_Line_Raider.get(); }
QJLines_Base* QJLinesManager::MonsterCastle() const { return m_Line_MonsterCastle.get(); }
QJLines_Base* QJLinesManager::MonsterDungeon() const { return m_Line_MonsterDungeon.get(); }
