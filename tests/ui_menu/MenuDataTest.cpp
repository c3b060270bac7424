// The menus' templates and test scene load with every binding resolved, and every object name a
// click handler dispatches on exists where the handler expects it.

#include <set>
#include <string>

#include "MenuFixture.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/ZBButton.h"

// LoadEveryDataFile returns the load errors as strings, and comparing the whole list with an empty
// one makes a failure print each message instead of a count. LoadScreen is not needed: the
// fixture's constructor has already set up the driver and the tables. The check is non-fatal, so
// errors in the first folder do not keep the second from being tried.
TEST_F(MenuTest, EveryMenuTemplateAndTheTestSceneLoadWithoutErrors) {
    for (const char* folder : {"prefab/ui/menu", "ui_menu_test"}) {
        const std::vector<std::string> errors = Driver().LoadEveryDataFile(folder);
        EXPECT_EQ(errors, std::vector<std::string>{}) << "in data/" << folder;
    }
}

// Works from both ends. The fixed paths catch an object renamed or moved away from the place where
// a handler looks for it; the loop over the buttons catches a click event with no target, or one
// whose method no component on the target declares. Nothing is clicked, so what a handler does
// with a name is not covered.
TEST_F(MenuTest, EveryButtonReachesAClickHandlerAndTheDispatchedNamesExist) {
    LoadScreen();
    // Names the handlers compare with, under the object that answers them.
    const char* paths[] = {
        "UI_Menu/TabBar/Button_Tab_0", "UI_Menu/TabBar/Button_Tab_5",
        "UI_Menu/Panels/View_Defenders/Header/Button_Close",
        "UI_Menu/Panels/View_Defenders/Header/Button_Info",
        "UI_Menu/Panels/View_Defenders/ContentAll/Button_LevelUp",
        "UI_Menu/Panels/View_Defenders/Scroll_List/Content/Row_01/Button_LevelUp",
        "UI_Menu/Panels/View_Defenders/Scroll_List/Content/Row_01/Button_Profile",
        "UI_Menu/Panels/View_Raiders/Scroll_List/Content/Row_09/Button_LevelUp",
        "UI_Menu/Panels/View_DefendersDesc/Header/Button_Prev",
        "UI_Menu/Panels/View_DefendersDesc/Header/Button_Next",
        "UI_Menu/Panels/View_DefendersDesc/Header/Button_Close",
        "UI_Menu/Panels/View_DefendersDesc/Button_StoryParallel",
        "UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_01/Button_BuildNew",
        "UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_10/Button_BuildLevelUp",
        "UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_10/Button_Profile",
        "UI_Menu/Panels/View_Realty/ContentAll/Button_LevelUp",
        "UI_Menu/Panels/View_PresentOfPig/Button_GraceOfPig",
        "UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig/Scroll_List/Content/Row_TimeSlip/Button_TimeSlip",
        "UI_TimeSlip/Window/Button_Close", "UI_Menu/Panels/View_PresentOfPig/Button_BlessOfPig",
        "UI_Menu/Panels/View_PresentOfPig/Button_GloryOfPig",
        "UI_Menu/Panels/View_PresentOfPig/View_GloryOfPig/Scroll_List/Content/Row_Glory_01/Button_Profile",
        "UI_Menu/Panels/View_PresentOfPig/View_GloryOfPig/Scroll_List/Content/Row_Glory_13/Button_LevelUp",
        "UI_Menu/Panels/View_PresentOfPig/View_BlessOfPig/Scroll_List/Content/Row_Bless_01/Button_Profile",
        "UI_Menu/Panels/View_PresentOfPig/View_BlessOfPig/Scroll_List/Content/Row_Bless_32/Buy/Button_Buy",
        "UI_Menu/Panels/View_PresentOfPig/View_BlessOfPig/Categories/Button_Category_4",
        "UI_Menu/Panels/View_PresentOfPig/View_BlessOfPig/Button_ShowBoughtItems",
        "UI_BlessOfPigDesc/Window/Button_Close",
        "UI_ParallelCommon/UI_Notify/Root_Ready/Notify_01/Image_InBox",
        "UI_Menu/Panels/View_Realty/Header/Button_Broker",
        "UI_Menu/Panels/View_RealtyBroker/Header/Button_Close", "UI_Debug/Window/Button_Close",
        "UI_Debug/Window/Button_Level_-", "UI_Debug/Window/Button_Level_+", "UI_Debug/Window/Button_Cheat",
        // The strip overlays (the dungeon's and the castle's skill bars, the advert offer, the
        // building map's season buttons and its page template, the crystal panel).
        "Strips/Strip_Dungeon/Overlay_Dungeon/SkillBar/Skill_01",
        "Strips/Strip_Dungeon/Overlay_Dungeon/SkillBar/Button_SkillAll",
        "Strips/Strip_Dungeon/Overlay_Dungeon/AdsBroker/Button_Ads",
        "Strips/Strip_Castle/Overlay_Castle/SkillBar/Skill_01",
        "Strips/Strip_Castle/Overlay_Castle/SkillBar/Button_SkillAll",
        "Strips/Strip_Castle/Overlay_Castle/UI_Crystal", "Strips/Strip_Realty/Overlay_Realty/Button_Tab_Left",
        "Strips/Strip_Realty/Overlay_Realty/Button_Tab_Right",
        "Strips/Strip_Realty/Overlay_Realty/Scroll/Content/SeasonTemplate_01/Plots/Plot_10"};
    // Find puts "Canvas/" in front, so a path starts at a child of the canvas. Numbered rows are
    // sampled: Row_Glory_01 and Row_Glory_13 stand for the thirteen, so a list that comes up short
    // fails on its last name. The check is non-fatal, so one run names every missing path.
    for (const char* p : paths)
        EXPECT_NE(Find(p), nullptr) << p;
    // The settings panel's pages dispatch on these names.
    for (const char* name : {"Button_ETC",
                             "Button_Setting",
                             "Button_Close",
                             "Page_ETC/Button_AchievementOS",
                             "Page_ETC/Button_RankingOS",
                             "Page_ETC/Button_MailBox",
                             "Page_ETC/Button_Attendance",
                             "Page_ETC/Button_ViewEvent",
                             "Page_ETC/Button_Tutorial",
                             "Page_ETC/Button_Statistics",
                             "Page_ETC/Button_FaceBook",
                             "Page_ETC/Button_Twitter",
                             "Page_ETC/Button_NaverCafe",
                             "Page_ETC/Button_Credit",
                             "Page_ETC/Button_MyInfos",
                             "Page_ETC/Button_Coupon",
                             "Page_ETC/Button_Help",
                             "Page_ETC/Button_Agreement",
                             "Page_ETC/Button_ExitGame",
                             "Page_ETC/Button_Logout",
                             "Page_ETC/Button_GameCenterConnected",
                             "Page_ETC/Button_FaceBookConnected",
                             "Page_Setting/Button_BGM",
                             "Page_Setting/Button_ScreenSave"})
        EXPECT_NE(Find(std::string("UI_ParallelCommon/UI_Settings/Window/") + name), nullptr) << name;

    // Every button of the screen calls a component that declares its click method.
    int buttons = 0;
    // Taken from the world and not from the lists above, so a new button is checked without being
    // listed here.
    for (ZBButton* b : Driver().GetWorld().FindComponents<ZBButton>()) {
        ++buttons;
        engine::Object* target = b->m_GO_ClickEvent.Get();
        // Fatal because the target is dereferenced next; the first button without a target ends
        // the test.
        ASSERT_NE(target, nullptr) << b->GetObject()->Path();
        bool handled = false;
        // One component that declares the method is enough. A type may have no bindings, so the
        // pointer is tested before the lookup, and a later component without the method does not
        // undo an earlier match.
        for (const auto& c : target->Components())
            if (c->Type().bindings && c->Type().bindings->FindMethod(b->m_ClickEventFunction)) handled = true;
        EXPECT_TRUE(handled) << b->GetObject()->Path() << " -> " << target->Path();
    }
    // Keeps the loop from passing on nothing: with no buttons found, none of its checks would run.
    // It is a floor and not an exact count, so 101 buttons pass and added ones need no edit here.
    EXPECT_GT(buttons, 100);
}

