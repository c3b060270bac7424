// The museum tab with its story-book and seal lists, the story-book reader and the seal viewer
// (paging, claims with the already-paid codes, broken replies), the badges of CheckChallgengeMenuNew,
// and the settings panel's small windows (tutorial pager, credits, player information, event
// review); a steady frame with each open allocates nothing.

#include "WindowsFixture.h"
#include "app/QJShellMenuHooks.h"
#include "engine/World.h"
#include "engine/ui/RawImage.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/BackKey.h"
#include "tests/common/CountingAllocator.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJBattleUI_Counters.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJBattleUI_SealBookDesc.h"
#include "ui/windows/QJBattleUI_SmallWindows.h"
#include "ui/windows/QJBattleUI_StoryBookDesc.h"
#include "ui/windows/QJBattleUI_View_Museum.h"

namespace {

using StoryState = QJGameData_StoryBook::eState;
using SealState = QJGameData_SealBook::eState;

const std::string kMuseum = "UI_Menu/Panels/View_Museum";
const std::string kStory = kMuseum + "/StoryBook/View_StoryBook/Scroll_List/Content/";
const std::string kSeal = kMuseum + "/SealBook/View_SealBook/Scroll_List/Content/";
const std::string kReader = "UI_StoryBookDesc/Window";
const std::string kViewer = "UI_SealBookDesc/Window";
const std::string kEtc = "UI_ParallelCommon/UI_Settings/Window/Page_ETC/";

std::string Numbered(const char* base, size_t n) {
    char name[40];
    std::snprintf(name, sizeof(name), "%s_%02zu", base, n);
    return name;
}

class MuseumTest : public WindowsTest {
protected:
    void LoadMuseum() {
        ASSERT_TRUE(m_driver->LoadScene("ui_museum_test/Museum"));
        Step(2);
    }
    void OpenMuseum() {
        if (QJBattleMenuUI::Instance->GetCurrentMenuTab() != 4) {
            ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_4"));
        }
        ASSERT_TRUE(Active(kMuseum));
    }
    void Settle() {
        Drain();
        Step(2);
    }
    QJGameData_StoryBook& Book(size_t i) { return *QJGameData::Instance->ListStoryBook().at(i); }
    QJGameData_SealBook& Seal(size_t i) { return *QJGameData::Instance->ListSealBook().at(i); }
    std::string StoryRow(size_t i) { return kStory + Numbered("StoryBook", i + 1); }
    // Seals 0 to 2 have fixed rows of their own; seal 3 is row 01, seal i from 4 row i - 2.
    std::string SealRow(size_t i) {
        return kSeal + (i < 3 ? "SealFixed_" + std::to_string(i + 1) : Numbered("Seal", i - 2));
    }
    bool Enabled(const std::string& path) { return Get<ZBButton>(path)->IsButtonEnabled(); }
    // The "storybook" or "sealbook" requests sent, as (id, share).
    std::vector<std::pair<int64_t, int64_t>> Claims(const char* command, const char* idKey) {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const FakeServer::cPost& p : m_server->posts)
            if (p.request.is_object() && p.request.value("command", "") == command)
                out.emplace_back(p.request.value(idKey, int64_t{-1}), p.request.value("share", int64_t{-1}));
        return out;
    }
    void OpenSettings() {
        QJShellMenuHooks::Get().InitializeParallelCommonUI();
        QJBattleSettingsUI::Instance->StartUI();
        Step(1);
    }
};

