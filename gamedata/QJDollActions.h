#pragma once
// The doll screens' rules as queries on the doll mirror: who may wear a doll, what a family
// change, an evolution, an automatic evolution and a power-up cost and take, what a multi-sale
// pays, and the weekly reward's new dolls. The screens only show these results and send the
// requests they describe; every price comes from a checked read of the server's lists.

#include <cstdint>
#include <optional>
#include <vector>

class QJNetwork_GameData;
class QJNetwork_GameDataDoll;

class QJDollActions {
public:
    static constexpr uint32_t kPig = 1101;               // the only wearer of the pig's own dolls
    static constexpr uint32_t kPowerUpMaterial = 10001;  // the pig doll
    static constexpr uint32_t kKkuriMaterial = 10006;    // the material of automatic evolution

    explicit QJDollActions(const QJNetwork_GameData& net) : m_net(net) {}

    // Equip types: any fighter, the pig alone, nobody (evolution materials).
    bool CanEquip(const QJNetwork_GameDataDoll& doll, uint32_t uiCharacterID) const;

    // Pinky X (10001-10004) becomes kkuri X + 5 and kkuri X becomes pinky X - 5; no other doll
    // changes. The price is the server's for the doll's place in its family.
    struct cChange {
        uint32_t uiFrom = 0;
        uint32_t uiTo = 0;
        bool bToKkuri = false;
        uint64_t ulPrice = 0;
    };
    std::optional<cChange> ChangeOf(const QJNetwork_GameDataDoll& doll) const;

    // The kind (-1 none, 0 normal, 1 forced, 2 by kkuri doll) and the price of evolving the host
    // with the material; 0 when there is none.
    struct cEvolution {
        int nKind = -1;
        uint64_t ulPrice = 0;
    };
    cEvolution EvolutionOf(const QJNetwork_GameDataDoll& host, const QJNetwork_GameDataDoll* material) const;

    // A power-up or an automatic evolution: its price, how many material dolls it takes and
    // which (the first unworn ones in the mirror's order, never the host), and how many there are.
    struct cMaterials {
        uint64_t ulPrice = 0;
        uint64_t ulNeeded = 0;
        uint64_t ulOwned = 0;
        std::vector<uint64_t> listChosen;  // empty unless enough are owned
        bool IsReady() const { return ulNeeded > 0 && ulOwned >= ulNeeded; }
    };
    // Nothing for a host that cannot be powered up.
    std::optional<cMaterials> PowerUpOf(const QJNetwork_GameDataDoll& host) const;
    // A host of grade G (1 to 4) takes 2^(G-1) kkuri dolls for the by-kkuri prices that would raise
    // them to grade G plus its own: P[G-1] + sum over k < G of 2^(G-1-k) P[k-1]. Nothing for a host
    // outside grades 1-4, without an evolved form or that is itself a material.
    std::optional<cMaterials> KkuriAutoOf(const QJNetwork_GameDataDoll& host) const;

    // The total a multi-sale pays, in 64 bits; unknown ids count nothing.
    uint64_t MultiSellCost(const std::vector<uint64_t>& listIDs) const;

    // Adds the weekly reward's dolls (consecutive unique ids from ulFirstID); a count beyond the
    // inventory limit is capped there with one logged error. The number added.
    uint64_t AddRewardDolls(uint64_t ulFirstID, uint32_t uiDollID, uint64_t ulCount) const;

private:
    const QJNetwork_GameData& m_net;
};
