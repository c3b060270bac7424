#pragma once
// The single holder of every design table and of the three text dictionaries (interface texts,
// cutscene texts, balance constants). A component of the data scene "Scene_02_DataTable_Jpn": when
// it is created it loads everything at once, in a fixed order, and then serves unchanged for the
// whole run. Rows are found through the table accessors, texts by key through GetText.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/TextAsset.h"
#include "framework/ZBTextDictionary.h"
#include "tables/QJDataTable_Achievement.h"
#include "tables/QJDataTable_Achievement_daily.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJDataTable_Attendance.h"
#include "tables/QJDataTable_BlessOfPig.h"
#include "tables/QJDataTable_Building.h"
#include "tables/QJDataTable_Costume.h"
#include "tables/QJDataTable_Defender.h"
#include "tables/QJDataTable_Doll.h"
#include "tables/QJDataTable_Event.h"
#include "tables/QJDataTable_GloryOfPig.h"
#include "tables/QJDataTable_GraceOfPig.h"
#include "tables/QJDataTable_LinesDefender.h"
#include "tables/QJDataTable_LinesMonster_Castle.h"
#include "tables/QJDataTable_LinesMonster_Desert.h"
#include "tables/QJDataTable_LinesMonster_Episode.h"
#include "tables/QJDataTable_LinesRaider_Common.h"
#include "tables/QJDataTable_LinesRaider_Desert.h"
#include "tables/QJDataTable_LinesRaider_Episode.h"
#include "tables/QJDataTable_Map.h"
#include "tables/QJDataTable_Monster.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"
#include "tables/QJDataTable_Pet.h"
#include "tables/QJDataTable_Raider.h"
#include "tables/QJDataTable_SealBook.h"
#include "tables/QJDataTable_Skill.h"
#include "tables/QJDataTable_Store.h"
#include "tables/QJDataTable_StoryBook.h"
#include "tables/QJFontName.h"

namespace engine {
class Random;
}

class QJDataTableManager : public engine::Component {
public:
    static constexpr const char* kSceneName = "Scene_02_DataTable_Jpn";

    // The live holder; null until the data scene's component has been created.
    static QJDataTableManager* Instance() { return s_Instance; }
    // Loads the data scene on top of the current one unless a holder exists.
    static void LoadDataTableScene();

    ~QJDataTableManager() override;

    // Becomes Instance, survives scene changes and loads everything.
    void Awake() override;
    void OnDestroy() override;

    // Loads every table and dictionary from the asset fields, in the fixed order. Needs no world:
    // tests fill the asset fields of a bare holder and call it.
    void InitDataTables();
    // Clears Instance and nothing else.
    void DestroyDataTables();

    // The tables; null when their assets were not set.
    const QJDataTable_Raider* RaiderTable() const { return m_dt_Raider.get(); }
    const QJDataTable_Defender* DefenderTable() const { return m_dt_Defender.get(); }
    const QJDataTable_Monster* MonsterTable() const { return m_dt_Monster.get(); }
    const QJDataTable_Skill* SkillTable() const { return m_dt_Skill.get(); }
    const QJDataTable_GraceOfPig* GraceOfPigTable() const { return m_dt_GraceOfPig.get(); }
    const QJDataTable_Map* MapTable() const { return m_dt_Map.get(); }
    const QJDataTable_Building* BuildingTable() const { return m_dt_Building.get(); }
    const QJDataTable_LinesRaider_Common* LinesRaiderTable_Common() const {
        return m_dt_LinesRaider_Common.get();
    }
    // One per episode; element i belongs to episode i + 1 (an element may be null).
    const std::vector<std::shared_ptr<QJDataTable_LinesRaider_Episode>>& LinesRaiderTable_Episode() const {
        return m_dt_LinesRaider_Episode;
    }
    const QJDataTable_LinesDefender* LinesDefenderTable() const { return m_dt_LinesDefender.get(); }
    const QJDataTable_LinesMonster_Castle* LinesMonsterTable_Castle() const {
        return m_dt_LinesMonster_Castle.get();
    }
    const std::vector<std::shared_ptr<QJDataTable_LinesMonster_Episode>>& LinesMonsterTable_Episode() const {
        return m_dt_LinesMonster_Episode;
    }
    const QJDataTable_LinesRaider_Desert* LinesRaiderDesertTable() const {
        return m_dt_LinesRaiderDesert.get();
    }
    const QJDataTable_LinesMonster_Desert* LinesMonsterDesertTable() const {
        return m_dt_LinesMonsterDesert.get();
    }
    const QJDataTable_Costume* CostumeTable() const { return m_dt_Costume.get(); }
    const QJDataTable_Store* StoreTable() const { return m_dt_Store.get(); }
    const QJDataTable_Achievement* AchievementTable() const { return m_dt_Achievement.get(); }
    // Not const: the game service rewrites the platform indices when its list arrives.
    QJDataTable_Achievement_os* AchievementOsTable() const { return m_dt_AchievementOs.get(); }
    const QJDataTable_Achievement_daily* AchievementDailyTable() const { return m_dt_AchievementDaily.get(); }
    const QJDataTable_Attendance* AttendanceTable() const { return m_dt_Attendance.get(); }
    const QJDataTable_SealBook* SealBookTable() const { return m_dt_SealBook.get(); }
    const QJDataTable_StoryBook* StoryBookTable() const { return m_dt_StoryBook.get(); }
    const QJDataTable_Event* EventTable() const { return m_dt_Event.get(); }
    const QJDataTable_BlessOfPig* BlessOfPigTable() const { return m_dt_BlessOfPig.get(); }
    const QJDataTable_ParallelVuzezuzo* ParallelVuzezuzoTable() const { return m_dt_ParallelVuzezuzo.get(); }
    const QJDataTable_Doll* DollTable() const { return m_dt_Doll.get(); }
    const QJDataTable_Pet* PetTable() const { return m_dt_Pet.get(); }
    const QJDataTable_GloryOfPig* GloryOfPigTable() const { return m_dt_GloryOfPig.get(); }

