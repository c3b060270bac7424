// The side modes' stage battle in the game scene: a 50 m course of five table waves fought by the
// party of five, its HUD's countdown and outcome, and the skill buttons.

#include <array>
#include <string>
#include <utility>

#include "BattleFixture.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/CountingAllocator.h"
#include "tests/common/TextFit.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
using Status = QJParallelVuzezuzo_BattleUI::eStatus;

class StageBattle : public BattleTest {
protected:
    void Start(uint32_t uiStage, std::array<uint32_t, 5> party = {1, 1004, 2, 4, 1003}) {
        m_onoff.Values().m_bParallelVuzezUzo = true;
        if (QJNetwork_GameData::Instance == nullptr) {
            m_net.Awake();
            ASSERT_TRUE(m_net.Set_ServerNow("2026-03-02T10:00:00"));
        }
        StartScene();
        m_manager = Manager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_manager->InitializeManager();
        for (int i = 0; i < 5; ++i)
            QJNetwork_GameData::Instance->EquipData()->ChangePartyMember(i, party[i]);
        m_manager->StartParallelVuzezuzoMode();
        m_manager->m_UI_Common.Get()->m_StageList.Get()->SelectStage(uiStage);
        m_manager->MakePlayerGD(uiStage);
        m_manager->OnGameStart(77);
        StepSeconds(0.55f);
        ASSERT_EQ(m_manager->CurrentMode(), Mode::Play);
        m_battle = QJParallelVuzezuzo_GameMain::Instance;
        ASSERT_NE(m_battle, nullptr);
        ASSERT_NE(m_battle->MapTableData(), nullptr);
    }
    QJParallelVuzezuzo_BattleUI& Hud() { return *m_battle->HUD(); }

    ~StageBattle() override {
        if (m_manager != nullptr && Manager::Instance == m_manager) m_manager->EndParallelVuzezuzoMode();
        m_net.OnDestroy();
    }

    QJGameOnOff::cTestScope m_onoff;
    QJNetwork_GameData m_net;
    Manager* m_manager = nullptr;
    QJParallelVuzezuzo_GameMain* m_battle = nullptr;
};

// Every monster at 1 HP: the party clears each wave as soon as it reaches it.
void weakenMonsters(QJParallelVuzezuzo_GameMain& b) {
    for (QJCharacter* u : b.ListMonsters())
        if (u->GetGameData()->GetHP_Current() > ZBBigDouble(1.0))
            u->GetGameData()->ForceSetHP_Current(ZBBigDouble(1.0));
}

void healParty(QJParallelVuzezuzo_GameMain& b) {
    for (QJCharacter* u : b.ListRaiders())
        u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
}

std::string timeText(QJParallelVuzezuzo_BattleUI& hud) { return hud.m_Text_Time.Get()->GetText(); }

