// The defenders and raiders tabs: hiring and levelling by row, the level-all row's targets and
// purchase, and the profile opened from a portrait.

#include "MenuFixture.h"

#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBButton.h"
#include "framework/ZBNumberFormat.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "gamedata/QJLevelUp.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/TextFit.h"
#include "ui/menu/QJBattleUI_FighterContent_All.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJMenuFighterKind.h"

namespace {
const std::string kDef = "UI_Menu/Panels/View_Defenders";
const std::string kRai = "UI_Menu/Panels/View_Raiders";
std::string defRow(int n, const std::string& child) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "/Scroll_List/Content/Row_%02d/", n);
    return kDef + buf + child;
}
}  // namespace

TEST_F(MenuTest, ARowHiresAtTheHirePriceAndThenLevelsByOne) {
    GD().ListDefender()[0]->InitializeCharacter(GD().ListDefender()[0]->GetID(), 0);
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    QJGameData_CharacterDefender* boo = GD().ListDefender()[0].get();
    ASSERT_EQ(boo->GetLevel(), 0u);
    EXPECT_TRUE(Active(defRow(1, "Button_Profile/Image_Level0")));
    EXPECT_EQ(TextOf(defRow(1, "Button_LevelUp/Text_AddDPS")), "雇う");

    const ZBBigDouble price = boo->GetNeedGold_ToNextLevel();
    GD().AddGold(price - ZBBigDouble(1.0));
    Driver().Step(1);
    EXPECT_FALSE(Get<ZBButton>(defRow(1, "Button_LevelUp"))->IsButtonEnabled()) << "one gold short";
    GD().AddGold(ZBBigDouble(1.0));
    Driver().Step(1);
    ASSERT_TRUE(Get<ZBButton>(defRow(1, "Button_LevelUp"))->IsButtonEnabled()) << "exactly the price";
    ASSERT_TRUE(Click(defRow(1, "Button_LevelUp")));
    EXPECT_EQ(boo->GetLevel(), 1u);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_FALSE(Active(defRow(1, "Button_Profile/Image_Level0")));
    EXPECT_EQ(TextOf(defRow(1, "Text_Level")), "Lv.1");
    EXPECT_FALSE(Active(defRow(1, "Image_LvUpGlow"))) << "hiring shows no glow";

    GD().AddGold(boo->GetNeedGold_ToNextLevel());
    Driver().Step(1);
    ASSERT_TRUE(Click(defRow(1, "Button_LevelUp")));
    EXPECT_EQ(boo->GetLevel(), 2u);
    EXPECT_TRUE(Active(defRow(1, "Image_LvUpGlow")));
    EXPECT_EQ(TextOf("UI_TopBar/Counter_Gold/Text"), "0");
}

TEST_F(MenuTest, LevelAllOffersTargetsUpToTheNextTenAndTheHighestAffordable) {
    auto& defs = GD().ListDefender();
    struct Case {
        std::vector<uint64_t> levels;  // per defender record, 0 = not hired
        uint64_t first, last;
    };
    const Case cases[] = {{{1, 1, 1, 1}, 2, 10}, {{9, 9}, 10, 10},           {{10, 10, 10}, 11, 20},
                          {{12, 15}, 15, 20},    {{4995, 4995}, 4996, 5000}, {{4990, 5000}, 5000, 5000}};
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    auto* all = Get<QJBattleUI_FighterContent_All>(kDef + "/ContentAll");
    ASSERT_NE(all, nullptr);
    for (const Case& c : cases) {
        for (size_t i = 0; i < defs.size(); ++i) {
            const uint64_t want = i < c.levels.size() ? c.levels[i] : 0;
            defs[i]->InitializeCharacter(defs[i]->GetID(), want);
        }
        all->SetContent();
        const uint64_t n = c.last - c.first + 1;
        EXPECT_EQ(all->Candidate(0).m_ulLevel, c.first) << c.levels[0];
        EXPECT_EQ(all->Candidate(n - 1).m_ulLevel, c.last) << c.levels[0];
        if (n < 10) {
            EXPECT_EQ(all->Candidate(n).m_ulLevel, 0u) << c.levels[0];
        }
    }
    for (auto& d : defs)
        d->InitializeCharacter(d->GetID(), 0);
    all->SetContent();
    EXPECT_EQ(all->CurrentIdxLevelTo(), -1) << "nobody hired: the maximum state";
    EXPECT_EQ(TextOf(kDef + "/ContentAll/Text_LevelTo"), "最大レベル");
}

