#pragma once
// The headline figures of the player state as one JSON object (stage, distance, currencies, kills,
// play time, the hired fighters and their levels, the save count; with an account, the
// server-held currencies, the pig lands and the dolls), so runs can be compared from outside the
// game and with the server's records.

#include <string>

#include <nlohmann/json.hpp>

class QJBattleReport {
public:
    // Null when no player state exists.
    static nlohmann::ordered_json MakeReport();
    // Writes the report to a file; false (logged) when it cannot be written or there is no player
    // state (an empty object is written then).
    static bool WriteReport(const std::string& strPath);
};