// Child 0 is the template and child i is the clone of row i, so position and number must agree.
// The glory list has 14 children, Row_Glory_00 to Row_Glory_13.
TEST_F(MenuTest, ClonedRowsFollowTheirHiddenTemplateInTableOrder) {
    LoadScreen();
    const struct {
        const char* content;
        const char* stem;
        // Counts the clones only; the template accounts for the + 1 in the size check.
        size_t rows;
    } lists[] = {
        {"UI_Menu/Panels/View_PresentOfPig/View_GloryOfPig/Scroll_List/Content", "Row_Glory_", 13},
        {"UI_Menu/Panels/View_PresentOfPig/View_BlessOfPig/Scroll_List/Content", "Row_Bless_", 32},
    };
    for (const auto& l : lists) {
        const engine::Object* content = Find(l.content);
        ASSERT_NE(content, nullptr) << l.content;
        const auto& children = content->Children();
        ASSERT_EQ(children.size(), l.rows + 1) << l.content;
        EXPECT_FALSE(children[0]->ActiveSelf()) << "the template row is hidden";
        for (size_t i = 0; i < children.size(); ++i) {
            char name[32];
            // Two digits with a leading zero, so i = 7 gives Row_Glory_07. The stem's 10
            // characters, the digits and the terminator take 13 of the 32 bytes.
            std::snprintf(name, sizeof name, "%s%02zu", l.stem, i);
            EXPECT_EQ(children[i]->Name(), name);
        }
    }
}
