// Nickname entry: the UTF-16 range filter and the confirmation steps.
#include "AppFixture.h"
#include "app/QJUI_Nickname.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"

namespace {

// Checks which UTF-16 units a nickname may hold, then how the entry window applies that filter and
// hands over the name. The filter is a static function tested on its own; the later tests
// instantiate the window's prefab and press its buttons by passing their objects to OnButtonClick.
// Text reaches the field as a proposed name, as injected typing or through SetText, and the name
// is delivered only after a second OK in the confirmation.
TEST(NicknameFilter, AcceptsExactlyTheEightRanges) {
    struct Case {
        char16_t unit;
        bool allowed;
    };
    // Ranges are probed at their first and last unit, with refused neighbours such as 0x303F and
    // 0x3100. 0xD83D and 0xDE00 are the two halves of a surrogate pair: the filter sees one unit
    // at a time, so it has to refuse each half by itself.
    const Case cases[] = {
        {u'0', true},    {u'9', true},    {u'/', false},   {u':', false},   {u'A', true},    {u'Z', true},
        {u'@', false},   {u'[', false},   {u'a', true},    {u'z', true},    {u'`', false},   {u'{', false},
        {0x3040, true},  {0x309F, true},  {0x303F, false}, {0x30A0, true},  {0x30FF, true},  {0x3100, false},
        {0xFF10, true},  {0xFF19, true},  {0xFF1A, false}, {0xFF21, true},  {0xFF3A, true},  {0xFF20, false},
        {0xFF41, true},  {0xFF5A, true},  {0xFF5B, false}, {0x3000, false}, {0xFF76, false}, {u' ', false},
        {0x4E00, false}, {0xD83D, false}, {0xDE00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.unit));
        EXPECT_EQ(QJUI_Nickname::IsAllowedCodeUnit(c.unit), c.allowed);
    }
}

class Nickname : public AppTest {
protected:
    // The pointers lead into the prefab instance made for this test and are not deleted here. The
    // null check comes before root is used for the lookups.
    void SetUp() override {
        root = D().Instantiate("prefab/app/Nickname");
        ASSERT_NE(root, nullptr);
        window = root->GetComponent<QJUI_Nickname>();
        field = root->Find("Panel/Input")->GetComponent<engine::InputField>();
    }
    engine::Object* root = nullptr;
    QJUI_Nickname* window = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(Nickname, AProposedNameKeepsOnlyAllowedUnitsAndLogsTheOthers) {
    window->StartNicknameUI("Ab 1!", nullptr, nullptr);
    EXPECT_EQ(field->GetText(), "Ab1");
    EXPECT_TRUE(D().Log().Contains("nCode = 32"));
    EXPECT_TRUE(D().Log().Contains("nCode = 33"));
    // Kanji, an emoji and a full-width space are refused; kana and full-width letters pass.
    EXPECT_EQ(QJUI_Nickname::FilterName("ぶたＡ漢😀\u3000カ"), "ぶたＡカ");
}

TEST_F(Nickname, TypingIsFilteredOnlyWhileTheWindowIsOpen) {
    window->StartNicknameUI("", nullptr, nullptr);
    // Focus is expected only after a frame has run, and the injected text needs this field
    // focused.
    D().Step();
    ASSERT_TRUE(field->IsFocused());
    engine::Input::InjectText("ぶた!x");
    EXPECT_EQ(field->GetText(), "ぶたx");
    window->OnButtonClick(root->Find("Panel/Button_Cancel"));
    // The same field is emptied and activated again, so the closed window is what lets "!" through
    // this time.
    field->SetText("");
    field->ActivateInputField();
    engine::Input::InjectText("!");
    EXPECT_EQ(field->GetText(), "!");
}

TEST_F(Nickname, ConfirmsBeforeHandingTheNameOver) {
    std::string got;
    int cancels = 0;
    window->StartNicknameUI(
        "", [&] { ++cancels; }, [&](const std::string& n) { got = n; });
    window->OnButtonClick(root->Find("Panel/Button_Ok"));
    EXPECT_FALSE(window->IsConfirming());  // nothing typed
    field->SetText("ブタ");
    window->OnButtonClick(root->Find("Panel/Button_Ok"));
    EXPECT_TRUE(window->IsConfirming());
    // Backing out of the confirmation returns to the entry with the text kept. It does not count
    // as cancelling the window, which is why cancels is still 0 at the end.
    window->OnButtonClick(root->Find("Confirm/Panel/Button_ConfirmCancel"));
    EXPECT_FALSE(window->IsConfirming());
    EXPECT_EQ(field->GetText(), "ブタ");
    window->OnButtonClick(root->Find("Panel/Button_Ok"));
    window->OnButtonClick(root->Find("Confirm/Panel/Button_ConfirmOk"));
    EXPECT_EQ(got, "ブタ");
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(cancels, 0);
}

}  // namespace
