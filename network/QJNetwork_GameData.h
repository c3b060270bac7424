#pragma once
// The client's copy of what the game server owns. So far it holds what the player state and the
// fighter and play records read: the pig-land count, the server-held parts of the saved game and
// its save counters, the invader and side-mode values of the bless bonuses, the pet bonuses and pet
// levels, the server clock with its day stamp and the equipment mirror.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBTimeSpan.h"
#include "network/QJNetwork_GameDataEquip.h"

// A component of the persistent network object.
class QJNetwork_GameData : public engine::Component {
public:
    struct cPetData {
        cPetData() = default;
        cPetData(uint64_t ulLevel, uint64_t ulPiece) : level(ulLevel), piece(ulPiece) {}
        uint64_t level = 0;
        uint64_t piece = 0;
    };

    // The woken instance, or null.
    static QJNetwork_GameData* Instance;

    QJNetwork_GameData() = default;
    ~QJNetwork_GameData() override;
    QJNetwork_GameData(const QJNetwork_GameData&) = delete;
    QJNetwork_GameData& operator=(const QJNetwork_GameData&) = delete;

    // Publishes the instance and sets the values it holds at wake; OnDestroy clears them.
    void Awake() override;
    void OnDestroy() override;

    uint64_t piglandcount() const { return m_ulPiglandcount; }
    void Set_piglandcount(uint64_t ul) { m_ulPiglandcount = ul; }

    // Server-held parts of the saved game, read when the server's copy is applied: owned costume
    // and bless-of-pig item ids (empty until a game-data reply lists them) and the levels of the
    // gem-bought grace nodes 10101 to 10104.
    const std::vector<uint32_t>& costumes() const { return m_listCostumes; }
    void Set_costumes(std::vector<uint32_t> list) { m_listCostumes = std::move(list); }
    const std::vector<uint32_t>& blessofpigitems() const { return m_listBlessOfPigItems; }
    void Set_blessofpigitems(std::vector<uint32_t> list) { m_listBlessOfPigItems = std::move(list); }
    uint32_t gop_10101() const { return m_uiGop_10101; }
    uint32_t gop_10102() const { return m_uiGop_10102; }
    uint32_t gop_10103() const { return m_uiGop_10103; }
    uint32_t gop_10104() const { return m_uiGop_10104; }
    void Set_gop_10101(uint32_t ui) { m_uiGop_10101 = ui; }
    void Set_gop_10102(uint32_t ui) { m_uiGop_10102 = ui; }
    void Set_gop_10103(uint32_t ui) { m_uiGop_10103 = ui; }
    void Set_gop_10104(uint32_t ui) { m_uiGop_10104 = ui; }

    // Side-mode and invader data that the bless-of-pig bonuses read.
    uint64_t InvaderLevel() const { return m_ulInvaderLevel; }
    void SetInvaderLevel(uint64_t ul) { m_ulInvaderLevel = ul; }
    uint64_t InvaderLevel_LastWeek() const { return m_ulInvaderLevel_LastWeek; }
    void SetInvaderLevel_LastWeek(uint64_t ul) { m_ulInvaderLevel_LastWeek = ul; }
    uint64_t ParallelDD_HighStage() const { return m_ulParallelDD_HighStage; }
    void SetParallelDD_HighStage(uint64_t ul) { m_ulParallelDD_HighStage = ul; }
    // With an owned bless item of type lastweek_InvaderLevel the larger of this and last week's
    // invader level, else this week's.
    uint64_t GetInvaderLevelForPiratesBOP() const;

    // Pet bonuses, neutral until the pet list arrives.
    double PetATK() const { return m_dPetATK; }
    double PetOrb() const { return m_dPetOrb; }
    double PetGold() const { return m_dPetGold; }
    double PetPigTail() const { return m_dPetPigTail; }
    float PetOnePunchSpeed() const { return m_fPetOnePunchSpeed; }
    uint64_t PetRaidAttackAdd() const { return m_ulPetRaidAttackAdd; }
    uint64_t PetMyRaidAttackAdd() const { return m_ulPetMyRaidAttackAdd; }
    void SetPetATK(double d) { m_dPetATK = d; }
    void SetPetOrb(double d) { m_dPetOrb = d; }
    void SetPetGold(double d) { m_dPetGold = d; }
    void SetPetPigTail(double d) { m_dPetPigTail = d; }
    void SetPetOnePunchSpeed(float f) { m_fPetOnePunchSpeed = f; }
    uint64_t PetLevelup_piece() const { return m_ulPetLevelup_piece; }
    uint64_t PetLevelup_ds() const { return m_ulPetLevelup_ds; }
    uint64_t GetPetLevel(uint32_t uiPetID) const;
    uint64_t GetPetPiece(uint32_t uiPetID) const;

