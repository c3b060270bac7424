// The side modes' units on screen: the HP gauges of the stage battle and the raid show and the
// stage battle's floating numbers, placed by each battle's own camera (the battles stand far from
// the main screen's strips), and the raid show's steady frame.

#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJInGameUI_SortChildren.h"
#include "battle/QJUnitMessages.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gamedata/QJGameData_Character.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tests/common/CountingAllocator.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
using Dict = nlohmann::ordered_json;

class SideModeUnits : public BattleTest {
protected:
    SideModeUnits() {
        m_onoff.Values().m_bParallelVuzezUzo = true;
        m_onoff.Values().m_bRaid = true;
    }
    ~SideModeUnits() override {
        if (m_manager != nullptr && Manager::Instance == m_manager) m_manager->EndParallelVuzezuzoMode();
        m_net.OnDestroy();
    }

    void Enter() {
        m_net.Awake();
        ASSERT_TRUE(m_net.Set_ServerNow("2026-03-02T10:00:00"));
        StartScene();
        m_manager = Manager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_manager->InitializeManager();
        m_manager->StartParallelVuzezuzoMode();
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            QJNetwork_GameData::Instance->EquipData()->ChangePartyMember(i, party[i]);
    }

    QJParallelVuzezuzo_GameMain* StartStage(uint32_t uiStage) {
        Enter();
        m_manager->m_UI_Common.Get()->m_StageList.Get()->SelectStage(uiStage);
        m_manager->MakePlayerGD(uiStage);
        m_manager->OnGameStart(77);
        StepSeconds(0.55f);
        EXPECT_EQ(m_manager->CurrentMode(), Mode::Play);
        return QJParallelVuzezuzo_GameMain::Instance;
    }

    // A big-raid attack with as many other players' teams as nicknames given.
    QJWorldRaid_GameMain* StartRaid(std::vector<std::string> others) {
        Enter();
        StepSeconds(1.0f);
        m_manager->m_UI_Common->setCurrentModeButton(QJParallelVuzezuzoUI_Common::ePDD_Mode::RaidBig);
        Manager::cRaidPlayingData::stAttackedRaid row;
        row.lRaidID = 1;
        row.uiBGID = 1;
        row.uiMonsterID = 2001;
        row.lLevel = 500;
        row.strName = "Boss";
        row.lMaxHP = 3000000;
        row.lCurrentHP = 2400000;
        Dict users = Dict::array();
        for (const std::string& n : others)
            users.push_back(
                {{"nickname", n}, {"doll_count", 5}, {"costume_data", "2_1_1_1_1_1_1_1_1_1_1_1_1_1_0"}});
        const Dict reply = {{"success", true}, {"damage", 1800},  {"newHP", 2398200},
                            {"dollCount", 5},  {"isDead", false}, {"otherUsers", users}};
        engine::Random random(9);
        m_manager->GetRaidPlayingData().Fill(Manager::eRaidType::RaidBig, row, reply, false, random);
        m_manager->OnRaidGameStart();
        StepSeconds(0.6f);
        EXPECT_EQ(m_manager->CurrentMode(), Mode::PlayRaidBig);
        return QJWorldRaid_GameMain::Instance;
    }

    QJGameOnOff::cTestScope m_onoff;
    QJNetwork_GameData m_net;
    Manager* m_manager = nullptr;
};

// The floating numbers shown under a battle's second layer.
std::vector<const QJInGameUI_DamageText*> shownNumbers(QJBattle& battle) {
    std::vector<const QJInGameUI_DamageText*> out;
    engine::Object* layer = battle.GetSortLayerObject(2);
    if (layer == nullptr) return out;
    for (engine::Object* child : layer->Children())
        if (const auto* t = child->GetComponent<QJInGameUI_DamageText>(); t != nullptr && child->ActiveSelf())
            if (!t->IsFinished()) out.push_back(t);
    return out;
}

