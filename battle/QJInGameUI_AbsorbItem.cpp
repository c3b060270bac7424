/*
 * Carries one amount along a quadratic curve to its counter and credits it on arrival. The
 * Initialize with arguments arms the item, Update counts m_fTime down from 1 while moving it, and
 * finishedAbsord stops it and credits by type. ClearAbsorb takes the same ending early, so an
 * armed amount is credited once, whichever path comes first.
 */
#include "battle/QJInGameUI_AbsorbItem.h"

#include "battle/QJBattleCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_AbsorbItem);

void QJInGameUI_AbsorbItem::Bind(engine::Binder<QJInGameUI_AbsorbItem>& b) {
    b.Field("m_Image_AbsorbItem", &QJInGameUI_AbsorbItem::m_Image_AbsorbItem);
}

void QJInGameUI_AbsorbItem::Initialize() { stopAbsord(); }

void QJInGameUI_AbsorbItem::Initialize(eAbsorbItemType itemType, const engine::PictureAsset& sprite,
                                       const ZBBigDouble& bdAmount, engine::Vec2 vStart, float fStartScale) {
    m_itemType = itemType;
    m_bdAmount = bdAmount;
    m_fStartScale = fStartScale;
    // A sprite that is not found leaves the current image and size in place; an equal one skips
    // the resize.
    if (m_Image_AbsorbItem != nullptr && sprite.Found() && !(m_Image_AbsorbItem->Sprite() == sprite)) {
        m_Image_AbsorbItem->SetSprite(sprite);
        m_Image_AbsorbItem->SetNativeSize();
    }
    m_vStartPos = vStart;
    findEndPos();
    place(m_vStartPos, m_fStartScale);
    GetObject()->SetActive(true);
    m_bEnabled = true;
    m_fTime = 1.0f;
}

void QJInGameUI_AbsorbItem::findEndPos() {
    m_vEndPos = m_vStartPos;
    if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance) m_vEndPos = hud->IconCanvasPos(m_itemType);
    // From (0, 0) to (100, 200) the control point is (85, 60), so halfway through its time the
    // item is at (67.5, 80).
    m_vBezierB = {m_vStartPos.x + 0.85f * (m_vEndPos.x - m_vStartPos.x),
                  m_vStartPos.y + 0.3f * (m_vEndPos.y - m_vStartPos.y)};
}

void QJInGameUI_AbsorbItem::place(engine::Vec2 p, float fScale) {
    engine::Object* o = GetObject();
    o->Rect().anchoredPosition = {p.x, p.y, 0.0f};
    o->GetTransform().localScale = {fScale, fScale, 1.0f};
}

void QJInGameUI_AbsorbItem::Update(float dt) {
    if (!m_bEnabled) return;
    // The factor 2 makes the flight last half a second.
    m_fTime -= 2.0f * dt;
    if (m_fTime <= 0.0f) {
        finishedAbsord();
        return;
    }
    const float t = 1.0f - m_fTime, u = 1.0f - t;
    const engine::Vec2 p{u * u * m_vStartPos.x + 2 * t * u * m_vBezierB.x + t * t * m_vEndPos.x,
                         u * u * m_vStartPos.y + 2 * t * u * m_vBezierB.y + t * t * m_vEndPos.y};
    place(p, m_fStartScale + (1.0f - m_fStartScale) * t);
}

void QJInGameUI_AbsorbItem::finishedAbsord() {
    // stopAbsord zeroes m_bdAmount, so the amount is copied first; the type survives the stop.
    const ZBBigDouble bd = m_bdAmount;
    stopAbsord();
    QJBattleCommonUI::CreditByType(m_itemType, bd);
}

void QJInGameUI_AbsorbItem::ClearAbsorb() {
    if (m_bEnabled) finishedAbsord();
}

void QJInGameUI_AbsorbItem::stopAbsord() {
    GetObject()->SetActive(false);
    m_bEnabled = false;
    m_fTime = 0.0f;
    m_bdAmount = ZBBigDouble::Zero;
}