TEST_F(MuseumTest, TheStoryListShowsEachBooksPagesAndTheSealListRevealsUpToTheFirstNotOwned) {
    LoadMuseum();
    OpenMuseum();
    const size_t nBooks = QJGameData::Instance->ListStoryBook().size();
    ASSERT_GE(nBooks, 2u);
    EXPECT_TRUE(Find(StoryRow(nBooks - 1)) != nullptr);
    EXPECT_EQ(Find(StoryRow(nBooks)), nullptr);

    // Book 0: page 1 found with its reward waiting, page 2 paid, the others not found.
    Book(0).SetStateHave(1);
    Book(0).SetStateRewarded(2);
    // Book 1 finished: only its read button.
    for (int32_t k = 0; k < Book(1).GetLength(); ++k)
        Book(1).SetStateRewarded(k);
    // Paying a page redraws nothing by itself (the reader redraws the list when it closes).
    QJBattleUI_View_StoryBook::Instance->SetContents();
    const std::string row0 = StoryRow(0);
    EXPECT_EQ(TextOf(row0 + "/Text_Desc"), "(2/4)");
    EXPECT_EQ(TextOf(row0 + "/Text_Where"), "ステージ1～300の魔王が持っています");
    struct cPage {
        bool enabled, gem;
    };
    const cPage pages[] = {{false, false}, {true, true}, {true, false}, {false, false}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string paper = row0 + "/Button_Paper_" + std::to_string(k + 1);
        EXPECT_TRUE(Active(paper));
        EXPECT_EQ(Enabled(paper), pages[k].enabled);
        EXPECT_EQ(Active(paper + "/Image_Gem"), pages[k].gem);
    }
    EXPECT_FALSE(Active(row0 + "/Button_Read"));
    EXPECT_TRUE(Active(StoryRow(1) + "/Button_Read"));
    EXPECT_FALSE(Active(StoryRow(1) + "/Button_Paper_2"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{});

    // Seals: 0 to 4 owned, 5 the first not owned, 7 owned beyond it.
    ASSERT_TRUE(Click(kMuseum + "/Button_SealBook"));
    for (size_t i = 0; i < 5; ++i)
        Seal(i).SetStateRewarded();
    Seal(7).SetStateHave();
    Step(1);
    const size_t nSeals = QJGameData::Instance->ListSealBook().size();
    for (size_t i = 0; i < nSeals; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Active(SealRow(i)), i <= 5 || i == 7);
    }
    // Seal 7 waits for its reward: its view button is lit.
    EXPECT_TRUE(Get<ZBButton>(SealRow(7) + "/Button_View")->GetButtonNormalOn());
    EXPECT_FALSE(Enabled(SealRow(5) + "/Button_View"));
    // Not owned: the ID 3 seal still shows its name; the ID 6 seal (row 5) only its stage.
    Seal(2).ClearState();
    QJBattleUI_View_SealBook::Instance->SetContents();
    EXPECT_TRUE(Active(SealRow(2) + "/Text_Name"));
    EXPECT_TRUE(Active(SealRow(2) + "/Text_Desc"));
    EXPECT_FALSE(Active(SealRow(5) + "/Text_Name"));
    EXPECT_EQ(TextOf(SealRow(5) + "/Text_Desc"), "ステージ50で手に入ります");
    EXPECT_EQ(TextOf(SealRow(5) + "/Button_View/Text_View"), "開ける");

    // The museum remembers its tab.
    ASSERT_TRUE(Click(kMuseum + "/Header/Button_Close"));
    EXPECT_FALSE(Active(kMuseum));
    OpenMuseum();
    EXPECT_TRUE(Active(kMuseum + "/SealBook"));
    EXPECT_FALSE(Active(kMuseum + "/StoryBook"));
}

// The travel-point panel stands over the building strip, where an open tab lays out its rows.
TEST_F(MuseumTest, TheTravelPointPanelStepsAsideWhileATabIsOpen) {
    LoadMuseum();
    const std::string panel = "UI_ParallelCommon/UI_TravelPoint/Panel";
    ASSERT_TRUE(Active(panel));
    OpenMuseum();
    Step(1);
    EXPECT_FALSE(Active(panel));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_4"));  // the same tab again closes it
    Step(1);
    EXPECT_TRUE(Active(panel));
}

