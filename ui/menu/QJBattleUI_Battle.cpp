/*
 * Runs a horizontal wipe over a battle strip by changing the fill of one cover image, and calls
 * back when the wipe ends. FadeIn and FadeOut store the callback and length, reset the progress
 * and set the first picture; Update then moves the fill frame by frame. Both kinds share one type
 * and one progress value, so starting a wipe takes the place of the one that is running.
 */
#include "ui/menu/QJBattleUI_Battle.h"

#include <algorithm>

#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace {
constexpr int kOriginLeft = 0, kOriginRight = 1;
}

void QJBattleUI_Battle::InitializeUI() {
    m_fadeType = eFadeType::None;
    hideCover();
}

// Drops both callbacks along with the wipe, so one that is cut off here does not report its end.
void QJBattleUI_Battle::EndUI() {
    CancelInvoke();
    hideCover();
    m_delegate_CompleteFadeIn = nullptr;
    m_delegate_CompleteFadeOut = nullptr;
    m_fadeType = eFadeType::None;
}

// Sets the fill type, method and origin on each call, because the two wipes need different edges.
// Without an image the wipe is only invisible: Update still counts and calls back.
void QJBattleUI_Battle::showCover(const engine::Color& col, int nOrigin, float fFill) {
    engine::Image* img = m_Image_Fade.Get();
    if (img == nullptr) return;
    img->GetObject()->SetActive(true);
    img->SetColor(col);
    img->m_nType = engine::Image::Filled;
    img->m_nFillMethod = static_cast<int>(engine::FillMethod::Horizontal);
    img->m_nFillOrigin = nOrigin;
    img->SetFillAmount(fFill);
}

bool QJBattleUI_Battle::IsCoverShown() const {
    const engine::Image* img = m_Image_Fade.Get();
    return img != nullptr && img->GetObject()->ActiveSelf();
}

void QJBattleUI_Battle::hideCover() {
    if (engine::Image* img = m_Image_Fade.Get()) img->GetObject()->SetActive(false);
}

// A reveal is anchored at the right edge and a cover wipe at the left, so both travel left to right.
void QJBattleUI_Battle::FadeIn(const engine::Color& colFade, float fTime,
                               FadeCompleteDelegate delegateComplete) {
    m_delegate_CompleteFadeIn = std::move(delegateComplete);
    m_fadeType = eFadeType::FadeIn;
    m_fFadeTotalTime = fTime;
    m_fFadeTime = 0.0f;
    // Starts fully covered; at progress 0.25 the fill is 0.75, so the left quarter is already
    // revealed.
    showCover(colFade, kOriginRight, 1.0f);
}

void QJBattleUI_Battle::FadeOut(const engine::Color& colFade, float fTime,
                                FadeCompleteDelegate delegateComplete) {
    m_delegate_CompleteFadeOut = std::move(delegateComplete);
    m_fadeType = eFadeType::FadeOut;
    m_fFadeTotalTime = fTime;
    m_fFadeTime = 0.0f;
    // Starts empty and grows. The cover stays up when this wipe ends, until FadeIn or
    // SetScreenShow takes it away.
    showCover(colFade, kOriginLeft, 0.0f);
}

void QJBattleUI_Battle::SetScreenHide(const engine::Color& colFade) {
    m_fadeType = eFadeType::None;
    showCover(colFade, kOriginRight, 1.0f);
}

void QJBattleUI_Battle::SetScreenShow() {
    m_fadeType = eFadeType::None;
    hideCover();
}

void QJBattleUI_Battle::followStrip() { QJBattleMain::FitToStrip(GetObject(), m_nStrip); }

void QJBattleUI_Battle::Update(float dt) {
    followStrip();
    onTick(dt);
    if (m_fadeType == eFadeType::None) return;
    // A zero length finishes in the first frame.
    m_fFadeTime = m_fFadeTotalTime > 0.0f ? std::min(1.0f, m_fFadeTime + dt / m_fFadeTotalTime) : 1.0f;
    engine::Image* img = m_Image_Fade.Get();
    if (m_fadeType == eFadeType::FadeOut) {
        if (img) img->SetFillAmount(m_fFadeTime);
        if (m_fFadeTime < 1.0f) return;
        m_fadeType = eFadeType::None;
        // The type is reset and the callback moved out before the call, so a callback may start
        // the next wipe without this code overwriting it afterwards.
        FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeOut);
        m_delegate_CompleteFadeOut = nullptr;
        if (done) done();
    } else {
        if (img) img->SetFillAmount(1.0f - m_fFadeTime);
        if (m_fFadeTime < 1.0f) return;
        m_fadeType = eFadeType::None;
        // Hidden before the callback runs, so a cover that the callback puts up stays visible.
        hideCover();
        FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeIn);
        m_delegate_CompleteFadeIn = nullptr;
        if (done) done();
    }
}
