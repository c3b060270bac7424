// The statistics window: a row per statistics line, live while open (a pig click shows at once),
// and no row called after closing.

#include "WindowsFixture.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Statistics.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJBattleUI_Statistics.h"

namespace {

const std::string kRows = "UI_Statistics/Window/Scroll_List/Content/";

class StatisticsTest : public WindowsTest {
protected:
    void Open() {
        QJMenuWindows::Get().Open(QJMenuWindows::eWindow::Statistics);
        Step(1);
    }
};

TEST_F(StatisticsTest, EveryLineIsARowKeptLiveWhileTheWindowIsOpen) {
    LoadScreen();
    QJGameData::Instance->Statistics().StartPlayTime();
    Open();
    ASSERT_TRUE(Active("UI_Statistics"));
    const int32_t n = QJGameData_Statistics::GetStatisticsCount();
    ASSERT_EQ(static_cast<int32_t>(QJBattleUI_Statistics::Instance->m_listStatisticsContent.size()), n);
    for (int32_t i = 1; i <= n; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "Row_%02d", i);
        EXPECT_NE(TextOf(kRows + name + "/Text_Name"), "") << name;
        EXPECT_NE(TextOf(kRows + name + "/Text_Desc"), "") << name;
    }
    // Line 6 counts the pig clicks (row 7).
    const std::string clicks = TextOf(kRows + "Row_07/Text_Desc");
    QJGameData::Instance->Statistics().AddPigClick();
    EXPECT_NE(TextOf(kRows + "Row_07/Text_Desc"), clicks);
    const std::string after = TextOf(kRows + "Row_07/Text_Desc");
    ASSERT_TRUE(Click("UI_Statistics/Window/Button_Close"));
    EXPECT_FALSE(Active("UI_Statistics"));
    QJGameData::Instance->Statistics().AddPigClick();
    EXPECT_EQ(TextOf(kRows + "Row_07/Text_Desc"), after) << "a closed window is not called";
    // Opening again binds every row anew.
    Open();
    EXPECT_NE(TextOf(kRows + "Row_07/Text_Desc"), after);
}

}  // namespace
