#include "tables/QJGameOnOff.h"

const QJGameOnOff& QJGameOnOff::Instance() { return mutableInstance(); }

QJGameOnOff& QJGameOnOff::mutableInstance() {
    static QJGameOnOff instance;
    return instance;
}

QJGameOnOff::QJGameOnOff() { setOnOff(); }

void QJGameOnOff::setOnOff() {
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

QJGameOnOff::cTestScope::cTestScope() { mutableInstance().setOnOff(); }

QJGameOnOff::cTestScope::~cTestScope() { mutableInstance().setOnOff(); }

QJGameOnOff::cValues& QJGameOnOff::cTestScope::Values() { return mutableInstance().m_values; }
