/*
 * Runs the evolve tab, where a host doll is evolved with one chosen material, evolved with
 * automatically picked materials, or powered up once it has the last grade. SetHostDoll is the one
 * way to change the host: it clears all earlier choices and enters power-up mode where that
 * applies. SetMaterialDoll or setKkuriAutoMode then settles price, materials and button state. The
 * action button leads through onAction, which checks the gems and asks for confirmation, to a
 * sendPacket method, and the matching onFinished method updates the local dolls and calls
 * SetHostDoll again. Power-up mode and automatic mode are never on together.
 */
#include "ui/dolls/QJBattleUI_ToyEvolution.h"

#include <algorithm>

#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJDollActions.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyEvolution);

namespace {
using Row = QJDataTable_Doll::QJDollTableData;
using EquipType = QJDataTable_Doll::eEquipType;
// From this grade on a host is powered up instead of evolved.
constexpr uint32_t kLastGrade = 5;
// Indexed by the kind that EvolutionOf returns, 0 to 2. This list and the message list below have
// to stay in the same order.
const char* const kKindKeys[] = {"doll_evolve_normal", "doll_evolve_forced", "doll_evolve_bypig"};
const char* const kKindMsgKeys[] = {"doll_evolve_msg_normal", "doll_evolve_msg_forced",
                                    "doll_evolve_msg_bypig"};

void setText(const engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

// There is no fallback here: without equip data there is no table, and rowOf then returns null for
// every id.
const QJDataTable_Doll* dollTable() {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    return equip != nullptr ? equip->DollTable() : nullptr;
}

const Row* rowOf(uint32_t uiDollID) {
    const QJDataTable_Doll* t = dollTable();
    return t != nullptr ? t->GetDollTableData(uiDollID) : nullptr;
}

// Draws either slot, host or material. A null row gives the empty look: grey frame, hidden face
// and no stars.
void drawSlot(const engine::Handle<engine::Image>& frame, const engine::Handle<engine::Image>& face,
              const std::vector<engine::Handle<engine::Image>>& stars, const Row* row) {
    const QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
    if (engine::Image* f = frame.Get())
        f->SetColor(row != nullptr ? QJDollsUI::EvolveFrameColor(row->m_GRADE) : QJDollsUI::kEmptySlotGrey);
    if (engine::Image* p = face.Get()) {
        QJDollsUI::SetActive(p->GetObject(), row != nullptr);
        if (row != nullptr && view != nullptr) {
            char name[32];
            QJDollsUI::ToyPictureName(name, row->m_FACE_ID, row->m_COSTUME_SLOT_ID);
            p->SetSprite(view->FindToySpriteByName(name));
            p->SetColor(engine::Color::White());
        }
    }
    // Hidden stars get the sprite too. Star i shows while i is below the grade, so grade 2 shows
    // stars 0 and 1.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* s = stars[i].Get()) {
            QJDollsUI::SetActive(s->GetObject(), row != nullptr && i < row->m_GRADE);
            if (view != nullptr) s->SetSprite(view->m_Spr_BrightStar);
        }
}

// The button and its confirmation show a price in one form, so the two always read alike.
std::string priceText(uint64_t ulPrice) { return ZBMath::ToCommaNumber(ulPrice); }

// Owned comes before needed, so {0} and {1} in the texts stand for them in that order.
std::string countText(const char* key, uint64_t owned, uint64_t needed) {
    return ZBStringFormat::Format(QJMenuText::Get(key), owned, needed);
}
}  // namespace

