/*
 * Runs a speech balloon as a countdown with a small state machine. OnTick lowers the timer and at
 * zero either hides the line on show or asks the subclass for a new one through makeNewLine. The
 * subclass sets face and text with setFaceID and setLinesText, and the balloon is resized to the
 * text. A wait flag keeps new lines from starting, and hideLine clears it.
 */
#include "battle/QJLines_Base.h"

#include <algorithm>
#include <cmath>

#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void QJLines_Base::cLineObj::Bind(engine::Binder<cLineObj>& b) {
    b.Field("m_GO_line", &cLineObj::m_GO_line);
    b.Field("m_Image_profile", &cLineObj::m_Image_profile);
    b.Field("m_Text_line", &cLineObj::m_Text_line);
}

// A balloon whose text stretches across it with fixed margins takes the width of its line.
void QJLines_Base::cLineObj::MeasureBalloon() {
    m_fMaxWidth = 0.0f;
    if (m_GO_line == nullptr || m_Text_line == nullptr) return;
    const engine::RectData& b = m_GO_line->Rect();
    const engine::RectData& t = m_Text_line->GetObject()->Rect();
    // Equal anchors make sizeDelta.x the balloon's real width, and a text anchored from 0 to 1 has
    // minus its margins there: a balloon 300 wide with a text at -80 leaves 220 for the text and
    // gives m_fTextRoom 80. Other layouts keep width 0.
    if (b.anchorMin.x != b.anchorMax.x || t.anchorMin.x != 0.0f || t.anchorMax.x != 1.0f ||
        !(b.sizeDelta.x > -t.sizeDelta.x))
        return;
    m_fMaxWidth = b.sizeDelta.x;
    m_fLeft = b.anchoredPosition.x - b.pivot.x * b.sizeDelta.x;
    m_fTextRoom = -t.sizeDelta.x;
}

engine::Random& QJLines_Base::rand() { return engine::World::Current()->GetRandom(); }

namespace {
// Room for the longest balloon text, so changing lines never grows a buffer.
constexpr size_t kLineRoom = 512;
}  // namespace

void QJLines_Base::Initialize(const cLineObj& lineObj) {
    m_lineObj = lineObj;
    m_strLastText.reserve(kLineRoom);
    if (m_lineObj.m_Text_line != nullptr) {
        // The text keeps its capacity when it is shortened again.
        m_lineObj.m_Text_line->SetText(std::string(kLineRoom, ' '));
        m_lineObj.m_Text_line->SetText({});
    }
    hideLine();
    // Replaces the 3 to 5 seconds hideLine has just set, so the first line can come after 1
    // second.
    m_fTime = rand().Range(1.0f, 5.0f);
    initialize_Sub();
}

void QJLines_Base::ResetLine() {
    hideLine();
    m_fTime = rand().Range(1.0f, 5.0f);
    reset_Sub();
}

void QJLines_Base::showBalloon(bool bShow) {
    if (m_lineObj.m_GO_line != nullptr) m_lineObj.m_GO_line->SetActive(bShow);
}

void QJLines_Base::hideLine() {
    showBalloon(false);
    m_state = eLineState::Wait;
    m_fTime = rand().Range(3.0f, 5.0f);
    m_bWaitNextLine = false;
}

void QJLines_Base::OnTick(float dt) {
    m_fTime -= dt;
    if (m_fTime > 0.0f) return;
    m_fTime = 0.0f;
    switch (m_state) {
        case eLineState::ForceShow:
            hideLine();
            // Has to follow hideLine, which clears the flag; the channel then starts no line by
            // itself until it is hidden, resumed or reset.
            m_bWaitNextLine = true;
            break;
        case eLineState::Show:
            hideLine();
            break;
        case eLineState::Wait:
            showLine();
            break;
    }
}

void QJLines_Base::showLine() {
    // While held back the timer stays at 0, so this is reached on every tick until hideLine clears
    // the flag and starts a new wait.
    if (m_bWaitNextLine) return;
    QJBattleHooks& shell = QJBattleHooks::Get();
    if (shell.IsInScreenSaveMode() || !shell.IsOnShowLines()) {
        showBalloon(false);
        m_state = eLineState::Wait;
        m_fTime = 5.0f;
    } else if (makeNewLine()) {
        showBalloon(true);
        m_state = eLineState::Show;
        m_fTime = rand().Range(3.0f, 5.0f);
    } else {
        showBalloon(false);
        m_state = eLineState::Wait;
        m_fTime = 1.0f;
    }
    m_bWaitNextLine = false;
}

void QJLines_Base::setFaceID(QJCharacter* unit) {
    m_lastSpeaker = unit;
    if (unit == nullptr || unit->GetGameData() == nullptr || m_lineObj.m_Image_profile == nullptr) return;
    const auto* gd = unit->GetGameData();
    const engine::PictureAsset& face =
        QJBattleHooks::Get().FindFaceSprite(gd->GetFaceID(), gd->GetCurrentCostumeSlotID());
    // Without a face picture (the menus own them) the balloon shows the text alone.
    m_lineObj.m_Image_profile->GetObject()->SetActive(face.Found());
    if (face.Found()) m_lineObj.m_Image_profile->SetSprite(face);
}

void QJLines_Base::setLinesText(std::string_view text) {
    m_strLastText = text;
    if (m_lineObj.m_Text_line != nullptr) m_lineObj.m_Text_line->SetText(text);
    // Comes after SetText, because the width is measured from the text now in the component.
    fitBalloon();
}

// The balloon follows its line: as wide as the text and the room beside it, up to the width the
// scene gives it, its left edge kept.
void QJLines_Base::fitBalloon() {
    const cLineObj& o = m_lineObj;
    if (!(o.m_fMaxWidth > 0.0f) || o.m_GO_line == nullptr || o.m_Text_line == nullptr) return;
    // The lower limit leaves three font sizes for the text and is capped at the widest size, so
    // clamp never gets a minimum above its maximum. With room 80, font size 20 and widest 300 it
    // is 140; a preferred width of 150.2 gives 151 + 80 = 231.
    const float fMin =
        std::min(o.m_fTextRoom + 3.0f * static_cast<float>(o.m_Text_line->m_nFontSize), o.m_fMaxWidth);
    const float w =
        std::clamp(std::ceil(o.m_Text_line->PreferredWidth()) + o.m_fTextRoom, fMin, o.m_fMaxWidth);
    engine::RectData& b = o.m_GO_line->Rect();
    b.sizeDelta.x = w;
    b.anchoredPosition.x = o.m_fLeft + b.pivot.x * w;
}

int QJLines_Base::choiceType(const std::vector<float>& a, engine::Random& random) {
    float sum = 0.0f;
    for (float w : a)
        if (w > 0.0f) sum += w;
    // Each weight passed over is taken off the draw: {50, -1, 50, -1, 20} sums to 120, and a draw
    // of 70 passes kind 0, has 20 left and lands on kind 2.
    float r = random.Range(0.0f, sum);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] <= 0.0f) continue;
        if (r <= a[i]) return static_cast<int>(i);
        r -= a[i];
    }
    // Reached when no weight is above 0, or when rounding leaves r slightly over the last one.
    engine::Log::Error("choiceType error : random choice error");
    return 0;
}
