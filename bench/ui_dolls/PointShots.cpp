// Screenshots of the travel-point panel and the point window over the game scene in the window
// backend, without a server: the server-state mirror holds a player's points and the replies the
// screens would read are handed to them as they arrive.
//   ui_points_shots OUT.png WIDTH HEIGHT SCREEN
// SCREEN: "panel" (the panel over the battle screen, a gain popping), "pointshop", "invaders" and
// "ranking" (the point window's three tabs).

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_PointView.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJBattleUI_PointView_Ranking.h"
#include "ui/dolls/QJDollsInstall.h"
#include "ui/dolls/QJPointsWiring.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"

namespace {
using D = QJNetwork_GameData::Dict;
const char* kNow = "2026-12-29T14:25:00Z";
const char* kNames[] = {"ぶたまる",   "Oinker",   "こぶた隊長", "Truffle",  "はなちゃん",
                        "Bacon Bits", "ぷうすけ", "Snoutlaw",   "ももいろ", "Hamlet"};

D rankPage(int page, bool bInvader, int nMine) {
    D list = D::array();
    for (int i = 0; i < 10; ++i) {
        const int rank = page * 10 + i;
        D row = {{"rank", rank},
                 {"score", bInvader ? 4200 - rank * 37 : 980 - rank * 9},
                 {"nickname", i == nMine ? "わたし" : kNames[i]}};
        if (bInvader) row["grade"] = rank < 3 ? 0 : rank < 10 ? 1 : 2;
        list.push_back(row);
    }
    return {{"rankList", list}, {"now_servertime", kNow}};
}
}  // namespace

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "SCREEN");
    if (!args) return 2;
    const std::string screen = argv[4];
    // The side modes, the pig shop and the dolls as a player who has them sees the panel.
    QJGameOnOff::cTestScope features;
    features.Values().m_bParallelVuzezUzo = true;
    features.Values().m_bPigShop = true;
    features.Values().m_bDoll = true;
    features.Values().m_bPignose = true;
    shots::Harness shot(*args);
    engine::TestDriver& driver = shot.driver;
    if (!shot.Start()) return 1;
    auto mirror = shot.MakeMirror(kNow);
    static QJPointsMirrorHooks s_points;  // the travel-point screens' answers to the mirror
    QJNetworkHooks::Install(&s_points);
    const D rewards = D::array({10, 6, 4, 3, 2, 0});
    const D gems = D::array({300, 200, 100, 50, 20, 0});
    mirror->SetInvaderReward(&rewards);
    mirror->SetInvaderRewardDS(&gems);
    const D points = {{"nickname", "わたし"}, {"point", 1850},       {"pointtoday", 640},
                      {"pointtoday_1", 220},  {"pointtoday_2", 150}, {"pointtoday_3", 240},
                      {"pointtoday_4", 30},   {"pointweekly", 2410}, {"pointmonthly", 8730},
                      {"pointmax", 1000}};
    mirror->EarnPoint(&points);
    const D parallel = {
        {"invaderlevel", 1320}, {"invaderlevel_lastweek", 2875}, {"invadergrade", 1}, {"haveReward", true}};
    mirror->SetParallelData(&parallel);
    shot.LoadGameScene();
    shot.HideCovers();
    QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance;
    if (shared == nullptr) return 1;
    shared->Initialize();
    mirror->SetParallelData(&parallel);  // the panel's invader level, now that it is set up
    driver.Step(1);
    if (screen == "panel") {
        const D gain = {{"pointtoday", 650}, {"pointtoday_added", 10}};
        mirror->EarnPoint(&gain);
        driver.StepSeconds(0.3f);
    } else {
        QJBattleUI_PointView* view = QJBattleUI_PointView::Instance;
        if (view == nullptr) return 1;
        D nose1 = {{"id", 101}, {"pignose", 5}, {"point", 150}};
        D nose2 = {{"id", 102}, {"pignose", 20}, {"point", 550}};
        const D shop = {{"pointshoplistid", 20451},
                        {"dedudavudo", D::array({D{{"id", 1}, {"dedudavudo", 10}, {"point", 100}},
                                                 D{{"id", 2}, {"dedudavudo", 50}, {"point", 450}},
                                                 D{{"id", 3}, {"dedudavudo", 120}, {"point", 2000}}})},
                        {"pignose", D::array({nose1, nose2})}};
        view->StartUI();
        view->m_Contents_PointShop->MakePointShopList(shop);
        if (screen == "invaders") {
            QJBattleUI_PointView_Invaders* tab = view->m_Contents_Invaders.Get();
            tab->m_aUserRankPage.Fill(0, rankPage(0, true, 4));
            tab->m_lMyRank = 4;
            driver.Step(1);
            driver.Click("Canvas_Menu/UI_ParallelCommon/UI_PointView/Window/Button_Tab_Invader");
        } else if (screen == "ranking") {
            QJBattleUI_PointView_Ranking* tab = view->m_Contents_Ranking.Get();
            tab->m_aUserRankPage.Fill(0, rankPage(0, false, 6));
            tab->m_lMyRank = 6;
            tab->m_Text_MyRank->SetText(ZBStringFormat::Format(QJMenuText::Get("myrank"), 7));
            driver.Step(1);
            driver.Click("Canvas_Menu/UI_ParallelCommon/UI_PointView/Window/Button_Tab_Ranking");
        } else if (screen != "pointshop") {
            std::fprintf(stderr, "unknown screen: %s\n", screen.c_str());
            return 2;
        }
    }
    driver.StepSeconds(0.5f);
    return shot.CaptureAndStop();
}