void QJBattleUI_ToyEvolution::Bind(engine::Binder<QJBattleUI_ToyEvolution>& b) {
    using C = QJBattleUI_ToyEvolution;
    b.Field("m_Image_HostFrame", &C::m_Image_HostFrame);
    b.Field("m_Image_Toy", &C::m_Image_Toy);
    b.Field("m_Text_HostName", &C::m_Text_HostName);
    b.Field("m_Image_HostStars", &C::m_Image_HostStars);
    b.Field("m_Text_HostPower", &C::m_Text_HostPower);
    b.Field("m_Text_HostStat_1", &C::m_Text_HostStat_1);
    b.Field("m_Text_HostStat_2", &C::m_Text_HostStat_2);
    b.Field("m_Text_HostStat_3", &C::m_Text_HostStat_3);
    b.Field("m_Text_HostStatAdd_1", &C::m_Text_HostStatAdd_1);
    b.Field("m_Text_HostStatAdd_2", &C::m_Text_HostStatAdd_2);
    b.Field("m_Text_HostStatAdd_3", &C::m_Text_HostStatAdd_3);
    b.Field("m_GO_Line", &C::m_GO_Line);
    b.Field("m_Text_Line", &C::m_Text_Line);
    b.Field("m_Text_PowerUpMaterialCount", &C::m_Text_PowerUpMaterialCount);
    b.Field("m_Image_MaterialFrame", &C::m_Image_MaterialFrame);
    b.Field("m_Image_MaterialFace", &C::m_Image_MaterialFace);
    b.Field("m_Image_MaterialStars", &C::m_Image_MaterialStars);
    b.Field("m_Button_HostDoll", &C::m_Button_HostDoll);
    b.Field("m_Button_MaterialDoll", &C::m_Button_MaterialDoll);
    b.Field("m_Button_DoEvolve", &C::m_Button_DoEvolve);
    b.Field("m_Button_KkuriAuto", &C::m_Button_KkuriAuto);
    b.Field("m_Text_ButtonEvolutionType", &C::m_Text_ButtonEvolutionType);
    b.Field("m_Text_ButtonEvolutionPrice", &C::m_Text_ButtonEvolutionPrice);
    b.Field("m_Text_DollHost", &C::m_Text_DollHost);
    b.Field("m_Text_DollMaterial", &C::m_Text_DollMaterial);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_ToyEvolution::InitializeUI() {
    QJMenuText::LocalizeLabel(m_Text_DollHost.Get());
    QJMenuText::LocalizeLabel(m_Text_DollMaterial.Get());
}

// Starts from an empty host, so the tab never opens with an earlier selection, price or mode.
void QJBattleUI_ToyEvolution::StartUI() {
    SetHostDoll(nullptr);
    GetObject()->SetActive(true);
}

// Clearing the host also drops the references to both dolls and empties the material lists, and
// the grid is redrawn to match.
void QJBattleUI_ToyEvolution::EndUI() {
    SetHostDoll(nullptr);
    GetObject()->SetActive(false);
}

// The list is filled only when enough materials are owned, so this is false for every doll while
// the power-up is out of reach.
bool QJBattleUI_ToyEvolution::IsPowerUpMaterial(uint64_t ulID) const {
    return std::find(m_listPowerUpMaterialID.begin(), m_listPowerUpMaterialID.end(), ulID) !=
           m_listPowerUpMaterialID.end();
}

// Works as IsPowerUpMaterial does: the list stays empty until automatic mode has found all the
// materials it needs.
bool QJBattleUI_ToyEvolution::IsKkuriAutoMaterial(uint64_t ulID) const {
    return std::find(m_listKkuriAutoMaterialID.begin(), m_listKkuriAutoMaterialID.end(), ulID) !=
           m_listKkuriAutoMaterialID.end();
}

// The grid belongs to the doll view and not to this tab. It has to be redrawn after the selection
// has settled, or it would be built from the old one.
void QJBattleUI_ToyEvolution::redrawGrid() {
    if (QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
        if (QJBattleUI_Inventory* grid = view->m_CommonInventory.Get()) grid->SetContent();
}

// Takes a new host, or null to clear the tab. A doll that can be neither evolved nor powered up is
// turned down and leaves the slot empty, so after this call a non-null host has table data and a
// next step.
void QJBattleUI_ToyEvolution::SetHostDoll(const DollPtr& dollHost) {
    m_bIsPowerUpMode = false;
    m_listPowerUpMaterialID.clear();
    m_bIsKkuriAutoMode = false;
    m_listKkuriAutoMaterialID.clear();
    m_ulKkuriAutoEvolPrice = 0;
    // Has to come before setPowerUpButton, as it blanks the stat gains, the material slot and the
    // action button that power-up mode fills in. True leaves the grid and the automatic button to
    // the end of this method, so they are refreshed once.
    SetMaterialDoll(nullptr, true);
    m_doll_host = dollHost;
    const Row* row = m_doll_host != nullptr ? m_doll_host->TableData() : nullptr;
    if (row == nullptr) {
        // Three reasons to turn a doll down: no table row, last grade with no power-up left, or a
        // lower grade whose m_EVOLVE is 0. A grade 3 doll with m_EVOLVE 0, for example, leaves the
        // slot empty.
        m_doll_host.reset();
    } else if (row->m_GRADE >= kLastGrade) {
        if (!m_doll_host->CanPowerUp()) m_doll_host.reset();
    } else if (row->m_EVOLVE == 0) {
        m_doll_host.reset();
    }
    // The row goes with the host, so that a refused doll is drawn as an empty slot.
    if (m_doll_host == nullptr) row = nullptr;
    if (row != nullptr && row->m_GRADE >= kLastGrade) setPowerUpButton();
    drawSlot(m_Image_HostFrame, m_Image_Toy, m_Image_HostStars, row);
    if (row != nullptr) {
        const uint32_t power = m_doll_host->Power();
        setText(m_Text_HostName, m_doll_host->GetDollNameColored());
        // Power 2 reads "+2"; power 0 leaves the text blank.
        setText(m_Text_HostPower, power > 0 ? ZBStringFormat::Format("+{0}", power) : std::string());
        setText(m_Text_HostStat_1, row->GetDesc_story(power));
        setText(m_Text_HostStat_2, row->GetDesc_parallel_dualline(power));
        setText(m_Text_HostStat_3, row->GetDesc_pig());
        QJDollsUI::SetActive(m_GO_Line.Get(), true);
        setText(m_Text_Line, row->m_TEXT_DESC);
    } else {
        for (auto* h : {&m_Text_HostName, &m_Text_HostPower, &m_Text_HostStat_1, &m_Text_HostStat_2,
                        &m_Text_HostStat_3})
            setText(*h, std::string());
        QJDollsUI::SetActive(m_GO_Line.Get(), false);
    }
    // Both refreshes read the state set above: the automatic button, for one, is hidden in
    // power-up mode.
    redrawGrid();
    setKkuriAutoButtonEnable();
}

// Price 0 doubles as the sign that there is nothing to evolve: onAction and sendPacket_evolve both
// stop on it.
void QJBattleUI_ToyEvolution::resetAction() {
    m_nEvolutionType = 0;
    m_ulEvolutionPrice = 0;
    setText(m_Text_ButtonEvolutionType, QJMenuText::Get("doll_evolve_normal"));
    setText(m_Text_ButtonEvolutionPrice, "0");
    if (ZBButton* b = m_Button_DoEvolve.Get()) b->SetButtonDisable();
}

// Sets or clears the hand-picked material and works out what it would do to the host.
// bFromSetHostDoll is true when SetHostDoll calls; that method has cleared automatic mode itself
// and does the redraw later.
void QJBattleUI_ToyEvolution::SetMaterialDoll(const DollPtr& dollMaterial, bool bFromSetHostDoll) {
    // A material only goes with a host.
    m_doll_material = m_doll_host != nullptr ? dollMaterial : nullptr;
    const Row* hostRow = m_doll_host != nullptr ? m_doll_host->TableData() : nullptr;
    if (m_doll_material != nullptr) {
        drawSlot(m_Image_MaterialFrame, m_Image_MaterialFace, m_Image_MaterialStars,
                 m_doll_material->TableData());
        const QJNetwork_GameData* net = QJDollsUI::Net();
        // The kind and price depend on both dolls, so they are asked for anew with every material.
        const QJDollActions::cEvolution e =
            net != nullptr ? QJDollActions(*net).EvolutionOf(*m_doll_host, m_doll_material.get())
                           : QJDollActions::cEvolution{};
        // A kind outside 0 to 2 offers no evolution. The material stays visible in its slot, but
        // the action button is disabled. The check also keeps the index into kKindKeys in range.
        if (e.nKind >= 0 && e.nKind <= 2) {
            m_nEvolutionType = e.nKind;
            m_ulEvolutionPrice = e.ulPrice;
            setText(m_Text_ButtonEvolutionType, QJMenuText::Get(kKindKeys[e.nKind]));
            setText(m_Text_ButtonEvolutionPrice, priceText(e.ulPrice));
            if (ZBButton* b = m_Button_DoEvolve.Get()) b->SetButtonEnable();
        } else {
            resetAction();
        }
        // The gains compare the host's row with the row it evolves into. They are blank when that
        // row is not found.
        const Row* evolved = hostRow != nullptr ? rowOf(hostRow->m_EVOLVE) : nullptr;
        setText(m_Text_HostStatAdd_1, evolved ? hostRow->GetDescAdd_story(*evolved) : std::string());
        setText(m_Text_HostStatAdd_2, evolved ? hostRow->GetDescAdd_parallel(*evolved) : std::string());
        setText(m_Text_HostStatAdd_3, evolved ? hostRow->GetDescAdd_pig(*evolved) : std::string());
    } else {
        drawSlot(m_Image_MaterialFrame, m_Image_MaterialFace, m_Image_MaterialStars, nullptr);
        if (engine::Image* p = m_Image_MaterialFace.Get()) p->SetSprite({});
        resetAction();
        setText(m_Text_HostStatAdd_1, std::string());
        setText(m_Text_HostStatAdd_2, std::string());
        setText(m_Text_HostStatAdd_3, std::string());
    }
    // The owned and needed count belongs to the two modes that pick materials from a list, not to
    // a single chosen doll.
    setText(m_Text_PowerUpMaterialCount, std::string());
    // Choosing or clearing a material by hand ends automatic mode. The flag has to be cleared
    // before the button is set, since the button stays hidden while the mode is on.
    if (!bFromSetHostDoll) {
        m_bIsKkuriAutoMode = false;
        m_listKkuriAutoMaterialID.clear();
        m_ulKkuriAutoEvolPrice = 0;
        setKkuriAutoButtonEnable();
        redrawGrid();
    }
}

// Shows which kind of doll is required. m_doll_material stays null, so the picture does not count
// as a chosen material.
void QJBattleUI_ToyEvolution::showMaterialRow(uint32_t uiDollID) {
    drawSlot(m_Image_MaterialFrame, m_Image_MaterialFace, m_Image_MaterialStars, rowOf(uiDollID));
}

// Enters power-up mode. The host and its table row must exist, as they are used here without a
// check; SetHostDoll calls this after testing both.
void QJBattleUI_ToyEvolution::setPowerUpButton() {
    m_bIsPowerUpMode = true;
    m_listPowerUpMaterialID.clear();
    const Row* row = m_doll_host->TableData();
    setText(m_Text_HostStatAdd_1, row->GetDescAddNextPower_story());
    setText(m_Text_HostStatAdd_2, row->GetDescAddNextPower_parallel());
    setText(m_Text_HostStatAdd_3, std::string());
    showMaterialRow(QJDollActions::kPowerUpMaterial);
    const QJNetwork_GameData* net = QJDollsUI::Net();
    // Empty when there is no game data or PowerUpOf has no answer. Price and counts then read 0
    // and the button is off.
    const auto m = net != nullptr ? QJDollActions(*net).PowerUpOf(*m_doll_host) : std::nullopt;
    setText(m_Text_ButtonEvolutionType, QJMenuText::Get("doll_powerup"));
    setText(m_Text_ButtonEvolutionPrice, priceText(m ? m->ulPrice : uint64_t(0)));
    const bool bReady = m && m->IsReady();
    setText(m_Text_PowerUpMaterialCount, countText(bReady ? "doll_pigcount" : "doll_pigcount_no",
                                                   m ? m->ulOwned : 0, m ? m->ulNeeded : 0));
    // Stored only when the materials suffice. An empty list also makes sendPacket_powerup stop.
    if (bReady) m_listPowerUpMaterialID = m->listChosen;
    if (ZBButton* b = m_Button_DoEvolve.Get()) b->SetButtonEnableDisable(bReady);
}

// With no host the button is visible but disabled. With a material chosen or either mode on it is
// hidden. Otherwise it is visible, and enabled unless the host's equip type is evolution.
void QJBattleUI_ToyEvolution::setKkuriAutoButtonEnable() {
    ZBButton* b = m_Button_KkuriAuto.Get();
    if (b == nullptr) return;
    const Row* row = m_doll_host != nullptr ? m_doll_host->TableData() : nullptr;
    if (m_doll_host == nullptr) {
        QJDollsUI::SetActive(b->GetObject(), true);
        b->SetButtonDisable();
    } else if (m_doll_material != nullptr || m_bIsPowerUpMode || m_bIsKkuriAutoMode) {
        QJDollsUI::SetActive(b->GetObject(), false);
    } else {
        QJDollsUI::SetActive(b->GetObject(), true);
        b->SetButtonEnableDisable(row != nullptr && row->m_EQUIPTYPE != EquipType::evolution);
    }
}

// Lets the evolution use materials picked by KkuriAutoOf. It needs a host and an empty material
// slot, and gives way to power-up mode.
void QJBattleUI_ToyEvolution::setKkuriAutoMode() {
    if (m_doll_host == nullptr || m_doll_material != nullptr || m_bIsPowerUpMode) return;
    m_ulKkuriAutoEvolPrice = 0;
    const QJNetwork_GameData* net = QJDollsUI::Net();
    const auto m = net != nullptr ? QJDollActions(*net).KkuriAutoOf(*m_doll_host) : std::nullopt;
    // Without an offer the mode stays off and the tab remains as SetHostDoll left it.
    if (!m) return;
    m_ulKkuriAutoEvolPrice = m->ulPrice;
    m_bIsKkuriAutoMode = true;
    m_listKkuriAutoMaterialID.clear();
    // Called after the flag is set, which makes it hide the button.
    setKkuriAutoButtonEnable();
    const Row* hostRow = m_doll_host->TableData();
    const Row* evolved = hostRow != nullptr ? rowOf(hostRow->m_EVOLVE) : nullptr;
    setText(m_Text_HostStatAdd_1, evolved ? hostRow->GetDescAdd_story(*evolved) : std::string());
    setText(m_Text_HostStatAdd_2, evolved ? hostRow->GetDescAdd_parallel(*evolved) : std::string());
    setText(m_Text_HostStatAdd_3, evolved ? hostRow->GetDescAdd_pig(*evolved) : std::string());
    showMaterialRow(QJDollActions::kKkuriMaterial);
    setText(m_Text_ButtonEvolutionType, QJMenuText::Get("evol_kkuriauto"));
    setText(m_Text_ButtonEvolutionPrice, priceText(m->ulPrice));
    // When materials are short the mode still stays on: the player sees owned against needed, with
    // the action button disabled and the list empty.
    const bool bReady = m->IsReady();
    setText(m_Text_PowerUpMaterialCount,
            countText(bReady ? "doll_pigcount" : "doll_pigcount_no", m->ulOwned, m->ulNeeded));
    if (bReady) m_listKkuriAutoMaterialID = m->listChosen;
    if (ZBButton* b = m_Button_DoEvolve.Get()) b->SetButtonEnableDisable(bReady);
    redrawGrid();
}

void QJBattleUI_ToyEvolution::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const auto is = [sender](const engine::Handle<ZBButton>& h) {
        // An unassigned button never matches, so its branch is simply not taken.
        return h.Get() && h->GetObject() == sender;
    };
    if (is(m_Button_HostDoll)) {
        SetHostDoll(nullptr);
    } else if (is(m_Button_MaterialDoll)) {
        // In power-up mode the slot shows the required kind of doll, so there is nothing to take
        // out. In automatic mode the same tap ends the mode.
        if (!m_bIsPowerUpMode) SetMaterialDoll(nullptr, false);
    } else if (is(m_Button_KkuriAuto)) {
        setKkuriAutoMode();
    } else if (is(m_Button_DoEvolve)) {
        onAction();
    }
}

// Picks the action by mode, power-up first, then automatic, then the chosen material. Each path
// compares the gems with the price, where an exact match is enough, and then asks. Nothing is sent
// from here: the packet goes out from the confirmation's callback.
void QJBattleUI_ToyEvolution::onAction() {
    if (m_doll_host == nullptr) return;
    const QJNetwork_GameData* net = QJDollsUI::Net();
    // The callbacks hold a handle instead of this, because the player may answer after the
    // component is gone; Get then returns null and the answer is dropped.
    const engine::Handle<QJBattleUI_ToyEvolution> self(this);
    const uint64_t gem = QJDollsUI::Gem();
    if (m_bIsPowerUpMode) {
        // The same query the button was drawn from.
        const auto m = net != nullptr ? QJDollActions(*net).PowerUpOf(*m_doll_host) : std::nullopt;
        const uint64_t price = m ? m->ulPrice : 0;
        if (gem < price) {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("doll_powerup"),
                                              QJMenuText::Get("lackOfDedudavudo"));
            return;
        }
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(
                QJMenuText::Get("doll_powerup"),
                ZBStringFormat::Format(QJMenuText::Get("doll_powerup_msg"), m_doll_host->GetDollNameColored(),
                                       priceText(price), m ? m->ulNeeded : uint64_t(0)),
                [self] {
                    if (QJBattleUI_ToyEvolution* p = self.Get()) p->sendPacket_powerup();
                });
        return;
    }
    if (m_bIsKkuriAutoMode) {
        // Uses the price stored when the mode was entered, which is also the one drawn on the
        // button and sent with the request.
        if (gem < m_ulKkuriAutoEvolPrice) {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("evol_kkuriauto"),
                                              QJMenuText::Get("lackOfDedudavudo"));
            return;
        }
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(
                QJMenuText::Get("evol_kkuriauto"),
                ZBStringFormat::Format(QJMenuText::Get("doll_evolve_msg_kkuriauto"),
                                       m_doll_host->GetDollNameColored(), priceText(m_ulKkuriAutoEvolPrice),
                                       m_listKkuriAutoMaterialID.size()),
                [self] {
                    if (QJBattleUI_ToyEvolution* p = self.Get()) p->sendPacket_evolve_kkuriauto();
                });
        return;
    }
    // Price 0 means that resetAction was the last to set the button, so there is no valid pair to
    // evolve.
    if (m_ulEvolutionPrice == 0 || m_doll_material == nullptr) return;
    // Keeps the index inside the three-entry key lists whatever the member holds.
    const int kind = std::clamp(m_nEvolutionType, 0, 2);
    if (gem < m_ulEvolutionPrice) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get(kKindKeys[kind]),
                                          QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    const Row* row = m_doll_host->TableData();
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(
            QJMenuText::Get(kKindKeys[kind]),
            ZBStringFormat::Format(QJMenuText::Get(kKindMsgKeys[kind]),
                                   row != nullptr ? std::string(row->m_TEXT_NAME) : std::string(),
                                   priceText(m_ulEvolutionPrice)),
            [self] {
                if (QJBattleUI_ToyEvolution* p = self.Get()) p->sendPacket_evolve();
            });
}

