#pragma once
// The two panes of the lobby's party panel. The stage pane keeps the party of five the player
// picks (slots 0 and 4 fixed, slots 1 to 3 cycling through their candidates), writes it into the
// equipment mirror before a play and on leaving, and puts the lobby's entry party back after a
// failed request. The raid pane shows the side's raid attack power, per fighter, from glory, dolls
// and pets (the server computes the real damage of an attack; these numbers are shown only).

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class QJBattleUI_ToySlot;
class ZBButton;

class QJZPartyUI_PDD : public engine::Component {
public:
    std::vector<engine::Handle<ZBButton>> m_ArrayButton_Party;
    std::vector<engine::Handle<engine::Image>> m_ArrayImage_Party;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Level, m_Text_HP, m_Text_Def, m_Text_HPSteal,
        m_Text_HPRegen, m_Text_Atk, m_Text_ASPD, m_Text_CD, m_Text_CP, m_Text_SkillName, m_Text_SkillTime_1,
        m_Text_SkillDesc;
    // The chosen member's doll cells, one per equipment slot it has; the rest hidden.
    std::vector<engine::Handle<QJBattleUI_ToySlot>> m_list_ToySlot;

    static constexpr std::array<uint32_t, 3> m_aPartyMember_1 = {1004, 5, 6};
    static constexpr std::array<uint32_t, 4> m_aPartyMember_2 = {2, 7, 9, 1002};
    static constexpr std::array<uint32_t, 4> m_aPartyMember_3 = {4, 3, 8, 1001};

    static void Bind(engine::Binder<QJZPartyUI_PDD>& b);

    void InitializeUI() { m_nCurrentSelectedPartyIdx = 0; }
    void StartUI() { RestartUI(); }
    void RestartUI();
    std::string GetButtonString() const;
    void MakePartyFromNetworkData();
    void setPartyImage();
    void setCharacterStatus(int nSelectedPartyIdx);
    void OnDollEquipChanged() { setCharacterStatus(m_nCurrentSelectedPartyIdx); }
    void OnButtonClick(engine::Object* sender);
    void changePartyMember(int nIdx);
    // Writes the pane's party into the mirror; true when a slot changed.
    bool ChangePartyMemberToNetworkData();
    void RestoreOldPartyMember();
    // The party change request on leaving; the side modes end on a true "result".
    void SendPacketChangePartyForEndParallelVuzezuzo();
    void onFinishedChangePartyPacketForEndParallelVuzezuzo(bool bSuccess,
                                                           const nlohmann::ordered_json* pDict);

    const std::array<uint32_t, 5>& Party() const { return m_aParty; }
    int SelectedIdx() const { return m_nCurrentSelectedPartyIdx; }

private:
    void setDollCells(uint32_t uiMember);

    std::array<uint32_t, 5> m_aParty{};
    std::array<uint32_t, 5> m_aOldParty{};
    int m_nCurrentSelectedPartyIdx = 0;
};

class QJZPartyUI_Raid : public engine::Component {
public:
    static constexpr size_t kFighters = 14;  // 13 side-mode fighters below the king, then the rest
    static constexpr size_t kPetEntry = 14;

    std::vector<engine::Handle<ZBButton>> m_ArrayButton_Party;
    std::vector<engine::Handle<engine::Image>> m_ArrayImage_Party;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_ATK, m_Text_Stat1_Name, m_Text_Stat1_Value,
        m_Text_Stat2_Name, m_Text_Stat2_Value, m_Text_Stat3_Name, m_Text_Stat3_Value;

    static void Bind(engine::Binder<QJZPartyUI_Raid>& b);

    void InitializeUI() { m_nCurrentSelectedPartyIdx = 0; }
    void StartUI();
    std::string GetButtonString() const;
    std::string GetMyRaidDamageString() const;
    void calcDamage();
    void setPartyImage();
    void setCharacterStatus(int nSelectedPartyIdx);
    void OnDollEquipChanged();
    void OnButtonClick(engine::Object* sender);

    // The fighter index of a side-mode fighter or of a doll's wearer: 0-8 for 1-9, 9-12 for
    // 1001-1004, 13 for the rest (and for a doll nobody wears).
    static size_t FighterIndex(uint32_t uiID);
    int64_t TotalDamage() const { return m_lTotalDamage; }
    int64_t MyRaidTotalDamage() const { return m_lMyRaidTotalDamage; }
    int64_t Part(size_t k, int nPart) const;

private:
    int m_nCurrentSelectedPartyIdx = 0;
    int64_t m_lTotalDamage = 0;
    std::array<int64_t, kFighters> m_aCharDamage_base{};
    std::array<int64_t, kFighters> m_aCharDamage_glory{};
    std::array<int64_t, kFighters> m_aDollDamage{};
    int64_t m_lMyRaidTotalDamage = 0;
};
