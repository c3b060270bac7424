/*
 * Watches for automated tapping and, on suspicion, makes the player solve a letter puzzle before
 * the blocked action goes on. Callers pass a success and a fail callback to the time test or the
 * position test; a normal tap runs success at once, while a suspicious one stores both and opens
 * the window. The player must select the buttons whose characters match the drifting letters.
 * Success wipes the histories and the stored reason; failing or cancelling keeps them, so the next
 * test opens the window again. InitializeUI has to run first, since it builds the letter and
 * colour lists that the window works on.
 */
#include "modes/raids/QJUI_CheckMacro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkHooks.h"
#include "modes/raids/QJUI_CheckMacro_LineRender.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJUI_CheckMacro);

namespace {

using Macro = QJUI_CheckMacro;
using engine::Color;
using engine::Vec2;
using Rule = QJNetwork_GameData::cCheckMacroTimeConfig;

constexpr float kPi = std::numbers::pi_v<float>;

// The server's list is used when it has entries, otherwise the built-in one, so the result is not
// empty and front() and back() are valid. The time test takes the first rule's minutes as shortest
// and the last one's as longest, so the list must be ascending.
std::vector<Rule> rules() {
    if (const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
        net != nullptr && !net->ListCheckMacroTimeConfig().empty())
        return net->ListCheckMacroTimeConfig();
    return {{20, 5}, {35, 10}, {60, 20}, {90, 30}, {160, 60}};
}

ZBDateTime serverNow() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->ServerNow() : ZBDateTime();
}