TEST_F(MenuTest, LevelAllRaisesOnlyHiredFightersBelowTheTargetForItsPrice) {
    auto& defs = GD().ListDefender();
    for (auto& d : defs)
        d->InitializeCharacter(d->GetID(), 0);
    defs[0]->InitializeCharacter(defs[0]->GetID(), 12);
    defs[1]->InitializeCharacter(defs[1]->GetID(), 15);
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    auto* all = Get<QJBattleUI_FighterContent_All>(kDef + "/ContentAll");
    const ZBBigDouble price17 = all->Candidate(2).m_bdNeedGold;  // target 17
    GD().AddGold(price17);
    Driver().Step(1);
    EXPECT_EQ(all->CurrentIdxLevelTo(), 2);
    EXPECT_EQ(TextOf(kDef + "/ContentAll/Text_LevelTo"), " >> Level 17");
    ASSERT_TRUE(Click(kDef + "/ContentAll/Button_LevelUp"));
    EXPECT_EQ(defs[0]->GetLevel(), 17u);
    EXPECT_EQ(defs[1]->GetLevel(), 17u);
    EXPECT_EQ(defs[2]->GetLevel(), 0u) << "a fighter not hired is never raised";
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_EQ(all->Candidate(0).m_ulLevel, 18u) << "the next offer starts above the common level";
}

TEST_F(MenuTest, AProfileOpensFromThePortraitAndPrevAndNextWrap) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    const std::string desc = "UI_Menu/Panels/View_RaidersDesc";
    ASSERT_TRUE(Click(kRai + "/Scroll_List/Content/Row_01/Button_Profile"));
    EXPECT_TRUE(Active(desc));
    EXPECT_FALSE(Active(kRai)) << "the profile takes the list's place";
    const std::string first = TextOf(desc + "/Text_Title");
    EXPECT_NE(first.find(GD().ListRaider()[0]->GetCharacterName()), std::string::npos);
    EXPECT_NE(first.find("Lv." + std::to_string(GD().ListRaider()[0]->GetLevel())), std::string::npos);
    ASSERT_TRUE(Click(desc + "/Header/Button_Prev"));
    EXPECT_NE(TextOf(desc + "/Text_Title").find(GD().ListRaider().back()->GetCharacterName()),
              std::string::npos);
    ASSERT_TRUE(Click(desc + "/Header/Button_Next"));
    EXPECT_EQ(TextOf(desc + "/Text_Title"), first);
    // Four costumes for the first raider; the first (the default) is owned and worn.
    EXPECT_TRUE(Active(desc + "/Scroll_List/Content/Costume_04"));
    EXPECT_TRUE(Active(desc + "/Scroll_List/Content/Costume_01/Button_Wear"));
    EXPECT_FALSE(Active(desc + "/Scroll_List/Content/Costume_01/Button_Buy"));
    // The costume pop-up shows that costume and closes at any tap; the stats' heading shows only
    // over stats (with the party mode on), so not for the default costume, which has none.
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    for (const auto& [row, bHeading] : {std::pair{"Costume_03", true}, std::pair{"Costume_01", false}}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(Click(desc + "/Scroll_List/Content/" + row + "/Button_Profile"));
        ASSERT_TRUE(Active("UI_CostumeDesc"));
        EXPECT_EQ(TextOf("UI_CostumeDesc/Window/Text_Title"), GD().ListRaider()[0]->GetCharacterName());
        EXPECT_EQ(TextOf("UI_CostumeDesc/Window/Text_Desc2").empty(), !bHeading);
        EXPECT_EQ(Active("UI_CostumeDesc/Window/StatsCategory"), bHeading);
        ASSERT_TRUE(Click("UI_CostumeDesc"));
        EXPECT_FALSE(Active("UI_CostumeDesc"));
    }
    ASSERT_TRUE(Click(desc + "/Header/Button_Close"));
    EXPECT_FALSE(Active(desc));
    EXPECT_TRUE(Active(kRai));
}