TEST_F(MuseumTest, TheBadgesOfEveryKindFollowTheRecords) {
    LoadMuseum();
    // A new player owns the first seal with its reward waiting.
    EXPECT_TRUE(Active("UI_Menu/TabBar/Button_Tab_4/New"));
    Seal(0).SetStateRewarded();
    EXPECT_FALSE(Active("UI_Menu/TabBar/Button_Tab_4/New"));
    // A seal won lights the museum tab's badge and, once shown, the seal tab's.
    Seal(4).SetStateHave();
    EXPECT_TRUE(Active("UI_Menu/TabBar/Button_Tab_4/New"));
    OpenMuseum();
    EXPECT_TRUE(Active(kMuseum + "/Button_SealBook/New_SealBook"));
    EXPECT_FALSE(Active(kMuseum + "/Button_StoryBook/New_StoryBook"));
    // A page found while the story list is shown redraws it at once.
    Book(3).SetStateHave(2);
    EXPECT_TRUE(Active(StoryRow(3) + "/Button_Paper_3/Image_Gem"));
    EXPECT_TRUE(Active(kMuseum + "/Button_StoryBook/New_StoryBook"));
    Seal(4).SetStateRewarded();
    Book(3).SetStateRewarded(2);
    EXPECT_FALSE(Active("UI_Menu/TabBar/Button_Tab_4/New"));
    EXPECT_FALSE(Active(kMuseum + "/Button_StoryBook/New_StoryBook"));

    // The settings panel's badges follow the mirror's attendance and mail flags.
    OpenSettings();
    QJNetwork_GameData::Instance->SetHaveMails(true);
    EXPECT_TRUE(Active(kEtc + "Button_MailBox/Image_New"));
}

TEST_F(MuseumTest, TheReaderPagesOverFoundPagesAndClaimsWithTheAlreadyPaidCode) {
    LoadMuseum();
    OpenMuseum();
    QJGameData_StoryBook& book = Book(0);
    book.SetStateRewarded(0);
    book.SetStateHave(3);
    Step(1);
    // Page 4 opens with its reward waiting; previous goes to the cover, skipping pages 2 and 3.
    ASSERT_TRUE(Click(StoryRow(0) + "/Button_Paper_4"));
    ASSERT_TRUE(Active(kReader));
    QJBattleUI_StoryBookDesc& reader = *QJBattleUI_StoryBookDesc::Instance;
    EXPECT_EQ(reader.m_nPageIndex, 3);
    EXPECT_EQ(TextOf(kReader + "/Page/Text_Page"), "- 4 - ");
    EXPECT_TRUE(Active(kReader + "/Page/Text_Story"));
    EXPECT_FALSE(Active(kReader + "/Page/RawImage_Illist"));
    EXPECT_TRUE(Active(kReader + "/ButtonsReward"));
    EXPECT_EQ(TextOf(kReader + "/ButtonsReward/Button_Reward/Text_Reward"), "x5");
    EXPECT_FALSE(Enabled(kReader + "/Button_NextPageArrow"));
    EXPECT_TRUE(Enabled(kReader + "/Page/Button_PrevPage"));
    ASSERT_TRUE(Click(kReader + "/Page/Button_PrevPage"));
    EXPECT_EQ(reader.m_nPageIndex, 0);
    // The cover is a picture, held only while it shows.
    EXPECT_EQ(reader.m_texture_Image.path, "StoryBook/story_0001");
    EXPECT_TRUE(reader.m_texture_Image.Found());
    EXPECT_FALSE(Active(kReader + "/Page/Text_Story"));
    EXPECT_TRUE(Active(kReader + "/ButtonsNormal"));
    ASSERT_TRUE(Click(kReader + "/Button_NextPageArrow"));
    EXPECT_EQ(reader.m_nPageIndex, 3);
    EXPECT_TRUE(reader.m_texture_Image.path.empty());

    // Another code leaves the reward waiting; the already-paid code marks it paid with its notice.
    m_replies["storybook"] = {{.payload = Dict{{"success", false}, {"errcode", 1701}}},
                              {.payload = Recorded("storybook_paid")}};
    ASSERT_TRUE(Click(kReader + "/ButtonsReward/Button_Share"));
    Settle();
    EXPECT_EQ(book.GetState(3), StoryState::Have);
    EXPECT_TRUE(Active(kReader + "/ButtonsReward"));
    ASSERT_TRUE(Click(kReader + "/ButtonsReward/Button_Reward"));
    Settle();
    EXPECT_EQ(book.GetState(3), StoryState::Rewarded);
    EXPECT_TRUE(Active(kReader + "/ButtonsNormal"));
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back().msg, QJMenuText::Get("ALREADY_REWARDED"));
    const int64_t id = book.GetTableData(3)->m_ID;
    EXPECT_EQ(Claims("storybook", "storybookid"),
              (std::vector<std::pair<int64_t, int64_t>>{{id, 1}, {id, 0}}));
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 510u);

    // OK closes the reader and the list loses the page's gem mark.
    EXPECT_TRUE(Active(StoryRow(0) + "/Button_Paper_4/Image_Gem"));
    ASSERT_TRUE(Click(kReader + "/ButtonsNormal/Button_Ok"));
    EXPECT_FALSE(Active(kReader));
    EXPECT_FALSE(Active(StoryRow(0) + "/Button_Paper_4/Image_Gem"));

    // On the only found page of a book both directions are off; a paid page closes on a claim.
    Book(1).SetStateHave(2);
    QJBattleUI_View_StoryBook::Instance->SetContents();
    ASSERT_TRUE(Click(StoryRow(1) + "/Button_Paper_3"));
    EXPECT_FALSE(Enabled(kReader + "/Page/Button_PrevPage"));
    EXPECT_FALSE(Enabled(kReader + "/Button_NextPageArrow"));
    ASSERT_TRUE(Click(kReader + "/ButtonsReward/Button_Reward"));
    Settle();
    EXPECT_EQ(Book(1).GetState(2), StoryState::Rewarded);
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{});
}

