/*
 * Turns pointer events and passing time into calls by method name, sounds and a changing look.
 * Setup creates the tweens the button type needs, the show functions set the state and start a
 * change, and Update copies the tween values onto the object. A touch runs through OnPointerDown,
 * which may arm a countdown, then Update, OnPointerUp and OnPointerClick, in that order. They
 * share the press flags that decide between a click and a long press.
 */
#include "framework/ZBButton.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBTweenManager.h"
#include "framework/ZBTween_Color.h"
#include "framework/ZBTween_Vector3.h"

namespace {
// A touch held this long on the button is a long press (or starts the repeats).
constexpr float kPressDelay = 1.0f;
}  // namespace

const ZBButton::sButton_Scale ZBButton::defaultScale{};
const ZBButton::sButton_ColorTint ZBButton::defaultColorTint{};
const ZBButton::sButton_SpriteSwap ZBButton::defaultSpriteSwap{};

ZBButton::ZBButton() = default;

// The tweens stay registered until the manager sees that the button's object is gone.
ZBButton::~ZBButton() = default;

// The strings are the names the fields are bound under, so a renamed member should keep its
// string. Timers, flags and tweens are not bound.
void ZBButton::Bind(engine::Binder<ZBButton>& b) {
    b.Field("m_ButtonType", &ZBButton::m_ButtonType);
    b.Field("m_ButtonScale", &ZBButton::m_ButtonScale);
    b.Field("m_ButtonColorTint", &ZBButton::m_ButtonColorTint);
    b.Field("m_ButtonSpriteSwap", &ZBButton::m_ButtonSpriteSwap);
    b.Field("m_MainScrollRect", &ZBButton::m_MainScrollRect);
    b.Field("m_GO_EnableImage", &ZBButton::m_GO_EnableImage);
    b.Field("m_GO_DisableImage", &ZBButton::m_GO_DisableImage);
    b.Field("m_GO_ToggleOnImage", &ZBButton::m_GO_ToggleOnImage);
    b.Field("m_GO_ClickEvent", &ZBButton::m_GO_ClickEvent);
    b.Field("m_ClickEventFunction", &ZBButton::m_ClickEventFunction);
    b.Field("m_bClickEventFromDOWN", &ZBButton::m_bClickEventFromDOWN);
    b.Field("m_AudioClip_ClickSound", &ZBButton::m_AudioClip_ClickSound);
    b.Field("m_PressEventFunction", &ZBButton::m_PressEventFunction);
    b.Field("m_PressFinishedEventFunction", &ZBButton::m_PressFinishedEventFunction);
    b.Field("m_AudioClip_PressSound", &ZBButton::m_AudioClip_PressSound);
    b.Field("m_PressRepeatFunction", &ZBButton::m_PressRepeatFunction);
    b.Field("m_fPressRepeatTime", &ZBButton::m_fPressRepeatTime);
    b.Field("m_fPressRepeatOutsideTime", &ZBButton::m_fPressRepeatOutsideTime);
    b.Field("m_AudioClip_PressRepeatSound", &ZBButton::m_AudioClip_PressRepeatSound);
    b.Method("OnBackButtonClick", &ZBButton::OnBackButtonClick);
}

// Does nothing when a screen has already called the button: a second setup would end in showNormal
// and undo an earlier SetButtonDisable.
void ZBButton::Awake() { ensureInitialized(); }