// The costume rows of the profile and of the store's closet, with the side modes on (two bonus
// lines): at the reference shape and at 3:4 the name, the bonus lines and the face's caption fit
// inside the row, apart from each other and clear of the buy and wear buttons.
TEST_F(MenuTest, CostumeRowsTextsFitInsideTheRowAndClearOfItsButtonsAtBothShapes) {
    QJGameOnOff::cTestScope sideModes;
    sideModes.Values().m_bParallelVuzezUzo = true;
    LoadScreen();
    const std::string desc = "UI_Menu/Panels/View_RaidersDesc/Scroll_List/Content";
    const std::string closet = "UI_Menu/Panels/View_Store/Content_Closet/Scroll_List/Content";
    const auto check = [&](const std::string& list) {
        SCOPED_TRACE(list);
        int rows = 0;
        for (const engine::Object* row : Find(list)->Children()) {
            if (!row->ActiveInHierarchy()) continue;
            SCOPED_TRACE(row->Name());
            ++rows;
            const std::string p = list + "/" + row->Name();
            const engine::Rect r = engine::UiSystem::ScreenRectOf(row);
            std::vector<engine::Rect> buttons;
            for (const char* b : {"/Button_Buy", "/Button_Wear"})
                if (Active(p + b)) buttons.push_back(engine::UiSystem::ScreenRectOf(Find(p + b)));
            std::vector<engine::Rect> inks;
            for (const char* t : {"/Text_Name", "/Text_Values"}) {
                if (TextOf(p + t).empty()) continue;
                SCOPED_TRACE(t);
                EXPECT_EQ(textfit::Overflow(Find(p + t)), "");
                const engine::Rect ink = textfit::InkOf(Find(p + t)).ink;
                EXPECT_TRUE(textfit::Inside(ink, r)) << textfit::Describe(ink);
                for (const engine::Rect& other : buttons)
                    EXPECT_FALSE(textfit::Overlap(ink, other));
                for (const engine::Rect& other : inks)
                    EXPECT_FALSE(textfit::Overlap(ink, other));
                inks.push_back(ink);
            }
            const std::string caption = p + "/Button_Profile/Text_ForDetail";
            EXPECT_EQ(textfit::Overflow(Find(caption)), "");
            EXPECT_TRUE(textfit::Inside(textfit::InkOf(Find(caption)).ink,
                                        engine::UiSystem::ScreenRectOf(Find(p + "/Button_Profile"))));
        }
        EXPECT_GE(rows, 2);
    };
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
        ASSERT_TRUE(Click(kRai + "/Scroll_List/Content/Row_01/Button_Profile"));
        Driver().Step(1);
        ASSERT_NO_FATAL_FAILURE(check(desc));
        ASSERT_TRUE(Click("UI_Menu/Panels/View_RaidersDesc/Header/Button_Close"));
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
        ASSERT_TRUE(Click("UI_Menu/Panels/View_Store/Button_Closet"));
        Driver().Step(1);
        ASSERT_NO_FATAL_FAILURE(check(closet));
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_5"));
        Driver().Step(1);
    }
    engine::Screen::SetSize(720, 1280);
}

// The switch button trades the story panel for the side-mode copy's panel only while the side
// modes are switched on; the choice stays over closing and opening another fighter.
TEST_F(MenuTest, TheProfilesSwitchButtonShowsTheSideModePanelOnlyWithTheSideModesOn) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    const std::string desc = "UI_Menu/Panels/View_RaidersDesc";
    ASSERT_TRUE(Click(kRai + "/Scroll_List/Content/Row_01/Button_Profile"));
    ASSERT_TRUE(Active(desc + "/Status_Story"));
    EXPECT_FALSE(Active(desc + "/Status_Parallel"));
    // Both panels are filled whichever shows: the side-mode copy's figures in their own forms.
    const QJGameData_CharacterParallelPlayer* p =
        GD().GetParallelPlayerGameData(GD().ListRaider()[0]->GetID());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf(desc + "/Status_Parallel/Text_PLevel"),
              ZBNumberFormat::Format(p->GetParallelLevel(), "0.00"));
    EXPECT_EQ(TextOf(desc + "/Status_Parallel/Text_BaseATK"),
              ZBNumberFormat::Format(p->GetBaseATK(), "0.00"));
    EXPECT_EQ(TextOf(desc + "/Status_Parallel/Text_HP_Title"), "HP");
    EXPECT_FALSE(TextOf(desc + "/Status_Parallel/Text_HP").empty());

    ASSERT_TRUE(Click(desc + "/Button_StoryParallel"));
    EXPECT_TRUE(Active(desc + "/Status_Story"))
        << "shipped: the side modes are off and the click does nothing";
    EXPECT_FALSE(Active(desc + "/Status_Parallel"));

    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    ASSERT_TRUE(Click(desc + "/Button_StoryParallel"));
    EXPECT_FALSE(Active(desc + "/Status_Story"));
    EXPECT_TRUE(Active(desc + "/Status_Parallel"));
    ASSERT_TRUE(Click(desc + "/Header/Button_Next"));
    EXPECT_TRUE(Active(desc + "/Status_Parallel")) << "the chosen panel survives prev and next";
    ASSERT_TRUE(Click(desc + "/Header/Button_Close"));
    ASSERT_TRUE(Click(kRai + "/Scroll_List/Content/Row_01/Button_Profile"));
    EXPECT_TRUE(Active(desc + "/Status_Parallel")) << "and closing and opening again";
    ASSERT_TRUE(Click(desc + "/Button_StoryParallel"));
    EXPECT_TRUE(Active(desc + "/Status_Story"));
    EXPECT_FALSE(Active(desc + "/Status_Parallel"));
}

