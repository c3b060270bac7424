#pragma once
// Initialises the menus' windows once when the screen starts, as the battle screen hosts them:
// the bottom menu and the toasts begin shown, the pop-ups hidden; installs the menus' hooks for
// the player state and the records, and empties the counter lists when the screen ends.

#include <vector>

#include "engine/Handle.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleNetworkNoticeUI;

class QJBattleUIHost : public engine::Component {
public:
    std::vector<engine::Handle<QJBattleUIBase>> m_aShownWindows;
    std::vector<engine::Handle<QJBattleUIBase>> m_aHiddenWindows;
    // Started here while the shell's start-up chain, which starts it in the game, is absent.
    engine::Handle<QJBattleNetworkNoticeUI> m_NetworkNotice;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    // Closes every hidden-at-start window (the battle screen's panels and windows).
    void EndAllPanels();
    // The same, and the shared panels' closable ones.
    void EndAllUI();
    bool IsInitialized() const { return m_bInitialized; }

    static void Bind(engine::Binder<QJBattleUIHost>& b);
    static QJBattleUIHost* Instance;
    ~QJBattleUIHost() override;

private:
    bool m_bInitialized = false;
};