TEST_F(StageBattle, APartyClearsFiveTableWavesOnTheCourseAndTheOutcomeComesOnce) {
    Start(1);
    const auto* row = m_battle->MapTableData();
    ASSERT_EQ(row->m_TIME, 90u);
    EXPECT_EQ(Hud().GameStatus(), Status::Playing);
    EXPECT_EQ(timeText(Hud()), "01 : 29");
    EXPECT_EQ(m_battle->ListRaiders().size(), 5u);
    EXPECT_EQ(Hud().Cards().size(), 5u);
    ASSERT_EQ(Hud().Skills().size(), 5u);
    // Buttons from the template's place, 125 px apart leftwards.
    const float x0 = Hud().Skills()[0]->GetObject()->Rect().anchoredPosition.x;
    for (size_t i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(Hud().Skills()[i]->GetObject()->Rect().anchoredPosition.x,
                        x0 - 125.0f * static_cast<float>(i));
    // The party's front member stands 100 px behind metre 0, the last one 300 px.
    EXPECT_FLOAT_EQ(m_battle->ListRaiders()[0]->GetObject()->GetTransform().localPosition.x < 0.0f, true);

    // Each wave's table monsters appear at its 10 m step; the camera never passes the wave.
    std::vector<uint32_t> waves;
    std::vector<size_t> sizes;
    const std::vector<QJDataTable_ParallelVuzezuzo::cMonster>* lists[5] = {
        &row->m_aMONSTERLIST_1, &row->m_aMONSTERLIST_2, &row->m_aMONSTERLIST_3, &row->m_aMONSTERLIST_4,
        &row->m_aMONSTERLIST_5};
    bool cameraPassed = false;
    StepUntil(
        [&] {
            if (waves.empty() || waves.back() != m_battle->dungeonDistTarget()) {
                waves.push_back(m_battle->dungeonDistTarget());
                sizes.push_back(static_cast<size_t>(m_battle->MonsterCount()));
            }
            cameraPassed |= m_battle->CurrentCamX() > m_battle->CurrentTargetX();
            weakenMonsters(*m_battle);
            healParty(*m_battle);
            return Hud().GameStatus() != Status::Playing;
        },
        85.0f);
    EXPECT_FALSE(cameraPassed);
    EXPECT_EQ(Hud().GameStatus(), Status::Win);
    EXPECT_EQ(waves, (std::vector<uint32_t>{10, 20, 30, 40, 50}));
    ASSERT_EQ(sizes.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        size_t n = 0;
        for (const auto& g : *lists[k])
            n += g.m_uiCount;
        EXPECT_EQ(sizes[k], n) << "wave " << k + 1;
    }
    EXPECT_GT(Hud().PlayTime(), 0.0f);
    // A later loss changes nothing, and the battle goes on ticking without a sixth wave.
    Hud().StageFailed();
    EXPECT_EQ(Hud().GameStatus(), Status::Win);
    StepSeconds(2.0f);
    EXPECT_EQ(m_battle->dungeonDistTarget(), 50u);
    EXPECT_EQ(m_battle->dungeonDist(), 50u);
}

// The title names the stage and its map as the table gives the name (no second look-up of it).
TEST_F(StageBattle, TheTitleNamesTheStageAndItsMap) {
    Start(1);
    const auto* row = m_battle->MapTableData();
    ASSERT_FALSE(row->m_TEXT_MAPNAME.empty());
    const std::string title = Hud().m_Text_MapName.Get()->GetText();
    EXPECT_NE(title.find(row->m_TEXT_MAPNAME), std::string::npos) << title;
    EXPECT_NE(title.find('1'), std::string::npos) << title;
    for (const std::string& e : Driver().Log().Errors())
        EXPECT_EQ(e.find("GetText error"), std::string::npos) << e;
}

// The member cards of the fighters with the longest names, at the reference shape and at 3:4:
// every text fits inside its card, the name and level clear of the face.
TEST_F(StageBattle, EachCardsTextsFitInsideTheCardAtBothShapes) {
    ASSERT_NO_FATAL_FAILURE(Start(1, {3, 4, 1, 2, 1004}));
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        Step(1);
        for (const QJParallelVuzezuzo_BattleUI_Player* card : Hud().Cards()) {
            SCOPED_TRACE(card->m_Text_Name.Get()->GetText());
            const engine::Rect box = engine::UiSystem::ScreenRectOf(card->GetObject());
            const engine::Rect face = engine::UiSystem::ScreenRectOf(card->m_Image_face.Get()->GetObject());
            for (const engine::Object* label : card->GetObject()->Children()) {
                const engine::Text* t = label->GetComponent<engine::Text>();
                if (t == nullptr || t->GetText().empty() || !label->ActiveInHierarchy()) continue;
                SCOPED_TRACE(label->Name());
                EXPECT_EQ(textfit::Overflow(label), "");
                const engine::Rect ink = textfit::InkOf(label).ink;
                EXPECT_TRUE(textfit::Inside(ink, box)) << textfit::Describe(ink);
                EXPECT_FALSE(textfit::Overlap(ink, face)) << textfit::Describe(ink);
            }
        }
    }
    engine::Screen::SetSize(720, 1280);
}

// The first stage is the ladder's first step: a new player's party (no graces, costumes, glory or
// dolls) clears it on its own, before the countdown, with the monsters as the table makes them.
TEST_F(StageBattle, ANewPlayersPartyClearsTheFirstStage) {
    Start(1);
    StepUntil([&] { return Hud().GameStatus() != Status::Playing; }, 95.0f);
    EXPECT_EQ(Hud().GameStatus(), Status::Win)
        << "after " << Hud().PlayTime() << " s at " << m_battle->dungeonDist() << " m";
}

