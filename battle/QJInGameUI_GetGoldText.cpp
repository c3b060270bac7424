/*
 * Bounces a gold and pig-tail gain over a drop, then turns each positive amount into a fly-in.
 * Initialize stores the amounts and shows the text, Update drives the bounce, and makeAbsorbItem
 * passes the amounts on when time runs out. FinishGetGold is the early way out and makes no
 * fly-in. Both ways end in stop, which zeroes the amounts, so the same gain is not passed on
 * twice. MoveToStripPoint reads the dungeon flag that Initialize sets, so it belongs after
 * Initialize.
 */
#include "battle/QJInGameUI_GetGoldText.h"

#include <cmath>
#include <numbers>

#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_GetGoldText);

void QJInGameUI_GetGoldText::Bind(engine::Binder<QJInGameUI_GetGoldText>& b) {
    b.Field("m_GO_Root", &QJInGameUI_GetGoldText::m_GO_Root);
    b.Field("m_GO_GetGold", &QJInGameUI_GetGoldText::m_GO_GetGold);
    b.Field("m_GO_GetPigTail", &QJInGameUI_GetGoldText::m_GO_GetPigTail);
    b.Field("m_Text_GetGold", &QJInGameUI_GetGoldText::m_Text_GetGold);
    b.Field("m_Text_GetPigTail", &QJInGameUI_GetGoldText::m_Text_GetPigTail);
    b.Field("m_Image_Coin", &QJInGameUI_GetGoldText::m_Image_Coin);
    b.Field("m_Image_Pigtail", &QJInGameUI_GetGoldText::m_Image_Pigtail);
}

// The tangent squeezes the bounces closer together as a grows and the squared cosine lowers them:
// the text touches down at a of about 0.3, then at 0.5, where the ceiling has dropped from 50 to
// 25. From 0.8 on it rests, which also keeps the tangent away from its pole at a = 1.
float QJInGameUI_GetGoldText::BounceHeight(float a) {
    if (a >= 0.8f) return 0.0f;
    const double h = a * std::numbers::pi / 2.0;
    const double c = std::cos(h);
    return static_cast<float>(50.0 * std::fabs(std::sin(2.0 * std::numbers::pi * std::tan(h)) * c * c));
}

void QJInGameUI_GetGoldText::Awake() {
    if (m_GO_Root != nullptr) m_GO_Root->SetActive(false);
}

void QJInGameUI_GetGoldText::MoveToStripPoint(engine::Object* stripRoot, engine::Vec3 vLocal) {
    m_vCanvasPos = QJBattleMain::StripToCanvas(m_bDungeon, stripRoot, vLocal);
    GetObject()->Rect().anchoredPosition = {m_vCanvasPos.x, m_vCanvasPos.y, 0.0f};
}

void QJInGameUI_GetGoldText::Initialize(const ZBBigDouble& bdGold, const ZBBigDouble& bdPigTail,
                                        bool bDungeon) {
    m_bdGold = bdGold;
    m_bdPigTail = bdPigTail;
    m_bDungeon = bDungeon;
    // A gain of zero hides its row, so a row shown by an earlier use does not linger.
    const bool bGold = bdGold > ZBBigDouble::Zero, bPig = bdPigTail > ZBBigDouble::Zero;
    if (m_GO_GetGold != nullptr) m_GO_GetGold->SetActive(bGold);
    if (bGold && m_Text_GetGold != nullptr) m_Text_GetGold->SetText("+" + ZBMath::ToAlphabetNumber(bdGold));
    if (m_GO_GetPigTail != nullptr) m_GO_GetPigTail->SetActive(bPig);
    if (bPig && m_Text_GetPigTail != nullptr)
        m_Text_GetPigTail->SetText("+" + ZBMath::ToCommaNumberOrAlphabetNum(bdPigTail));
    if (m_GO_Root != nullptr) {
        m_GO_Root->Rect().anchoredPosition = {};
        m_GO_Root->SetActive(true);
    }
    m_bEnabled = true;
    m_fTime = 1.0f;
}

