/*
 * Fills the two panes of the party panel and handles their buttons. The stage pane edits its own
 * copy of the party, m_aParty, and touches the equipment mirror just when it is told to write or
 * restore; the leave request then sends the mirror's party, not the pane's copy. The raid pane
 * adds up its damage numbers in calcDamage, and its texts merely read the stored results, so
 * calcDamage has to run after a change of dolls, glory or pets. Both panes remember a selected
 * index and redraw their details from it.
 */
#include "modes/stages/QJZPartyUI_Panes.h"

#include <algorithm>

#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Util.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"

ENGINE_REGISTER_COMPONENT(QJZPartyUI_PDD);
ENGINE_REGISTER_COMPONENT(QJZPartyUI_Raid);

namespace {

using R = QJNetwork_Reply;

// Null while the network data does not exist; the callers then leave the pane as it is, show no
// doll cells or count no dolls.
QJNetwork_GameDataEquip* equip() {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->EquipData() : nullptr;
}

std::string text(const char* key) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->GetText(key) : std::string();
}

void set(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

// The candidates of a changeable slot; empty for slots 0 and 4.
std::vector<uint32_t> candidates(int nIdx) {
    using P = QJZPartyUI_PDD;
    // Numbers outside 1 to 3 give an empty list, and that is what keeps changePartyMember from
    // indexing m_aParty with them.
    switch (nIdx) {
        case 1:
            return {P::m_aPartyMember_1.begin(), P::m_aPartyMember_1.end()};
        case 2:
            return {P::m_aPartyMember_2.begin(), P::m_aPartyMember_2.end()};
        case 3:
            return {P::m_aPartyMember_3.begin(), P::m_aPartyMember_3.end()};
        default:
            return {};
    }
}

// The slot number after a prefix of a button's name ("Button_Change_2"); -1 when it is none.
int slotAfter(const std::string& name, const std::string& prefix) {
    // A name that is just the prefix has no number to read and counts as none.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
    const std::string rest = name.substr(prefix.size());
    // Digits only and two at most, so stoi can neither throw nor overflow. The range is left to
    // the callers: "Button_Change_12" gives 12, which the candidate list and setCharacterStatus
    // then reject.
    if (rest.size() > 2 || rest.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(rest);
}

}  // namespace

// --- the stage pane ------------------------------------------------------------------------

void QJZPartyUI_PDD::Bind(engine::Binder<QJZPartyUI_PDD>& b) {
    using C = QJZPartyUI_PDD;
    b.Field("m_ArrayButton_Party", &C::m_ArrayButton_Party);
    b.Field("m_ArrayImage_Party", &C::m_ArrayImage_Party);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Level", &C::m_Text_Level);
    b.Field("m_Text_HP", &C::m_Text_HP);
    b.Field("m_Text_Def", &C::m_Text_Def);
    b.Field("m_Text_HPSteal", &C::m_Text_HPSteal);
    b.Field("m_Text_HPRegen", &C::m_Text_HPRegen);
    b.Field("m_Text_Atk", &C::m_Text_Atk);
    b.Field("m_Text_ASPD", &C::m_Text_ASPD);
    b.Field("m_Text_CD", &C::m_Text_CD);
    b.Field("m_Text_CP", &C::m_Text_CP);
    b.Field("m_Text_SkillName", &C::m_Text_SkillName);
    b.Field("m_Text_SkillTime_1", &C::m_Text_SkillTime_1);
    b.Field("m_Text_SkillDesc", &C::m_Text_SkillDesc);
    b.Field("m_list_ToySlot", &C::m_list_ToySlot);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The selection survives a restart of the pane; InitializeUI is what sets it back to slot 0.
void QJZPartyUI_PDD::RestartUI() {
    setPartyImage();
    setCharacterStatus(m_nCurrentSelectedPartyIdx);
}

void QJZPartyUI_PDD::setPartyImage() {
    // Bounded by both sizes, since the scene may bind fewer or more images than the party has
    // members.
    for (size_t i = 0; i < m_ArrayImage_Party.size() && i < m_aParty.size(); ++i)
        if (engine::Image* face = m_ArrayImage_Party[i].Get())
            face->SetSprite(QJParallelVuzezuzoManager::GetFaceSprite(m_aParty[i]));
}

std::string QJZPartyUI_PDD::GetButtonString() const { return text("pdd_member"); }

void QJZPartyUI_PDD::MakePartyFromNetworkData() {
    if (const QJNetwork_GameDataEquip* e = equip()) {
        // Two copies of the same party: the player's picks change m_aParty, while m_aOldParty
        // stays as loaded for RestoreOldPartyMember. Without a mirror both keep what they held.
        m_aParty = e->ArrayParty();
        m_aOldParty = e->ArrayParty();
    }
}

void QJZPartyUI_PDD::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (const int n = slotAfter(name, "Button_Change_"); n >= 0) {
        // The change comes before the status, so the sheet and the doll cells show the new member.
        // For the fixed slots 0 and 4 the change does nothing and the button just selects the
        // slot.
        changePartyMember(n);
        setCharacterStatus(n);
    } else if (const int m = slotAfter(name, "Image_party_"); m >= 0) {
        setCharacterStatus(m);
    }
}

void QJZPartyUI_PDD::changePartyMember(int nIdx) {
    const std::vector<uint32_t> list = candidates(nIdx);
    if (list.empty()) return;
    uint32_t& slot = m_aParty[static_cast<size_t>(nIdx)];
    // A member outside the list counts as its first candidate.
    auto it = std::find(list.begin(), list.end(), slot);
    const size_t at = it == list.end() ? 0 : static_cast<size_t>(it - list.begin());
    // Steps to the next candidate and wraps at the end. Slot 1 holding 6 is at position 2, and (2
    // + 1) % 3 = 0 gives 1004; a member that is not in the list takes position 0 and so becomes 5.
    slot = list[(at + 1) % list.size()];
    setPartyImage();
}

void QJZPartyUI_PDD::setCharacterStatus(int nSelectedPartyIdx) {
    // A bad index is turned away before it is stored, so m_nCurrentSelectedPartyIdx stays a valid
    // index into m_aParty for later refreshes.
    if (nSelectedPartyIdx < 0 || nSelectedPartyIdx >= static_cast<int>(m_aParty.size())) return;
    m_nCurrentSelectedPartyIdx = nSelectedPartyIdx;
    for (size_t i = 0; i < m_ArrayButton_Party.size(); ++i)
        if (ZBButton* b = m_ArrayButton_Party[i].Get())
            b->SetButtonNormalOn(static_cast<int>(i) == nSelectedPartyIdx);
    // The cells are set before the fighter's record is looked up, so they follow the selection
    // even when there is no record; the texts then keep their former values.
    setDollCells(m_aParty[static_cast<size_t>(nSelectedPartyIdx)]);
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_CharacterParallelPlayer* p =
        gd != nullptr ? gd->GetParallelPlayerGameData(m_aParty[static_cast<size_t>(nSelectedPartyIdx)])
                      : nullptr;
    if (p == nullptr) return;
    // The shared sheet fills the pane's texts from the record first; the HP and the skill
    // description below are written after it, so their values are the ones that stay.
    QJParallelVuzezuzoUI_Util::ShowStatSheet(*this, *p);
    set(m_Text_HP, ZBStringFormat::Format("{0}", ZBBigDouble::Floor(p->GetHP_Max())));
    set(m_Text_SkillDesc, p->GetSkillDescParallel());
}

void QJZPartyUI_PDD::setDollCells(uint32_t uiMember) {
    const QJNetwork_GameDataEquip* e = equip();
    // A member without a slot list (none bought, or none in the mirror) shows no cells.
    const QJNetwork_GameDataEquip::SlotList* slots = e != nullptr ? e->FindSlots(uiMember) : nullptr;
    const size_t count = slots != nullptr ? slots->size() : 0;
    for (size_t k = 0; k < m_list_ToySlot.size(); ++k) {
        QJBattleUI_ToySlot* cell = m_list_ToySlot[k].Get();
        if (cell == nullptr) continue;
        cell->GetObject()->SetActive(k < count);
        // Cells past the member's slots are given a null doll as well as being hidden, so they
        // hold nothing of the member shown before. With 3 slots, cells 0 to 2 are filled and the
        // rest emptied.
        cell->SetDoll(k < count ? (*slots)[k] : nullptr, false);
    }
}

// Compares with the mirror, not with m_aOldParty, so a second call without a new pick changes
// nothing and returns false. m_aOldParty is left alone here: a later restore goes back to the
// party loaded by MakePartyFromNetworkData.
bool QJZPartyUI_PDD::ChangePartyMemberToNetworkData() {
    QJNetwork_GameDataEquip* e = equip();
    if (e == nullptr) return false;
    bool changed = false;
    for (size_t i = 0; i < m_aParty.size(); ++i) {
        if (m_aParty[i] == e->ArrayParty()[i]) continue;
        e->ChangePartyMember(static_cast<int>(i), m_aParty[i]);
        changed = true;
    }
    return changed;
}

// Puts the slots that differ back in the mirror alone, one ChangePartyMember call for each.
void QJZPartyUI_PDD::RestoreOldPartyMember() {
    QJNetwork_GameDataEquip* e = equip();
    if (e == nullptr) return;
    for (size_t i = 0; i < m_aOldParty.size(); ++i)
        if (m_aOldParty[i] != e->ArrayParty()[i]) e->ChangePartyMember(static_cast<int>(i), m_aOldParty[i]);
}

// The request carries the mirror's party string, so ChangePartyMemberToNetworkData has to run
// first or the player's picks are not in it. Without a mirror nothing is sent and the completion
// below does not run.
void QJZPartyUI_PDD::SendPacketChangePartyForEndParallelVuzezuzo() {
    const QJNetwork_GameDataEquip* e = equip();
    if (e == nullptr) return;
    QJNetwork::Instance().AddSendPacket_changepartyparalleldevildom(
        [this](bool ok, const QJNetwork_Reply::Dict* d) {
            onFinishedChangePartyPacketForEndParallelVuzezuzo(ok, d);
        },
        e->GetPartyChangedString());
}

void QJZPartyUI_PDD::onFinishedChangePartyPacketForEndParallelVuzezuzo(bool bSuccess,
                                                                       const nlohmann::ordered_json* pDict) {
    // The side modes end only when the request succeeded, brought a reply and that reply holds a
    // true "result". Has comes before GetBool so that a reply without the key counts as a refusal,
    // which is handled like a failed request.
    if (bSuccess && pDict != nullptr && R::Has(*pDict, "result") && R::GetBool(*pDict, "result")) {
        if (QJGameMain* g = QJGameMain::Instance) g->EndParallelVuzezuzo();
        return;
    }
    // The lobby stays; the pane keeps the player's choice, so the next back key asks again.
    RestoreOldPartyMember();
}

// --- the raid pane -------------------------------------------------------------------------

void QJZPartyUI_Raid::Bind(engine::Binder<QJZPartyUI_Raid>& b) {
    using C = QJZPartyUI_Raid;
    b.Field("m_ArrayButton_Party", &C::m_ArrayButton_Party);
    b.Field("m_ArrayImage_Party", &C::m_ArrayImage_Party);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_ATK", &C::m_Text_Name_ATK);
    b.Field("m_Text_Stat1_Name", &C::m_Text_Stat1_Name);
    b.Field("m_Text_Stat1_Value", &C::m_Text_Stat1_Value);
    b.Field("m_Text_Stat2_Name", &C::m_Text_Stat2_Name);
    b.Field("m_Text_Stat2_Value", &C::m_Text_Stat2_Value);
    b.Field("m_Text_Stat3_Name", &C::m_Text_Stat3_Name);
    b.Field("m_Text_Stat3_Value", &C::m_Text_Stat3_Value);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Subtracting 992 puts 1001 right behind fighter 9: 9 gives index 8, 1001 gives 9 and 1004 gives
// 12. An id such as 10 or 1005 fits neither range and falls into the shared index 13.
size_t QJZPartyUI_Raid::FighterIndex(uint32_t uiID) {
    if (uiID >= 1 && uiID <= 9) return uiID - 1;
    if (uiID >= 1001 && uiID <= 1004) return uiID - 992;
    return 13;
}

// Part 0 is the base damage, 1 the glory damage and any other number the doll damage. An index
// past the fighters gives 0.
int64_t QJZPartyUI_Raid::Part(size_t k, int nPart) const {
    if (k >= kFighters) return 0;
    return nPart == 0 ? m_aCharDamage_base[k] : nPart == 1 ? m_aCharDamage_glory[k] : m_aDollDamage[k];
}

void QJZPartyUI_Raid::StartUI() {
    // The status below prints the parts computed here, so the order matters.
    calcDamage();
    setPartyImage();
    setCharacterStatus(m_nCurrentSelectedPartyIdx);
}

void QJZPartyUI_Raid::setPartyImage() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const auto& list = gd->ListParallelPlayer();
    // The faces follow the order of ListParallelPlayer; images beyond that list, such as one for
    // the pet entry, keep the sprite they have.
    for (size_t k = 0; k < m_ArrayImage_Party.size() && k < list.size(); ++k)
        if (engine::Image* face = m_ArrayImage_Party[k].Get())
            face->SetSprite(QJParallelVuzezuzoManager::GetFaceSprite(list[k]->GetID()));
}

// Dolls change the numbers but not the faces, so the images are not set again.
void QJZPartyUI_Raid::OnDollEquipChanged() {
    calcDamage();
    setCharacterStatus(m_nCurrentSelectedPartyIdx);
}

// Formats the total that calcDamage stored last; it does not compute one.
std::string QJZPartyUI_Raid::GetButtonString() const {
    return ZBStringFormat::Format(text("raid_partyui"), m_lTotalDamage);
}

std::string QJZPartyUI_Raid::GetMyRaidDamageString() const {
    return ZBStringFormat::Format(text("raid_partyui_myraid"), m_lMyRaidTotalDamage);
}

// Rebuilds all parts and both totals from zero, so it can be called again at will. A fighter with
// a glory of 5 has 100 + 2 * 5 = 110; a worn doll worth 30 brings the fighter to 140.
void QJZPartyUI_Raid::calcDamage() {
    m_lTotalDamage = 0;
    const QJGameData* gd = QJGameData::Instance;
    for (size_t k = 0; k < kFighters; ++k) {
        m_aCharDamage_base[k] = 0;
        m_aCharDamage_glory[k] = 0;
        // The doll parts are cleared for all indexes in this first loop, because the doll loop
        // below adds to any of them in no set order.
        m_aDollDamage[k] = 0;
        // Index 13 stands for everyone else and gets no base or glory damage, just dolls.
        if (k < 13) {
            m_aCharDamage_base[k] = 100;
            if (gd != nullptr && k < gd->ListParallelPlayer().size()) {
                const auto& glory = gd->DictGloryOfPig();
                // Here the list position k also serves as the fighter index, so ListParallelPlayer
                // has to be in FighterIndex order for the glory to land on its own fighter.
                const auto it = glory.find(gd->ListParallelPlayer()[k]->GetID());
                m_aCharDamage_glory[k] = it != glory.end() ? 2 * static_cast<int64_t>(it->second) : 0;
            }
        }
        m_lTotalDamage += m_aCharDamage_base[k] + m_aCharDamage_glory[k];
    }
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const QJNetwork_GameDataEquip* e = equip();
    if (net != nullptr && e != nullptr) {
        const std::vector<int64_t>& damages = net->RaidDollDamages();
        for (const auto& doll : e->ListDolls()) {
            // Dolls with an id above 10000 or without a table row add nothing to the damage.
            if (doll == nullptr || doll->DollID() > 10000 || doll->TableData() == nullptr) continue;
            // Grade and power share one index into the damage list: grade 3 with power 2 reads
            // entry 4, and so does grade 4 with power 1.
            const int64_t entry = static_cast<int64_t>(doll->TableData()->m_GRADE) + doll->Power() - 1;
            // A pair outside the list is logged and its doll left out; the other dolls still
            // count.
            if (entry < 0 || entry >= static_cast<int64_t>(damages.size())) {
                R::LogErrorOnce("doll_damage", "calcDamage error : no doll damage for grade and power " +
                                                   std::to_string(entry));
                continue;
            }
            const uint32_t wearer = doll->EquippedCharacter();
            // A wearer of 0 means nobody wears the doll. It still counts towards the total, under
            // index 13.
            m_aDollDamage[wearer == 0 ? 13 : FighterIndex(wearer)] += damages[static_cast<size_t>(entry)];
        }
    }
    for (int64_t d : m_aDollDamage)
        m_lTotalDamage += d;
    // One pet bonus goes into both totals, the other just into the player's own raid total. With
    // 1000 from fighters and dolls and bonuses of 50 and 20, the totals are 1050 and 1070.
    if (net != nullptr) m_lTotalDamage += static_cast<int64_t>(net->PetRaidAttackAdd());
    m_lMyRaidTotalDamage =
        m_lTotalDamage + (net != nullptr ? static_cast<int64_t>(net->PetMyRaidAttackAdd()) : 0);
}

void QJZPartyUI_Raid::setCharacterStatus(int nSelectedPartyIdx) {
    if (nSelectedPartyIdx < 0) return;
    // The index is stored and highlighted before the checks below, so an entry without a fighter
    // still becomes the selected one while the texts keep their former values.
    m_nCurrentSelectedPartyIdx = nSelectedPartyIdx;
    for (size_t i = 0; i < m_ArrayButton_Party.size(); ++i)
        if (ZBButton* b = m_ArrayButton_Party[i].Get())
            b->SetButtonNormalOn(static_cast<int>(i) == nSelectedPartyIdx);
    const size_t n = static_cast<size_t>(nSelectedPartyIdx);
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // kPetEntry equals kFighters, so this case has to come before the range check further down,
    // which would turn it away.
    if (n == kPetEntry) {
        set(m_Text_Name, text("raid_partyui_pet"));
        set(m_Text_Name_ATK, "");
        set(m_Text_Stat1_Name, text("raid_partyui_pet_all"));
        set(m_Text_Stat1_Value,
            ZBStringFormat::Format("{0:n0}", net != nullptr ? net->PetRaidAttackAdd() : 0));
        set(m_Text_Stat2_Name, text("raid_partyui_pet_myraid"));
        set(m_Text_Stat2_Value,
            ZBStringFormat::Format("{0:n0}", net != nullptr ? net->PetMyRaidAttackAdd() : 0));
        set(m_Text_Stat3_Name, "");
        set(m_Text_Stat3_Value, "");
        return;
    }
    const QJGameData* gd = QJGameData::Instance;
    if (n >= kFighters || gd == nullptr || n >= gd->ListParallelPlayer().size()) return;
    const auto& p = gd->ListParallelPlayer()[n];
    // The selection is a position in the list, while the parts are kept by fighter index; the id
    // leads from one to the other.
    const size_t k = FighterIndex(p->GetID());
    set(m_Text_Name, p->GetCharacterName());
    set(m_Text_Name_ATK,
        ZBStringFormat::Format(text("raid_partyui_atk"), Part(k, 0) + Part(k, 1) + Part(k, 2)));
    // A fighter has three parts to show. Index 13 has one number, the damage of the dolls not worn
    // by the 13 fighters.
    if (k < 13) {
        set(m_Text_Stat1_Name, text("raid_partyui_base"));
        set(m_Text_Stat1_Value, ZBStringFormat::Format("{0:n0}", Part(k, 0)));
        set(m_Text_Stat2_Name, text("raid_partyui_glory"));
        set(m_Text_Stat2_Value, ZBStringFormat::Format("{0:n0}", Part(k, 1)));
        set(m_Text_Stat3_Name, text("raid_partyui_doll"));
        set(m_Text_Stat3_Value, ZBStringFormat::Format("{0:n0}", Part(k, 2)));
    } else {
        set(m_Text_Stat1_Name, text("raid_partyui_otherdoll"));
        set(m_Text_Stat1_Value, ZBStringFormat::Format("{0:n0}", Part(13, 2)));
        // Cleared so that the lines of the fighter shown before do not stay on screen.
        for (const auto* h :
             {&m_Text_Stat2_Name, &m_Text_Stat2_Value, &m_Text_Stat3_Name, &m_Text_Stat3_Value})
            set(*h, "");
    }
}

void QJZPartyUI_Raid::OnButtonClick(engine::Object* sender) {
    // The name just tells a party button from others; the slot is found by comparing objects, so
    // the number in the name plays no part here.
    if (sender == nullptr || sender->Name().rfind("Image_party_", 0) != 0) return;
    for (size_t i = 0; i < m_ArrayButton_Party.size(); ++i)
        if (m_ArrayButton_Party[i] && m_ArrayButton_Party[i]->GetObject() == sender)
            return setCharacterStatus(static_cast<int>(i));
}
