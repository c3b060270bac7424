#pragma once
// The build's compiled-in configuration: which finished features are switched on, how much of the
// design data the build offers, the splash logos, the title picture and the two outside addresses.
// Fixed when the single instance is made (on first use); nothing in the game changes it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vector.h"
#include "engine/render/Color.h"

class QJGameOnOff {
public:
    // One splash logo of the title.
    struct cCI {
        engine::Color m_colorCI;  // full-screen background behind the logo
        std::string m_strCI;      // resource path of the logo picture
        engine::Vec2 m_vSize;     // logo size in canvas units
    };

    // Every value in one record, so tests can switch features through cTestScope.
    struct cValues {
        std::string m_strTitleTexture;
        std::vector<cCI> m_listCI;
        uint32_t m_uiSeason = 0;
        bool m_bDefaultShowLines = false;
        bool m_bPignose = false;
        bool m_bOnePunch = false;
        bool m_bOnePunchOffline = false;
        bool m_bBlessOfPig = false;
        bool m_bGloryOfPig = false;
        bool m_bParallelVuzezUzo = false;
        bool m_bRaid = false;
        bool m_bPigShop = false;
        bool m_bDoll = false;
        bool m_bPet = false;
        uint32_t m_uiLastSlotID_Costume = 0;
        uint32_t m_uiLastSortGroup_GOP = 0;
        uint32_t m_uiLastAchievementsMainID = 0;
        std::string m_strGameServerURL;
        std::string m_strStoreURL;
    };

    static const QJGameOnOff& Instance();

    uint32_t Season() const { return m_values.m_uiSeason; }
    bool DefaultShowLines() const { return m_values.m_bDefaultShowLines; }
    bool Pignose() const { return m_values.m_bPignose; }
    bool OnePunch() const { return m_values.m_bOnePunch; }
    bool OnePunchOffline() const { return m_values.m_bOnePunchOffline; }
    bool BlessOfPig() const { return m_values.m_bBlessOfPig; }
    bool GloryOfPig() const { return m_values.m_bGloryOfPig; }
    bool ParallelVuzezUzo() const { return m_values.m_bParallelVuzezUzo; }
    bool Raid() const { return m_values.m_bRaid; }
    bool PigShop() const { return m_values.m_bPigShop; }
    bool Doll() const { return m_values.m_bDoll; }
    bool Pet() const { return m_values.m_bPet; }
    const std::string& GameServerURL() const { return m_values.m_strGameServerURL; }
    const std::string& StoreURL() const { return m_values.m_strStoreURL; }
    uint32_t LastSlotID_Costume() const { return m_values.m_uiLastSlotID_Costume; }
    uint32_t LastSortGroup_GOP() const { return m_values.m_uiLastSortGroup_GOP; }
    uint32_t LastAchievementsMainID() const { return m_values.m_uiLastAchievementsMainID; }
    const std::vector<cCI>& ListCI() const { return m_values.m_listCI; }
    const std::string& StringTitleTexture() const { return m_values.m_strTitleTexture; }

    // One run's own feature switches: takes every "--switch NAME=on|off" out of listArgs (NAME is
    // a switch's property name, SwitchNames) and sets it over the shipped value for the whole run.
    // False with strError, and nothing set, on an unknown name or a value other than on and off.
    static bool TakeSwitchArguments(std::vector<std::string>& listArgs, std::string& strError);
    // The switches a run may set, in the order of the properties.
    static std::vector<std::string> SwitchNames();
    // One line per switch whose value differs from the shipped one ("Doll: on (shipped off)").
    static std::vector<std::string> ChangedSwitches();

    // Tests only: switches values for the scope's lifetime and puts the shipped values back after.
    class cTestScope {
    public:
        cTestScope();
        ~cTestScope();
        cTestScope(const cTestScope&) = delete;
        cTestScope& operator=(const cTestScope&) = delete;
        cValues& Values();
    };

private:
    struct cSwitch {
        const char* name;
        bool cValues::*member;
    };
    static const std::vector<cSwitch>& switches();

    QJGameOnOff();
    static QJGameOnOff& mutableInstance();
    void setOnOff();

    cValues m_values;
};