void ZBButton::InitializeZBButton() {
    // Set first because SetButtonNormalOn below calls ensureInitialized, which would otherwise
    // enter this function again without end.
    m_bInitialized = true;
    engine::Object* self = GetObject();
    m_imageTarget = engine::Handle<engine::Image>(self->GetComponent<engine::Image>());
    m_textTarget = engine::Handle<engine::Text>(self->GetComponent<engine::Text>());
    // The rest scale of every pulse. A repeated setup takes the scale of that moment, so it
    // belongs at a time when no pulse is running.
    m_vecNormalScale = self->GetTransform().localScale;
    m_arrayColorTintSub.clear();
    m_tweenColor.reset();
    m_tweenVector.reset();

    if (m_ButtonType == eButtonType::ColorTint) {
        m_tweenColor = ZBTween_Color::CreateInstance(self);
        if (engine::Image* image = m_imageTarget.Get()) {
            m_tweenColor->SetDefaultValue(ZBColor32::FromColor(image->GetColor()));
        }
        if (engine::Object* sub = m_ButtonColorTint.m_SubActor.Get()) {
            for (engine::Graphic* g : sub->GetComponentsInChildren<engine::Graphic>(true)) {
                m_arrayColorTintSub.emplace_back(g);
            }
        }
    }
    if (m_ButtonType == eButtonType::SpriteScale || m_ButtonType == eButtonType::SpriteScaleAndColorTint) {
        m_tweenVector = ZBTween_Vector3::CreateInstance(self);
        m_tweenVector->SetDefaultValue(m_vecNormalScale);
    }

    SetButtonNormalOn(false);
    // Comes after the tweens are created, since fadeTo returns at once without one.
    showNormal();
    if (engine::ScrollView* list = m_MainScrollRect.Get()) {
        m_horizontalScrollSnap = engine::Handle<engine::PageList>(list->GetComponent<engine::PageList>());
    }
}

// ---- looks ---------------------------------------------------------------------------------

engine::Graphic* ZBButton::lookTarget() const {
    if (engine::Image* image = m_imageTarget.Get()) return image;
    return m_textTarget.Get();
}

bool ZBButton::beginLook(eButtonState state) {
    // The state and the two images change before the checks, so a button with nothing to tint or
    // swap can still be disabled and stop taking clicks.
    m_ButtonState = state;
    const bool disabled = state == eButtonState::Disable;
    if (engine::Object* o = m_GO_EnableImage.Get()) o->SetActive(!disabled);
    if (engine::Object* o = m_GO_DisableImage.Get()) o->SetActive(disabled);
    if (m_ButtonType == eButtonType::SpriteSwap && !m_imageTarget) return false;
    if (m_ButtonType == eButtonType::ColorTint && !m_imageTarget && !m_textTarget) return false;
    return true;
}

void ZBButton::fadeTo(const ZBColor32& color) {
    if (!m_tweenColor) return;
    engine::Graphic* target = lookTarget();
    // Starting from the colour now on the target keeps an interrupted fade from jumping: a fade
    // from 255 to 200 broken off at 230 goes on from 230. The new fade still gets the full
    // m_Duration.
    const ZBColor32 from = target ? ZBColor32::FromColor(target->GetColor()) : m_tweenColor->CurrentValue();
    m_tweenColor->StartTween(from, color, m_ButtonColorTint.m_Duration, false);
}

void ZBButton::setColorNow(const ZBColor32& color) {
    if (engine::Graphic* target = lookTarget()) target->SetColor(color.ToColor());
}

// Grows to factor times the rest scale in the first half of duration and shrinks back in the
// second. With 1.1 and 0.1 s, a scale of 1 reaches 1.1 after 0.05 s and is 1 again after 0.1 s.
// Both ends come from m_vecNormalScale, not the current scale, so quick taps do not add up.
void ZBButton::pulse(float factor, float duration) {
    if (!m_tweenVector) return;
    const engine::Vec3 n = m_vecNormalScale;
    const engine::Vec3 big{n.x * factor, n.y * factor, n.z * factor};
    m_tweenVector->StartTween(n, big, duration * 0.5f, false);
    m_tweenVector->AddTween(n, duration * 0.5f, false);
}

void ZBButton::swapSprite(const engine::PictureAsset& sprite) {
    engine::Image* image = m_imageTarget.Get();
    // The normal sprite decides for all three: without it the down and disabled sprites are not
    // shown either, as nothing could bring the old picture back.
    if (!image || m_ButtonSpriteSwap.m_SpriteNormal.path.empty()) return;
    image->SetSprite(sprite);
    if (m_ButtonSpriteSwap.m_SetNativeSize) {
        image->SetNativeSize();
        // Our pictures carry no pivot of their own: they pivot on their centre.
        GetObject()->Rect().pivot = {0.5f, 0.5f};
    }
}

