#pragma once
// Reply parts that several commands carry: point data, crystals, side-mode data, equipment,
// pets and the daily resets they depend on.

#include <cstdint>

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

    // Daily, weekly and monthly counters start again on a new server day.
    static void RollDay(QJServer_Context& ctx);

    static Json PointData(QJServer_Context& ctx);
    // Adds points (capped by today's limit) and answers the earned-point object.
    static Json EarnPoints(QJServer_Context& ctx, int64_t lPoints);
    static int64_t Crystals(const QJServer_Context& ctx);
    static Json Crystal(const QJServer_Context& ctx);
    static Json ParallelData(QJServer_Context& ctx);
    static Json DollPrices();
    static Json Equip(QJServer_Context& ctx);
    static Json PetData(QJServer_Context& ctx);
    // A new doll for the account; its unique id.
    static uint64_t GiveDoll(QJServer_Context& ctx, uint32_t uiDollID, uint32_t uiPower = 0);
    static int64_t AdsRemain(const QJServer_Context& ctx, int nType);
};
