/*
 * Holds the button's bound settings, its calls for screens and the input system, and the working
 * state behind them. The settings choose one type of look and name the handlers; they are read
 * during setup and again at each touch. The enabled state and the on mark are kept apart, so a
 * screen can change one without the other.
 */
#pragma once
// The button of every screen: touch feedback (a scale pulse, a colour fade or a sprite swap), a
// sound, and click, long-press, press-finished and press-repeat calls by method name on a target
// object, with the button's own object as the argument. Drags over a button inside a scroll list
// are passed on to the list.

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClickTarget.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/input/PointerHandler.h"
#include "framework/ZBColor32.h"

namespace engine {
class Graphic;
class Image;
class PageList;
class ScrollView;
class Text;
}  // namespace engine
class ZBTween_Color;
class ZBTween_Vector3;

class ZBButton : public engine::Component, public engine::PointerHandler, public engine::ClickTarget {
public:
    // Decides which settings count: SpriteScale reads m_ButtonScale, SpriteSwap reads
    // m_ButtonSpriteSwap, and both tint types read m_ButtonColorTint, the combined one for its
    // pulse as well. None changes no look beyond the enable and disable images, but still makes
    // its calls.
    enum class eButtonType {
        None = 0,
        SpriteScale = 1,
        ColorTint = 2,
        SpriteSwap = 3,
        SpriteScaleAndColorTint = 4
    };
    // Down still counts as enabled; only Disable stops touches and clicks.
    enum class eButtonState { Normal = 0, Down = 1, Disable = 2 };

    struct sButton_Scale {
        float m_Factor = 1.1f;
        float m_Duration = 0.1f;
        static void Bind(engine::Binder<sButton_Scale>& b) {
            b.Field("m_Factor", &sButton_Scale::m_Factor);
            b.Field("m_Duration", &sButton_Scale::m_Duration);
        }
    };
    struct sButton_ColorTint {
        // The length of one fade for ColorTint, but of the whole pulse for
        // SpriteScaleAndColorTint, whose colours change at once.
        float m_Duration = 0.1f;
        // Replaces the colour the picture or text had in the scene, since setup already shows the
        // normal look.
        ZBColor32 m_ColorNormal{255, 255, 255, 255};
        ZBColor32 m_ColorDown{200, 200, 200, 255};
        ZBColor32 m_ColorDisable{200, 200, 200, 128};
        float m_Factor = 1.1f;
        // The graphics under it follow the fade of the ColorTint type only.
        engine::Handle<engine::Object> m_SubActor;
        static void Bind(engine::Binder<sButton_ColorTint>& b) {
            b.Field("m_Duration", &sButton_ColorTint::m_Duration);
            b.Field("m_ColorNormal", &sButton_ColorTint::m_ColorNormal);
            b.Field("m_ColorDown", &sButton_ColorTint::m_ColorDown);
            b.Field("m_ColorDisable", &sButton_ColorTint::m_ColorDisable);
            b.Field("m_Factor", &sButton_ColorTint::m_Factor);
            b.Field("m_SubActor", &sButton_ColorTint::m_SubActor);
        }
    };
    struct sButton_SpriteSwap {
        engine::PictureAsset m_SpriteNormal;
        engine::PictureAsset m_SpriteDown;
        engine::PictureAsset m_SpriteDisable;
        // Each swap then also sets the object's pivot to its centre.
        bool m_SetNativeSize = false;
        static void Bind(engine::Binder<sButton_SpriteSwap>& b) {
            b.Field("m_SpriteNormal", &sButton_SpriteSwap::m_SpriteNormal);
            b.Field("m_SpriteDown", &sButton_SpriteSwap::m_SpriteDown);
            b.Field("m_SpriteDisable", &sButton_SpriteSwap::m_SpriteDisable);
            b.Field("m_SetNativeSize", &sButton_SpriteSwap::m_SetNativeSize);
        }
    };
    static const sButton_Scale defaultScale;
    static const sButton_ColorTint defaultColorTint;
    static const sButton_SpriteSwap defaultSpriteSwap;

