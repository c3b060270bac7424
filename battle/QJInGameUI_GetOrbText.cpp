/*
 * Bounces an orb picture over a killed monster and then sends its orbs to the top display.
 * Initialize picks the sprite and starts the timer, Update runs the bounce and makes the fly-in,
 * and ClearGetOrb credits at once instead. Both endings copy the amount and call stop before
 * passing it on, so the text is already idle by then.
 */
#include "battle/QJInGameUI_GetOrbText.h"

#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleMain.h"
#include "battle/QJInGameUI_GetGoldText.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "gamedata/QJGameData_Calc.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_GetOrbText);

void QJInGameUI_GetOrbText::Bind(engine::Binder<QJInGameUI_GetOrbText>& b) {
    b.Field("m_GO_Root", &QJInGameUI_GetOrbText::m_GO_Root);
    b.Field("m_Image_Orb", &QJInGameUI_GetOrbText::m_Image_Orb);
    b.Field("m_ArrayOrbSprite", &QJInGameUI_GetOrbText::m_ArrayOrbSprite);
}

void QJInGameUI_GetOrbText::Awake() {
    if (m_GO_Root != nullptr) m_GO_Root->SetActive(false);
}

void QJInGameUI_GetOrbText::MoveToStripPoint(engine::Object* stripRoot, engine::Vec3 vLocal) {
    m_vCanvasPos = QJBattleMain::StripToCanvas(false, stripRoot, vLocal);
    GetObject()->Rect().anchoredPosition = {m_vCanvasPos.x, m_vCanvasPos.y, 0.0f};
}

void QJInGameUI_GetOrbText::Initialize(uint32_t uiMonsterID, const ZBBigDouble& bdOrb) {
    m_bdAddOrb = bdOrb;
    m_nOrbType = QJGameData_Calc::Instance != nullptr
                     ? QJGameData_Calc::Instance->GetOrbTypeByMonsterID(uiMonsterID)
                     : 0;
    // With four sprites, type 4 or -1 becomes 0, so m_nOrbType is a valid index whenever the array
    // is not empty; Update relies on that.
    if (m_nOrbType < 0 || m_nOrbType >= static_cast<int>(m_ArrayOrbSprite.size())) m_nOrbType = 0;
    if (m_Image_Orb != nullptr && !m_ArrayOrbSprite.empty())
        m_Image_Orb->SetSprite(m_ArrayOrbSprite[m_nOrbType]);
    if (m_GO_Root != nullptr) {
        m_GO_Root->Rect().anchoredPosition = {};
        m_GO_Root->SetActive(true);
    }
    m_bEnabled = true;
    m_fTime = 1.0f;
}

void QJInGameUI_GetOrbText::Update(float dt) {
    if (!m_bEnabled) return;
    // The timer loses 0.25 per second and ends at 0.5, not 0, which takes 2 s. Doubling the
    // elapsed part gives BounceHeight its 0 to 1 range: after 1 s the timer is 0.75 and the
    // progress 0.5.
    m_fTime -= 0.25f * dt;
    if (m_fTime > 0.5f) {
        if (m_GO_Root != nullptr)
            m_GO_Root->Rect().anchoredPosition = {
                0.0f, QJInGameUI_GetGoldText::BounceHeight(2.0f * (1.0f - m_fTime)), 0.0f};
        return;
    }
    using eCam = QJBattleMain::eCameraMode;
    const eCam mode =
        QJBattleMain::Instance != nullptr ? QJBattleMain::Instance->CurrentCameraMode() : eCam::Default;
    const float fScale = (mode == eCam::Default || mode == eCam::Castle) ? 1.0f : 0.5f;
    static const engine::PictureAsset kNoSprite;
    const engine::PictureAsset& sprite = m_ArrayOrbSprite.empty() ? kNoSprite : m_ArrayOrbSprite[m_nOrbType];
    engine::Vec2 start = m_vCanvasPos;
    // An icon without width gives no centre to start from, so the text's own point stays the
    // start.
    if (m_Image_Orb != nullptr && m_Image_Orb->LayoutRect().w > 0) {
        const engine::Rect& r = m_Image_Orb->LayoutRect();
        start = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    const ZBBigDouble bd = m_bdAddOrb;
    // stop zeroes m_bdAddOrb, hence the copy above; sprite stays valid because stop leaves
    // m_ArrayOrbSprite alone.
    stop();
    if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance)
        hud->AddAbsorbItem(QJInGameUI_AbsorbItem::eAbsorbItemType::Orb, sprite, bd, start, fScale);
    else
        QJBattleCommonUI::CreditByType(QJInGameUI_AbsorbItem::eAbsorbItemType::Orb, bd);
}

void QJInGameUI_GetOrbText::ClearGetOrb() {
    if (!m_bEnabled) return;
    const ZBBigDouble bd = m_bdAddOrb;
    stop();
    QJBattleCommonUI::CreditByType(QJInGameUI_AbsorbItem::eAbsorbItemType::Orb, bd);
}

void QJInGameUI_GetOrbText::stop() {
    m_bEnabled = false;
    m_fTime = 0.0f;
    m_bdAddOrb = ZBBigDouble::Zero;
    if (m_GO_Root != nullptr) m_GO_Root->SetActive(false);
}
