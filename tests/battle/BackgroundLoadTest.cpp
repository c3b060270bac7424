// A background looked up over the next frames: it reaches every renderer of the strip and then
// calls back once; a switched-off strip waits for its start; a later background wins.
#include "BattleFixture.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::vector<std::string> shownPaths(QJBattle& b) {
    std::vector<std::string> v;
    for (const engine::SpriteRenderer* r :
         b.m_GO_BgRoot->GetComponentsInChildren<engine::SpriteRenderer>(true))
        v.push_back(r->Sprite().Found() ? r->Sprite().path : "");
    return v;
}

bool allShow(QJBattle& b, const std::string& path) {
    const auto v = shownPaths(b);
    return !v.empty() && std::all_of(v.begin(), v.end(), [&](const std::string& p) { return p == path; });
}

}  // namespace

TEST_F(BattleTest, ABackgroundLoadedOverFramesCallsBackOnceItIsShown) {
    StartScene();
    int calls = 0;
    Dungeon().loadBGAsync("bg_map02", [&] { ++calls; });
    EXPECT_TRUE(Dungeon().IsLoadingBGAsync());
    EXPECT_TRUE(allShow(Dungeon(), ""));  // cleared at once
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(allShow(Dungeon(), "BG/bg_map02"));
    EXPECT_EQ(Dungeon().CurrentBGName(), "bg_map02");
    Step(10);
    EXPECT_EQ(calls, 1);

    // A switched-off strip starts the load only once it is on again.
    Castle().EndBattle();
    Castle().loadBGAsync("bg_map03", [&] { ++calls; });
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Castle().IsLoadingBGAsync());
    Castle().GetObject()->SetActive(true);
    StepSeconds(0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(allShow(Castle(), "BG/bg_map03"));

    // A picture asked for synchronously meanwhile stays; the older one never calls back.
    Dungeon().loadBGAsync("bg_map03", [&] { calls += 100; });
    Dungeon().loadBG("bg_map01");
    Step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(allShow(Dungeon(), "BG/bg_map01"));
    EXPECT_FALSE(Dungeon().IsLoadingBGAsync());
}
