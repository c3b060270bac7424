/*
 * Shows the crystal count and the wait shown beside it, and animates the crystal with a bobbing
 * body, a pulsing small image and flickering effect images. SetValues reads the network state and
 * decides which animations run, while Update only advances them. InitializeUI has to come first:
 * Awake hides the object, and the refresh, event and update methods return early until it has run.
 * A change in the network data shows up at the next SetValues call.
 */
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"

#include <cmath>
#include <cstdio>

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuOverlayEnv.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Castle_Crystal);

QJBattleUI_Battle_Castle_Crystal* QJBattleUI_Battle_Castle_Crystal::Instance = nullptr;

namespace {
constexpr float kPi = 3.14159265f;
}

void QJBattleUI_Battle_Castle_Crystal::Bind(engine::Binder<QJBattleUI_Battle_Castle_Crystal>& b) {
    using C = QJBattleUI_Battle_Castle_Crystal;
    b.Field("m_Text_Crtystal", &C::m_Text_Crtystal);
    b.Field("m_Text_RemainTime", &C::m_Text_RemainTime);
    b.Field("m_Text_Sign", &C::m_Text_Sign);
    b.Field("m_rt_CrystalBody", &C::m_rt_CrystalBody);
    b.Field("m_Image_CrystalCover", &C::m_Image_CrystalCover);
    b.Field("m_Image_Crystal_small", &C::m_Image_Crystal_small);
    b.Field("m_aImage_eff", &C::m_aImage_eff);
    b.Field("m_GO_EventMark", &C::m_GO_EventMark);
    b.Method("OnCrystalTouch", &C::OnCrystalTouch);
}

void QJBattleUI_Battle_Castle_Crystal::Awake() {
    if (Instance == nullptr) Instance = this;
    GetObject()->SetActive(false);
}

void QJBattleUI_Battle_Castle_Crystal::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Battle_Castle_Crystal::InitializeUI() {
    // A repeated call only refreshes the values. Running the rest again could record a position or
    // colour from the middle of an animation as the resting one.
    if (m_bInitialized) return SetValues();
    m_bInitialized = true;
    GetObject()->SetActive(true);
    m_aEffectTime.assign(m_aImage_eff.size(), 0.0f);
    m_aEffectSpeed.assign(m_aImage_eff.size(), 1.0f);
    // Set to true first so that the call below gets past its unchanged-state check and really
    // hides the effect images.
    m_bEffectOn = true;
    setEffectOn(false);
    if (engine::Object* body = m_rt_CrystalBody.Get()) m_vOrgPos = body->Rect().anchoredPosition;
    if (engine::Image* small = m_Image_Crystal_small.Get()) m_colSmallRest = small->GetColor();
    // A negative pulse time means the pulse is off; SetValues starts it if there are crystals.
    m_fPulseTime = -1.0f;
    SetValues();
    if (engine::Text* t = m_Text_Sign.Get()) t->SetLineSpacing(0.8f);
}

void QJBattleUI_Battle_Castle_Crystal::setEffectColors() {
    for (size_t i = 0; i < m_aImage_eff.size(); ++i) {
        engine::Image* img = m_aImage_eff[i].Get();
        if (img == nullptr) continue;
        const float phase = m_aEffectTime[i] - std::floor(m_aEffectTime[i]);
        // The opacity climbs from 0 at phase 0 through 0.15 at phase 0.5 towards 0.3 at the end,
        // then drops back to 0 as the phase wraps.
        img->SetColor({1, 1, 1, (1.0f - std::sin((phase + 0.5f) * kPi)) * 0.15f});
    }
}

void QJBattleUI_Battle_Castle_Crystal::setEffectOn(bool on) {
    // SetValues calls this on each refresh, so an unchanged state must not restart the running
    // effects.
    if (on == m_bEffectOn) return;
    m_bEffectOn = on;
    for (size_t i = 0; i < m_aImage_eff.size(); ++i) {
        engine::Image* img = m_aImage_eff[i].Get();
        if (img == nullptr) continue;
        img->GetObject()->SetActive(on);
        if (on) {
            m_aEffectTime[i] = 0.0f;
            // Different speeds keep the images out of step: a cycle lasts between one second at
            // speed 1 and a quarter of a second at speed 4.
            m_aEffectSpeed[i] = m_random.Range(1.0f, 4.0f);
        }
    }
    // Colours the images at once, so they do not show their old opacity until the next Update.
    if (on) setEffectColors();
}