    // Texts by key; a missing key logs an error on every call and gives the empty text.
    std::string GetText(const std::string& strKey) const;
    std::string GetEventText(const std::string& strKey) const;
    std::string GetTextCalc(const std::string& strKey) const;
    // True when the interface texts hold the key, whatever its text; logs nothing.
    bool HaveText(const std::string& strKey) const;

    // Every UTF-16 unit of 128 or more in the interface texts, once each, in order of first
    // appearance (the anti-macro check shows them as letters).
    const std::vector<char16_t>& ListCharacters() const { return m_listCharacters; }
    std::vector<char16_t>& ListCharacters() { return m_listCharacters; }
    void AddCharacterList(const ZBTextDictionary& dict);
    // Swaps each of the first nCount units with a random one of the first nRange (the whole list
    // when nRange is 0 or less or above its length); nothing when the list holds fewer than nCount.
    void ShuffleListCharacters(int32_t nCount, int32_t nRange);
    void ShuffleListCharacters(int32_t nCount, int32_t nRange, engine::Random& random);

    static void Bind(engine::Binder<QJDataTableManager>& b);

    // Set in the data scene.
    QJFontName LocalizedFont;
    QJFontName SystemFont;

    engine::TextAsset m_TA_RaiderTable, m_TA_RaiderTable_String;
    engine::TextAsset m_TA_DefenderTable, m_TA_DefenderTable_String;
    engine::TextAsset m_TA_MonsterTable, m_TA_MonsterTable_String;
    engine::TextAsset m_TA_SkillTable, m_TA_SkillTable_String;
    engine::TextAsset m_TA_GraceOfPigTable, m_TA_GraceOfPigTable_String;
    engine::TextAsset m_TA_MapTable, m_TA_MapTable_String;
    engine::TextAsset m_TA_BuildingTable, m_TA_BuildingTable_String;
    engine::TextAsset m_TA_LinesRaiderTable_Common, m_TA_LinesRaiderTable_Common_String;
    std::vector<engine::TextAsset> m_TA_LinesRaiderTable_Episode, m_TA_LinesRaiderTable_Episode_String;
    engine::TextAsset m_TA_LinesDefenderTable, m_TA_LinesDefenderTable_String;
    engine::TextAsset m_TA_LinesMonsterTable_Castle, m_TA_LinesMonsterTable_Castle_String;
    std::vector<engine::TextAsset> m_TA_LinesMonsterTable_Episode, m_TA_LinesMonsterTable_Episode_String;
    engine::TextAsset m_TA_LinesRaiderDesertTable, m_TA_LinesRaiderDesertTable_String;
    engine::TextAsset m_TA_LinesMonsterDesertTable, m_TA_LinesMonsterDesertTable_String;
    engine::TextAsset m_TA_CostumeTable, m_TA_CostumeTable_String;
    engine::TextAsset m_TA_StoreTable, m_TA_StoreTable_String;
    engine::TextAsset m_TA_AchievementTable, m_TA_AchievementTable_String;
    engine::TextAsset m_TA_AchievementOsTable, m_TA_AchievementOsTable_String;
    engine::TextAsset m_TA_AchievementDailyTable, m_TA_AchievementDailyTable_String;
    engine::TextAsset m_TA_AttendanceTable, m_TA_AttendanceTable_String;
    engine::TextAsset m_TA_SealBookTable, m_TA_SealBookTable_String;
    engine::TextAsset m_TA_StoryBookTable, m_TA_StoryBookTable_String;
    engine::TextAsset m_TA_EventTable, m_TA_EventTable_String;
    engine::TextAsset m_TA_BlessOfPigTable, m_TA_BlessOfPigTable_String;
    engine::TextAsset m_TA_ParallelVuzezuzo, m_TA_ParallelVuzezuzo_String;
    engine::TextAsset m_TA_Doll, m_TA_Doll_String;
    engine::TextAsset m_TA_GloryOfPigTable, m_TA_GloryOfPigTable_String;
    engine::TextAsset m_TA_Pet, m_TA_Pet_String;
    engine::TextAsset m_TA_TextTable;
    engine::TextAsset m_TA_TextEvent;
    engine::TextAsset m_TA_TextCalc;

private:
    static QJDataTableManager* s_Instance;