// Checks the state again, since host, material or price may have changed while the confirmation
// was open.
void QJBattleUI_ToyEvolution::sendPacket_evolve() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || m_ulEvolutionPrice == 0 || m_doll_host == nullptr || m_doll_material == nullptr)
        return;
    const engine::Handle<QJBattleUI_ToyEvolution> self(this);
    // The reply comes back later, so this callback too goes through the handle and does nothing
    // once the component is gone.
    client->AddSendPacket_evolvedoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyEvolution* p = self.Get()) p->onFinished_evolve(bSuccess, pDict);
        },
        m_doll_host->ID(), m_doll_material->ID(), m_ulEvolutionPrice);
}

// An empty list means that the materials were never complete, so nothing is sent. The last
// argument is the grade to reach: a grade 2 host sends 3.
void QJBattleUI_ToyEvolution::sendPacket_evolve_kkuriauto() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || !m_bIsKkuriAutoMode || m_ulKkuriAutoEvolPrice == 0 || m_doll_host == nullptr ||
        m_listKkuriAutoMaterialID.empty() || m_doll_host->TableData() == nullptr)
        return;
    const engine::Handle<QJBattleUI_ToyEvolution> self(this);
    client->AddSendPacket_evolvedoll_kkuri(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyEvolution* p = self.Get()) p->onFinished_evolve_kkuriauto(bSuccess, pDict);
        },
        m_doll_host->ID(), m_listKkuriAutoMaterialID, m_ulKkuriAutoEvolPrice,
        m_doll_host->TableData()->m_GRADE + 1);
}