// Encodes one UTF-16 unit as one to three UTF-8 bytes. For example U+AC00 gives EA B0 80: the top
// 4 bits, the middle 6 and the low 6.
std::string utf8(char16_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The default number form of a float (shortest text that reads back, as the report shows it).
std::string number(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

// An empty slot gives null, as does a button without an image, so callers need a single test.
engine::Image* imageOf(ZBButton* b) {
    return b != nullptr ? b->GetObject()->GetComponentInChildren<engine::Image>(true) : nullptr;
}
engine::Text* textOf(ZBButton* b) {
    return b != nullptr ? b->GetObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

// The name goes into the title sent with the report.
const char* Macro::TypeName(eCheckType type) {
    return type == eCheckType::raidsmall_getlist ? "raidsmall_getlist" : "raidsmall_attack";
}

void Macro::Bind(engine::Binder<QJUI_CheckMacro>& b) {
    b.Field("m_Button_Cancel", &Macro::m_Button_Cancel);
    b.Field("m_ArrayLineRenderer", &Macro::m_ArrayLineRenderer);
    b.Field("m_ArrayTextLetter", &Macro::m_ArrayTextLetter);
    b.Field("m_ArrayButton", &Macro::m_ArrayButton);
    b.Field("m_Button_Ok", &Macro::m_Button_Ok);
    b.Method("OnButtonClick", &Macro::OnButtonClick);
}

void Macro::Awake() {
    // startUI sets m_bIsShowing before it activates the object, so an Awake that first runs
    // through that activation does not close the window again.
    if (!m_bIsShowing) GetObject()->SetActive(false);
}

size_t Macro::PosHistorySize(eCheckType type) const {
    return type == eCheckType::raidsmall_getlist ? m_listCheckPos_raidSmall_getlist.size()
                                                 : m_listCheckPos_raidSmall_attack.size();
}

// Picks a next colour that differs from the current one, with equal chances. With 4 colours and
// current 1 the draw is 0, 1 or 2; values from 1 up are shifted by one, giving 0, 2 or 3. With
// fewer than two colours the target is the current colour.
void Macro::newTarget(cLetter& l) {
    const int n = static_cast<int>(m_arrayButtonColor.size());
    if (n < 2) {
        l.m_colIdxTo = l.m_colIdxFrom;
        return;
    }
    l.m_colIdxTo = m_random.Range(0, n - 1);
    if (l.m_colIdxTo >= l.m_colIdxFrom) ++l.m_colIdxTo;
}

// Reads the line and button colours from the scene as the palettes for the animation, and rebuilds
// the letter records from nothing, so it can be called again.
void Macro::InitializeUI() {
    m_fTime = 0.0f;
    m_arrayLineColor.clear();
    for (const auto& r : m_ArrayLineRenderer)
        m_arrayLineColor.push_back(r ? r->GetColor() : Color::White());
    m_arrayButtonColor.clear();
    for (const auto& b : m_ArrayButton) {
        engine::Image* i = imageOf(b.Get());
        m_arrayButtonColor.push_back(i != nullptr ? i->GetColor() : Color::White());
    }
    m_arrayLetterData.clear();
    for (size_t i = 0; i < m_ArrayTextLetter.size(); ++i) {
        cLetter l;
        l.m_TextLetter = m_ArrayTextLetter[i].Get();
        l.m_fSpeed = m_random.Range(100.0f, 200.0f);
        // Spreads the starting directions by index: letters 0 to 3 get (-1, -0.5), (1, -0.5), (-1,
        // 0.5) and (1, 0.5).
        l.m_vDir = {static_cast<float>((i % 2) * 2) - 1.0f, (static_cast<float>((i / 2) * 2) - 1.0f) * 0.5f};
        const int n = static_cast<int>(m_arrayButtonColor.size());
        l.m_colIdxFrom = n > 0 ? m_random.Range(0, n) : 0;
        newTarget(l);
        m_arrayLetterData.push_back(l);
    }
}

// --- the two tests ---------------------------------------------------------------------------

bool Macro::pending(BasicDelegate& success, BasicDelegate& fail) {
    // Title and reason outlive a failed or cancelled puzzle; removeCheckHistory clears them after
    // a success.
    if (!m_strCheckTitle.empty() && !m_strCheckReason.empty()) {
        startUI(std::move(success), std::move(fail), m_strCheckTitle, m_strCheckReason, false);
        return true;
    }
    m_strCheckTitle.clear();
    m_strCheckReason.clear();
    return false;
}

// Counts list requests in time buckets, newest first, and opens the window when a rule's click
// limit is reached. Other types pass straight through, once no earlier check is pending.
void Macro::CheckMacro_Time(eCheckType type, BasicDelegate success, BasicDelegate fail) {
    if (pending(success, fail)) return;
    if (type != eCheckType::raidsmall_getlist) {
        if (success) success();
        return;
    }
    const std::vector<Rule> list = rules();
    const double first = list.front().CheckMinute;
    const double last = list.back().CheckMinute;
    const ZBDateTime now = serverNow();
    auto age = [&](const cCheckTime& c) { return (now - c.m_dtServerTime).TotalMinutes(); };
    std::vector<cCheckTime>& history = m_listCheckTime_raidSmall_getlist;
    if (!history.empty()) {
        // Buckets as old as the longest window can no longer count for a rule and are dropped. A
        // new bucket opens when the newest has reached the shortest window's age. If that window
        // is 5 minutes, a click 3 minutes after a bucket opened joins it, and one after 6 minutes
        // starts another.
        std::erase_if(history, [&](const cCheckTime& c) { return age(c) >= last; });
        if (history.empty())
            history.push_back({now, 0});
        else if (age(history.front()) >= first)
            history.insert(history.begin(), cCheckTime{now, 0});
    } else {
        history.push_back({now, 0});
    }
    // By now the history has a front bucket whichever branch ran, and the present click is counted
    // before the rules are tested.
    history.front().m_nClickCount += 1;
    for (const Rule& rule : list) {
        int sum = 0;
        for (const cCheckTime& c : history)
            if (age(c) < rule.CheckMinute) sum += c.m_nClickCount;
        if (sum >= static_cast<int>(rule.CheckTime)) {
            startUI(std::move(success), std::move(fail), std::string("checktime ") + TypeName(type),
                    "many time - " + std::to_string(sum) + " time / " + std::to_string(rule.CheckMinute) +
                        " Minutes",
                    true);
            return;
        }
    }
    if (success) success();
}

// Counts taps at exactly the same coordinates. Taps elsewhere in between do not reset a point's
// count, and time plays no part.
void Macro::CheckMacro_Pos(eCheckType type, BasicDelegate success, BasicDelegate fail) {
    if (pending(success, fail)) return;
    std::vector<cCheckPos>& history = type == eCheckType::raidsmall_getlist ? m_listCheckPos_raidSmall_getlist
                                                                            : m_listCheckPos_raidSmall_attack;
    // m_pointer, when set, replaces the real pointer position.
    const Vec2 p = m_pointer ? m_pointer() : engine::Input::PointerPosition();
    // Limits from the start-up raid data; the built-in ones until it came.
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const int count =
        net != nullptr && net->CheckMacroPos_Count() > 0 ? static_cast<int>(net->CheckMacroPos_Count()) : 5;
    const size_t keep =
        net != nullptr && net->CheckMacroPos_HistoryCount() > 0 ? net->CheckMacroPos_HistoryCount() : 50;
    auto it = std::find_if(history.begin(), history.end(),
                           [&](const cCheckPos& c) { return c.m_fX == p.x && c.m_fY == p.y; });
    if (it != history.end()) {
        // The entry is copied before the erase, which invalidates the iterator, and goes back at
        // the front, so the list is ordered by latest use. With the built-in limit of 5, the first
        // four taps on a point pass and the fifth opens the window.
        cCheckPos entry = *it;
        entry.m_nClickCount += 1;
        history.erase(it);
        history.insert(history.begin(), entry);
        if (entry.m_nClickCount < count) {
            if (success) success();
            return;
        }
        startUI(std::move(success), std::move(fail), std::string("checkpos ") + TypeName(type),
                "same pos - (" + number(p.x) + ":" + number(p.y) + ") - " +
                    std::to_string(entry.m_nClickCount) + " time",
                true);
        return;
    }
    history.insert(history.begin(), cCheckPos{p.x, p.y, 1});
    // Cuts the tail, which holds the points left untouched longest.
    if (history.size() > keep) history.resize(keep);
    if (success) success();
}

// --- the window ------------------------------------------------------------------------------

void Macro::startUI(BasicDelegate success, BasicDelegate fail, std::string title, std::string reason,
                    bool bSendStartPacket) {
    // A repeated call while the window is open replaces callbacks and texts but does not register
    // the cancel button for Back a second time.
    if (!m_bIsShowing) {
        m_bIsShowing = true;
        if (ZBButton* cancel = m_Button_Cancel.Get()) ZBFrameworkHooks::Get().AddBackButton(cancel);
    }
    // The delegates wait here until the puzzle ends; EndUI clears them.
    m_successDelegate = std::move(success);
    m_failDelegate = std::move(fail);
    m_strCheckTitle = std::move(title);
    m_strCheckReason = std::move(reason);
    GetObject()->SetActive(true);
    startUI_sub();
    if (bSendStartPacket) sendPacket_start();
}

// Half the extent in which letters may move, taken from the first letter's parent and reduced by a
// margin of 50. A 600 by 400 parent gives 250 and 150; a side of 100 or less gives 0, which holds
// letters on the centre line.
Vec2 Macro::letterArea() const {
    const engine::Text* t = m_arrayLetterData.empty() ? nullptr : m_arrayLetterData.front().m_TextLetter;
    const engine::Object* parent = t != nullptr ? t->GetObject()->Parent() : nullptr;
    const Vec2 size = parent != nullptr ? parent->Rect().sizeDelta : Vec2{0.0f, 0.0f};
    return {std::max(0.0f, size.x / 2.0f - 50.0f), std::max(0.0f, size.y / 2.0f - 50.0f)};
}

// Deals a new puzzle, both on opening and on Refresh. Callbacks, title and reason are left alone,
// so refreshing does not settle the check.
void Macro::startUI_sub() {
    const Vec2 area = letterArea();
    for (size_t i = 0; i < m_arrayLetterData.size(); ++i) {
        cLetter& l = m_arrayLetterData[i];
        if (l.m_TextLetter != nullptr) {
            engine::RectData& r = l.m_TextLetter->GetObject()->Rect();
            r.anchoredPosition.x = m_random.Range(-area.x, area.x);
            r.anchoredPosition.y = m_random.Range(-area.y, area.y);
        }
        l.m_fSpeed = m_random.Range(100.0f, 200.0f);
        l.m_vDir = {static_cast<float>((i % 2) * 2) - 1.0f, (static_cast<float>((i / 2) * 2) - 1.0f) * 0.5f};
    }
    const int n = static_cast<int>(m_arrayButtonColor.size());
    for (int i = 0; i < n; ++i) {
        // Swaps shuffle the palette in place, so buttons trade colours and no colour is lost or
        // doubled.
        const int j = m_random.Range(0, n);
        if (j != i)
            std::swap(m_arrayButtonColor[static_cast<size_t>(i)], m_arrayButtonColor[static_cast<size_t>(j)]);
    }
    for (size_t i = 0; i < m_ArrayButton.size(); ++i) {
        ZBButton* b = m_ArrayButton[i].Get();
        if (b == nullptr) continue;
        // Normal state on means not selected; selectedCount counts the buttons where it is off.
        b->SetButtonNormalOn(true);
        if (engine::Image* img = imageOf(b); img != nullptr && i < m_arrayButtonColor.size())
            img->SetColor(m_arrayButtonColor[i]);
        if (engine::Text* t = textOf(b)) {
            t->SetFontSize(m_random.Range(30, 61));
            t->GetObject()->GetTransform().localRotationZ = m_random.Range(-30.0f, 30.0f);
        }
    }
    QJDataTableManager* tables = QJDataTableManager::Instance();
    if (tables != nullptr) {
        tables->ShuffleListCharacters(12, 0, m_random);
        const std::vector<char16_t>& chars = tables->ListCharacters();
        if (chars.size() < std::max(m_arrayLetterData.size(), m_ArrayButton.size()))
            engine::Log::Error("startUI_sub error : " + std::to_string(chars.size()) +
                               " puzzle characters for " + std::to_string(m_ArrayButton.size()) +
                               " buttons; the rest stay blank");
        // The letters take their characters after the first shuffle and the buttons after the
        // second. The answer is later checked by comparing the shown texts, so no separate
        // solution is stored.
        for (size_t i = 0; i < m_arrayLetterData.size(); ++i)
            if (m_arrayLetterData[i].m_TextLetter != nullptr && i < chars.size())
                m_arrayLetterData[i].m_TextLetter->SetText(utf8(chars[i]));
        tables->ShuffleListCharacters(12, 12, m_random);
        for (size_t i = 0; i < m_ArrayButton.size(); ++i)
            if (engine::Text* t = textOf(m_ArrayButton[i].Get()); t != nullptr && i < chars.size())
                t->SetText(utf8(chars[i]));
    }
    // Nothing is selected in a fresh puzzle, so OK waits for toggleSelectButton to enable it.
    if (ZBButton* ok = m_Button_Ok.Get()) ok->SetButtonDisable();
}

size_t Macro::selectedCount() const {
    size_t n = 0;
    for (const auto& b : m_ArrayButton)
        if (b && !b->GetButtonNormalOn()) ++n;
    return n;
}

void Macro::toggleSelectButton(size_t i) {
    if (ZBButton* b = m_ArrayButton[i].Get()) b->SetButtonNormalOn(!b->GetButtonNormalOn());
    // OK is enabled at exactly as many selected buttons as there are letters; one more disables it
    // again.
    if (ZBButton* ok = m_Button_Ok.Get())
        ok->SetButtonEnableDisable(selectedCount() == m_arrayLetterData.size());
}

// The count is tested as well as the match, because selecting every button would otherwise contain
// each letter and pass. The order of selection does not matter.
void Macro::checkMacroSuccess() {
    if (selectedCount() != m_arrayLetterData.size()) {
        if (ZBButton* ok = m_Button_Ok.Get()) ok->SetButtonDisable();
        return;
    }
    bool all = true;
    for (const cLetter& l : m_arrayLetterData) {
        if (l.m_TextLetter == nullptr) continue;
        bool found = false;
        for (const auto& b : m_ArrayButton) {
            const engine::Text* t = textOf(b.Get());
            if (b && !b->GetButtonNormalOn() && t != nullptr && t->GetText() == l.m_TextLetter->GetText())
                found = true;
        }
        all = all && found;
    }
    if (all)
        sendPacket_success();
    else
        sendPacket_fail(false);
}

// The control buttons are told apart by name, the puzzle buttons by object identity, since their
// position in the array is what toggleSelectButton needs.
void Macro::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Ok") return checkMacroSuccess();
    if (name == "Button_Cancel") return sendPacket_fail(true);
    if (name == "Button_Refresh") return startUI_sub();
    for (size_t i = 0; i < m_ArrayButton.size(); ++i)
        if (m_ArrayButton[i] && m_ArrayButton[i]->GetObject() == sender) return toggleSelectButton(i);
}

// A set m_report takes the place of the network call and receives the same type, texts and
// completion.
void Macro::report(const char* type, BasicDelegate done) {
    if (m_report) return m_report(type, m_strCheckTitle, m_strCheckReason, std::move(done));
    QJNetwork::Instance().AddSendPacket_macrocheck(std::move(done), type, m_strCheckTitle, m_strCheckReason);
}

void Macro::sendPacket_start() { report("start", nullptr); }

// The window stays open until the report's completion runs; the waiting action continues from
// there.
void Macro::sendPacket_success() {
    report("success", [this] { onFinished_successpacket(); });
}

void Macro::sendPacket_fail(bool bCanceled) {
    // Cancelling sends no report and closes at once, whereas a wrong answer is reported first.
    if (bCanceled) return onFinished_failpacket();
    report("fail", [this] { onFinished_failpacket(); });
}

void Macro::onFinished_successpacket() {
    // Taken out before EndUI, which clears both members, and called after it, so a callback that
    // starts another check can open the window without this method closing it.
    BasicDelegate done = std::move(m_successDelegate);
    removeCheckHistory();
    EndUI();
    if (done) done();
}

// The histories and stored texts are left in place, which makes the next check reopen the puzzle.
void Macro::onFinished_failpacket() {
    BasicDelegate done = std::move(m_failDelegate);
    EndUI();
    if (done) done();
}

void Macro::removeCheckHistory() {
    m_strCheckTitle.clear();
    m_strCheckReason.clear();
    m_listCheckTime_raidSmall_getlist.clear();
    m_listCheckPos_raidSmall_getlist.clear();
    m_listCheckPos_raidSmall_attack.clear();
}

void Macro::EndUI() {
    // The Back registration is removed only if startUI made it, so calling this on a closed window
    // is harmless.
    if (m_bIsShowing)
        if (ZBButton* cancel = m_Button_Cancel.Get()) ZBFrameworkHooks::Get().RemoveBackButton(cancel);
    m_bIsShowing = false;
    m_successDelegate = nullptr;
    m_failDelegate = nullptr;
    GetObject()->SetActive(false);
}

void Macro::Update(float dt) {
    if (!m_bIsShowing) return;
    m_fTime += dt;
    // The line centres circle around (0.5, 0.5) with a radius swinging between -0.4 and 0.4 every
    // 2 s, so each coordinate stays within 0.1 to 0.9.
    const float wobble = 0.4f * std::sin(kPi * m_fTime);
    float angle = std::fmod(0.5f * m_fTime, 2.0f * kPi);
    const size_t nLine = m_arrayLineColor.size();
    // The palette advances half a colour per second. Adding 1 per line below puts neighbouring
    // lines one colour apart, and the fraction blends towards the next colour, wrapping at the
    // end.
    float phase = nLine > 0 ? std::fmod(0.5f * m_fTime, static_cast<float>(nLine)) : 0.0f;
    for (size_t i = 0; i < m_ArrayLineRenderer.size(); ++i) {
        QJUI_CheckMacro_LineRender* r = m_ArrayLineRenderer[i].Get();
        if (r == nullptr || nLine == 0) continue;
        r->PointsOrigin = {0.5f + wobble * std::sin(angle), 0.5f + wobble * std::cos(angle)};
        // Wraps at 1: a LineCount of 20 advances 0.01 per second and so needs 100 s for one cycle.
        r->SetDegreeRatio(std::fmod(static_cast<float>(r->LineCount) * 0.05f * m_fTime / 100.0f, 1.0f));
        phase = std::fmod(phase + 1.0f, static_cast<float>(nLine));
        const size_t from = static_cast<size_t>(phase) % nLine;
        r->SetColor(
            lerp(m_arrayLineColor[from], m_arrayLineColor[(from + 1) % nLine], std::fmod(phase, 1.0f)));
        r->SetVerticesDirty();
        // Spaces the line centres evenly around the circle.
        angle += 2.0f * kPi / static_cast<float>(m_ArrayLineRenderer.size());
    }
    const Vec2 area = letterArea();
    for (cLetter& l : m_arrayLetterData) {
        if (l.m_TextLetter == nullptr) continue;
        engine::Object* o = l.m_TextLetter->GetObject();
        Vec2 p{o->Rect().anchoredPosition.x + l.m_vDir.x * l.m_fSpeed * dt,
               o->Rect().anchoredPosition.y + l.m_vDir.y * l.m_fSpeed * dt};
        bool bouncedX = false;
        bool bouncedY = false;
        // The position is put back on the edge along with the reversal; left outside, a letter
        // could reverse again on the next frame and stick there.
        if (p.x > area.x || p.x < -area.x) {
            p.x = p.x > area.x ? area.x : -area.x;
            l.m_vDir.x = -l.m_vDir.x;
            bouncedX = true;
        }
        if (p.y > area.y || p.y < -area.y) {
            p.y = p.y > area.y ? area.y : -area.y;
            l.m_vDir.y = -l.m_vDir.y;
            bouncedY = true;
        }
        // One new speed per bounce, whichever edges it met.
        if (bouncedX || bouncedY) l.m_fSpeed = m_random.Range(100.0f, 200.0f);
        o->Rect().anchoredPosition.x = p.x;
        o->Rect().anchoredPosition.y = p.y;
        const float old = l.m_fTime;
        // Each letter's own clock runs with its speed: at 150 it gains 6 per second. It drives the
        // size between 2 and 4, the tilt within 30 degrees and the colour change.
        l.m_fTime += dt * 4.0f * l.m_fSpeed / 100.0f;
        const float scale = 3.0f + std::sin(l.m_fTime);
        o->GetTransform().localScale = {scale, scale, scale};
        o->GetTransform().localRotationZ = 30.0f * std::sin(0.8f * l.m_fTime);
        // At each whole number the old target becomes the start colour. The blend fraction falls
        // back to near 0 at that moment, so the colour carries on without a jump.
        if (std::floor(l.m_fTime) != std::floor(old)) {
            l.m_colIdxFrom = l.m_colIdxTo;
            newTarget(l);
        }
        if (!m_arrayButtonColor.empty()) {
            const size_t n = m_arrayButtonColor.size();
            Color c =
                lerp(m_arrayButtonColor[static_cast<size_t>(l.m_colIdxFrom) % n],
                     m_arrayButtonColor[static_cast<size_t>(l.m_colIdxTo) % n], std::fmod(l.m_fTime, 1.0f));
            c.a = 0.75f;
            l.m_TextLetter->SetColor(c);
        }
    }
}