TEST_F(MuseumTest, TheSealViewerUsesItsTwoLayoutsAndClaimsWithTheAlreadyPaidCode) {
    LoadMuseum();
    OpenMuseum();
    ASSERT_TRUE(Click(kMuseum + "/Button_SealBook"));
    // Seal 1 (ID 2) has no picture, seal 3 (ID 4) has one.
    Seal(1).SetStateHave();
    Seal(3).SetStateHave();
    Step(1);
    QJBattleUI_SealBookDesc& viewer = *QJBattleUI_SealBookDesc::Instance;
    ASSERT_TRUE(Click(SealRow(1) + "/Button_View"));
    ASSERT_TRUE(Active(kViewer));
    EXPECT_TRUE(Active(kViewer + "/Contents_Type_0"));
    EXPECT_FALSE(Active(kViewer + "/Contents_Type_1"));
    EXPECT_EQ(Get<engine::Text>(kViewer + "/Contents_Type_0/Text_Comments_0")->m_nFontSize, 19);
    EXPECT_TRUE(viewer.m_texture_seal.path.empty());
    m_replies["sealbook"] = {{.payload = Recorded("sealbook")}};
    ASSERT_TRUE(Click(kViewer + "/ButtonsReward/Button_Share"));
    Settle();
    EXPECT_EQ(Seal(1).GetState(), SealState::Rewarded);
    EXPECT_TRUE(Active(kViewer + "/ButtonsNormal"));
    ASSERT_TRUE(Click(kViewer + "/ButtonsNormal/Button_Ok"));
    EXPECT_FALSE(Get<ZBButton>(SealRow(1) + "/Button_View")->GetButtonNormalOn());

    ASSERT_TRUE(Click(SealRow(3) + "/Button_View"));
    EXPECT_TRUE(Active(kViewer + "/Contents_Type_1"));
    EXPECT_EQ(viewer.m_texture_seal.path, "SEAL/seal_04");
    EXPECT_TRUE(viewer.m_texture_seal.Found());
    EXPECT_EQ(TextOf(kViewer + "/ButtonsReward/Button_Reward/Text_Reward"), "x10");
    m_replies["sealbook"] = {{.payload = Recorded("sealbook_paid")}};
    m_boxes.clear();
    ASSERT_TRUE(Click(kViewer + "/ButtonsReward/Button_Reward"));
    Settle();
    EXPECT_EQ(Seal(3).GetState(), SealState::Rewarded);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.front().msg, QJMenuText::Get("ALREADY_REWARDED"));
    EXPECT_EQ(Claims("sealbook", "sealbookid"), (std::vector<std::pair<int64_t, int64_t>>{{2, 1}, {4, 0}}));
    // The back key closes it and releases the picture.
    backkey::Press(*m_driver);
    Step(1);
    EXPECT_FALSE(Active(kViewer));
    EXPECT_TRUE(viewer.m_texture_seal.path.empty());
}