// The single row, the batch row and automatic level-up all price through QJLevelUp: from the same
// levels with the batch price on hand, each ends at the same levels with no gold left (the single
// row pays level by level, so its sum may differ from the batch sum in the last digit only).
TEST_F(MenuTest, EveryRouteToALevelPaysTheSameGold) {
    auto& defs = GD().ListDefender();
    const std::vector<uint64_t> start = {12, 15, 15, 18};
    const uint64_t target = 20;
    ASSERT_EQ(defs.size(), start.size());
    auto reset = [&] {
        for (size_t i = 0; i < defs.size(); ++i)
            defs[i]->InitializeCharacter(defs[i]->GetID(), i < start.size() ? start[i] : 0);
        GD().SubtractGold(GD().ZBNGold());
    };
    auto levels = [&] {
        std::vector<uint64_t> v;
        for (size_t i = 0; i < start.size(); ++i)
            v.push_back(defs[i]->GetLevel());
        return v;
    };
    const std::vector<uint64_t> want(start.size(), target);
    reset();
    const QJLevelUp::cQuery q = QJLevelUp::Query(GD(), defs, target, QJLevelUp::eWho::Hired);
    ASSERT_EQ(q.eWhy, QJLevelUp::eWhyNot::NotEnoughGold);
    const ZBBigDouble price = q.bdGold;
    ASSERT_GT(price, ZBBigDouble::Zero);
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    auto* all = Get<QJBattleUI_FighterContent_All>(kDef + "/ContentAll");
    ASSERT_NE(all, nullptr);

    // The batch row: its offer for the target is the price, and buying it spends all of it.
    reset();
    all->SetContent();
    ASSERT_EQ(all->Candidate(2).m_ulLevel, target);
    EXPECT_EQ(all->Candidate(2).m_bdNeedGold, price);
    GD().AddGold(price);
    Driver().Step(1);
    ASSERT_TRUE(Click(kDef + "/ContentAll/Button_LevelUp"));
    EXPECT_EQ(levels(), want);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);

    // Automatic level-up with the same gold climbs to the same level and spends it all.
    reset();
    GD().AddGold(price);
    GD().ToggleAutoLevelup_defender();
    ASSERT_TRUE(GD().processAutoLevelup_Character());
    GD().ToggleAutoLevelup_defender();
    EXPECT_EQ(levels(), want);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);

    // The single rows, each click given exactly the price the row shows.
    reset();
    auto* view = Get<QJBattleUI_View_Defenders>(kDef);
    ASSERT_NE(view, nullptr);
    view->SetContent();  // the levels were set behind the menu's back
    Driver().Step(1);
    ZBBigDouble paid = ZBBigDouble::Zero;
    for (size_t i = 0; i < start.size(); ++i) {
        while (defs[i]->GetLevel() < target) {
            const QJLevelUp::cQuery next = QJLevelUp::QueryNext(GD(), defs[i].get());
            ASSERT_EQ(next.eWhy, QJLevelUp::eWhyNot::NotEnoughGold) << i << " at " << defs[i]->GetLevel();
            GD().AddGold(next.bdGold);
            paid += next.bdGold;
            Driver().Step(1);
            ASSERT_TRUE(Click(defRow(static_cast<int>(i) + 1, "Button_LevelUp")));
        }
    }
    EXPECT_EQ(levels(), want);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_NEAR(paid.ToDouble() / price.ToDouble(), 1.0, 1e-12);

    // One coin short, the batch is refused and nothing moves.
    reset();
    GD().AddGold(price - ZBBigDouble(1.0));
    const QJMenuFighterKind kind(QJMenuFighterKind::eKind::Defender);
    const QJLevelUp::cQuery shortOf = kind.QueryLevelUpAll(target);
    EXPECT_EQ(shortOf.eWhy, QJLevelUp::eWhyNot::NotEnoughGold);
    EXPECT_FALSE(kind.LevelUpAll(shortOf, [](QJGameData_Character*) {}));
    EXPECT_EQ(levels(), start);
    EXPECT_EQ(GD().ZBNGold(), price - ZBBigDouble(1.0));
}
