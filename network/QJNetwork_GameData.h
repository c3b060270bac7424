#pragma once
// The client's copy of what the game server owns. So far it holds what the fighter and play
// records read: the pig-land count, the pet bonuses and pet levels, the server clock with its day
// stamp, the play time of the last save and the equipment mirror.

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

    QJNetwork_GameDataEquip* EquipData() const { return m_EquipData.get(); }

private:
    uint64_t m_ulPiglandcount = 0;
    ZBTimeSpan m_tsPrevPlayTime;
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
