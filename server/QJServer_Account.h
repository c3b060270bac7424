#pragma once
// One account row: identity, the save-file secret, the hard currencies and the server-held
// counters its replies report. Read once per request, changed in memory, written back inside the
// request's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QJServer_Database;

class QJServer_Account {
public:
    int64_t id = 0;
    std::string strType;  // "guest", "android", "iOS", "facebook"
    std::string strAccountId;
    std::string strNickname;  // empty until chosen
    std::string strDescription;
    std::string strEmail;
    std::string strSecretKey;
    bool bBanned = false;
    int64_t created = 0;
    int64_t gem = 0, pignose = 0, pigcoin = 0, raidtoken = 0, stticket = 0, utticket = 0, piglandcount = 1;
    int64_t attendanceCount = 0, attendanceDay = -1;
    int64_t crystalFull = 0;
    int64_t point = 0, pointToday = 0, pointWeekly = 0, pointMonthly = 0, pointDay = -1;
    int64_t invaderLevel = 0, invaderGrade = 0, lastclearStage = 0, highStage = 0, dollMileage = 0;
    int64_t crackpieceLv = 0, crackpieceToday = 0;
    bool bAndroidLinked = false, bFacebookLinked = false;
    int64_t startedCheckId = 0;

    static std::optional<QJServer_Account> Load(QJServer_Database& db, int64_t id);
    static std::optional<QJServer_Account> FindByLogin(QJServer_Database& db, const std::string& strType,
                                                       const std::string& strAccountId);
    static bool NicknameTaken(QJServer_Database& db, const std::string& strNickname);
    // Inserts a new account with the starting state of a new player; id is set.
    bool Create(QJServer_Database& db);
    bool Save(QJServer_Database& db) const;

    // Owned things by kind ("costume", "bop", "gop", "glory", "pet", "claim_achievement", ...).
    int64_t Owned(QJServer_Database& db, const char* kind, int64_t item, int64_t lDefault = 0) const;
    bool HasOwned(QJServer_Database& db, const char* kind, int64_t item) const;
    bool SetOwned(QJServer_Database& db, const char* kind, int64_t item, int64_t value) const;
    std::vector<std::pair<int64_t, int64_t>> ListOwned(QJServer_Database& db, const char* kind) const;

    // Records a change of gems for the tests' ledger (never read by the game).
    void Ledger(QJServer_Database& db, const std::string& strCommand, int64_t lGemDelta, int64_t lNow) const;
};