// Where the unit stands in its canvas, by the camera's view of the unit's world point: the share
// of the view times the canvas's size.
engine::Vec2 seenAt(const QJCharacter& unit, const engine::Object& holder) {
    const auto* sort = holder.GetComponent<QJInGameUI_SortChildren>();
    const auto* canvas = holder.GetComponentInParent<engine::Canvas>();
    const engine::Object* o = unit.GetObject();
    const engine::Vec3 world = o->Parent()->LocalToWorldPoint(o->GetTransform().localPosition);
    const engine::Vec3 v = sort->m_Camera->WorldToViewportPoint(world);
    const engine::Rect r = canvas->CanvasRect();
    return {v.x * r.w, v.y * r.h};
}

bool insideCanvas(engine::Vec3 p, const engine::Object& holder) {
    const engine::Rect r = holder.GetComponentInParent<engine::Canvas>()->CanvasRect();
    return p.x > 0.0f && p.x < r.w && p.y > 0.0f && p.y < r.h;
}

// A hit on the unit: its gauge is over it inside the battle's view, shown or not, and in the stage
// battle a number floats above the gauge.
void expectGaugeAndNumberOver(QJBattle& battle, QJCharacter& unit, QJCharacter& attacker, bool bStage) {
    SCOPED_TRACE(unit.GetObject()->Name());
    const size_t before = shownNumbers(battle).size();
    unit.OnDamage(attacker.Messages().Damage(ZBBigDouble(3.0), false, false));
    const engine::Object& gauges = *battle.GetSortLayerObject(1);
    ASSERT_NE(unit.HPGauge(), nullptr);
    const engine::Vec2 at = seenAt(unit, gauges);
    const engine::Vec3 gauge = unit.HPGauge()->GetObject()->Rect().anchoredPosition;
    EXPECT_EQ(unit.HPGauge()->Shown(), bStage);
    EXPECT_TRUE(insideCanvas(gauge, gauges)) << gauge.x << ", " << gauge.y;
    EXPECT_NEAR(gauge.x, at.x, 1.0f);
    EXPECT_NEAR(gauge.y, at.y, 1.0f);

    const std::vector<const QJInGameUI_DamageText*> numbers = shownNumbers(battle);
    if (!bStage) {
        EXPECT_EQ(numbers.size(), before);
        return;
    }
    ASSERT_EQ(numbers.size(), before + 1);
    const QJInGameUI_DamageText* number = numbers.back();  // drawn over the others
    EXPECT_EQ(number->GetObject(), battle.GetSortLayerObject(2)->Children().back());
    EXPECT_FALSE(number->m_Text_DamageText->GetText().empty());
    const engine::Vec3 text = number->GetObject()->Rect().anchoredPosition;
    EXPECT_TRUE(insideCanvas(text, gauges)) << text.x << ", " << text.y;
    EXPECT_NEAR(text.x, at.x, 1.0f);
    EXPECT_GT(text.y, gauge.y + unit.HPGauge()->GetY() * 0.5f);
}

TEST_F(SideModeUnits, AStageHitShowsTheGaugeAndNumberOverTheUnitInTheStageView) {
    QJParallelVuzezuzo_GameMain* battle = StartStage(1);
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->GetSortLayerObject(1), nullptr);
    ASSERT_NE(battle->GetSortLayerObject(2), nullptr);
    StepSeconds(0.5f);
    ASSERT_EQ(m_manager->ListPlayer().size(), 5u);
    ASSERT_EQ(battle->ListRaiders().size(), 5u);
    ASSERT_FALSE(battle->ListMonsters().empty());
    QJCharacter& member = *battle->ListRaiders()[0];
    QJCharacter& monster = *battle->ListMonsters()[0];
    expectGaugeAndNumberOver(*battle, monster, member, true);
    expectGaugeAndNumberOver(*battle, member, monster, true);
    // The gauge follows its unit as the course scrolls.
    StepSeconds(1.0f);
    const engine::Vec2 at = seenAt(monster, *battle->GetSortLayerObject(1));
    EXPECT_NEAR(monster.HPGauge()->GetObject()->Rect().anchoredPosition.x, at.x, 1.0f);
    // The stage's end takes every number back, those still floating too.
    member.OnDamage(monster.Messages().Damage(ZBBigDouble(1.0), true, false));
    m_manager->OnGameEnd();
    StepSeconds(0.6f);
    EXPECT_TRUE(shownNumbers(*battle).empty());
}

