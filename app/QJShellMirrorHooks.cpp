#include "app/QJShellMirrorHooks.h"

#include <vector>

#include "app/QJAds.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBattleMenuSeam.h"

void QJShellMirrorHooks::Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) {
    std::vector<int64_t> list;
    if (QJAds::ReadAdsList(value, list, "SetLoginData")) QJAds::GetOrCreate().SetServerAdsEnabled(list);
}

void QJShellMirrorHooks::Counter_OnGemChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleMenuSeam::Get().Counters_SetTextGem();
    QJBattleMain::Instance->OnGemChanged();
}

void QJShellMirrorHooks::Counter_OnPignoseChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleMenuSeam::Get().Counters_SetTextPignose();
    QJBattleMain::Instance->OnPignoseChanged();
}
