/*
 * Passes the player state's calls on to the battle screen's singletons, or to the installed battle
 * shell for the game mode, tutorial and boxes. The targets are looked up at the moment of the call
 * and nothing is stored here, so a strip may appear or go between two calls. When a singleton is
 * missing, the call is dropped, not queued, and a call with a result gives false or zero. The Have
 * queries let a caller tell that case from a handled call.
 */
#include "battle/QJBattleGameDataHooks.h"

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJInGameUI_StoryBookClick.h"
#include "battle/QJLinesManager.h"
#include "battle/QJRealty.h"

namespace {
QJBattleHooks& shell() { return QJBattleHooks::Get(); }
}  // namespace

eGameMode QJBattleGameDataHooks::GameMode() { return shell().GameMode(); }

// Steps above 3 become 3, so 7 is passed on as 3; lower steps go through as they are. The neutral
// hooks, which have no tutorial director, drop the step.
void QJBattleGameDataHooks::Tutorial_SetTutorialStep(int32_t n) { shell().SetTutorialStep(n > 3 ? 3 : n); }
// The number is cast unchecked, so the shell has to answer with a value of eTutorialStep.
eTutorialStep QJBattleGameDataHooks::Tutorial_GetTutorialStep() {
    return static_cast<eTutorialStep>(shell().GetTutorialStep());
}
// The duration is ignored, as the shell's box takes a title and a message and nothing else.
void QJBattleGameDataHooks::CommonUI_ShowMessageBox_NotifyAuto(const std::string& t, const std::string& m,
                                                               float) {
    shell().ShowMessageBox_Notify(t, m);
}
void QJBattleGameDataHooks::CommonUI_FadeIn_All(float f) { shell().FadeIn_All(f); }

bool QJBattleGameDataHooks::HaveBattleMain() { return QJBattleMain::Instance != nullptr; }
void QJBattleGameDataHooks::BattleMain_EndAllUI() {
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->EndAllUI();
}
// QJBattleMain hands this on to the menus, so the chain is player state, this class, battle
// screen, bottom menu.
void QJBattleGameDataHooks::BattleMain_OnGoldChanged() {
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->OnGoldChanged();
}
void QJBattleGameDataHooks::BattleMain_OnPigTailChanged() {
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->OnPigTailChanged();
}
void QJBattleGameDataHooks::BattleMain_OnMonsterOrbChanged() {
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->OnMonsterOrbChanged();
}
void QJBattleGameDataHooks::BattleMain_CameraMode_Default() {
    if (QJBattleMain::Instance != nullptr) QJBattleMain::Instance->CameraMode_Default();
}

bool QJBattleGameDataHooks::HaveCastle() { return QJBattleCastle::Instance != nullptr; }
void QJBattleGameDataHooks::Castle_HireDefender(QJGameData_CharacterDefender* gd) {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->HireDefender(gd);
}
void QJBattleGameDataHooks::Castle_OnPigShowIntervalChanged() {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->OnPigShowIntervalChanged();
}
void QJBattleGameDataHooks::Castle_ResetNPC() {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->ResetNPC();
}
void QJBattleGameDataHooks::Castle_SaveMonsterGD() {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->SaveMonsterGD();
}
void QJBattleGameDataHooks::Castle_EndBattle() {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->EndBattle();
}
void QJBattleGameDataHooks::Castle_StartBattle() {
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->StartBattle();
}
// The castle fills an out parameter; starting it at zero makes zero the answer without a castle.
ZBBigDouble QJBattleGameDataHooks::Castle_DoOfflineCalc_sec(float f) {
    ZBBigDouble orbs = ZBBigDouble::Zero;
    if (QJBattleCastle::Instance != nullptr) QJBattleCastle::Instance->DoOfflineCalc_sec(f, orbs);
    return orbs;
}