void ZBButton::showNormal() {
    if (!beginLook(eButtonState::Normal)) return;
    switch (m_ButtonType) {
        case eButtonType::ColorTint:
            if (!m_tweenColor) break;
            // A running fade is left to finish and the way back is queued behind it, so a short
            // tap still shows the full down colour. With 0.1 s fades, a finger lifted after 0.03 s
            // gives 0.1 s down, then 0.1 s back.
            if (m_tweenColor->IsPlaying()) {
                m_tweenColor->AddTween(m_ButtonColorTint.m_ColorNormal, m_ButtonColorTint.m_Duration, false);
            } else {
                fadeTo(m_ButtonColorTint.m_ColorNormal);
            }
            break;
        case eButtonType::SpriteSwap:
            swapSprite(m_ButtonSpriteSwap.m_SpriteNormal);
            break;
        case eButtonType::SpriteScaleAndColorTint:
            setColorNow(m_ButtonColorTint.m_ColorNormal);
            break;
        // SpriteScale needs nothing here, because its pulse returns to the rest scale by itself.
        default:
            break;
    }
}

void ZBButton::showDown() {
    if (!beginLook(eButtonState::Down)) return;
    switch (m_ButtonType) {
        case eButtonType::SpriteScale:
            pulse(m_ButtonScale.m_Factor, m_ButtonScale.m_Duration);
            break;
        case eButtonType::ColorTint:
            fadeTo(m_ButtonColorTint.m_ColorDown);
            break;
        case eButtonType::SpriteSwap:
            swapSprite(m_ButtonSpriteSwap.m_SpriteDown);
            break;
        case eButtonType::SpriteScaleAndColorTint:
            setColorNow(m_ButtonColorTint.m_ColorDown);
            pulse(m_ButtonColorTint.m_Factor, m_ButtonColorTint.m_Duration);
            break;
        default:
            break;
    }
}

void ZBButton::showDisable() {
    if (!beginLook(eButtonState::Disable)) return;
    switch (m_ButtonType) {
        case eButtonType::ColorTint:
            fadeTo(m_ButtonColorTint.m_ColorDisable);
            break;
        case eButtonType::SpriteSwap:
            swapSprite(m_ButtonSpriteSwap.m_SpriteDisable);
            break;
        case eButtonType::SpriteScaleAndColorTint:
            setColorNow(m_ButtonColorTint.m_ColorDisable);
            break;
        default:
            break;
    }
}

// Writes the values whether or not a tween is playing, so a colour or scale that other code sets
// on these objects lasts only until the next Update.
void ZBButton::applyTweens() {
    if (m_tweenColor) {
        const engine::Color c = m_tweenColor->CurrentValue().ToColor();
        if (engine::Graphic* target = lookTarget()) target->SetColor(c);
        for (const auto& h : m_arrayColorTintSub) {
            if (engine::Graphic* g = h.Get()) g->SetColor(c);
        }
    }
    if (m_tweenVector) GetObject()->GetTransform().localScale = m_tweenVector->CurrentValue();
}

// ---- screen calls ----------------------------------------------------------------------------

void ZBButton::SetButtonEnable() {
    ensureInitialized();
    showNormal();
}

void ZBButton::SetButtonDisable() {
    ensureInitialized();
    // A touch that began before the button was disabled gives no click.
    m_bDownEventStarted = false;
    // A countdown is left running: firePress or firePressRepeat finds the button disabled and
    // clears it without a call.
    showDisable();
}

void ZBButton::SetButtonEnableDisable(bool enable) {
    if (enable) {
        SetButtonEnable();
    } else {
        SetButtonDisable();
    }
}

