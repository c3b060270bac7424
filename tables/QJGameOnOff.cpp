/*
 * Holds the build's values in one instance that the game reads through a const reference, while
 * switch arguments and test scopes write to it through mutableInstance. setOnOff is the one source
 * of the shipped values, used for the first fill, for resets and for comparison. One table of
 * names and member pointers serves parsing, listing and reporting, so these agree on which
 * switches exist.
 */
#include "tables/QJGameOnOff.h"

#include <utility>

const QJGameOnOff& QJGameOnOff::Instance() { return mutableInstance(); }

QJGameOnOff& QJGameOnOff::mutableInstance() {
    static QJGameOnOff instance;
    return instance;
}

QJGameOnOff::QJGameOnOff() { setOnOff(); }

void QJGameOnOff::setOnOff() {
    // Needed because test scopes run this again on the live instance: without the reset, each run
    // would append two more logos to the list.
    m_values = cValues();
    m_values.m_strTitleTexture = "Localize/jpn/title/title";
    m_values.m_listCI.push_back({engine::Color(1, 1, 1, 1), "Localize/jpn/splash/publisher", {720, 1280}});
    m_values.m_listCI.push_back({engine::Color(0, 0, 0, 1), "Localize/jpn/splash/hwl", {720, 720}});
    m_values.m_uiSeason = 1;
    m_values.m_bDefaultShowLines = true;
    m_values.m_bPignose = false;
    m_values.m_bOnePunch = false;
    m_values.m_bOnePunchOffline = false;
    m_values.m_bBlessOfPig = false;
    m_values.m_bGloryOfPig = false;
    m_values.m_bParallelVuzezUzo = false;
    m_values.m_bRaid = false;
    m_values.m_bPigShop = false;
    m_values.m_bDoll = false;
    m_values.m_bPet = false;
    m_values.m_uiLastSlotID_Costume = 4;
    m_values.m_uiLastSortGroup_GOP = 0;
    m_values.m_uiLastAchievementsMainID = 53;
    // The live addresses are set by the release build; these are placeholders of the right form.
    m_values.m_strGameServerURL = "https://game.example.com/";
    m_values.m_strStoreURL = "https://store.example.com/app";
}

const std::vector<QJGameOnOff::cSwitch>& QJGameOnOff::switches() {
    // A switch missing here can neither be set by an argument nor show up in ChangedSwitches. The
    // order of the entries is the order of both listings.
    static const std::vector<cSwitch> list = {
        {"Pignose", &cValues::m_bPignose},
        {"OnePunch", &cValues::m_bOnePunch},
        {"OnePunchOffline", &cValues::m_bOnePunchOffline},
        {"BlessOfPig", &cValues::m_bBlessOfPig},
        {"GloryOfPig", &cValues::m_bGloryOfPig},
        {"ParallelVuzezUzo", &cValues::m_bParallelVuzezUzo},
        {"Raid", &cValues::m_bRaid},
        {"PigShop", &cValues::m_bPigShop},
        {"Doll", &cValues::m_bDoll},
        {"Pet", &cValues::m_bPet},
    };
    return list;
}

std::vector<std::string> QJGameOnOff::SwitchNames() {
    std::vector<std::string> names;
    for (const cSwitch& s : switches())
        names.emplace_back(s.name);
    return names;
}

bool QJGameOnOff::TakeSwitchArguments(std::vector<std::string>& listArgs, std::string& strError) {
    // Settings are collected first and applied only after every argument has passed, so an error
    // halfway leaves both the values and listArgs as they were.
    std::vector<std::pair<bool cValues::*, bool>> listSet;
    std::vector<std::string> rest;
    for (size_t i = 0; i < listArgs.size(); ++i) {
        if (listArgs[i] != "--switch") {
            rest.push_back(listArgs[i]);
            continue;
        }
        if (i + 1 >= listArgs.size()) {
            strError = "--switch needs NAME=on or NAME=off";
            return false;
        }
        // Takes the next argument whatever it looks like and steps past it, so neither half of the
        // pair reaches rest.
        const std::string& v = listArgs[++i];
        const size_t eq = v.find('=');
        // "Doll=on" splits at 4 into "Doll" and "on". Without '=' the whole text is the name and
        // the value stays empty, which the on/off check below rejects.
        const std::string name = v.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : v.substr(eq + 1);
        const cSwitch* found = nullptr;
        for (const cSwitch& s : switches())
            if (name == s.name) found = &s;
        if (found == nullptr) {
            strError = "--switch: no feature switch is named \"" + name + "\" (the switches:";
            for (const cSwitch& s : switches())
                strError += std::string(" ") + s.name;
            strError += ")";
            return false;
        }
        if (value != "on" && value != "off") {
            strError = "--switch " + name + ": the value is on or off, not \"" + value + "\"";
            return false;
        }
        listSet.emplace_back(found->member, value == "on");
    }
    cValues& values = mutableInstance().m_values;
    // Applied in argument order, so for a switch given twice the last one wins.
    for (const auto& [member, on] : listSet)
        values.*member = on;
    listArgs = std::move(rest);
    return true;
}

std::vector<std::string> QJGameOnOff::ChangedSwitches() {
    // A fresh local instance carries the shipped values, because its constructor runs setOnOff;
    // the shared one is left untouched.
    QJGameOnOff shipped;
    std::vector<std::string> lines;
    for (const cSwitch& s : switches()) {
        const bool now = Instance().m_values.*s.member;
        if (now == shipped.m_values.*s.member) continue;
        lines.push_back(std::string(s.name) + ": " + (now ? "on" : "off") + " (shipped " +
                        (now ? "off" : "on") + ")");
    }
    return lines;
}

// Both ends of a scope reset to the shipped values, not to what was set before. An inner scope
// therefore also drops the changes of an outer one, and any set by switch arguments.
QJGameOnOff::cTestScope::cTestScope() { mutableInstance().setOnOff(); }

QJGameOnOff::cTestScope::~cTestScope() { mutableInstance().setOnOff(); }

QJGameOnOff::cValues& QJGameOnOff::cTestScope::Values() { return mutableInstance().m_values; }
