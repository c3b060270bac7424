/*
 * Builds a row of skill buttons from one template and keeps the info pop-up and the use-all button
 * in step with them. InitializeSkillUI fills m_listSkillContent, and the other methods work on
 * that list, so it has to run before them. Calls that name a character are routed to a button by
 * findCharacterIdx. Update moves and times the pop-up and watches for the moment the use-all
 * button can light up.
 */
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"

#include <cmath>
#include <cstdio>

#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill_Content.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuOverlayEnv.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Dungeon_Skill);

void QJBattleUI_Battle_Dungeon_Skill::Bind(engine::Binder<QJBattleUI_Battle_Dungeon_Skill>& b) {
    using C = QJBattleUI_Battle_Dungeon_Skill;
    b.Field("m_GO_SkillInfo", &C::m_GO_SkillInfo);
    b.Field("m_Image_SkillDesc_Face", &C::m_Image_SkillDesc_Face);
    b.Field("m_Text_SkillDesc", &C::m_Text_SkillDesc);
    b.Field("m_SkillContent", &C::m_SkillContent);
    b.Field("m_Button_SkillAll", &C::m_Button_SkillAll);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_Battle_Dungeon_Skill::InitializeSkillUI(eCharacterType characterType, QJBattle* ownerBattle) {
    m_CharacterType = characterType;
    m_OwnerBattle = ownerBattle;
    QJBattleUI_Battle_Dungeon_Skill_Content* first = m_SkillContent.Get();
    // Without the template there is nothing to clone, and the list stays as it was.
    if (first == nullptr) return;
    m_listSkillContent.clear();
    // The template itself serves as the first button, so the cloning loop starts at 1.
    m_listSkillContent.push_back(first);
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    std::vector<uint32_t> ids;
    float spacing = 0.0f;
    if (characterType == eCharacterType::Raider) {
        for (const auto& r : gd->ListRaider())
            ids.push_back(r->GetID());
        spacing = kSpacingRaider;
    } else if (characterType == eCharacterType::Defender) {
        for (const auto& d : gd->ListDefender())
            ids.push_back(d->GetID());
        spacing = kSpacingDefender;
    } else {
        // Other character types get no ids: the list then holds just the template, which is not
        // initialized here.
        return;
    }
    engine::Object* tmpl = first->GetObject();
    // Read once before cloning, so each place is worked out from the template and not from the
    // previous copy.
    const engine::Vec3 base = tmpl->Rect().anchoredPosition;
    for (size_t k = 1; k < ids.size(); ++k) {
        engine::Object* copy = QJMenuClone::CloneRow(tmpl, static_cast<uint32_t>(k + 1));
        auto* content = copy ? copy->GetComponent<QJBattleUI_Battle_Dungeon_Skill_Content>() : nullptr;
        if (content == nullptr) continue;
        // With raiders the third button (k = 2) lands 136 units right of the template.
        copy->Rect().anchoredPosition = {base.x + spacing * static_cast<float>(k), base.y, base.z};
        m_listSkillContent.push_back(content);
    }
    // Bounded by both sizes: with no ids the template is still in the list, and a failed clone
    // leaves the list shorter than the ids.
    for (size_t i = 0; i < m_listSkillContent.size() && i < ids.size(); ++i)
        m_listSkillContent[i]->InitializeSkillContent(ids[i], this);
}

void QJBattleUI_Battle_Dungeon_Skill::StartSkillUI() {
    HideSkillInfo();
    // A template that was given no character is passed over.
    for (QJBattleUI_Battle_Dungeon_Skill_Content* c : m_listSkillContent)
        if (c->IsInitialized()) c->StartSkillUI();
    // Comes last, because it reads the readiness that starting the buttons may have changed.
    CheckSkillAllState();
}

// An unknown id yields 0, the same as the first button, so callers cannot tell the two apart. The
// index is valid only if the list is not empty, which each caller tests first.
size_t QJBattleUI_Battle_Dungeon_Skill::findCharacterIdx(uint32_t uiCharacterID) const {
    for (size_t i = 0; i < m_listSkillContent.size(); ++i)
        if (m_listSkillContent[i]->GetCharacterID() == uiCharacterID) return i;
    return 0;
}

void QJBattleUI_Battle_Dungeon_Skill::OnRaidersHired(uint32_t uiCharacterID) {
    if (m_listSkillContent.empty()) return;
    m_listSkillContent[findCharacterIdx(uiCharacterID)]->SetActiveDeactive();
}

void QJBattleUI_Battle_Dungeon_Skill::OnCharacterCostumeChanged(uint32_t uiCharacterID) {
    if (m_listSkillContent.empty()) return;
    m_listSkillContent[findCharacterIdx(uiCharacterID)]->SetFaceSprite();
}

// Opens the pop-up or, if it is already open, switches it to this character and restarts its ten
// seconds.
void QJBattleUI_Battle_Dungeon_Skill::ShowSkillInfo(uint32_t uiCharacterID) {
    engine::Object* info = m_GO_SkillInfo.Get();
    if (info == nullptr || m_listSkillContent.empty()) return;
    info->SetActive(true);
    m_uiCurrentSkillInfoCharacterID = uiCharacterID;
    m_fSkillInfoShowTime = kInfoSeconds;
    QJBattleUI_Battle_Dungeon_Skill_Content* button = m_listSkillContent[findCharacterIdx(uiCharacterID)];
    // Copied from the button, so the pop-up shows the face the button has now, costume included.
    if (engine::Image* face = m_Image_SkillDesc_Face.Get())
        if (engine::Image* src = button->m_Image_Face.Get()) face->SetSprite(src->Sprite());
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_Character* rec = gd ? gd->GetRaiderDefenderGameData(uiCharacterID) : nullptr;
    if (engine::Text* t = m_Text_SkillDesc.Get(); t != nullptr && rec != nullptr) {
        const engine::Color col = QJCharacter::GetSkillColor(uiCharacterID);
        // Clamps before scaling so that each channel gives exactly two hex digits: 0.5 becomes 128
        // and prints 80, and 1.7 is held at FF.
        auto byte = [](float f) {
            return static_cast<unsigned>(std::lround(std::fmin(1.0f, std::fmax(0.0f, f)) * 255.0f));
        };
        char code[16];
        std::snprintf(code, sizeof code, "%02X%02X%02XFF", byte(col.r), byte(col.g), byte(col.b));
        t->SetText(std::string("<color=#") + code + "><size=22>" + rec->GetSkillName() + "</size></color>\n" +
                   rec->GetSkillDesc() + "\n" + rec->GetSkillCoolTimeDesc());
    }
    // Placed at once; otherwise it would show at its previous spot until the next Update.
    placeSkillInfo();
}

void QJBattleUI_Battle_Dungeon_Skill::HideSkillInfo() {
    if (engine::Object* info = m_GO_SkillInfo.Get()) info->SetActive(false);
    // 0 stands for "no pop-up" in Update, so no character shown here may have the id 0.
    m_uiCurrentSkillInfoCharacterID = 0;
    m_fSkillInfoShowTime = 0.0f;
}

// Kept 5 units inside the bar, above the held button.
void QJBattleUI_Battle_Dungeon_Skill::placeSkillInfo() {
    engine::Object* info = m_GO_SkillInfo.Get();
    if (info == nullptr || m_listSkillContent.empty()) return;
    const engine::Object* button =
        m_listSkillContent[findCharacterIdx(m_uiCurrentSkillInfoCharacterID)]->GetObject();
    float x = button->Rect().anchoredPosition.x;
    const float y = button->Rect().anchoredPosition.y;
    // x counts from the bar's middle, so the bar runs from -W/2 to W/2. With W = 400, w = 200 and
    // a button at -150, the left edge would be at -250, past the limit of -195, so x becomes -95.
    const float w = info->Rect().sizeDelta.x, W = GetObject()->Rect().sizeDelta.x;
    if (x - w / 2 < 5 - W / 2)
        x = w / 2 - W / 2 + 5;
    else if (x + w / 2 > W / 2 - 5)
        x = W / 2 - w / 2 - 5;
    info->Rect().anchoredPosition = {x, y + 36.0f, 0.0f};
}

// Handles the use-all button only; any other sender is ignored.
void QJBattleUI_Battle_Dungeon_Skill::OnButtonClick(engine::Object* sender) {
    ZBButton* all = m_Button_SkillAll.Get();
    if (all == nullptr || sender != all->GetObject()) return;
    bool any = false;
    for (QJBattleUI_Battle_Dungeon_Skill_Content* c : m_listSkillContent)
        if (c->UseSkill()) any = true;  // every button, whatever the earlier ones did
    // One sound for the whole press, however many skills went off, and none if no skill did.
    if (any && !m_listSkillContent.empty())
        QJMenuOverlayEnv::PlayFX(m_listSkillContent[0]->m_AudioClipStartSkill);
    CheckSkillAllState();
}

// The use-all button is enabled while at least one skill is ready. It is touched only when that
// differs from its present state, so repeated calls change nothing.
void QJBattleUI_Battle_Dungeon_Skill::CheckSkillAllState() {
    ZBButton* all = m_Button_SkillAll.Get();
    if (all == nullptr) return;
    bool ready = false;
    for (const QJBattleUI_Battle_Dungeon_Skill_Content* c : m_listSkillContent)
        if (c->IsReady()) ready = true;
    if (ready != all->IsButtonEnabled()) all->SetButtonEnableDisable(ready);
}

void QJBattleUI_Battle_Dungeon_Skill::Update(float dt) {
    if (m_uiCurrentSkillInfoCharacterID != 0) {
        // Repeated each frame so that the pop-up follows its button and the bar's current width.
        placeSkillInfo();
        m_fSkillInfoShowTime -= dt;
        if (m_fSkillInfoShowTime <= 0.0f) HideSkillInfo();
    }
    // Lights up as soon as any skill is ready; only uses and the start disable it.
    if (ZBButton* all = m_Button_SkillAll.Get(); all != nullptr && !all->IsButtonEnabled())
        CheckSkillAllState();
}
