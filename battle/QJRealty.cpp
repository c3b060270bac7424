/*
 * Drives the building strip's overlay through the battle hooks and passes collected gold to the
 * common display. The first component to awake becomes the shared Instance; StartRealty
 * initializes the overlay once, starts it on each call and decides whether the tutorial still
 * covers it.
 */
#include "battle/QJRealty.h"

#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(QJRealty);

QJRealty* QJRealty::Instance = nullptr;

void QJRealty::Bind(engine::Binder<QJRealty>& b) { b.Field("m_Image_Coin", &QJRealty::m_Image_Coin); }

void QJRealty::Awake() {
    if (Instance != nullptr && Instance != this) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
}

void QJRealty::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the one in use.
    if (Instance == this) Instance = nullptr;
}

void QJRealty::StartRealty() {
    GetObject()->SetActive(true);
    if (!m_bInitialized) {
        QJBattleHooks::Get().Realty_InitializeUI();
        m_bInitialized = true;
    }
    QJBattleHooks::Get().Realty_StartUI();
    // Up to tutorial step 1 the strip starts covered; TutorialShowRealty or a later start uncovers
    // it.
    m_bCovered = QJBattleHooks::Get().GetTutorialStep() <= 1;
    if (m_bCovered)
        QJBattleHooks::Get().Strip_SetScreenHide(QJBattleHooks::eStrip::Realty, 0.8f);
    else
        QJBattleHooks::Get().Strip_SetScreenShow(QJBattleHooks::eStrip::Realty);
}

void QJRealty::EndRealty() { QJBattleHooks::Get().Realty_EndUI(); }

void QJRealty::TutorialShowRealty() {
    m_bCovered = false;
    QJBattleHooks::Get().Strip_FadeIn(QJBattleHooks::eStrip::Realty, 0.8f, 0.5f);
}

// False means no fly-in was added, because the display is absent or the strip is inactive.
bool QJRealty::ShowGetGold(uint32_t uiSeason, uint32_t uiStage, const ZBBigDouble& bdGold) {
    (void)uiSeason, (void)uiStage;
    QJBattleCommonUI* hud = QJBattleCommonUI::Instance;
    if (hud == nullptr || !GetObject()->ActiveInHierarchy()) return false;
    static const engine::PictureAsset kNoSprite;
    engine::Vec2 start{360.0f, 200.0f};
    if (m_Image_Coin != nullptr) {
        const engine::Rect& r = m_Image_Coin->LayoutRect();
        // The flight starts at the coin's centre: x 100 and width 40 give 120.
        if (r.w > 0) start = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    hud->AddAbsorbItem(QJInGameUI_AbsorbItem::eAbsorbItemType::Gold_Realty,
                       m_Image_Coin != nullptr ? m_Image_Coin->Sprite() : kNoSprite, bdGold, start, 1.0f);
    return true;
}
