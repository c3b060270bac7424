#pragma once
// The shell's answers to the server-state mirror: the player state's own answers, plus what only
// the shell holds (the advert service's server switches from the login reply). The game's
// composition root installs it.

#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_ShellHooks.h"

class QJShellMirrorHooks : public QJGameData_MirrorHooks {
public:
    void Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) override;
    // The server's gem and pig-nose totals: every live counter, then the open tab's view.
    void Counter_OnGemChanged() override;
    void Counter_OnPignoseChanged() override;

    // The connection's calls up into the shell (wait overlay, boxes, restart, quit, settings,
    // platform glue), answered by the shell's own objects.
    static QJNetwork_ShellHooks ShellHooks();
};