void QJBattleUI_ToyEvolution::sendPacket_powerup() {
    QJNetwork* client = QJNetwork::Find();
    const QJNetwork_GameData* net = QJDollsUI::Net();
    if (client == nullptr || net == nullptr || !m_bIsPowerUpMode || m_doll_host == nullptr ||
        m_listPowerUpMaterialID.empty())
        return;
    // Read once, so that the price and the target belong to the same step: a doll at power 2 sends
    // the price for 2 and the target 3.
    const uint32_t power = m_doll_host->Power();
    const engine::Handle<QJBattleUI_ToyEvolution> self(this);
    client->AddSendPacket_powerupdoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyEvolution* p = self.Get()) p->onFinished_powerup(bSuccess, pDict);
        },
        m_doll_host->ID(), m_listPowerUpMaterialID, net->GetDollPowerUpPrice(power), power + 1);
}

namespace {
// The evolved table id of a success reply, when the doll table knows it; else logged once.
bool evolvedDollId(const QJNetwork_Reply::Dict& d, uint32_t& out) {
    int64_t id = 0;
    // The range is tested before the cast. A number too big for 32 bits could otherwise be cut
    // down to the id of some other doll.
    if (!QJMenuTotals::DictInt(d, "evolvedDollId", id) || id <= 0 || id > int64_t(UINT32_MAX) ||
        rowOf(static_cast<uint32_t>(id)) == nullptr) {
        engine::Log::Error("evolvedoll : the reply's \"evolvedDollId\" is missing or unknown");
        return false;
    }
    // Written only on success; on failure the caller's value stays as it was.
    out = static_cast<uint32_t>(id);
    return true;
}
}  // namespace