bool QJBattleGameDataHooks::HaveDungeon() { return QJBattleDungeon::Instance != nullptr; }
void QJBattleGameDataHooks::Dungeon_HireRaider(QJGameData_CharacterRaider* gd) {
    if (QJBattleDungeon::Instance != nullptr) QJBattleDungeon::Instance->HireRaider(gd);
}
void QJBattleGameDataHooks::Dungeon_DoOfflineCalc_sec(float f, ZBBigDouble& g, ZBBigDouble& p) {
    // Both sums are cleared before the check, so the caller reads zeros, not its old values, when
    // there is no dungeon.
    g = p = ZBBigDouble::Zero;
    if (QJBattleDungeon::Instance != nullptr) QJBattleDungeon::Instance->DoOfflineCalc_sec(f, g, p);
}
void QJBattleGameDataHooks::Dungeon_EndBattle() {
    if (QJBattleDungeon::Instance != nullptr) QJBattleDungeon::Instance->EndBattle();
}
void QJBattleGameDataHooks::Dungeon_StartBattle() {
    if (QJBattleDungeon::Instance != nullptr) QJBattleDungeon::Instance->StartBattle();
}
// Goes through the shell, since the icon sits on the menus' overlay, and so does not depend on the
// dungeon strip.
void QJBattleGameDataHooks::Dungeon_CheckBuffIcon() { QJBattleHooks::Get().Dungeon_CheckBuffIcon(); }
void QJBattleGameDataHooks::Dungeon_ShowStoryPiece() {
    // The strip can exist without its story object, so both are tested.
    if (QJBattleDungeon::Instance != nullptr && QJBattleDungeon::Instance->m_StoryBookClick != nullptr)
        QJBattleDungeon::Instance->m_StoryBookClick->ShowStoryPiece();
}
void QJBattleGameDataHooks::Dungeon_HideStoryPiece() {
    if (QJBattleDungeon::Instance != nullptr && QJBattleDungeon::Instance->m_StoryBookClick != nullptr)
        QJBattleDungeon::Instance->m_StoryBookClick->HideStoryPiece();
}

bool QJBattleGameDataHooks::HaveRealty() { return QJRealty::Instance != nullptr; }
void QJBattleGameDataHooks::Realty_EndRealty() {
    if (QJRealty::Instance != nullptr) QJRealty::Instance->EndRealty();
}
void QJBattleGameDataHooks::Realty_StartRealty() {
    if (QJRealty::Instance != nullptr) QJRealty::Instance->StartRealty();
}
// False also covers a missing building strip, so it does not prove that the strip refused.
bool QJBattleGameDataHooks::Realty_ShowGetGold(uint32_t s, uint32_t st, const ZBBigDouble& bd) {
    return QJRealty::Instance != nullptr && QJRealty::Instance->ShowGetGold(s, st, bd);
}

bool QJBattleGameDataHooks::HaveBattleCommonUI() { return QJBattleCommonUI::Instance != nullptr; }
void QJBattleGameDataHooks::CommonHUD_StartUI() {
    if (QJBattleCommonUI::Instance != nullptr) QJBattleCommonUI::Instance->StartUI();
}
void QJBattleGameDataHooks::CommonHUD_EndUI() {
    if (QJBattleCommonUI::Instance != nullptr) QJBattleCommonUI::Instance->EndUI();
}
// True means the orbs were handed to the display; false leaves them with the caller.
bool QJBattleGameDataHooks::CommonHUD_AddOrb(const ZBBigDouble& bd) {
    if (QJBattleCommonUI::Instance == nullptr) return false;
    QJBattleCommonUI::Instance->AddOrb(bd);
    return true;
}
void QJBattleGameDataHooks::CommonHUD_ClearAbsorbItems() {
    if (QJBattleCommonUI::Instance != nullptr) QJBattleCommonUI::Instance->ClearAbsorbItems();
}
void QJBattleGameDataHooks::CommonHUD_SetTextRecord() {
    if (QJBattleCommonUI::Instance != nullptr) QJBattleCommonUI::Instance->SetTextRecord();
}
void QJBattleGameDataHooks::Lines_ResetLines() {
    // The lines manager belongs to the battle screen and may be unset even while that screen
    // exists.
    if (QJBattleMain::Instance != nullptr && QJBattleMain::Instance->m_LinesManager != nullptr)
        QJBattleMain::Instance->m_LinesManager->ResetLines();
}