    // Scene data.
    eButtonType m_ButtonType = eButtonType::SpriteScale;
    sButton_Scale m_ButtonScale;
    sButton_ColorTint m_ButtonColorTint;
    sButton_SpriteSwap m_ButtonSpriteSwap;
    // Makes the button take drags and pass them on. Setup looks for the page list on this object,
    // so a list set after setup gets its drags without one.
    engine::Handle<engine::ScrollView> m_MainScrollRect;
    engine::Handle<engine::Object> m_GO_EnableImage;
    engine::Handle<engine::Object> m_GO_DisableImage;
    engine::Handle<engine::Object> m_GO_ToggleOnImage;
    // Receives all four kinds of call. Without it no long press or repeat is armed, though the
    // click sound still plays.
    engine::Handle<engine::Object> m_GO_ClickEvent;
    std::string m_ClickEventFunction = "OnButtonClick";
    // Moves the click to the moment of touch-down; no long press or repeat is armed then.
    bool m_bClickEventFromDOWN = false;
    engine::SoundAsset m_AudioClip_ClickSound;
    std::string m_PressEventFunction;
    // Called at release, and only when the long press has fired.
    std::string m_PressFinishedEventFunction;
    engine::SoundAsset m_AudioClip_PressSound;
    std::string m_PressRepeatFunction;
    // The wait between repeats while the finger is on the button; the first repeat waits for
    // kPressDelay instead.
    float m_fPressRepeatTime = 0.1f;
    float m_fPressRepeatOutsideTime = 0.5f;
    engine::SoundAsset m_AudioClip_PressRepeatSound;

    ZBButton();
    ~ZBButton() override;

    void InitializeZBButton();

    // Called by screens.
    void SetButtonEnable();
    void SetButtonDisable();
    void SetButtonEnableDisable(bool enable);
    bool IsButtonEnabled() const { return m_ButtonState != eButtonState::Disable; }
    bool TakesClicks() const override { return IsButtonEnabled(); }
    void SetButtonNormalOn(bool on);
    bool GetButtonNormalOn() const { return m_bIsOn; }
    void ShowButtonDown();
    // True until the first press-repeat call has returned.
    bool IsFirstPressRepeat() const { return !m_bCheckPressRepeat_Complete; }
    eButtonState GetButtonState() const { return m_ButtonState; }

    // The back key's click.
    void OnBackButtonClick();

    // Pointer events from the input system.
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    void OnInitializePotentialDrag(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnScroll(const engine::PointerEvent& e) override;
    bool WantsDrag() const override { return m_MainScrollRect.Alive(); }
    // A whole tap at once (down, up, click), as the test driver delivers it.
    void OnClick() override;

    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

    static void Bind(engine::Binder<ZBButton>& b);

private:
    void ensureInitialized() {
        if (!m_bInitialized) InitializeZBButton();
    }
    void showNormal();
    void showDown();
    void showDisable();
    // Sets the state and the two state images; false when the type has nothing to show it on.
    bool beginLook(eButtonState state);
    void fadeTo(const ZBColor32& color);
    void setColorNow(const ZBColor32& color);
    void pulse(float factor, float duration);
    void swapSprite(const engine::PictureAsset& sprite);
    void applyTweens();
    engine::Graphic* lookTarget() const;
    void callHandler(const std::string& name);
    void playSound(const engine::SoundAsset& clip);
    void clearPressState();
    void firePress();
    void firePressRepeat();

    // Working state.
    engine::Handle<engine::Image> m_imageTarget;
    engine::Handle<engine::Text> m_textTarget;
    engine::Vec3 m_vecNormalScale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Handle<engine::Graphic>> m_arrayColorTintSub;
    // Created for ColorTint only, and the vector tween below for the two scale types only. Each is
    // null otherwise, so any use needs a check first.
    std::shared_ptr<ZBTween_Color> m_tweenColor;
    std::shared_ptr<ZBTween_Vector3> m_tweenVector;
    // Starts as Normal, so the button counts as enabled even before setup.
    eButtonState m_ButtonState = eButtonState::Normal;
    bool m_bIsOn = false;
    engine::Handle<engine::PageList> m_horizontalScrollSnap;
    // Set by a touch on the enabled button and dropped by the click or by disabling; without it
    // OnPointerClick makes no call.
    bool m_bDownEventStarted = false;
    bool m_bCheckPress = false;
    float m_fCheckPressTime = 0.0f;
    // Outlives the release so that the click which follows is held back; that click, the next
    // touch or switching off clears it.
    bool m_bCheckPress_Complete = false;
    bool m_bCheckPressRepeat = false;
    float m_fCheckPressRepeatTime = 0.0f;
    // Besides holding back the click, it tells OnPointerExit whether repeats have begun and may go
    // on outside.
    bool m_bCheckPressRepeat_Complete = false;
    bool m_bInitialized = false;
    // Picks between the two repeat intervals when a repeat fires.
    bool m_bIsInside = false;
};
