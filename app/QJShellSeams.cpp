#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJShellNetwork.h"
#include "app/QJShellSideModes.h"

#include "app/QJPictureDownload.h"

namespace {
QJShellNetwork g_defaultNetwork;
QJShellNetwork* g_network = &g_defaultNetwork;
QJShellBattle g_defaultBattle;
QJShellBattle* g_battle = &g_defaultBattle;
QJShellMenuHooks g_defaultMenus;
QJShellMenuHooks* g_menus = &g_defaultMenus;
QJShellSideModes g_defaultSideModes;
QJShellSideModes* g_sideModes = &g_defaultSideModes;
}  // namespace

QJShellNetwork& QJShellNetwork::Get() { return *g_network; }
void QJShellNetwork::Install(QJShellNetwork* network) { g_network = network ? network : &g_defaultNetwork; }
QJShellBattle& QJShellBattle::Get() { return *g_battle; }
void QJShellBattle::Install(QJShellBattle* battle) { g_battle = battle ? battle : &g_defaultBattle; }
QJShellMenuHooks& QJShellMenuHooks::Get() { return *g_menus; }
void QJShellMenuHooks::Install(QJShellMenuHooks* hooks) { g_menus = hooks ? hooks : &g_defaultMenus; }
QJShellSideModes& QJShellSideModes::Get() { return *g_sideModes; }
void QJShellSideModes::Install(QJShellSideModes* sideModes) {
    g_sideModes = sideModes ? sideModes : &g_defaultSideModes;
}

void QJShellNetwork::GetPicture(const std::string& url, size_t maxBytes, PictureDelegate done) {
    QJPictureDownload::GetOrCreate().Get(url, maxBytes, std::move(done));
}
