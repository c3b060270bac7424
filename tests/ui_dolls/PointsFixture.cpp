/*
 * Gives the point tests their starting state, scene, clock control and ranking replies. The
 * session starts in the constructor with every command answered by an empty reply, so tests can
 * queue their own before LoadScreen runs.
 */
#include "PointsFixture.h"

#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleParallelCommonUI.h"

PointsTest::PointsTest() {
    StartSession([](const std::string&) { return FakeServer::cAnswer{}; });
}

void PointsTest::LoadScreen() {
    Log().Clear();
    ASSERT_TRUE(m_driver->LoadScene("ui_dolls_test/Points"));
    Step(1);
    ASSERT_EQ(Log().CountErrors(), 0) << ::testing::PrintToString(Log().Errors());
    ASSERT_NE(QJBattleParallelCommonUI::Instance, nullptr);
    QJBattleParallelCommonUI::Instance->Initialize();
    Step(1);
}

void PointsTest::SetServerNow(const std::string& strNow) {
    ASSERT_TRUE(QJNetwork_GameData::Instance->Set_ServerNow(strNow));
}

void PointsTest::AdvanceServerSeconds(double seconds) {
    QJNetwork_GameData& mirror = *QJNetwork_GameData::Instance;
    ASSERT_TRUE(
        mirror.Set_ServerNow(mirror.ServerNow().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ssZ")));
}

// Scores fall by one per rank and grades step every twenty: from lFirst 11 the first entry has
// score 989 and grade 0, and rank 20 gets grade 1.
FakeServer::Dict RankReply(int n, int64_t lFirst, const std::string& strNow, int64_t lMyRank,
                           int64_t lMyGrade) {
    FakeServer::Dict list = FakeServer::Dict::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"rank", lFirst + i},
                        {"score", 1000 - lFirst - i},
                        {"grade", (lFirst + i) / 20},
                        {"nickname", "Rival" + std::to_string(lFirst + i)}});
    FakeServer::Dict d = {{"rankList", list}, {"now_servertime", strNow}};
    // The default of -2 leaves both fields out, while -1 is still sent as a rank.
    if (lMyRank >= -1) {
        d["myrank"] = lMyRank;
        d["mygrade"] = lMyGrade;
    }
    return d;
}
