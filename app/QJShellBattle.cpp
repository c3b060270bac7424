/*
 * Passes the shell's requests on to the player state, looking its instance up again on each call.
 * While there is none, commands do nothing and queries answer false or 0, so callers may ask
 * before the player state is made. Clearing the object pool goes to the pool directly and does not
 * depend on the player state.
 */
#include "app/QJShellBattle.h"

#include "battle/QJObjectPool.h"
#include "gamedata/QJGameData.h"

namespace {
QJGameData* gd() { return QJGameData::Instance; }
}  // namespace

bool QJShellBattle::HaveGameData() { return gd() != nullptr; }
// 0 can also be a real count; HaveGameData tells the two cases apart.
uint64_t QJShellBattle::GetLoadDataSaveCount() { return gd() ? gd()->GetLoadDataSaveCount() : 0; }
void QJShellBattle::SetIsResetData(bool reset) {
    if (gd()) gd()->SetIsResetData(reset);
}
void QJShellBattle::LoadGameDataFromServer(const Dict& dict) {
    if (gd()) gd()->LoadGameDataFromServer(dict);
}
void QJShellBattle::SaveGameDataNew() {
    if (gd()) gd()->SaveGameDataNew();
}
void QJShellBattle::AddPlayTime() {
    if (gd()) gd()->Statistics().AddPlayTime();
}
void QJShellBattle::StartPlayTime() {
    if (gd()) gd()->Statistics().StartPlayTime();
}
// The second flag is not used: bSaveFirst alone decides which kind of reset this is.
void QJShellBattle::DoResetGame_step1(bool bSaveFirst, bool) {
    // Without saving first the player state reloads its local file.
    if (gd()) gd()->DoResetGame_step1(bSaveFirst);
}
void QJShellBattle::DoResetGame_step2() {
    if (gd()) gd()->DoResetGame_step2();
}
void QJShellBattle::DoStopGame() {
    if (gd()) gd()->DoStopGame();
}
void QJShellBattle::DoResumeGame() {
    if (gd()) gd()->DoResumeGame();
}
void QJShellBattle::CheckTimeSpan(int64_t utcTicks) {
    if (gd()) gd()->CheckTimeSpan(utcTicks);
}
void QJShellBattle::OnStartOfflineCalc() {
    if (gd()) gd()->OnStartOfflineCalc();
}
void QJShellBattle::DoProcessOfflineCalc() {
    if (gd()) gd()->DoProcessOfflineCalc();
}
void QJShellBattle::CheckAchievements() {
    QJGameData* g = gd();
    if (!g) return;
    // Both loops visit the values from 0 to MAX - 1, so each enum has to stay contiguous with MAX
    // last. A type added before MAX is then checked without a change here.
    for (int i = 0; i < static_cast<int>(QJDataTable_Achievement::eAchievementType::MAX); ++i)
        g->CheckAchievementComplete(static_cast<QJDataTable_Achievement::eAchievementType>(i));
    for (int i = 0; i < static_cast<int>(QJDataTable_Achievement_os::eAchievementOsType::MAX); ++i)
        g->CheckAchievementOsComplete(static_cast<QJDataTable_Achievement_os::eAchievementOsType>(i));
    g->CheckNewSealBook();
}

void QJShellBattle::ClearObjectPool() {
    // Without a pool there is nothing to take back, and the call ends quietly.
    if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ClearAll();
}
