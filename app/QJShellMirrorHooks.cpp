#include "app/QJShellMirrorHooks.h"

#include <vector>

#include "app/QJAds.h"

void QJShellMirrorHooks::Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) {
    std::vector<int64_t> list;
    if (QJAds::ReadAdsList(value, list, "SetLoginData")) QJAds::GetOrCreate().SetServerAdsEnabled(list);
}
