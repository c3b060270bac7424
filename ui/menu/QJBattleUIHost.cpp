#include "ui/menu/QJBattleUIHost.h"

#include "app/QJGameMain.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJBattleNetworkNoticeUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleUI_Counters.h"

ENGINE_REGISTER_COMPONENT(QJBattleUIHost);

QJBattleUIHost* QJBattleUIHost::Instance = nullptr;

QJBattleUIHost::~QJBattleUIHost() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUIHost::Awake() { Instance = this; }

void QJBattleUIHost::Bind(engine::Binder<QJBattleUIHost>& b) {
    b.Field("m_aShownWindows", &QJBattleUIHost::m_aShownWindows);
    b.Field("m_aHiddenWindows", &QJBattleUIHost::m_aHiddenWindows);
    b.Field("m_NetworkNotice", &QJBattleUIHost::m_NetworkNotice);
}

void QJBattleUIHost::Start() {
    if (m_bInitialized) return;
    // Under the shell the player state comes later in its start-up chain; rows built before it
    // would hold no fighter.
    if (QJGameMain::Instance != nullptr && QJGameData::Instance == nullptr) return;
    m_bInitialized = true;
    for (auto& h : m_aShownWindows)
        if (QJBattleUIBase* w = h.Get()) w->InitializeUI(nullptr);
    for (auto& h : m_aHiddenWindows)
        if (QJBattleUIBase* w = h.Get()) {
            w->InitializeUI(nullptr);
            w->EndUI();
        }
    for (auto& h : m_aShownWindows)
        if (QJBattleUIBase* w = h.Get()) w->StartUI();
    // The shell initialises the shared panels when the battle screen first starts; without it, here.
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance;
        shared && QJGameMain::Instance == nullptr)
        shared->Initialize();
    QJBattleUI_Component_Gold::SetTextGold();
    QJBattleUI_Component_OrbCount::SetTextOrbs();
    QJBattleUI_Component_Pigtail::SetTextPigtail();
    QJBattleUI_Component_Gem::SetTextGem();
    if (QJBattleNetworkNoticeUI* notice = m_NetworkNotice.Get()) {
        notice->ResetNotice();
        // The shell's start-up chain starts it in the game; the host does without the shell.
        const QJNetwork* net = QJNetwork::Find();
        if (QJGameMain::Instance == nullptr && net != nullptr && net->IsLoggedIn()) notice->StartNotice({});
    }
}

void QJBattleUIHost::Update(float) {
    if (!m_bInitialized) Start();
}

void QJBattleUIHost::EndAllPanels() {
    for (auto& h : m_aHiddenWindows)
        if (QJBattleUIBase* w = h.Get()) w->EndUI();
}

void QJBattleUIHost::EndAllUI() {
    EndAllPanels();
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->EndAllUI();
}

void QJBattleUIHost::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    QJBattleUI_ClearAllCounterLists();
}