TEST_F(MuseumTest, BrokenRepliesAndBadIndexesLeaveTheReaderAndViewerUsableWithOneErrorEach) {
    LoadMuseum();
    OpenMuseum();
    struct cCase {
        const char* name;
        Dict reply;
        size_t errors;
        bool rewarded;
    };
    const cCase cases[] = {
        {"no success", Dict{{"addedGem", 5}, {"totalGem", 700}}, 1, false},
        {"success as text", Dict{{"success", "true"}}, 1, false},
        {"a list", Dict::array({1, 2}), 0, false},
        {"errcode as text", Dict{{"success", false}, {"errcode", "1702"}}, 0, false},
        {"gems as text", Dict{{"success", true}, {"addedGem", "many"}, {"totalGem", "lots"}}, 0, true},
    };
    for (const char* command : {"storybook", "sealbook"}) {
        const bool bStory = std::string(command) == "storybook";
        for (const cCase& c : cases) {
            SCOPED_TRACE(std::string(command) + ": " + c.name);
            m_replies[command] = {{.payload = c.reply}};
            Log().Clear();
            if (bStory) {
                Book(2).ClearState();
                Book(2).SetStateHave(1);
                QJBattleUI_StoryBookDesc::Instance->StartUI_StoryBookDesc(&Book(2), 1);
                ASSERT_TRUE(Click(kReader + "/ButtonsReward/Button_Reward"));
            } else {
                Seal(5).ClearState();
                Seal(5).SetStateHave();
                QJBattleUI_SealBookDesc::Instance->StartUI_SealBookDesc(&Seal(5));
                ASSERT_TRUE(Click(kViewer + "/ButtonsReward/Button_Reward"));
            }
            Settle();
            EXPECT_EQ(Log().Errors().size(), c.errors);
            const bool bPaid = bStory ? Book(2).GetState(1) == StoryState::Rewarded
                                      : Seal(5).GetState() == SealState::Rewarded;
            EXPECT_EQ(bPaid, c.rewarded);
            const std::string& win = bStory ? kReader : kViewer;
            EXPECT_TRUE(Active(win));
            EXPECT_EQ(Active(win + "/ButtonsReward"), !c.rewarded);
            ASSERT_TRUE(Click(win + "/Button_Close"));
            EXPECT_FALSE(Active(win));
        }
    }
    // A page outside the book, and a page button named past the book's pages: one error each, and
    // the reader shows the first page or nothing opens.
    Log().Clear();
    QJBattleUI_StoryBookDesc::Instance->StartUI_StoryBookDesc(&Book(2), 40);
    EXPECT_EQ(Log().Errors().size(), 1u);
    EXPECT_EQ(QJBattleUI_StoryBookDesc::Instance->m_nPageIndex, 0);
    ASSERT_TRUE(Click(kReader + "/Button_Close"));
    Log().Clear();
    engine::Object* paper = Find(StoryRow(2) + "/Button_Paper_4");
    paper->SetName("Button_Paper_9");
    Get<QJBattleUI_StoryBook_Content>(StoryRow(2))->OnButtonClick(paper);
    paper->SetName("Button_Paper_x");
    Get<QJBattleUI_StoryBook_Content>(StoryRow(2))->OnButtonClick(paper);
    EXPECT_EQ(Log().Errors().size(), 1u);
    EXPECT_FALSE(Active(kReader));
    // A row with fewer page buttons than its book has pages draws those it has, reported once.
    Log().Clear();
    auto* row = Get<QJBattleUI_StoryBook_Content>(StoryRow(2));
    row->m_ArrayButtonPaper.resize(3);
    row->SetContent();
    row->SetContent();
    EXPECT_EQ(Log().Errors().size(), 1u);
    EXPECT_TRUE(Active(StoryRow(2) + "/Button_Paper_3"));
}

