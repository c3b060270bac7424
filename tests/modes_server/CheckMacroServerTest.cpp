// The anti-macro challenge's reports reach the real local server in strict validation: a fired
// position test, a cancel, the pending challenge shown again and passed, as the server's log
// records them.

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoopbackFixture.h"
#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "tables/QJDataTableManager.h"

namespace {

// Repeats one guarded action at a fixed pointer position until the position check fires, then
// takes both ways out of the challenge. The fifth identical call opens it, a cancel ends that call
// as failed, and a sixth call opens it again so that its letters can be answered. The callback
// counters and the rows stored by the server are both compared, which ties the client's outcome to
// what it reported. Component types are registered and the tables loaded before the prefab is
// created.
class CheckMacroServer : public LoopbackTest {
protected:
    // Reads the stored reports oldest first through a read-only handle. A failed open gives an
    // empty list, and the close still runs then, because sqlite can hand out a handle even on
    // failure.
    std::vector<std::string> Logs() {
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT text FROM client_logs WHERE text LIKE 'macrocheck %' ORDER BY id",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
};

TEST_F(CheckMacroServer, AFiredChallengeIsReportedAtItsStartAndAtItsPass) {
    Start({"--validate", "strict"});
    LoginNewGuest();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    QJDataTableManager::LoadDataTableScene();
    ASSERT_NE(m_driver->Instantiate("prefab/app/CommonUI"), nullptr);
    m_driver->Step();
    QJUI_CheckMacro* macro = QJCommonUI::Instance->m_CheckMacroUI->GetComponent<QJUI_CheckMacro>();
    ASSERT_NE(macro, nullptr);
    macro->InitializeUI();
    macro->SetPointerSource([] { return engine::Vec2{10.0f, 20.0f}; });

    // Six calls follow in all: four pass at once, the fifth fails by the cancel and the sixth
    // passes by the answer, so failed is 1 and passed ends at 5.
    int passed = 0;
    int failed = 0;
    for (int i = 0; i < 5; ++i)
        macro->CheckMacro_Pos(
            QJUI_CheckMacro::eCheckType::raidsmall_attack, [&] { ++passed; }, [&] { ++failed; });
    ASSERT_TRUE(macro->IsShowing());
    // Lets the queued start report go out while the challenge is still up.
    StepUntil([&] { return Net().QueueLength() == 0; });
    macro->OnButtonClick(macro->m_Button_Cancel->GetObject());
    EXPECT_EQ(failed, 1);

    // Shown again by the next guarded action, then passed.
    macro->CheckMacro_Pos(
        QJUI_CheckMacro::eCheckType::raidsmall_attack, [&] { ++passed; }, [&] { ++failed; });
    ASSERT_TRUE(macro->IsShowing());
    std::vector<std::string> wanted;
    for (const auto& l : macro->Letters())
        wanted.push_back(l.m_TextLetter->GetText());
    // Buttons are pressed in their own order, not in the order of the letters: a label found
    // anywhere among the wanted ones is enough.
    for (const auto& b : macro->m_ArrayButton) {
        const std::string t = b->GetObject()->GetComponentInChildren<engine::Text>(true)->GetText();
        if (std::find(wanted.begin(), wanted.end(), t) != wanted.end()) macro->OnButtonClick(b->GetObject());
    }
    macro->OnButtonClick(macro->m_Button_Ok->GetObject());
    StepUntil([&] { return !macro->IsShowing(); });
    EXPECT_EQ(passed, 5);
    EXPECT_TRUE(restarts.empty());

    const std::vector<std::string> logs = Logs();
    ASSERT_EQ(logs.size(), 2u);  // a cancel reports nothing, the second showing no new start
    EXPECT_EQ(logs[0], "macrocheck start: same pos - (10:20) - 5 time");
    EXPECT_EQ(logs[1], "macrocheck success: same pos - (10:20) - 5 time");
}

}  // namespace