void QJInGameUI_GetGoldText::Update(float dt) {
    if (!m_bEnabled) return;
    // At 0.75 per second the bounce lasts 4/3 s.
    m_fTime -= 0.75f * dt;
    if (m_fTime > 0.0f) {
        if (m_GO_Root != nullptr)
            m_GO_Root->Rect().anchoredPosition = {0.0f, BounceHeight(1.0f - m_fTime), 0.0f};
        return;
    }
    // The fly-ins must be made first, since stop zeroes the amounts.
    makeAbsorbItem();
    stop();
}

void QJInGameUI_GetGoldText::makeAbsorbItem() {
    static const engine::PictureAsset kNoSprite;
    using eCam = QJBattleMain::eCameraMode;
    const eCam mode =
        QJBattleMain::Instance != nullptr ? QJBattleMain::Instance->CurrentCameraMode() : eCam::Default;
    // Full size when the camera mode is Default or the one of this text's own strip, half size in
    // other modes.
    const float fScale =
        (mode == eCam::Default || mode == (m_bDungeon ? eCam::Dungeon : eCam::Castle)) ? 1.0f : 0.5f;
    using eType = QJInGameUI_AbsorbItem::eAbsorbItemType;
    // Starts from the icon's centre, so a rectangle at x 100 and 40 wide gives 120; a missing or
    // zero-width icon falls back to the text's own point.
    auto startOf = [this](const engine::Image* img) {
        if (img == nullptr) return m_vCanvasPos;
        const engine::Rect& r = img->LayoutRect();
        return r.w > 0 ? engine::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f} : m_vCanvasPos;
    };
    if (m_bdGold > ZBBigDouble::Zero) {
        const eType t = m_bDungeon ? eType::Gold_Dungeon : eType::Gold;
        // Without a top display there is nothing to fly to, so the amount is credited at once.
        if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance)
            hud->AddAbsorbItem(t, m_Image_Coin ? m_Image_Coin->Sprite() : kNoSprite, m_bdGold,
                               startOf(m_Image_Coin), fScale);
        else
            QJBattleCommonUI::CreditByType(t, m_bdGold);
    }
    if (m_bdPigTail > ZBBigDouble::Zero) {
        const eType t = m_bDungeon ? eType::PigTail_Dungeon : eType::PigTail;
        if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance)
            hud->AddAbsorbItem(t, m_Image_Pigtail ? m_Image_Pigtail->Sprite() : kNoSprite, m_bdPigTail,
                               startOf(m_Image_Pigtail), fScale);
        else
            QJBattleCommonUI::CreditByType(t, m_bdPigTail);
    }
}

void QJInGameUI_GetGoldText::FinishGetGold() {
    if (!m_bEnabled) return;
    // In screen save mode, or without a top display, the gains go straight to the game data.
    const bool bDirect = QJBattleHooks::Get().IsInScreenSaveMode() || QJBattleCommonUI::Instance == nullptr;
    QJGameData* gd = QJGameData::Instance;
    if (m_bdGold > ZBBigDouble::Zero) {
        if (bDirect) {
            if (gd != nullptr) gd->AddGold(m_bdGold);
        } else {
            QJBattleCommonUI::Instance->AddGold(m_bdGold);
        }
    }
    if (m_bdPigTail > ZBBigDouble::Zero) {
        if (bDirect) {
            if (gd != nullptr) gd->AddPigTail(m_bdPigTail);
        } else {
            QJBattleCommonUI::Instance->AddPigTail(m_bdPigTail);
        }
    }
    stop();
}

void QJInGameUI_GetGoldText::ClearGetGold() { FinishGetGold(); }

void QJInGameUI_GetGoldText::stop() {
    m_bEnabled = false;
    m_fTime = 0.0f;
    m_bdGold = ZBBigDouble::Zero;
    m_bdPigTail = ZBBigDouble::Zero;
    if (m_GO_Root != nullptr) m_GO_Root->SetActive(false);
}