    // Server clock. Set_ServerNow takes the reply's "now" text; every "Z" is removed and the rest read
    // as a zone-less wall-clock date-time. A text that does not parse is logged and changes nothing.
    bool Set_ServerNow(const std::string& strNow);
    bool HaveServerNow() const { return m_bHaveServerNow; }
    const ZBDateTime& ServerNow() const { return m_dtServerNow; }
    const ZBDateTime& ServerTomorrow() const { return m_dtServerTomorrow; }
    ZBTimeSpan ServerClientTimeSpan() const { return m_tsServerClientTimeSpan; }
    // The server date as "yyyy/MM/dd", the same form on every device and in every culture.
    std::string GetToday() const;

    // Stores the total play time of the statistics as that of the last save; the statistics
    // loader calls it after it restored the total play time.
    void SetPrevPlayTime(ZBTimeSpan tsTotalPlaytime) { m_tsPrevPlayTime = tsTotalPlaytime; }
    ZBTimeSpan PrevPlayTime() const { return m_tsPrevPlayTime; }
    // The same with the player state's current total play time (unchanged without a player state).
    void SetPrevPlayTime();

    // Save counters: the "sc" of the last save the server acknowledged, stamped with the device
    // time and the total play time of that moment.
    uint64_t GetServerSaveCount() const { return m_ulServerSaveCount; }
    // The server's saved game (with its "sc") became the state.
    void SetServerSaveCount(uint64_t ulCount);
    // The server acknowledged a "savegame" upload: count + 1, then the player state's change marks
    // and unsaved boss kills are cleared.
    void IncServerSaveCount();
    // The same after a time slip's reply, keeping the unsaved boss kills.
    void IncServerSaveCount_timeslip();
    // Whole seconds (halves to even) of device time, or of play time, since the last count change;
    // 0, with an error logged, when the span is negative.
    uint64_t GetPastSecondsFromLastSave() const;
    uint64_t GetPastPlaySecondsFromLastSave() const;

    // What the mirror needs of the player state, which sits above the network library; gamedata
    // installs it (QJGameData::InitializeGameData). Unset entries answer as if there were no
    // player state.
    struct cPlayerStateLink {
        // The statistics' total play time; false without a player state.
        bool (*TotalPlaytime)(ZBTimeSpan& tsOut) = nullptr;
        // QJGameData::ResetSaveGameFlags on the player state, when there is one.
        void (*ResetSaveGameFlags)(bool bClearBK) = nullptr;
        // The player owns a bless-of-pig item of type lastweek_InvaderLevel.
        bool (*HaveBlessOfPigItem_lastweek_InvaderLevel)() = nullptr;
    };
    static void SetPlayerStateLink(const cPlayerStateLink& link);

    QJNetwork_GameDataEquip* EquipData() const { return m_EquipData.get(); }

private:
    void stampSaveCount();

    uint64_t m_ulPiglandcount = 0;
    uint32_t m_uiGop_10101 = 0;
    uint32_t m_uiGop_10102 = 0;
    uint32_t m_uiGop_10103 = 0;
    uint32_t m_uiGop_10104 = 0;
    std::vector<uint32_t> m_listCostumes;
    std::vector<uint32_t> m_listBlessOfPigItems;
    uint64_t m_ulServerSaveCount = 0;
    ZBDateTime m_dtSaveCount;
    ZBTimeSpan m_tsPrevPlayTime;
    uint64_t m_ulInvaderLevel = 0;
    uint64_t m_ulInvaderLevel_LastWeek = 0;
    uint64_t m_ulParallelDD_HighStage = 0;
    bool m_bHaveServerNow = false;
    ZBDateTime m_dtServerNow;
    ZBDateTime m_dtServerTomorrow;
    ZBTimeSpan m_tsServerClientTimeSpan;
    std::unique_ptr<QJNetwork_GameDataEquip> m_EquipData;
    // Owned pets in the order the reply listed them (the bonus products follow that order).
    std::vector<std::pair<uint32_t, cPetData>> m_dictPetData;
    uint64_t m_ulPetLevelup_piece = 10;
    uint64_t m_ulPetLevelup_ds = 100;
    double m_dPetATK = 1.0;
    double m_dPetOrb = 1.0;
    double m_dPetGold = 1.0;
    float m_fPetOnePunchSpeed = 1.0f;
    double m_dPetPigTail = 1.0;
    uint64_t m_ulPetRaidAttackAdd = 0;
    uint64_t m_ulPetMyRaidAttackAdd = 0;
};
