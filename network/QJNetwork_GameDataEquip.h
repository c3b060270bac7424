#pragma once
// Mirror of the server-held doll inventory: the owned dolls, every character's equipment slots, the
// two collection bitmaps with the collection stages they complete, the side-mode party and the
// prices of the third to fifth slot. From these it derives the story-mode multipliers the fighter
// records and the formulas read, and the side-mode doll stats.
// The multipliers are neutral (1) until the first equipment reply sets them, so a failed or
// refused equipment request leaves every fighter's damage as it would be without dolls.
// A doll leaves the owned list, its slot and the sorted copy together, so a sold or consumed doll
// no longer counts anywhere.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_GameDataEquip {
public:
    using DollPtr = std::shared_ptr<QJNetwork_GameDataDoll>;
    // A character's slots in order; an element is the doll in that slot or null.
    using SlotList = std::vector<DollPtr>;
    // Character id to its slots, in the order the replies introduced the characters (the story
    // multipliers are products taken in this order).
    using SlotMap = std::vector<std::pair<uint32_t, SlotList>>;

    // Side-mode stats summed over a character's worn dolls (32-bit unsigned sums).
    struct stParallelStatData {
        uint32_t uiHp = 0;
        uint32_t uiAtk = 0;
        uint32_t uiDef = 0;
        uint32_t uiHPSteal = 0;
        uint32_t uiHPRegen = 0;
        uint32_t uiLevel = 0;
    };

    // The newest instance; cleared by ClearInstance (and by the destructor of that instance).
    static QJNetwork_GameDataEquip* Instance;

    QJNetwork_GameDataEquip();
    ~QJNetwork_GameDataEquip();
    QJNetwork_GameDataEquip(const QJNetwork_GameDataEquip&) = delete;
    QJNetwork_GameDataEquip& operator=(const QJNetwork_GameDataEquip&) = delete;
    static void ClearInstance() { Instance = nullptr; }

    // The doll table the records and stages read (the table holder's unless set; tests set theirs).
    void SetDollTable(const QJDataTable_Doll* table) { m_pDollTable = table; }
    const QJDataTable_Doll* DollTable() const;

    // Rebuilds the whole mirror from the equipment reply.
    void InitializeEquip(const QJNetwork_Reply::Dict& dictEquipData);
    // Applies the slot keys of an equip, unequip or buy-slot reply.
    void ChangeEquipData(const QJNetwork_Reply::Dict& dictEquipData);

    // Inventory changes after successful requests.
    void AddDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower);
    void DeleteDoll(uint64_t ulID);
    void EvolveDoll(uint64_t ulID, uint32_t uiNewDollID);
    void PowerUpDoll(uint64_t ulID);

    QJNetwork_GameDataDoll* FindDoll(uint64_t ulID) const;
    std::vector<QJNetwork_GameDataDoll*> FindUnequippedDollsByDollID(uint32_t uiDollID) const;
    // 0 by unique id, 1 the story order, 2 the side-mode order; another value copies unsorted.
    void SortDolls(int nSortType);

    bool HaveCollection(uint32_t uiDollID) const;
    bool IsCollectionStageCompleted(int nStage) const;
    uint32_t GetMaxCollectionStage() const { return m_uiMaxCollectionStage; }
    uint32_t GetCompletedCollectionStage() const { return m_uiCompletedCollectionStage; }
    uint32_t GetCollectionStage_Max(int nStage) const;
    uint32_t GetCollectionStage_Cur(int nStage) const;
    const std::string& Collection() const { return m_strCollection; }
    const std::string& Collection_s() const { return m_strCollection_s; }

    void ChangePartyMember(int nIdx, uint32_t uiID);
    // Party entries 1, 2 and 3 joined by single blanks (the "partychanged" value).
    std::string GetPartyChangedString() const;

    // The price of slot index 2, 3 or 4; 0 for any other index.
    uint64_t GetDedudavudoForAddSlot(int nSlotIdx) const;
    // Sums of the side-mode stats of the dolls worn by that character; all 0 without slots.
    stParallelStatData GetParallelStats(uint32_t uiCharacterID) const;
    // Recomputes the five worn-doll multipliers (not the collection one).
    void CalcStoryModeStats();

    const std::vector<DollPtr>& ListDolls() const { return m_listDolls; }
    const std::vector<DollPtr>& ListSortedDolls() const { return m_listSortedDolls; }
    const SlotMap& DictEquipSlot() const { return m_dictEquipSlot; }
    const SlotList* FindSlots(uint32_t uiCharacterID) const;
    const std::array<uint32_t, 5>& ArrayParty() const { return m_aParty; }
    uint64_t slot3Price() const { return m_ulSlot3Price; }
    uint64_t slot4Price() const { return m_ulSlot4Price; }
    uint64_t slot5Price() const { return m_ulSlot5Price; }

    double StoryATK() const { return m_dStoryATK; }
    double StoryCD() const { return m_dStoryCD; }
    double StoryOrb() const { return m_dStoryOrb; }
    double StoryGold() const { return m_dStoryGold; }
    double StoryPigtail() const { return m_dStoryPigtail; }
    double StoryCollectionATK() const { return m_dStoryCollectionATK; }
    void SetStoryATK(double d) { m_dStoryATK = d; }
    void SetStoryCD(double d) { m_dStoryCD = d; }
    void SetStoryOrb(double d) { m_dStoryOrb = d; }
    void SetStoryGold(double d) { m_dStoryGold = d; }
    void SetStoryPigtail(double d) { m_dStoryPigtail = d; }
    void SetStoryCollectionATK(double d) { m_dStoryCollectionATK = d; }

private:
    SlotList* findSlots(uint32_t uiCharacterID);
    void applyEquip(const QJNetwork_Reply::Dict& dictEquip);
    void makeSlots(uint32_t uiCharacterID, const QJNetwork_Reply::Dict& value);
    void makeEquips(uint32_t uiCharacterID, const QJNetwork_Reply::Dict& value);
    void resetCollectionStages();
    void checkCollectionStage(uint32_t uiNewDollID);
    // Sets the bitmap bit; true when it was clear (never for an empty bitmap).
    bool markCollected(uint32_t uiDollID);
    void unequip(QJNetwork_GameDataDoll& doll);
    // Multipliers, attack figures and the menus after a doll changed.
    void onDollStatsChanged();

    const QJDataTable_Doll* m_pDollTable = nullptr;
    std::vector<DollPtr> m_listDolls;
    std::vector<DollPtr> m_listSortedDolls;
    SlotMap m_dictEquipSlot;
    std::string m_strCollection;
    std::string m_strCollection_s;
    uint32_t m_uiMaxCollectionStage = 11;
    uint32_t m_uiCompletedCollectionStage = 0;
    std::vector<uint32_t> m_aCollectionMax;
    std::vector<uint32_t> m_aCollectionCur;
    std::array<uint32_t, 5> m_aParty{};
    uint64_t m_ulSlot3Price = 0;
    uint64_t m_ulSlot4Price = 0;
    uint64_t m_ulSlot5Price = 0;
    double m_dStoryATK = 1.0;
    double m_dStoryCD = 1.0;
    double m_dStoryOrb = 1.0;
    double m_dStoryGold = 1.0;
    double m_dStoryPigtail = 1.0;
    double m_dStoryCollectionATK = 1.0;
};
