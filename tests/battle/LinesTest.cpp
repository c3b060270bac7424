// Speech balloons: the weighted draw and the bounded speaker choice.
#include "BattleFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/QJLinesManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/common/TextFit.h"

TEST(LinesChoice, WeightedDrawSkipsIneligibleKinds) {
    engine::Random rnd(5);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[QJLines_Base::choiceType({50.0f, -1.0f, 50.0f, -1.0f, 20.0f}, rnd)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(3), 0u);
    EXPECT_NEAR(seen[0] / 2000.0, 50.0 / 120.0, 0.05);
    EXPECT_NEAR(seen[4] / 2000.0, 20.0 / 120.0, 0.05);
}

// With no raider on the strip the raider channel shows nothing and retries; it neither loops nor
// reads an empty list.
TEST_F(BattleTest, NoSpeakerMeansNoLine) {
    StartScene();
    QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
    Dungeon().EndBattle();
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1);
        ASSERT_NE(lines->Raider()->State(), QJLines_Base::eLineState::Show);
    }
    // Back on the strip, lines come within their timers.
    Dungeon().StartBattle();
    EXPECT_TRUE(StepUntil([&] { return lines->Raider()->State() == QJLines_Base::eLineState::Show; }, 12.0f));
}

// The balloons and the pig-show timer stay inside their strip's camera rectangle whatever the
// window's shape: at 3:4 the canvas is shorter than the strips' reference layout, and fixed canvas
// places would straddle two strips.
TEST_F(BattleTest, BalloonsStayInsideTheirStripAtEveryWindowShape) {
    struct Size {
        int w, h;
    } sizes[] = {{720, 1280}, {960, 1280}, {720, 1560}, {1080, 1440}};
    StartScene();
    for (const Size& sz : sizes) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        // A window resized while the screen runs lays the strips out again.
        engine::Screen::SetSize(sz.w, sz.h);
        QJBattleMain::Instance->CameraMode_Init();
        Step(1);
        QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
        const struct {
            engine::Object* obj;
            int strip;
        } items[] = {{lines->m_LineObj_Defender.m_GO_line, 0},
                     {lines->m_LineObj_MonsterCastle.m_GO_line, 0},
                     {lines->m_LineObj_Raider.m_GO_line, 1},
                     {lines->m_LineObj_MonsterDungeon.m_GO_line, 1},
                     {QJBattleCastle::Instance->m_GO_PigTime, 0}};
        for (const auto& it : items) {
            ASSERT_NE(it.obj, nullptr);
            SCOPED_TRACE(it.obj->Name());
            const engine::Rect v = QJBattleMain::Instance->Viewport(it.strip);
            const float W = static_cast<float>(sz.w), H = static_cast<float>(sz.h);
            const engine::Rect r = engine::UiSystem::ScreenRectOf(it.obj);
            EXPECT_GT(r.w, 0.0f);
            EXPECT_GE(r.x, v.x * W - 0.5f);
            EXPECT_LE(r.x + r.w, (v.x + v.w) * W + 0.5f);
            EXPECT_GE(r.y, v.y * H - 0.5f);
            EXPECT_LE(r.y + r.h, (v.y + v.h) * H + 0.5f);
        }
    }
    engine::Screen::SetSize(720, 1280);
}

// While a tab is open one strip is enlarged and the other two show at half size: their balloons
// and timers shrink and move with them, staying inside their strip's band.
TEST_F(BattleTest, AStripsOverlayShrinksAndMovesWithItsStripInEveryLayout) {
    StartScene();
    QJBattleMain* m = QJBattleMain::Instance;
    QJLinesManager* lines = m->m_LinesManager;
    const struct {
        engine::Object* obj;
        int strip;
    } items[] = {{lines->m_LineObj_Defender.m_GO_line, 0},
                 {lines->m_LineObj_Raider.m_GO_line, 1},
                 {QJBattleCastle::Instance->m_GO_PigTime, 0}};
    std::vector<float> fullWidth;
    for (const auto& it : items)
        fullWidth.push_back(engine::UiSystem::ScreenRectOf(it.obj).w);
    using M = QJBattleMain::eCameraMode;
    for (const M mode : {M::Castle, M::Dungeon, M::Realty, M::Default}) {
        SCOPED_TRACE(static_cast<int>(mode));
        mode == M::Castle    ? m->CameraMode_Castle()
        : mode == M::Dungeon ? m->CameraMode_Dungeon()
        : mode == M::Realty  ? m->CameraMode_Realty()
                             : m->CameraMode_Default();
        Step(20);  // the change takes 0.2 s
        for (size_t i = 0; i < std::size(items); ++i) {
            const auto& it = items[i];
            SCOPED_TRACE(it.obj->Name());
            const bool enlarged = mode == M::Default || static_cast<int>(mode) == it.strip + 1;
            EXPECT_FLOAT_EQ(m->StripUIScale(it.strip), enlarged ? 1.0f : 0.5f);
            const engine::Rect v = m->Viewport(it.strip);
            const engine::Rect r = engine::UiSystem::ScreenRectOf(it.obj);
            EXPECT_NEAR(r.w, fullWidth[i] * (enlarged ? 1.0f : 0.5f), 0.5f);
            EXPECT_GE(r.x, v.x * 720.0f - 0.5f);
            EXPECT_LE(r.x + r.w, (v.x + v.w) * 720.0f + 0.5f);
            EXPECT_GE(r.y, v.y * 1280.0f - 0.5f);
            EXPECT_LE(r.y + r.h, (v.y + v.h) * 1280.0f + 0.5f);
        }
    }
}

