/*
 * Fills text fields and reward panels for the stage screens. Text looks a key up in the tables,
 * and the other functions build on it, on SetText and on Show, which all accept widgets that are
 * not there. Nothing here keeps state: a call reads its arguments and the table singletons and
 * writes straight into the widgets.
 */
#include "modes/stages/QJParallelVuzezuzoUI_Util.h"

#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Doll.h"

namespace QJParallelVuzezuzoUI_Util {

namespace {
constexpr uint32_t kLastNormalStage = 10000;
}  // namespace

std::string Text(const std::string& strKey) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->GetText(strKey) : strKey;
}

void SetText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

void Show(engine::Object* o, bool bShow) {
    if (o != nullptr) o->SetActive(bShow);
}

void ShowStatSheet(const cStatSheet& sheet, const QJGameData_CharacterParallelPlayer& gd) {
    SetText(sheet.name, gd.GetCharacterName());
    SetText(sheet.level, ZBStringFormat::Format("Lv. {0:0.00}", gd.GetParallelLevel()));
    SetText(sheet.atk, ZBStringFormat::Format("{0:0.0}", gd.GetAttackDamage()));
    SetText(sheet.aspd, ZBStringFormat::Format("{0:0.0}", gd.GetAttackSpeed()));
    SetText(sheet.cd, ZBStringFormat::Format("{0:0}%", gd.GetCriticalDamage()));
    SetText(sheet.cp, ZBStringFormat::Format("{0:0}%", gd.GetCriticalProbability()));
    SetText(sheet.def, ZBStringFormat::Format("{0:0.0}", gd.GetDefence()));
    SetText(sheet.hpSteal, ZBStringFormat::Format("{0:0.0}", gd.GetHPSteal()));
    SetText(sheet.hpRegen, ZBStringFormat::Format("{0:0.0}", gd.GetHPRegen()));
    // The name is written by hand here because it also needs the skill's colour, which depends on
    // the character's ID.
    if (engine::Text* t = sheet.skillName.Get()) {
        t->SetText(gd.GetSkillName());
        t->SetColor(QJCharacter::GetSkillColor(gd.GetID()));
    }
    SetText(sheet.skillTime, gd.GetSkillCoolTimeDescParallel());
}

std::string StageTitle(const std::string& strKey, const std::string& strSpecialKey, uint32_t uiStage) {
    // Stage 10000 still takes the normal text with its full ID, while 10003 takes the special text
    // with 3.
    return uiStage > kLastNormalStage
               ? ZBStringFormat::Format(Text(strSpecialKey), uiStage - kLastNormalStage)
               : ZBStringFormat::Format(Text(strKey), uiStage);
}

void ShowRewardDoll(const cRewardDollUI& ui, uint32_t uiRewardDoll, uint64_t ulAddedMileage,
                    const char* szWhere) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    const QJDataTable_Doll* dolls = t != nullptr ? t->DollTable() : nullptr;
    // ID 0 stands for no doll, so the lookup is skipped and the null row that follows is not
    // logged as an error.
    const auto* doll =
        uiRewardDoll != 0 && dolls != nullptr ? dolls->GetDollTableData(uiRewardDoll) : nullptr;
    if (uiRewardDoll != 0 && doll == nullptr)
        engine::Log::Error(std::string(szWhere) + " error : no doll row " + std::to_string(uiRewardDoll));
    // The doll object and the mileage text exclude each other, and the ID alone decides between
    // them, even when its row was not found.
    Show(ui.goDoll, uiRewardDoll != 0);
    Show(ui.textMileage, uiRewardDoll == 0);
    if (uiRewardDoll != 0) {
        // Without a row the image keeps the sprite it had; the doll text below is still written.
        if (engine::Image* face = ui.imageDoll.Get(); face != nullptr && doll != nullptr)
            face->SetSprite(QJBattleHooks::Get().FindFaceSprite(doll->m_FACE_ID, doll->m_COSTUME_SLOT_ID));
        SetText(ui.textDoll, ZBStringFormat::Format(Text("reward_doll"), 1));
    } else {
        SetText(ui.textMileage, ZBStringFormat::Format(Text("adddollmileage"), ulAddedMileage));
    }
}

}  // namespace QJParallelVuzezuzoUI_Util
