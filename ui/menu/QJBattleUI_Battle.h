#pragma once
// Base of the overlays drawn over the battle strips: ticks its overlay every frame and owns a cover
// image for a left-to-right wipe that covers or reveals the strip, with a callback at its end.

#include <functional>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class QJBattleUI_Battle : public engine::Component {
public:
    using FadeCompleteDelegate = std::function<void()>;
    enum class eFadeType { None = 0, FadeIn = 1, FadeOut = 2 };

    engine::Handle<engine::Text> m_Text_MapName;
    engine::Handle<engine::Image> m_Image_Fade;
    // The strip the overlay spans (0 castle, 1 dungeon, 2 buildings; -1 keeps its own rectangle):
    // its rectangle follows the strip's camera as the screen's layout changes.
    int m_nStrip = -1;

    virtual void onTick(float fDeltaTime) = 0;
    virtual void InitializeUI();
    virtual void StartUI() {}
    virtual void EndUI();

    void FadeIn(const engine::Color& colFade, float fTime, FadeCompleteDelegate delegateComplete);
    void FadeOut(const engine::Color& colFade, float fTime, FadeCompleteDelegate delegateComplete);
    void SetScreenHide(const engine::Color& colFade);
    void SetScreenShow();
    eFadeType FadeType() const { return m_fadeType; }
    bool IsCoverShown() const;

    void Update(float dt) override;

    template <class T>
    static void BindBase(engine::Binder<T>& b) {
        b.Field("m_Text_MapName", &T::m_Text_MapName);
        b.Field("m_Image_Fade", &T::m_Image_Fade);
        b.Field("m_nStrip", &T::m_nStrip);
    }

private:
    void showCover(const engine::Color& col, int nOrigin, float fFill);
    void hideCover();
    void followStrip();

    FadeCompleteDelegate m_delegate_CompleteFadeIn;
    FadeCompleteDelegate m_delegate_CompleteFadeOut;
    eFadeType m_fadeType = eFadeType::None;
    float m_fFadeTotalTime = 0.0f;
    float m_fFadeTime = 0.0f;
};