    std::string lookup(const ZBTextDictionary* dict, const std::string& strKey, const char* error) const;

    std::shared_ptr<QJDataTable_Raider> m_dt_Raider;
    std::shared_ptr<QJDataTable_Defender> m_dt_Defender;
    std::shared_ptr<QJDataTable_Monster> m_dt_Monster;
    std::shared_ptr<QJDataTable_Skill> m_dt_Skill;
    std::shared_ptr<QJDataTable_GraceOfPig> m_dt_GraceOfPig;
    std::shared_ptr<QJDataTable_Map> m_dt_Map;
    std::shared_ptr<QJDataTable_Building> m_dt_Building;
    std::shared_ptr<QJDataTable_LinesRaider_Common> m_dt_LinesRaider_Common;
    std::vector<std::shared_ptr<QJDataTable_LinesRaider_Episode>> m_dt_LinesRaider_Episode;
    std::shared_ptr<QJDataTable_LinesDefender> m_dt_LinesDefender;
    std::shared_ptr<QJDataTable_LinesMonster_Castle> m_dt_LinesMonster_Castle;
    std::vector<std::shared_ptr<QJDataTable_LinesMonster_Episode>> m_dt_LinesMonster_Episode;
    std::shared_ptr<QJDataTable_LinesRaider_Desert> m_dt_LinesRaiderDesert;
    std::shared_ptr<QJDataTable_LinesMonster_Desert> m_dt_LinesMonsterDesert;
    std::shared_ptr<QJDataTable_Costume> m_dt_Costume;
    std::shared_ptr<QJDataTable_Store> m_dt_Store;
    std::shared_ptr<QJDataTable_Achievement> m_dt_Achievement;
    std::shared_ptr<QJDataTable_Achievement_os> m_dt_AchievementOs;
    std::shared_ptr<QJDataTable_Achievement_daily> m_dt_AchievementDaily;
    std::shared_ptr<QJDataTable_Attendance> m_dt_Attendance;
    std::shared_ptr<QJDataTable_SealBook> m_dt_SealBook;
    std::shared_ptr<QJDataTable_StoryBook> m_dt_StoryBook;
    std::shared_ptr<QJDataTable_Event> m_dt_Event;
    std::shared_ptr<QJDataTable_BlessOfPig> m_dt_BlessOfPig;
    std::shared_ptr<QJDataTable_ParallelVuzezuzo> m_dt_ParallelVuzezuzo;
    std::shared_ptr<QJDataTable_Doll> m_dt_Doll;
    std::shared_ptr<QJDataTable_GloryOfPig> m_dt_GloryOfPig;
    std::shared_ptr<QJDataTable_Pet> m_dt_Pet;

    // Absent (null) while its asset is not set.
    std::unique_ptr<ZBTextDictionary> m_dictTextTable;
    std::unique_ptr<ZBTextDictionary> m_dictTextEvent;
    std::unique_ptr<ZBTextDictionary> m_dictTextCalc;
    std::vector<char16_t> m_listCharacters;
};
