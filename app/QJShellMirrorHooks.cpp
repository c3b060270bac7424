#include "app/QJShellMirrorHooks.h"

#include <vector>

#include "app/QJAds.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"

void QJShellMirrorHooks::Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) {
    std::vector<int64_t> list;
    if (QJAds::ReadAdsList(value, list, "SetLoginData")) QJAds::GetOrCreate().SetServerAdsEnabled(list);
}

void QJShellMirrorHooks::Counter_OnGemChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleHooks::Get().Counters_SetTextGem();
    QJBattleMain::Instance->OnGemChanged();
}

void QJShellMirrorHooks::Counter_OnPignoseChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleHooks::Get().Counters_SetTextPignose();
    QJBattleMain::Instance->OnPignoseChanged();
}