// The on mark is separate from m_ButtonState, and no touch changes it, so a screen that wants a
// toggle must call this itself.
void ZBButton::SetButtonNormalOn(bool on) {
    ensureInitialized();
    m_bIsOn = on;
    if (engine::Object* o = m_GO_ToggleOnImage.Get()) o->SetActive(on);
}

void ZBButton::ShowButtonDown() {
    ensureInitialized();
    showDown();
}

// ---- handlers --------------------------------------------------------------------------------

void ZBButton::callHandler(const std::string& name) {
    engine::Object* target = m_GO_ClickEvent.Get();
    if (!target || name.empty()) return;
    target->SendMessage(name, GetObject());
}

void ZBButton::playSound(const engine::SoundAsset& clip) {
    if (!clip.path.empty()) ZBFrameworkHooks::Get().PlayFX(clip);
}

void ZBButton::clearPressState() {
    m_bCheckPress = false;
    m_fCheckPressTime = 0.0f;
    m_bCheckPress_Complete = false;
    m_bCheckPressRepeat = false;
    m_fCheckPressRepeatTime = 0.0f;
    m_bCheckPressRepeat_Complete = false;
}

void ZBButton::Update(float dt) {
    applyTweens();
    if (m_bCheckPress) {
        m_fCheckPressTime -= dt;
        if (m_fCheckPressTime <= 0.0f) firePress();
    } else if (m_bCheckPressRepeat) {
        m_fCheckPressRepeatTime -= dt;
        if (m_fCheckPressRepeatTime <= 0.0f) firePressRepeat();
    }
}

void ZBButton::firePress() {
    if (!IsButtonEnabled()) {
        m_bDownEventStarted = false;
        clearPressState();
        return;
    }
    // The flags change before the call, so if the handler switches the button off, the press state
    // cleared by OnDisable stays cleared.
    m_bCheckPress = false;
    m_bCheckPress_Complete = true;
    callHandler(m_PressEventFunction);
    playSound(m_AudioClip_PressSound);
}

void ZBButton::firePressRepeat() {
    if (!IsButtonEnabled()) {
        m_bDownEventStarted = false;
        clearPressState();
        return;
    }
    // The time is set anew, not added to what is left, so one Update gives at most one repeat:
    // with a 0.1 s interval and a frame of 0.25 s there is one call, not two.
    m_fCheckPressRepeatTime = m_bIsInside ? m_fPressRepeatTime : m_fPressRepeatOutsideTime;
    showDown();
    callHandler(m_PressRepeatFunction);
    playSound(m_AudioClip_PressRepeatSound);
    // Set after the call so that IsFirstPressRepeat still answers true inside the first handler
    // call of a touch.
    m_bCheckPressRepeat_Complete = true;
}

void ZBButton::OnPointerDown(const engine::PointerEvent&) {
    ensureInitialized();
    if (!IsButtonEnabled()) return;
    showDown();
    m_bDownEventStarted = true;
    // The touch is on the button, whether or not an enter came first.
    m_bIsInside = true;
    clearPressState();
    if (m_bClickEventFromDOWN) {
        callHandler(m_ClickEventFunction);
        playSound(m_AudioClip_ClickSound);
        return;
    }
    // A long press takes precedence: with both names set, the repeats never start.
    if (m_GO_ClickEvent && !m_PressEventFunction.empty()) {
        m_bCheckPress = true;
        m_fCheckPressTime = kPressDelay;
    } else if (m_GO_ClickEvent && !m_PressRepeatFunction.empty()) {
        m_bCheckPressRepeat = true;
        m_fCheckPressRepeatTime = kPressDelay;
    }
}

void ZBButton::OnPointerUp(const engine::PointerEvent&) {
    ensureInitialized();
    if (!IsButtonEnabled()) return;
    showNormal();
    // m_bCheckPress_Complete stays set here, since OnPointerClick comes next and needs it to hold
    // back the click after a long press.
    if (m_bCheckPress_Complete) callHandler(m_PressFinishedEventFunction);
    // A lifted finger ends the wait for a long press too, or a drag that ends on the button
    // would fire the press after release.
    m_bCheckPress = false;
    m_bCheckPressRepeat = false;
}