TEST_F(SideModeUnits, ARaidUnitsGaugeStandsOverItInTheRaidView) {
    QJWorldRaid_GameMain* show = StartRaid({"a"});
    ASSERT_NE(show, nullptr);
    ASSERT_FALSE(show->ListMonsters().empty());
    ASSERT_FALSE(show->ListRaiders().empty());
    QJCharacter& boss = *show->ListMonsters()[0];
    QJCharacter& fighter = *show->ListRaiders()[0];
    // The show's hits change no HP and float no number (the server has fought the attack; the HUD
    // shows its damage), so the gauges stay hidden; they stand over their units all the same.
    expectGaugeAndNumberOver(*show, boss, fighter, false);
    // The kings' name labels keep their whole width on screen, a margin clear of its edges, the
    // player's king (who starts left of the view) too, at the reference shape and at 3:4.
    QJWorldRaid_BattleUI* hud = show->m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
    for (const auto& [w, h] : {std::pair{960, 1280}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        StepSeconds(0.05f);
        const float width =
            show->GetSortLayerObject(1)->GetComponentInParent<engine::Canvas>()->CanvasRect().w;
        int labels = 0;
        for (const auto& holder : hud->m_Array_RT_Team) {
            if (!holder->ActiveSelf()) continue;
            ++labels;
            EXPECT_GE(holder->Rect().OffsetMin().x, 8.0f) << holder->Name();
            EXPECT_LE(holder->Rect().OffsetMax().x, width - 8.0f) << holder->Name();
        }
        EXPECT_EQ(labels, 2);
    }
    // The player's team starts left of the view and walks in.
    const engine::Object& gauges = *show->GetSortLayerObject(1);
    ASSERT_TRUE(StepUntil([&] { return seenAt(fighter, gauges).x > 20.0f; }, 4.0f));
    expectGaugeAndNumberOver(*show, fighter, boss, false);
}

// The raid boss's gauge (set up part-full, 2.4 M of 3 M) and its run-down leave the dungeon
// overlay's boss bar alone: the dungeon behind the side modes has no live boss of its own.
TEST_F(SideModeUnits, ARaidBossLeavesTheDungeonsBossBarAsItWas) {
    QJWorldRaid_GameMain* show = StartRaid({"a"});
    ASSERT_NE(show, nullptr);
    ASSERT_FALSE(show->ListMonsters().empty());
    QJCharacter& boss = *show->ListMonsters()[0];
    ASSERT_NE(boss.HPGauge(), nullptr);
    EXPECT_FLOAT_EQ(m_menus.BossHP(), 1.0f);
    boss.GetGameData()->ForceSetHP_Current(boss.GetStatus()->GetHP_Max() * ZBBigDouble(0.5));
    boss.HPGauge()->OnHPChanged();
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(m_menus.BossHP(), 1.0f);
}

TEST_F(SideModeUnits, ASteadyRaidShowFrameAllocatesNothing) {
    QJWorldRaid_GameMain* show = StartRaid({"a", "b", "c"});
    ASSERT_NE(show, nullptr);
    // The main screen stopped and paused, as the switch into the side modes leaves it.
    GD().DoStopGame();
    QJBattleMain::Instance->PauseBattle();
    QJWorldRaid_BattleUI* hud = show->m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
    ASSERT_NE(hud, nullptr);
    // Kept in its running part: the show's clock restarted before it ends. Pools, queues and
    // scratch lists grow over the first runs, and every king throws its dolls.
    auto keep = [&] {
        if (hud->PlayTime() < 0.1f) hud->SetRaidStartUI();
    };
    for (int i = 0; i < 1200; ++i) {
        keep();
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
    EXPECT_EQ(hud->GameStatus(), QJWorldRaid_BattleUI::eStatus::Playing);
    EXPECT_EQ(allocations, 0) << allocFrames << " of 1200 frames allocated";
}

}  // namespace