void QJBattleUI_Battle_Castle_Crystal::SetValues() {
    if (!m_bInitialized) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const uint32_t crystals = net ? net->crystal() : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "x%u", crystals);
    if (engine::Text* t = m_Text_Crtystal.Get()) t->SetText(buf);
    engine::Text* timer = m_Text_RemainTime.Get();
    engine::Image* cover = m_Image_CrystalCover.Get();
    if (net == nullptr || net->IsMaxCrystal()) {
        if (timer) timer->GetObject()->SetActive(false);
        if (cover) cover->SetFillAmount(0.0f);
        setEffectOn(false);
    } else {
        if (timer) {
            timer->GetObject()->SetActive(true);
            const uint32_t r = net->crystalRemainSeconds();
            if (r <= 60) {
                timer->SetText(std::to_string(r) + QJMenuText::Get("SECOND"));
            } else {
                // Whole minutes plus one, so 61 seconds reads as 2 minutes. The cap keeps a full
                // wait from showing one minute too many: with a step of 600 seconds, 600 gives 11
                // and is cut to 10.
                uint32_t m = r / 60 + 1;
                const uint32_t cap = net->CrystalStepSeconds() / 60;
                if (m > cap) m = cap;
                timer->SetText(std::to_string(m) + QJMenuText::Get("MINUTE"));
            }
        }
        if (cover) cover->SetFillAmount(net->GetCrystalRemainRatio());
        setEffectOn(!QJMenuOverlayEnv::IsInScreenSaveMode());
    }
    // Starts the pulse only from the off state, so a refresh does not make it jump. When the count
    // reaches zero, the resting colour and scale are put back here, because Update leaves the
    // image alone once the pulse is off.
    if (crystals > 0 && m_fPulseTime < 0.0f) {
        m_fPulseTime = 0.0f;
    } else if (crystals == 0 && m_fPulseTime >= 0.0f) {
        m_fPulseTime = -1.0f;
        if (engine::Image* small = m_Image_Crystal_small.Get()) {
            small->SetColor(m_colSmallRest);
            small->GetObject()->GetTransform().localScale = {1, 1, 1};
        }
    }
}

void QJBattleUI_Battle_Castle_Crystal::OnCrystalTouch(engine::Object*) {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Only a count above one starts the shell's action; one, zero or no network data gives the
    // notice instead.
    if (net != nullptr && net->piglandcount() > 1) {
        if (QJGameMain::Instance) QJGameMain::Instance->StartParallelVuzezuzo();
        return;
    }
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox_Notify(QJMenuText::Get("pddnotyet_title"), QJMenuText::Get("pddnotyet_msg"));
}

void QJBattleUI_Battle_Castle_Crystal::CheckCurrentIsInEvent() {
    if (!m_bInitialized) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (engine::Object* mark = m_GO_EventMark.Get())
        mark->SetActive(net != nullptr && net->IsInEventNow_Parallel());
}

void QJBattleUI_Battle_Castle_Crystal::Update(float dt) {
    if (!m_bInitialized) return;
    // Screen-save mode freezes the animations where they are, and they go on from there
    // afterwards.
    if (QJMenuOverlayEnv::IsInScreenSaveMode()) return;
    if (engine::Image* small = m_Image_Crystal_small.Get(); small != nullptr && m_fPulseTime >= 0.0f) {
        m_fPulseTime = std::fmod(m_fPulseTime + dt, 0.4f);
        // A triangle wave over 0.4 seconds: k rises to 1 at 0.2 and falls back to 0. At 0.1 it is
        // 0.5, which puts the colour halfway to white and the scale at 1.1.
        const float k = m_fPulseTime < 0.2f ? m_fPulseTime / 0.2f : (0.4f - m_fPulseTime) / 0.2f;
        const engine::Color& a = m_colSmallRest;
        small->SetColor({a.r + (1 - a.r) * k, a.g + (1 - a.g) * k, a.b + (1 - a.b) * k, a.a + (1 - a.a) * k});
        const float s = 1.0f + 0.2f * k;
        small->GetObject()->GetTransform().localScale = {s, s, 1};
    }
    if (m_bEffectOn) {
        for (size_t i = 0; i < m_aEffectTime.size(); ++i) {
            m_aEffectTime[i] += dt * m_aEffectSpeed[i];
            if (m_aEffectTime[i] >= 1.0f) {
                m_aEffectTime[i] = 0.0f;
                // Each new cycle draws a new speed, so the images do not settle into a fixed
                // pattern.
                m_aEffectSpeed[i] = m_random.Range(1.0f, 4.0f);
            }
        }
        setEffectColors();
    }
    if (engine::Object* body = m_rt_CrystalBody.Get()) {
        const float time = QJMenuOverlayEnv::RealTime(this);
        // Computed from the stored resting position and not from the current one, so the movement
        // cannot drift. The body swings between 0 and 6 units above rest, once every two seconds.
        body->Rect().anchoredPosition = {m_vOrgPos.x, m_vOrgPos.y + 3.0f + 3.0f * std::sin(time * kPi),
                                         m_vOrgPos.z};
    }
}