void ZBButton::OnPointerClick(const engine::PointerEvent&) {
    ensureInitialized();
    if (!IsButtonEnabled()) return;
    // A click counts only if the touch began on the enabled button and has fired no press or
    // repeat. With a long press set, a release after 0.4 s clicks, while one after 1.2 s has
    // already made the press call and gets only the finished call.
    if (!m_bClickEventFromDOWN && !m_bCheckPress_Complete && !m_bCheckPressRepeat_Complete &&
        m_bDownEventStarted) {
        callHandler(m_ClickEventFunction);
        playSound(m_AudioClip_ClickSound);
    }
    m_bDownEventStarted = false;
    clearPressState();
}

void ZBButton::OnPointerEnter(const engine::PointerEvent&) { m_bIsInside = true; }

void ZBButton::OnPointerExit(const engine::PointerEvent&) {
    // A long press needs the finger to stay on the button.
    m_bCheckPress = false;
    // Repeats that have begun go on outside at their own interval, by default 0.5 s instead of 0.1
    // s. Before the first one, leaving cancels them, and coming back does not arm them again.
    if (m_bCheckPressRepeat_Complete) {
        m_fCheckPressRepeatTime = m_fPressRepeatOutsideTime;
    } else {
        m_bCheckPressRepeat = false;
    }
    m_bIsInside = false;
}

void ZBButton::OnBackButtonClick() {
    m_bDownEventStarted = true;
    OnPointerClick(engine::PointerEvent{});
}

// No Update runs between down and up, so neither a long press nor a repeat can come due, and the
// tap counts as a click.
void ZBButton::OnClick() {
    engine::PointerEvent e;
    e.pressed = GetObject();
    e.current = GetObject();
    OnPointerDown(e);
    OnPointerUp(e);
    OnPointerClick(e);
}

// ---- drags -----------------------------------------------------------------------------------

void ZBButton::OnInitializePotentialDrag(const engine::PointerEvent& e) {
    if (auto* list = m_MainScrollRect.Get()) list->OnInitializePotentialDrag(e);
}

void ZBButton::OnBeginDrag(const engine::PointerEvent& e) {
    auto* list = m_MainScrollRect.Get();
    if (!list) return;
    list->OnBeginDrag(e);
    // The page list hears of the drag after the scroll list has handled it; OnDrag and OnEndDrag
    // keep the same order.
    if (auto* snap = m_horizontalScrollSnap.Get()) snap->OnBeginDrag(e);
}

void ZBButton::OnDrag(const engine::PointerEvent& e) {
    auto* list = m_MainScrollRect.Get();
    if (!list) return;
    list->OnDrag(e);
    if (auto* snap = m_horizontalScrollSnap.Get()) snap->OnDrag(e);
}

void ZBButton::OnEndDrag(const engine::PointerEvent& e) {
    auto* list = m_MainScrollRect.Get();
    if (!list) return;
    list->OnEndDrag(e);
    if (auto* snap = m_horizontalScrollSnap.Get()) snap->OnEndDrag(e);
}

void ZBButton::OnScroll(const engine::PointerEvent& e) {
    if (auto* list = m_MainScrollRect.Get()) list->OnScroll(e);
}

// ---- switched off ------------------------------------------------------------------------------

void ZBButton::OnDisable() {
    bool reset = false;
    if (m_tweenColor && m_tweenColor->IsPlaying()) {
        m_tweenColor->ResetTween();
        reset = true;
    }
    if (m_tweenVector && m_tweenVector->IsPlaying()) {
        m_tweenVector->ResetTween();
        reset = true;
    }
    // Written here because no Update may follow to carry the reset values to the object, which
    // would then stay part-way through a pulse or fade.
    if (reset) applyTweens();
    // Ends a countdown in progress, so it does not go on when the button is switched on again.
    // m_ButtonState is kept.
    clearPressState();
}

ENGINE_REGISTER_COMPONENT(ZBButton);
