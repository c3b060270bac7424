// Screenshots of the reward and record windows over the game scene in the window backend, without
// a server: the server-state mirror holds a player's state and the window opens as from its button.
//   ui_windows_shots OUT.png WIDTH HEIGHT WINDOW
// WINDOW: "attendance" (day 5 attended today, the countdown running), "mailbox" (a list of each
// kind of mail, as the local server sends a new player), "coupon" (a code typed), "statistics"
// (after a few minutes of play), "trophy" and "achievements" (the trophy window's two tabs, a few
// records claimable, claimed or under way), "store" and "closet" (the store tab's two panes, an
// advert waiting), "pigshop" and "pigshop_result" (a box of the first shop, part drawn, and the
// result of two plays; the replies are those the local server sends).

#include <cstdio>
#include <memory>
#include <string>

#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Achievement.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_GachaView.h"
#include "ui/windows/QJBattleUI_MailBox.h"
#include "ui/windows/QJWindowsInstall.h"

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "WINDOW");
    if (!args) return 2;
    const std::string window = argv[4];
    shots::Harness shot(*args);
    engine::TestDriver& driver = shot.driver;
    if (!shot.Start()) return 1;
    auto mirror = shot.MakeMirror("2026-12-29T14:25:00Z");
    shot.LoadGameScene();
    shot.HideCovers({"CommonUI/CheckMacro"});  // nor the anti-macro check
    static QJWindowsAnswers s_windows;         // the windows answer the menus
    QJMenuWindows::Install(&s_windows);
    using W = QJMenuWindows::eWindow;
    if (window == "attendance") {
        mirror->Set_attendanceCount(QJNetwork_GameData::Dict(5));
        mirror->Set_attendanceDateTime(false);
        QJMenuWindows::Get().Open(W::Attendance);
    } else if (window == "mailbox") {
        QJMenuWindows::Get().Open(W::MailBox);
        using D = QJNetwork_GameData::Dict;
        auto mail = [](int64_t id, const char* text, int64_t type, int64_t amount, int64_t days,
                       const char* target) {
            return D{{"mail_id", id},        {"mail_text", text},
                     {"item_type", type},    {"item_amount", amount},
                     {"nolimit", days == 0}, {"remain_time", days * 86400000 + 7200000},
                     {"target", target}};
        };
        D pack = mail(3, "スタートパック", 1, 50, 3, "one");
        pack["item_type2"] = 4;
        pack["item_amount2"] = 10;
        const D list = {{"maillist", D::array({mail(1, "ようこそ！ジェムをどうぞ", 1, 100, 0, "one"), pack,
                                               mail(4, "チームにドリンクの差し入れ", 2, 3600, 6, "one"),
                                               mail(5, "豚たちからしっぽのおすそわけ", 3, 5, 6, ""),
                                               mail(6, "遊んでくれてありがとう", 0, 0, 0, "")})},
                        {"checklist", D::array({mail(7, "毎日のボーナス", 4, 5, 0, "repeat_002"),
                                                mail(8, "毎日のドリンク", 2, 600, 0, "dailybuff")})}};
        if (QJBattleUI_MailBox* box = QJBattleUI_MailBox::Instance) box->MakeMailBoxContents(true, &list);
    } else if (window == "coupon") {
        QJMenuWindows::Get().Open(W::Coupon);
        if (engine::Object* input = driver.Find("Canvas_Menu/UI_Coupon/Window/Input"))
            if (auto* field = input->GetComponent<engine::InputField>()) field->TypeText("PIG-PARTY");
    } else if (window == "statistics") {
        driver.StepSeconds(20.0f);
        if (QJGameData* gd = QJGameData::Instance)
            for (int i = 0; i < 37; ++i)
                gd->Statistics().AddPigClick();
        QJMenuWindows::Get().Open(W::Statistics);
    } else if (window == "trophy" || window == "achievements") {
        if (QJGameData* gd = QJGameData::Instance) {
            gd->ListAchievementDaily().at(0)->setAchievementState_Completed();
            gd->ListAchievementDaily().at(1)->SetAchievementState_Rewarded();
            for (int i = 0; i < 23; ++i)
                gd->AddAchievementDailyProgress(
                    QJDataTable_Achievement_daily::eAchievementDailyType::click_pig);
            gd->ListAchievement().at(3)->setAchievementState_current_Completed();
            gd->ListAchievement().at(1)->setAchievementState_current_Rewarded();
        }
        QJMenuWindows::Get().TrophyStart();
        if (window == "achievements") {
            driver.Step(1);
            driver.Click("Canvas_Menu/UI_Trophy/Window/Button_Achievement");
        }
    } else if (window == "store" || window == "closet") {
        mirror->Set_ads2_remainseconds(QJNetwork_GameData::Dict(754));
        // As from its tab button (which the first session's tutorial may still hold back).
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->ChangeMenuTab(5);
        if (window == "closet") {
            driver.Step(1);
            driver.Click("Canvas_Menu/UI_Menu/Panels/View_Store/Button_Closet");
        }
    } else if (window == "pigshop" || window == "pigshop_result") {
        static QJGameOnOff::cTestScope onOff;
        onOff.Values().m_bPigShop = true;
        if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->Initialize();
        QJBattleUI_GachaView* shop = QJBattleUI_GachaView::Instance;
        if (shop == nullptr) return 1;
        mirror->SetPigCoin(240);
        mirror->SetRaidToken(350);
        shop->StartUI();
        using D = QJNetwork_GameData::Dict;
        auto item = [](int64_t id, int64_t tier, const char* t, int64_t v) {
            return D{{"id", id}, {"tier", tier}, {"t", t}, {"v", v}};
        };
        const D items = {
            {"refresh_ds", 50},
            {"raidtoken2pigcoin", 0.5},
            {"item", D::array({item(1, 1, "ds", 10), item(2, 2, "ds", 50), item(4, 1, "pn", 20),
                               item(6, 1, "raidtoken", 5), item(8, 2, "kkuri", 1), item(10, 2, "stticket", 1),
                               item(12, 1, "pet_3001", 3), item(13, 2, "pet_3002", 3)})}};
        const D box = {{"shop_id", 11},
                       {"end_datetime", "2026-12-30T09:12:40Z"},
                       {"item", "4_x1_12_8_x6_2_10_4_13_1_6_12"},
                       {"soldcount", 2},
                       {"needpigcoin", 10},
                       {"itemcount", 12},
                       {"maxplaycount", 10},
                       {"refreshtime", 24}};
        shop->onFinished_getitemlist(true, &items);
        const D shops = {{"success", true}, {"shoplist", D::array({box})}};
        shop->onFinished_getshoplist(true, &shops);
        if (window == "pigshop_result") {
            const D play = {{"success", true},
                            {"result",
                             {{"ds", 0},
                              {"pn", 20},
                              {"raidtoken", 0},
                              {"kkuri", 0},
                              {"stticket", 0},
                              {"utticket", 0},
                              {"pet_3001", 3},
                              {"shop_id", 11},
                              {"soldcount", 4},
                              {"item", "x4_x1_x12_8_x6_2_10_4_13_1_6_12"},
                              {"getitems", D::array({4, 12})},
                              {"totalPigcoin", 220}}}};
            shop->onFinished_play(true, &play);
        }
    } else {
        std::fprintf(stderr, "unknown window: %s\n", window.c_str());
        return 2;
    }
    driver.StepSeconds(2.0f);
    return shot.CaptureAndStop();
}
