#pragma once
// Reply parts that several commands carry: point data, crystals, side-mode data, equipment,
// pets and the daily resets they depend on.

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

class QJServer_Context;

class QJServer_Replies {
public:
    using Json = nlohmann::ordered_json;

    static constexpr int64_t kPointMax = 1000;
    static constexpr int64_t kCrystalMax = 5;
    static constexpr int64_t kCrystalStep = 1800;
    static constexpr int64_t kNeedDS4Play = 50;
    static constexpr int64_t kCrackPieceMaxPerDay = 3;
    // What a summon or a level step of a pet costs, for every pet.
    static constexpr int64_t kPetPieces = 10;
    static constexpr int64_t kPetGems = 100;

    // Daily, weekly and monthly counters start again on a new server day.
    static void RollDay(QJServer_Context& ctx);

    static Json PointData(QJServer_Context& ctx);
    // Where points come from; each has its own count of today's points ("pointtoday_1" to "_4").
    enum class ePointSource { None = 0, Raiders = 1, Parallel = 2, Pig = 3, Attendance = 4 };
    // Adds points (capped by today's limit) and answers the earned-point object.
    static Json EarnPoints(QJServer_Context& ctx, int64_t lPoints, ePointSource source = ePointSource::None);
    static int64_t Crystals(const QJServer_Context& ctx);
    static Json Crystal(const QJServer_Context& ctx);
    static Json ParallelData(QJServer_Context& ctx);
    static Json DollPrices();
    static Json Equip(QJServer_Context& ctx);
    static Json PetData(QJServer_Context& ctx);
    // A new doll for the account; its unique id.
    static uint64_t GiveDoll(QJServer_Context& ctx, uint32_t uiDollID, uint32_t uiPower = 0);
    // lCount new dolls of one kind with consecutive unique ids, as many as the inventory limit
    // leaves room for; the first id (0 when none was given) and the number given.
    static std::pair<uint64_t, int64_t> GiveDolls(QJServer_Context& ctx, uint32_t uiDollID, int64_t lCount);
    // The most dolls one player holds (the game's inventory limit, "max_doll_count").
    static constexpr int64_t kMaxDolls = 500;
    static int64_t DollCount(QJServer_Context& ctx);
    // Equipment slots of a fighter: two from the start, up to five; 0 for an id that is no
    // raider, defender or the pig.
    static constexpr int64_t kStartSlots = 2;
    static constexpr int64_t kMaxSlots = 5;
    static int64_t Slots(QJServer_Context& ctx, int64_t lCharacter);
    // The gem price of the slot after the owned ones (slots 3 to 5), 0 when none is for sale.
    static int64_t SlotPrice(int64_t lOwned);
    static int64_t AdsRemain(const QJServer_Context& ctx, int nType);
};
