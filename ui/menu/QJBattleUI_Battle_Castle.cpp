/*
 * Links the castle strip's overlay to the defenders' skill bar and to the player's buff times.
 * InitializeUI prepares the base's cover, gives the skill bar its character type and castle, and
 * sets the icons once; StartUI then starts the bar. The icons are not polled, since the per-frame
 * tick is empty, so CheckBuffIcon has to be called again when a buff, the item or the one-punch
 * mode changes.
 */
#include "ui/menu/QJBattleUI_Battle_Castle.h"

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Castle);

QJBattleUI_Battle_Castle* QJBattleUI_Battle_Castle::Instance = nullptr;

void QJBattleUI_Battle_Castle::Bind(engine::Binder<QJBattleUI_Battle_Castle>& b) {
    using C = QJBattleUI_Battle_Castle;
    BindBase(b);
    b.Field("m_SkillUI", &C::m_SkillUI);
    b.Field("m_Image_BuffAttack", &C::m_Image_BuffAttack);
    b.Field("m_Image_BuffMoveSpeed", &C::m_Image_BuffMoveSpeed);
}

// The first overlay to wake keeps the static pointer, and only that one clears it on destruction.
void QJBattleUI_Battle_Castle::Awake() {
    if (Instance == nullptr) Instance = this;
}

void QJBattleUI_Battle_Castle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Battle_Castle::InitializeUI() {
    QJBattleUI_Battle::InitializeUI();
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get())
        skill->InitializeSkillUI(QJGameData_Character::eCharacterType::Defender, QJBattleCastle::Instance);
    m_bInitialized = true;
    CheckBuffIcon();
}

void QJBattleUI_Battle_Castle::StartUI() {
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get()) skill->StartSkillUI();
}

void QJBattleUI_Battle_Castle::OnDefendersCostumeChanged(uint32_t uiCharacterID) {
    if (QJBattleUI_Battle_Dungeon_Skill* skill = m_SkillUI.Get())
        skill->OnCharacterCostumeChanged(uiCharacterID);
}

void QJBattleUI_Battle_Castle::CheckBuffIcon() {
    engine::Image* attack = m_Image_BuffAttack.Get();
    engine::Image* move = m_Image_BuffMoveSpeed.Get();
    const QJGameData* gd = QJGameData::Instance;
    // False without player data, which also keeps the buff times below from being read through a
    // null pointer.
    const bool owned =
        gd != nullptr && gd->HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::buff_to_defender);
    if (move) move->GetObject()->SetActive(owned && gd->BuffTime_MoveSpeed() > 0.0f);
    if (attack) {
        attack->GetObject()->SetActive(owned && gd->BuffTime_Attack() > 0.0f);
        const QJBattleDungeon* d = QJBattleDungeon::Instance;
        const bool onePunch =
            d != nullptr && d->GetCurrentOnePunchMode() != QJBattleDungeon::eOnePunchMode::None;
        // While a one-punch mode is on, the attack icon is drawn at half opacity; with no dungeon
        // it keeps full white.
        attack->SetColor(onePunch ? engine::Color{1, 1, 1, 0.5f} : engine::Color::White());
    }
}