namespace {
// A channel that says what it is given, on one of the scene's balloons.
struct BalloonProbe : QJLines_Base {
    bool makeNewLine() override { return false; }
    void Say(std::string_view text) {
        setLinesText(text);
        showBalloon(true);
    }
};

// Every line of the balloon tables ("KEY=line;line;..." in data/table/Lines*_String.txt).
std::vector<std::string> BalloonLines() {
    std::vector<std::string> lines;
    const char* dir = std::getenv("ZB_DATA_DIR");
    const std::filesystem::path table = std::filesystem::path(dir ? dir : "data") / "table";
    for (const auto& entry : std::filesystem::directory_iterator(table)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Lines", 0) != 0 || name.find("_String.txt") == std::string::npos) continue;
        std::ifstream in(entry.path());
        for (std::string row; std::getline(in, row);) {
            const size_t eq = row.find('=');
            if (row.rfind("//", 0) == 0 || eq == std::string::npos) continue;
            std::string_view rest = std::string_view(row).substr(eq + 1);
            while (!rest.empty()) {
                const size_t semi = rest.find(';');
                if (!rest.substr(0, semi).empty()) lines.emplace_back(rest.substr(0, semi));
                rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
            }
        }
    }
    return lines;
}
}  // namespace

// A balloon is as wide as its line: every line of the balloon tables stays on one line inside its
// text's room and the balloon inside its strip, at both shapes; a short line gets a narrower
// balloon than the longest, its left edge (the tail's side) kept.
TEST_F(BattleTest, EveryBalloonLineFitsItsBalloonAtBothShapes) {
    const std::vector<std::string> texts = BalloonLines();
    ASSERT_GT(texts.size(), 20u);
    StartScene();
    QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
    const struct {
        const QJLines_Base::cLineObj* obj;
        int strip;
    } balloons[] = {{&lines->m_LineObj_Defender, 0},
                    {&lines->m_LineObj_MonsterCastle, 0},
                    {&lines->m_LineObj_Raider, 1},
                    {&lines->m_LineObj_MonsterDungeon, 1}};
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        engine::Screen::SetSize(w, h);
        QJBattleMain::Instance->CameraMode_Init();
        Step(1);
        for (const auto& b : balloons) {
            ASSERT_NE(b.obj->m_GO_line, nullptr);
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + b.obj->m_GO_line->Name());
            BalloonProbe probe;
            probe.Initialize(*b.obj);
            const engine::Rect v = QJBattleMain::Instance->Viewport(b.strip);
            const engine::Rect strip{v.x * static_cast<float>(w), v.y * static_cast<float>(h),
                                     v.w * static_cast<float>(w), v.h * static_cast<float>(h)};
            float widest = 0.0f, left = -1.0f;
            for (const std::string& text : texts) {
                probe.Say(text);
                engine::UiSystem::Layout(Driver().GetWorld());
                const textfit::Ink ink = textfit::InkOf(b.obj->m_Text_line->GetObject());
                const engine::Rect box = engine::UiSystem::ScreenRectOf(b.obj->m_GO_line);
                ASSERT_TRUE(ink.drawn) << text;
                EXPECT_EQ(ink.lines, 1) << text;
                EXPECT_TRUE(textfit::Inside(ink.ink, ink.rect))
                    << text << " " << textfit::Describe(ink.ink) << " out of " << textfit::Describe(ink.rect);
                EXPECT_TRUE(textfit::Inside(box, strip)) << text << " " << textfit::Describe(box);
                if (left < 0.0f) left = box.x;
                EXPECT_NEAR(box.x, left, 0.5f) << text;
                widest = std::max(widest, box.w);
            }
            probe.Say("ブー");
            engine::UiSystem::Layout(Driver().GetWorld());
            EXPECT_LT(engine::UiSystem::ScreenRectOf(b.obj->m_GO_line).w, widest * 0.75f);
            probe.Say({});
            b.obj->m_GO_line->SetActive(false);
        }
    }
    engine::Screen::SetSize(720, 1280);
    QJBattleMain::Instance->CameraMode_Init();
}
