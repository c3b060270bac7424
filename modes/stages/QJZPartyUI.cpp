/*
 * Activates the pane of the open lobby tab, puts that pane's strings on the handle and slides the
 * panel's root between its hidden and shown positions. Whether the panel is open is kept in
 * QJGameConfig and read afresh through isOpen; m_fRootPosRatio holds how far the slide has got,
 * and Update moves it towards that setting. StartUI loads the party into the stage pane without
 * drawing it; ChangePartyMode does the drawing.
 */
#include "modes/stages/QJZPartyUI.h"

#include <algorithm>

#include "app/QJGameConfig.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"
#include "modes/stages/QJZPartyUI_Panes.h"

ENGINE_REGISTER_COMPONENT(QJZPartyUI);

namespace {

void setText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

void show(engine::Object* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

// Without a settings object the panel counts as open, in line with m_fRootPosRatio starting at 1.
bool isOpen() {
    const QJGameConfig* c = QJGameConfig::Instance;
    return c == nullptr || c->IsShowParallelPartyUI();
}

}  // namespace

void QJZPartyUI::Bind(engine::Binder<QJZPartyUI>& b) {
    b.Field("m_Text_Button", &QJZPartyUI::m_Text_Button);
    b.Field("m_Text_MyRaidDamage", &QJZPartyUI::m_Text_MyRaidDamage);
    b.Field("m_GO_Arrow_up", &QJZPartyUI::m_GO_Arrow_up);
    b.Field("m_GO_Arrow_down", &QJZPartyUI::m_GO_Arrow_down);
    b.Field("m_PDDParty", &QJZPartyUI::m_PDDParty);
    b.Field("m_RaidParty", &QJZPartyUI::m_RaidParty);
    b.Field("m_RT_RootParty", &QJZPartyUI::m_RT_RootParty);
    b.Field("m_PosRootParty_Show", &QJZPartyUI::m_PosRootParty_Show);
    b.Field("m_PosRootParty_Hide", &QJZPartyUI::m_PosRootParty_Hide);
    b.Field("m_RT_ScrollView_PDD", &QJZPartyUI::m_RT_ScrollView_PDD);
    b.Field("m_RT_ScrollView_RaidBig", &QJZPartyUI::m_RT_ScrollView_RaidBig);
    b.Field("m_RT_ScrollView_RaidSmall", &QJZPartyUI::m_RT_ScrollView_RaidSmall);
    b.Method("OnButtonClick", &QJZPartyUI::OnButtonClick);
}

void QJZPartyUI::InitializeUI() {
    if (QJZPartyUI_PDD* p = m_PDDParty.Get()) p->InitializeUI();
    if (QJZPartyUI_Raid* r = m_RaidParty.Get()) r->InitializeUI();
}

void QJZPartyUI::StartUI() {
    GetObject()->SetActive(true);
    setShowHide();
    // The ratio jumps to the setting at each opening: the panel slides only when toggled.
    m_fRootPosRatio = isOpen() ? 1.0f : 0.0f;
    placeRoot();
    // This replaces the pane's picks with the mirror's party, so a choice not yet written there is
    // gone.
    if (QJZPartyUI_PDD* p = m_PDDParty.Get()) p->MakePartyFromNetworkData();
}

void QJZPartyUI::ChangePartyMode(ePDD_Mode mode) {
    QJZPartyUI_PDD* pdd = m_PDDParty.Get();
    QJZPartyUI_Raid* raid = m_RaidParty.Get();
    const bool stages = mode == ePDD_Mode::PDD;
    show(pdd != nullptr ? pdd->GetObject() : nullptr, stages);
    show(raid != nullptr ? raid->GetObject() : nullptr, !stages);
    if (engine::Text* t = m_Text_MyRaidDamage.Get()) t->GetObject()->SetActive(!stages);
    if (stages) {
        if (pdd != nullptr) {
            pdd->RestartUI();
            setText(m_Text_Button, pdd->GetButtonString());
        }
    } else if (raid != nullptr) {
        // StartUI recomputes the damage totals that both strings below print, so it has to come
        // first.
        raid->StartUI();
        setText(m_Text_Button, raid->GetButtonString());
        setText(m_Text_MyRaidDamage, raid->GetMyRaidDamageString());
    }
}

void QJZPartyUI::OnDollEquipChanged(ePDD_Mode mode) {
    if (QJZPartyUI_PDD* p = m_PDDParty.Get()) p->OnDollEquipChanged();
    QJZPartyUI_Raid* raid = m_RaidParty.Get();
    if (raid == nullptr) return;
    raid->OnDollEquipChanged();
    // Both panes refresh whatever the tab, but the handle's texts depend on the dolls just on the
    // raid tab; the stage pane's label is a fixed text.
    if (mode != ePDD_Mode::PDD) {
        setText(m_Text_Button, raid->GetButtonString());
        setText(m_Text_MyRaidDamage, raid->GetMyRaidDamageString());
    }
}

void QJZPartyUI::OnGameStart() { GetObject()->SetActive(false); }

void QJZPartyUI::OnGameEnd() { GetObject()->SetActive(true); }

void QJZPartyUI::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Button_Show") toggleShow();
}

void QJZPartyUI::toggleShow() {
    // The setting flips at once, and with it the list edges and the arrows; the root catches up
    // over the next Updates.
    if (QJGameConfig* c = QJGameConfig::Instance) c->ToggleShowParallelPartyUI();
    setShowHide();
}

void QJZPartyUI::setShowHide() {
    const bool open = isOpen();
    for (const auto* h : {&m_RT_ScrollView_PDD, &m_RT_ScrollView_RaidBig, &m_RT_ScrollView_RaidSmall}) {
        engine::Object* list = h->Get();
        if (list == nullptr) continue;
        // The offset is read back first so that its x stays as it was and just the lower edge
        // moves.
        engine::Vec2 lo = list->Rect().OffsetMin();
        lo.y = open ? kListRaise : 0.0f;
        list->Rect().SetOffsetMin(lo);
    }
    show(m_GO_Arrow_up.Get(), !open);
    show(m_GO_Arrow_down.Get(), open);
}

void QJZPartyUI::placeRoot() {
    engine::Object* root = m_RT_RootParty.Get();
    if (root == nullptr) return;
    const engine::Vec2& from = m_PosRootParty_Hide;
    const engine::Vec2& to = m_PosRootParty_Show;
    // Linear between the two positions: with the default ones and a ratio of 0.5, y is -240 + 246
    // * 0.5 = -117.
    root->Rect().anchoredPosition.x = from.x + (to.x - from.x) * m_fRootPosRatio;
    root->Rect().anchoredPosition.y = from.y + (to.y - from.y) * m_fRootPosRatio;
}

void QJZPartyUI::Update(float dt) {
    const bool open = isOpen();
    // At 10 per second a full slide lasts 0.1 s. The clamp ends it exactly on 0 or 1, so the next
    // frame takes the return branch: 0.95 with a dt of 0.016 gives 1.11, cut to 1. A toggle
    // halfway turns back from the current ratio.
    if (open && m_fRootPosRatio < 1.0f)
        m_fRootPosRatio = std::min(1.0f, m_fRootPosRatio + 10.0f * dt);
    else if (!open && m_fRootPosRatio > 0.0f)
        m_fRootPosRatio = std::max(0.0f, m_fRootPosRatio - 10.0f * dt);
    else
        return;
    placeRoot();
}
