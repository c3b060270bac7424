/*
 * Keeps one bar matched to its owner's HP and position. InitializeHPGauge binds the owner,
 * measures the height and sets the fill and colour; after that, changes have to be reported
 * through OnHPChanged and OnUpdatePosition, as nothing here polls. Without an owner both of them
 * do nothing.
 */
#include "battle/QJInGameUI_HPGauge.h"

#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "gamedata/QJGameData_CharacterMonster.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_HPGauge);

void QJInGameUI_HPGauge::Bind(engine::Binder<QJInGameUI_HPGauge>& b) {
    b.Field("m_GO_Images", &QJInGameUI_HPGauge::m_GO_Images);
    b.Field("m_Image_Gauge", &QJInGameUI_HPGauge::m_Image_Gauge);
}

// An owner set before Start is kept and its gauge refreshed; only an ownerless gauge is hidden.
void QJInGameUI_HPGauge::Start() {
    if (m_Owner == nullptr) {
        if (m_GO_Images != nullptr) m_GO_Images->SetActive(false);
    } else {
        InitializeGauge();
    }
}

void QJInGameUI_HPGauge::InitializeHPGauge(QJCharacter* owner) {
    m_Owner = owner;
    m_fY = 60.0f;
    if (owner != nullptr) {
        if (const QJBoxCollider2D* box = owner->GetObject()->GetComponent<QJBoxCollider2D>()) {
            const float fScale = owner->GetGameData() != nullptr ? owner->GetGameData()->GetScale() : 1.0f;
            // The top edge of the collider box, scaled: offset 30, size 80 and scale 1.5 give (30
            // + 40) * 1.5 = 105. Without a box the 60 above stands.
            m_fY = (box->m_vOffset.y + box->m_vSize.y / 2.0f) * fScale;
        }
    }
    if (m_GO_Images != nullptr) m_GO_Images->Rect().anchoredPosition = {0.0f, m_fY, 0.0f};
    InitializeGauge();
}

void QJInGameUI_HPGauge::InitializeGauge() {
    OnHPChanged();
    if (m_Image_Gauge == nullptr) return;
    const bool bMonster =
        m_Owner != nullptr && m_Owner->GetGameData() != nullptr &&
        m_Owner->GetGameData()->GetCharacterType() == QJGameData_Character::eCharacterType::Monster;
    m_Image_Gauge->SetColor(bMonster ? engine::Color::FromBytes(253, 31, 129, 255)
                                     : engine::Color::FromBytes(10, 140, 0, 255));
}

bool QJInGameUI_HPGauge::Shown() const { return m_GO_Images != nullptr && m_GO_Images->ActiveSelf(); }

void QJInGameUI_HPGauge::OnHPChanged() {
    if (m_Owner == nullptr || m_Owner->GetStatus() == nullptr) return;
    const ZBBigDouble& cur = m_Owner->GetStatus()->GetHP_Current();
    const ZBBigDouble& max = m_Owner->GetStatus()->GetHP_Max();
    // Zero HP of a zero maximum also counts as full, so 0 / 0 is not computed.
    if (cur >= max) {
        if (m_GO_Images != nullptr) m_GO_Images->SetActive(false);
        m_fFill = 1.0f;
    } else {
        if (m_GO_Images != nullptr) m_GO_Images->SetActive(true);
        // The division is done in ZBBigDouble, before narrowing, so only the ratio has to fit a
        // float: 30 of 120 gives 0.25.
        m_fFill = static_cast<float>((cur / max).ToDouble());
    }
    if (m_Image_Gauge != nullptr) m_Image_Gauge->SetFillAmount(m_fFill);
    // Only the dungeon's own boss moves the dungeon overlay's boss bar (a raid or stage boss has its
    // own HUD).
    const QJBattleUnitHost* battle = m_Owner->OwnerBattle();
    if (battle == nullptr || battle->BattleType() != QJBattleUnitHost::eBattleType::Dungeon) return;
    // The cast gives null for data that is not a monster's, null data included.
    auto* monster = dynamic_cast<QJGameData_CharacterMonster*>(m_Owner->GetGameData());
    if (monster != nullptr && monster->IsBoss()) QJBattleHooks::Get().Dungeon_OnHPChanged(m_fFill);
}

void QJInGameUI_HPGauge::OnUpdatePosition() {
    if (m_Owner == nullptr) return;
    const engine::Vec3 p = m_Owner->GetObject()->GetTransform().localPosition;
    // m_fY is not added here because m_GO_Images already sits that high inside this object.
    const engine::Vec2 c = QJBattleMain::HolderToCanvas(GetObject()->Parent(), {p.x, p.y, 0.0f});
    GetObject()->Rect().anchoredPosition = {c.x, c.y, 0.0f};
}
