/*
 * Small helpers for the doll screens that read the network mirror, pick frame colours, find
 * portraits and handle replies. A reply goes through ReadReply, whose cReply carries the
 * dictionary, the fail code and the result; ApplyTotalGem and ShowPacketFail pass the gem total
 * and the failure on to the shared totals and the message box.
 */
#include "ui/dolls/QJDollsCommon.h"

#include <cstdio>

#include "app/QJCommonUI.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

namespace QJDollsUI {

void SetActive(engine::Object* o, bool bActive) {
    if (o != nullptr && o->ActiveSelf() != bActive) o->SetActive(bActive);
}

QJNetwork_GameData* Net() { return QJNetwork_GameData::Instance; }

QJNetwork_GameDataEquip* Equip() { return Net() != nullptr ? Net()->EquipData() : nullptr; }

uint64_t Gem() { return QJMenuTotals::Gem(); }

namespace {
// Grades 2 to 5 look the same in the three frames; the caller supplies the colour for the other
// grades.
engine::Color gradeColor(uint32_t uiGrade, engine::Color other) {
    switch (uiGrade) {
        case 2:
            return engine::Color::FromBytes(0, 96, 255);
        case 3:
            return engine::Color::FromBytes(110, 0, 193);
        case 4:
            return engine::Color::FromBytes(138, 100, 0);
        case 5:
            return engine::Color::FromBytes(136, 0, 0);
        default:
            return other;
    }
}
}  // namespace

engine::Color CellFrameColor(uint32_t uiGrade) {
    // Grade 1 is caught first because the fallback here is grey: grade 1 gives green, while 0 or 6
    // gives (104, 104, 104).
    if (uiGrade == 1) return engine::Color::FromBytes(31, 129, 0);
    return gradeColor(uiGrade, engine::Color::FromBytes(104, 104, 104));
}

engine::Color BalloonFrameColor(uint32_t uiGrade) {
    return gradeColor(uiGrade, engine::Color::FromBytes(61, 255, 0));
}

engine::Color EvolveFrameColor(uint32_t uiGrade) {
    return gradeColor(uiGrade, engine::Color::FromBytes(31, 129, 0));
}

const engine::PictureAsset& FaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) {
    if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
        return menu->FindFaceSprite(uiFaceID, uiCostumeSlot);
    return QJBattleHooks::Get().FindFaceSprite(uiFaceID, uiCostumeSlot);
}

void ToyPictureName(char (&buf)[32], uint32_t uiFaceID, uint32_t uiCostumeSlot) {
    // The widths are minimums: 7 and 3 give toys_0007_03. Two ten-digit values make 26 characters
    // plus the terminator, which still fits in 32.
    std::snprintf(buf, sizeof buf, "toys_%04u_%02u", uiFaceID, uiCostumeSlot);
}

cReply ReadReply(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    cReply r;
    // A failed request leaves pDict null and nFailCode 0, so pDict is what tells it from a reply
    // without a failcode.
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) return r;
    r.pDict = pDict;
    QJMenuTotals::DictInt(*pDict, "failcode", r.nFailCode);
    QJMenuTotals::DictBool(*pDict, "result", r.bResult);
    return r;
}

void ApplyTotalGem(const QJNetwork_Reply::Dict* pDict) {
    if (pDict == nullptr || !pDict->is_object()) return;
    int64_t total = 0;
    // A negative total is dropped, as the cast would turn -1 into the largest uint64_t.
    if (QJMenuTotals::DictInt(*pDict, "totalGem", total) && total >= 0)
        QJMenuTotals::SetTotalGem(static_cast<uint64_t>(total));
}

void ShowPacketFail(int64_t nFailCode) {
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox_Notify(
            QJMenuText::Get("doll_packetfail_title"),
            ZBStringFormat::Format(QJMenuText::Get("doll_packetfail_msg"), nFailCode));
}

}  // namespace QJDollsUI