TEST_F(StageBattle, TheCountdownRegeneratesEachSecondAndEndsTheStageAtZero) {
    Start(1);
    // A hurt member who regenerates heals at each whole second of the countdown.
    QJGameData_CharacterParallelPlayer* front = m_manager->ListPlayer()[4];
    for (QJGameData_CharacterParallelPlayer* p : m_manager->ListPlayer())
        if (p->GetHPRegen() > front->GetHPRegen()) front = p;
    front->ForceSetHP_Current(ZBBigDouble(1.0));
    const double regen = front->GetHPRegen() > 0.0 ? std::max(1.0, front->GetHPRegen()) : 0.0;
    const float t0 = Hud().PlayTime();
    int ticks = 0;
    while (static_cast<int>(Hud().PlayTime()) == static_cast<int>(t0)) {
        Step(1);
        ++ticks;
    }
    EXPECT_NEAR(front->GetHP_Current().ToDouble(), 1.0 + regen, 1e-6);
    EXPECT_LE(ticks, 61);
    // Neither side falls, so the countdown ends the stage.
    StepUntil(
        [&] {
            healParty(*m_battle);
            for (QJCharacter* u : m_battle->ListMonsters())
                u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
            return Hud().GameStatus() != Status::Playing;
        },
        95.0f);
    EXPECT_EQ(Hud().GameStatus(), Status::Lose);
    EXPECT_EQ(Hud().PlayTime(), 0.0f);
    EXPECT_EQ(timeText(Hud()), "00 : 00");
}

TEST_F(StageBattle, ASkillFiresOnlyWhenReadyAndWhilePlaying) {
    Start(1);
    QJParallelVuzezuzo_BattleUI_Skill* button = Hud().Skills()[0];
    QJGameData_CharacterParallelPlayer* member = m_manager->ListPlayer()[0];
    engine::Object* target = button->m_Button_Skill.Get()->GetObject();
    ASSERT_EQ(target->Name(), "SkillButton");
    // A sender of another name is no tap.
    button->OnButtonClick(button->GetObject());
    EXPECT_EQ(member->CurrentSkillDuration(), 0.0f);
    button->OnButtonClick(target);
    const float duration = member->CurrentSkillDuration();
    EXPECT_GT(duration, 0.0f);
    EXPECT_FLOAT_EQ(button->SkillNameScale(), 0.0f);
    Step(1);
    // Active: a second tap does not restart it; the floating name grows in its first quarter.
    button->OnButtonClick(target);
    EXPECT_LT(member->CurrentSkillDuration(), duration);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(button->SkillNameScale(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_GT(button->SkillNameScale(), 1.0f);
    EXPECT_LT(button->SkillNameAlpha(), 1.0f);
    // A dead member's button looks dead and ignores taps.
    QJGameData_CharacterParallelPlayer* other = m_manager->ListPlayer()[1];
    other->ForceSetHP_Current(ZBBigDouble::Zero);
    Hud().OnHPChanged(other);
    EXPECT_TRUE(Hud().Skills()[1]->IsDeadLook());
    Hud().Skills()[1]->OnButtonClick(Hud().Skills()[1]->m_Button_Skill.Get()->GetObject());
    EXPECT_EQ(other->CurrentSkillDuration(), 0.0f);
    // After the outcome no skill fires.
    Hud().StageFailed();
    QJGameData_CharacterParallelPlayer* third = m_manager->ListPlayer()[2];
    Hud().Skills()[2]->OnButtonClick(Hud().Skills()[2]->m_Button_Skill.Get()->GetObject());
    EXPECT_EQ(third->CurrentSkillDuration(), 0.0f);
}

TEST_F(StageBattle, ASteadyStageFrameAllocatesNothing) {
    Start(1);
    // The main screen stopped and paused, as the switch into the side modes leaves it.
    GD().DoStopGame();
    QJBattleMain::Instance->PauseBattle();
    // A long fight at the first wave: the party kept alive, the monsters at full strength, so
    // hits, heals, damage numbers, the countdown and the skills' gauges run without a death.
    auto keep = [&] {
        healParty(*m_battle);
        for (QJCharacter* u : m_battle->ListMonsters())
            u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
    };
    // Every member's skill fired once, and pools and scratch lists grown, before the count.
    for (int i = 0; i < 1800; ++i) {
        keep();
        if (i % 300 == 0)
            for (auto* b : Hud().Skills())
                b->OnButtonClick(b->m_Button_Skill.Get()->GetObject());
        Step(1);
    }
    long allocations = 0, allocFrames = 0;
    for (int i = 0; i < 1200; ++i) {
        keep();
        CountingAllocator::Start();
        Step(1);
        const long n = CountingAllocator::Stop();
        allocations += n;
        allocFrames += n > 0;
    }
    EXPECT_EQ(Hud().GameStatus(), Status::Playing);
    EXPECT_EQ(allocations, 0) << allocFrames << " of 1200 frames allocated";
}

}  // namespace