TEST_F(MuseumTest, TheSmallWindowsOpenFromTheSettingsPanelAndPageAsTheyShould) {
    LoadMuseum();
    OpenSettings();
    // The tutorial pager: page 0 with previous off; four nexts reach page 4 and a fifth does nothing.
    ASSERT_TRUE(Click(kEtc + "Button_Tutorial"));
    const std::string pager = kEtc + "TutorialImages/Window/";
    ASSERT_TRUE(Active(kEtc + "TutorialImages"));
    auto* images = Get<QJBattleUI_TutorialImages>(kEtc + "TutorialImages");
    EXPECT_EQ(images->m_texture_Image.path, "Tutorial/Tutorial_0");
    EXPECT_TRUE(images->m_texture_Image.Found());
    EXPECT_FALSE(Enabled(pager + "Button_Prev"));
    EXPECT_TRUE(Enabled(pager + "Button_Next"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Click(pager + "Button_Next"));
    EXPECT_EQ(images->m_nPage, 4);
    EXPECT_EQ(images->m_texture_Image.path, "Tutorial/Tutorial_4");
    EXPECT_FALSE(Enabled(pager + "Button_Next"));
    images->OnButtonClick(Find(pager + "Button_Next"));
    EXPECT_EQ(images->m_nPage, 4);
    // Closed on page 3, it opens again on page 0.
    ASSERT_TRUE(Click(pager + "Button_Prev"));
    ASSERT_TRUE(Click(pager + "Button_Close"));
    EXPECT_FALSE(Active(kEtc + "TutorialImages"));
    EXPECT_TRUE(images->m_texture_Image.path.empty());
    ASSERT_TRUE(Click(kEtc + "Button_Tutorial"));
    EXPECT_EQ(images->m_nPage, 0);
    backkey::Press(*m_driver);
    Step(1);
    EXPECT_FALSE(Active(kEtc + "TutorialImages"));

    // Credits and player information open and close; the panel's closing closes them.
    for (const char* w : {"Credit", "MyInfos"}) {
        SCOPED_TRACE(w);
        ASSERT_TRUE(Click(kEtc + "Button_" + w));
        ASSERT_TRUE(Active(std::string("UI_") + w));
        ASSERT_TRUE(Click(std::string("UI_") + w + "/Window/Button_Close"));
        EXPECT_FALSE(Active(std::string("UI_") + w));
    }
    EXPECT_EQ(TextOf("UI_Credit/Window/Text_Title"), QJMenuText::Get("MENU_ETC_Credit"));
    ASSERT_TRUE(Click(kEtc + "Button_Credit"));
    QJBattleSettingsUI::Instance->EndUI();
    EXPECT_FALSE(Active("UI_Credit"));

    // The event review: a seen event is bright and replays; an unseen one is greyed and off.
    QJGameData::Instance->SetListEventFlag({1, 3});
    OpenSettings();
    ASSERT_TRUE(Click(kEtc + "Button_ViewEvent"));
    ASSERT_TRUE(Active("UI_ReviewEvents"));
    const std::string rows = "UI_ReviewEvents/Window/Scroll_List/Content/";
    for (size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const bool bSeen = i == 1 || i == 3;
        const std::string row = rows + Numbered("Button_Event", i);
        EXPECT_EQ(Enabled(row), bSeen);
        EXPECT_FLOAT_EQ(Get<engine::Text>(row + "/Text_Name")->m_Color.a, bSeen ? 1.0f : 0.5f);
    }
    EXPECT_EQ(TextOf(rows + "Button_Event_01/Text_Name"), "プロローグ");
    // Without the main battle mode (no game here) a replay does nothing and the window stays.
    ASSERT_TRUE(Click(rows + "Button_Event_01"));
    EXPECT_TRUE(Active("UI_ReviewEvents"));
    ASSERT_TRUE(Click("UI_ReviewEvents/Window/Button_Close"));
    EXPECT_FALSE(Active("UI_ReviewEvents"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{});
}

TEST_F(MuseumTest, ASteadyFrameWithEachWindowOpenAllocatesNothing) {
    LoadMuseum();
    OpenMuseum();
    Book(0).SetStateHave(0);
    Seal(3).SetStateHave();
    auto steady = [&](const char* what) {
        SCOPED_TRACE(what);
        Step(30);
        CountingAllocator::Start();
        Step(120);
        EXPECT_EQ(CountingAllocator::Stop(), 0);
    };
    steady("story list");
    ASSERT_TRUE(Click(StoryRow(0) + "/Button_Paper_1"));
    steady("reader on the cover");
    ASSERT_TRUE(Click(kReader + "/Button_Close"));
    ASSERT_TRUE(Click(kMuseum + "/Button_SealBook"));
    steady("seal list");
    ASSERT_TRUE(Click(SealRow(3) + "/Button_View"));
    steady("seal viewer");
    ASSERT_TRUE(Click(kViewer + "/Button_Close"));
    OpenSettings();
    for (const char* button : {"Button_Tutorial", "Button_Credit", "Button_MyInfos", "Button_ViewEvent"}) {
        ASSERT_TRUE(Click(kEtc + button));
        steady(button);
    }
}

TEST_F(MuseumTest, EveryServerTotalRefreshesEveryCounterOfItsKind) {
    // The pig-nose counters show only with their feature, which ships off.
    QJGameOnOff::cTestScope features;
    features.Values().m_bPignose = true;
    LoadMuseum();
    engine::World& world = m_driver->GetWorld();
    // Two labels of each kind, as the top bar and a shop would show them.
    auto counter = [&]<class C>(engine::Handle<engine::Text> C::*field) {
        std::vector<engine::Text*> texts;
        for (int i = 0; i < 2; ++i) {
            engine::Object* o = world.CreateObject("Counter");
            engine::Text* t = o->AddComponent<engine::Text>();
            C* c = o->AddComponent<C>();
            c->*field = engine::Handle<engine::Text>(t);
            texts.push_back(t);
        }
        return texts;
    };
    const auto gems = counter(&QJBattleUI_Component_Gem::m_Text_Gem);
    const auto noses = counter(&QJBattleUI_Component_Pignose::m_Text_Pignose);
    const auto coins = counter(&QJBattleUI_Component_Pigcoin::m_Text_Pigcoin);
    const auto tokens = counter(&QJBattleUI_Component_Raidtoken::m_Text_Raidtoken);
    auto all = [](const std::vector<engine::Text*>& texts, const std::string& want) {
        for (engine::Text* t : texts)
            if (t->GetText() != want) return false;
        return true;
    };
    QJNetwork_GameData& mirror = *QJNetwork_GameData::Instance;
    // A reward claim's totals, the menus' own setters, the mirror's setters and the game data.
    Book(0).SetStateHave(1);
    QJBattleUI_StoryBookDesc::Instance->StartUI_StoryBookDesc(&Book(0), 1);
    m_replies["storybook"] = {{.payload = Dict{{"success", true}, {"totalGem", 1234}, {"totalPignose", 56}}}};
    ASSERT_TRUE(Click(kReader + "/ButtonsReward/Button_Reward"));
    Settle();
    EXPECT_TRUE(all(gems, "1,234"));
    EXPECT_TRUE(all(noses, "56"));
    QJMenuTotals::SetTotalGem(77);
    EXPECT_TRUE(all(gems, "77"));
    mirror.SetPigCoin(4321);
    EXPECT_TRUE(all(coins, "4,321"));
    mirror.SetRaidToken(9);
    EXPECT_TRUE(all(tokens, "9"));
    const Dict data = {{"gamedata", Dict{{"gem", 500}, {"pignose", 8}}}};
    mirror.SetGameData(&data);
    EXPECT_TRUE(all(gems, "500"));
    EXPECT_TRUE(all(noses, "8"));
}

}  // namespace