// Applies a finished evolution to the local dolls: the material goes, the host takes its new table
// id, and the tab is rebuilt around the host.
void QJBattleUI_ToyEvolution::onFinished_evolve(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    // Comes before the success check, so a gem total in a failed reply is applied as well.
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    // The selection can be cleared while the request is under way. Without both dolls there is
    // nothing to update here, and the failure message is shown.
    if (!r.bResult || equip == nullptr || m_doll_host == nullptr || m_doll_material == nullptr) {
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    const DollPtr host = m_doll_host;
    // The material is removed even if the evolved id turns out to be unusable, because the reply
    // has already reported success. In that case the host keeps its old table id.
    equip->DeleteDoll(m_doll_material->ID());
    if (uint32_t id = 0; evolvedDollId(*r.pDict, id)) equip->EvolveDoll(host->ID(), id);
    // Judges the host by its new row: one that has just reached grade 5 enters power-up mode, or
    // leaves the slot if it cannot be powered up.
    SetHostDoll(host);
}

// Same course as onFinished_evolve, but with a list of materials and no check of m_doll_material,
// which is null in this mode.
void QJBattleUI_ToyEvolution::onFinished_evolve_kkuriauto(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    if (!r.bResult || equip == nullptr || m_doll_host == nullptr) {
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    const DollPtr host = m_doll_host;
    // A copy, so the deletions do not depend on the member list staying unchanged meanwhile.
    const std::vector<uint64_t> used = m_listKkuriAutoMaterialID;
    for (uint64_t id : used)
        equip->DeleteDoll(id);
    if (uint32_t id = 0; evolvedDollId(*r.pDict, id)) equip->EvolveDoll(host->ID(), id);
    // This also ends automatic mode and clears its price and list, so the mode has to be entered
    // afresh for the next grade.
    SetHostDoll(host);
    // The next step is offered at once unless the doll reached its power-ups.
    if (m_doll_host != nullptr && !m_bIsPowerUpMode) setKkuriAutoMode();
}

// The reply's table id is not read here: a power-up keeps the doll's row and changes only its
// power.
void QJBattleUI_ToyEvolution::onFinished_powerup(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    if (!r.bResult || equip == nullptr || m_doll_host == nullptr) {
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    const DollPtr host = m_doll_host;
    const std::vector<uint64_t> used = m_listPowerUpMaterialID;
    for (uint64_t id : used)
        equip->DeleteDoll(id);
    // Has to come before SetHostDoll, which reads the new power for the stats, the price and the
    // test whether another power-up is possible. A doll with none left is dropped from the slot.
    equip->PowerUpDoll(host->ID());
    SetHostDoll(host);
}
