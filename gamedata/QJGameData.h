/*
 * Holds one player's whole progress in memory and offers the operations that change it, save it
 * and read it back. InitializeGameData sets up the state, and the rest of the program then works
 * on the records through plain pointers and references into lists owned here. Changes raise
 * counters in m_aChanged. GetSaveString turns the state into text, and ResetSaveGameFlags lowers
 * the counters once the upload is acknowledged, so the snapshot taken at build time links the two
 * calls. Loading goes the other way, from a file or server dictionary through the SetLoad_
 * methods. Absence is handled either from a time span or by a simulated run that is started,
 * stepped and ended.
 */
#pragma once
// The player state of the main game: the three soft currencies, the dungeon position and buffs,
// every fighter record, the real-estate seasons, the grace-of-pig tree, the play records, the
// owned bless items and glory levels, the change marks of the delta save, and the rules that move
// them: tick, time-away credit, time slip, automatic level-up and the save dictionary and file.
//
// Server-held values (save count, seconds since the last save, costumes, bless items, gem grace
// levels, side-mode high stage, invader level) are read from QJNetwork_GameData when it exists.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Achievement.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "gamedata/QJGameData_Achievement_os.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "gamedata/QJGameData_CharacterPet.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "gamedata/QJGameData_GraceOfPig.h"
#include "gamedata/QJGameData_Realty_Season.h"
#include "gamedata/QJGameData_SealBook.h"
#include "gamedata/QJGameData_Statistics.h"
#include "gamedata/QJGameData_StoryBook.h"
#include "tables/QJDataTable_BlessOfPig.h"
#include "tables/QJDataTable_Map.h"

namespace engine {
// Declarations are enough here because this header only uses these types through pointers,
// references and a unique_ptr. The source that defines the constructor and destructor needs the
// full engine::Random type.
class Clock;
class PersistentData;
class Random;
}  // namespace engine

// Neither copyable nor movable: the deleted copy operations also keep the compiler from adding
// moves. The object's address therefore stays fixed, which the plain Instance pointer depends on.
class QJGameData {
public:
    // Tells CalcBlessOfPigAttackStats which of the two modes the stats are for. The values are
    // written out, so a stored or converted number keeps its meaning if an entry is added.
    enum class eGameModeForBOP : int32_t { storymode = 0, paralleldevildom = 1 };
    using SaveDict = nlohmann::ordered_json;
    // An owning list. Each record sits in its own allocation, so a plain pointer to it survives
    // growth or reordering of the vector and dies only when the record itself is destroyed.
    template <class T>
    using List = std::vector<std::unique_ptr<T>>;

    static constexpr const char* kSaveFileName = "savegamedata.dat";
    // Three hours: 3 * 60 * 60 = 10800.
    static constexpr float kMaxAbsenceSeconds = 10800.0f;
    // Width of one metre of the dungeon floor in strip pixels (the offline catch-up walks it too).
    static constexpr float kDungeonPixelPerMeter = 40.0f;
    // The highest stage a loaded "gd" may carry: ten thousand seasons.
    static constexpr uint32_t kMaxLoadStage = 3000000;

    // The single player state; set by InitializeGameData, null before.
    static QJGameData* Instance;

    // Defined out of line for the same reason as the destructor. A new object has zero balances,
    // empty lists and null single records, so it is not ready for use until InitializeGameData has
    // run.
    QJGameData();
    // Must stay out of line: m_ownRandom deletes an engine::Random, and that type is incomplete
    // here, so a destructor defaulted in the header would not compile for files that include only
    // this.
    ~QJGameData();
    QJGameData(const QJGameData&) = delete;
    QJGameData& operator=(const QJGameData&) = delete;

    // Where time, files and random draws come from. Unset: the current world's clock and data
    // folder (or the machine's), and a seeded generator of our own.
    void SetClock(engine::Clock* clock) { m_pClock = clock; }
    // Kept as a plain pointer, as are the clock and the random source. The caller keeps ownership,
    // and the object must outlive its use here or be replaced first.
    void SetPersistentData(const engine::PersistentData* folder) { m_pPersistentData = folder; }
    void SetRandom(engine::Random* random) { m_pRandom = random; }
    int64_t UtcNowTicks() const;
    // Uniform in [a, b).
    int RandomRange(int a, int b);

    // ---- Creation and lookups --------------------------------------------------------------
    void InitializeGameData();

    // The lookups return plain pointers that own nothing. Don't delete the result, and don't hold
    // it across a step that rebuilds the list.
    QJGameData_CharacterRaider* GetRaiderGameData(uint32_t uiID) const;
    QJGameData_CharacterDefender* GetDefenderGameData(uint32_t uiID) const;
    // Answers with the common base type, so one id can be looked up without knowing which of the
    // two fighter kinds it belongs to. Use the typed lookups when members of the derived class are
    // needed.
    QJGameData_Character* GetRaiderDefenderGameData(uint32_t uiID) const;
    QJGameData_CharacterParallelPlayer* GetParallelPlayerGameData(uint32_t uiID) const;

    // Dereferences m_statistics without a check, as does the other overload. The pointer starts
    // null, so neither may be called before the statistics record has been made.
    const QJGameData_Statistics& Statistics() const { return *m_statistics; }
    QJGameData_Statistics& Statistics() { return *m_statistics; }
    // The constness covers the list, not the records. Callers can't add or remove entries, but a
    // const unique_ptr still gives a changeable record, so the game code can edit a fighter found
    // through this view.
    const List<QJGameData_CharacterRaider>& ListRaider() const { return m_listRaider; }
    const List<QJGameData_CharacterDefender>& ListDefender() const { return m_listDefender; }
    // Covers the monsters now in the dungeon. Records waiting in the pool, and castle monsters,
    // which are handed to the caller on creation, are not in it.
    const List<QJGameData_CharacterMonster>& ListMonster() const { return m_listMonster_Dungeon; }
    const List<QJGameData_CharacterParallelPlayer>& ListParallelPlayer() const {
        return m_listParallelPlayer;
    }
    const List<QJGameData_Realty_Season>& ListRealty_Season() const { return m_listRealty_Season; }
    const List<QJGameData_GraceOfPig>& ListGraceOfPig() const { return m_listGraceOfPig; }
    // This record and GameData_Pig have the defender type but are owned by their own members,
    // outside m_listDefender. A loop over ListDefender doesn't reach them, so a rule meant for
    // them too has to name them.
    QJGameData_CharacterDefender* GameData_Pigking() const { return m_gd_pigking.get(); }
    QJGameData_CharacterDefender* GameData_Pig() const { return m_gd_pig.get(); }
    const List<QJGameData_CharacterPet>& ListPet() const { return m_listPet; }
    const List<QJGameData_Achievement>& ListAchievement() const { return m_listAchievement; }
    const List<QJGameData_Achievement_os>& ListAchievementOs() const { return m_listAchievementOs; }
    const List<QJGameData_Achievement_daily>& ListAchievementDaily() const { return m_listAchievementDaily; }
    const List<QJGameData_StoryBook>& ListStoryBook() const { return m_listStoryBook; }
    const List<QJGameData_SealBook>& ListSealBook() const { return m_listSealBook; }

    // Preferences (each marks "cfg").
    void SetDollSortType(int32_t nType);
    void SetBOPShowBought(int32_t nShowBought);
    int32_t DollSortType() const { return m_nDollSortType; }
    int32_t BOP_ShowBought() const { return m_nBOP_ShowBought; }

    void CheckAchievementComplete(QJDataTable_Achievement::eAchievementType checkType);

    // ---- Currencies and stage position -----------------------------------------------------
    const ZBBigDouble& ZBNGold() const { return m_hwlGold; }
    // Returns a reference to the live balance, the same one GetMonsterOrb returns. Copy the value
    // first when an amount from before a change is needed for comparison.
    const ZBBigDouble& ZBNMonsterOrb() const { return m_hwlMonsterOrb; }
    const ZBBigDouble& ZBNPigTail() const { return m_hwlPigTail; }
    const ZBBigDouble& GetMonsterOrb() const { return m_hwlMonsterOrb; }
    void clearGold();
    void setGold(const ZBBigDouble& bdGold);
    void setMonsterOrbs(const ZBBigDouble& bdOrb);
    void setPigTail(const ZBBigDouble& bdPigTail);
    void AddGold(const ZBBigDouble& bdAddGold);
    void SubtractGold(const ZBBigDouble& bdSubGold);
    void AddPigTail(const ZBBigDouble& bdAddPigTail);
    void SubtractPigTail(const ZBBigDouble& bdSubPigTail);
    // Orbs of a run's first two seconds are dropped (castle kills and the offline estimate).
    void AddMonsterOrb(const ZBBigDouble& bdAddOrb);
    // Orbs the server has already paid for (the gem exchange): credited at any time.
    void AddMonsterOrb_Purchased(const ZBBigDouble& bdAddOrb);
    void SubtractMonsterOrb(const ZBBigDouble& bdOrb);

    uint32_t DungeonStage() const { return m_hwlDungeonStage; }
    // Stores the number and nothing more: it raises no change mark and doesn't call
    // OnCurrentStageChanged. Work that follows from a new stage is a separate call.
    void SetDungeonStage(uint32_t ui) { m_hwlDungeonStage = ui; }
    uint32_t DungeonDist() const { return m_hwlDungeonDist; }
    void SetDungeonDist(uint32_t ui) { m_hwlDungeonDist = ui; }
    uint32_t DungeonDistTarget() const { return m_hwlDungeonDistTarget; }
    void SetDungeonDistTarget(uint32_t ui) { m_hwlDungeonDistTarget = ui; }
    float DungeonBossTime() const { return m_hwlDungeonBossTime; }
    void SetDungeonBossTime(float f) { m_hwlDungeonBossTime = f; }
    float BuffTime_MoveSpeed() const { return m_hwlBuffTime_MoveSpeed; }
    void SetBuffTime_MoveSpeed(float f) { m_hwlBuffTime_MoveSpeed = f; }
    float BuffTime_Attack() const { return m_hwlBuffTime_Attack; }
    void SetBuffTime_Attack(float f) { m_hwlBuffTime_Attack = f; }
    uint32_t DungeonBossRetryCount() const { return m_hwlDungeonBossRetryCount; }
    void SetDungeonBossRetryCount(uint32_t ui) { m_hwlDungeonBossRetryCount = ui; }

    // The counter runs on across seasons and doesn't restart with each one. Use GetCurrentSeasonID
    // and GetCurrentStageInSeason for the two parts of it.
    uint32_t GetCurrentTotalStage() const { return m_hwlDungeonStage; }
    // kMaxLoadStage sets 3000000 stages equal to ten thousand seasons, which gives 300 stages to a
    // season. A change to the season length has to be carried into that limit as well.
    uint32_t GetCurrentSeasonID() const;
    uint32_t GetCurrentSeasonID_Real() const;
    uint32_t GetSeasonID_Repeat(uint32_t uiSeason) const;
    uint32_t GetCurrentSeasonID_Repeat() const;
    uint32_t GetCurrentStageInSeason() const;
    int32_t GetCurrentMapIdxInSeason() const;
    uint32_t GetMapID(uint32_t uiSeason, uint32_t uiStage) const;
    uint32_t GetCurrentMapID() const;
    const QJDataTable_Map::QJMapTableData* GetMapTableData(uint32_t uiSeason, uint32_t uiStage) const;
    const QJDataTable_Map::QJMapTableData* GetCurrentMapTableData() const;

    // ---- Save dictionary -------------------------------------------------------------------
    SaveDict getSaveDict(bool bSavePastTime);
    // SaveDict is an ordered_json, so keys come out in the order they were added. With false the
    // call also replaces the snapshot that SaveMarkSnapshot returns, so an upload should fetch its
    // marks before another string is built.
    std::string GetSaveString(bool bSavePastTime);
    // Clears the change marks (and with bClearBK the boss kills) that the last uploaded
    // dictionary carried; marks set again after it was built stay set. With no upload pending
    // every mark is cleared.
    void ResetSaveGameFlags(bool bClearBK);
    // The marks one upload carried, kept by its request: several uploads may be queued, and each
    // acknowledgement clears only what its own dictionary held.
    struct cSaveMarks {
        // One counter per eMark value, so 11 must equal kMarkCount. The enum is declared further
        // down and can't be named here, which is why the size is written out. A new mark has to
        // change both.
        uint64_t aChanged[11] = {};
        // A count, not a copy of the kills. Kills recorded after the dictionary was built make the
        // live list longer than this number, and those must remain for the next upload.
        size_t nBossKills = 0;
        uint32_t uiS1 = 0;
        uint32_t uiS3 = 0;
        // False in a default-built object. It tells a missing snapshot from a real one whose
        // counters all happened to be zero.
        bool bHave = false;
    };
    // The marks of the dictionary GetSaveString(false) built last.
    cSaveMarks SaveMarkSnapshot() const;
    // Works from the marks the request kept, not from the latest snapshot. If the request holds 3
    // for a mark and the live counter now reads 4, one change came after the build, so the mark
    // must stay set. If both read 3, the upload carried everything.
    void ResetSaveGameFlags(const cSaveMarks& marks, bool bClearBK);

    // The GetSave_ builders are const: writing a section leaves its change mark as it was. A
    // section can therefore be built again for a retry or for the file without losing the need to
    // upload it.
    std::string GetSave_GD() const;
    std::string GetSave_Raider() const;
    std::string GetSave_Defender() const;
    std::string GetSave_Monster() const;
    std::string GetSave_GOP() const;
    std::string GetSave_Realty() const;
    std::string GetSave_Story() const;
    std::string GetSave_Seal() const;
    std::string GetSave_Achievement() const;
    std::string GetSave_AchievementOs() const;
    std::string GetSave_AchievementDaily() const;
    std::string GetSave_EventFlag() const;
    std::string GetSave_Config() const;
    // No SetLoad_ method matches this one. The kills go out with a save but are not read back
    // through the section loaders below.
    std::string GetSave_BossKilled() const;

    // Each SetLoad_ method reads the text written by the GetSave_ method with the same ending. A
    // change of format has to be made on both sides, and in the matching time-slip builder where
    // there is one.
    bool SetLoad_GD(const std::string& strData);
    bool SetLoad_Raider(const std::string& strData);
    bool SetLoad_Defender(const std::string& strData);
    bool SetLoad_Monster(const std::string& strData);
    bool SetLoad_GOP(const std::string& strData);
    bool load_GOP_sub(const std::string& strLevel, uint32_t uiID);
    bool SetLoad_Realty(const std::string& strData);
    bool SetLoad_Story(const std::string& strData);
    bool SetLoad_Seal(const std::string& strData);
    bool SetLoad_Achievement(const std::string& strData);
    bool SetLoad_AchievementOs(const std::string& strData);
    bool SetLoad_AchievementDaily(const std::string& strData);
    bool SetLoad_EventFlag(const std::string& strData);
    bool SetLoad_Config(const std::string& strData);

    // Counts up instead of setting a flag, so a second change after an upload was built can be
    // seen. Two calls leave 2 in the counter, and the matching IsChanged_ query is true for either
    // count.
    void SetChanged_ra() { ++m_aChanged[kMark_ra]; }
    void SetChanged_df() { ++m_aChanged[kMark_df]; }
    void SetChanged_md() { ++m_aChanged[kMark_md]; }
    void SetChanged_gp() { ++m_aChanged[kMark_gp]; }
    void SetChanged_Achievement() { ++m_aChanged[kMark_a]; }
    void SetChanged_AchievementOs() { ++m_aChanged[kMark_ao]; }
    void SetChanged_AchievementDaily() { ++m_aChanged[kMark_ad]; }
    void SetChanged_Story() { ++m_aChanged[kMark_story]; }
    void SetChanged_Seal() { ++m_aChanged[kMark_seal]; }
    void SetChanged_Event() { ++m_aChanged[kMark_event]; }
    void SetChanged_Config() { ++m_aChanged[kMark_config]; }
    bool IsChanged_ra() const { return m_aChanged[kMark_ra] != 0; }
    bool IsChanged_df() const { return m_aChanged[kMark_df] != 0; }
    bool IsChanged_md() const { return m_aChanged[kMark_md] != 0; }
    bool IsChanged_gp() const { return m_aChanged[kMark_gp] != 0; }
    bool IsChanged_Achievement() const { return m_aChanged[kMark_a] != 0; }
    bool IsChanged_AchievementOs() const { return m_aChanged[kMark_ao] != 0; }
    bool IsChanged_AchievementDaily() const { return m_aChanged[kMark_ad] != 0; }
    bool IsChanged_Story() const { return m_aChanged[kMark_story] != 0; }
    bool IsChanged_Seal() const { return m_aChanged[kMark_seal] != 0; }
    bool IsChanged_Event() const { return m_aChanged[kMark_event] != 0; }
    bool IsChanged_Config() const { return m_aChanged[kMark_config] != 0; }

    // ---- Save file and loading -------------------------------------------------------------
    void SaveGameDataNew();
    void LoadGameDataFile();
    static std::vector<uint8_t> getSaveHeader();
    void LoadGameDataFromServer(const SaveDict& dict);
    void InitializeGameData_Load();
    void loadGameDataNew();
    void loadGameDataNew_achievements();
    void loadGameDataNew_others();
    void clearStoryBook();
    void clearSealBook();
    void clearAchievement();
    void clearAchievementDaily();
    // The last loaded dictionary, or null.
    const SaveDict* DictCurrentLoadData() const { return m_bHaveLoadData ? &m_dictCurrentLoadData : nullptr; }
    // The "sc" of the load dictionary for the loadgame request; 0 without one.
    uint64_t GetLoadDataSaveCount() const;
    // The flag and the pigtail amount next to it are set by separate calls. Setting or clearing
    // one leaves the other as it was.
    bool MovedToEp2Start() const { return m_bMovedToEp2Start; }
    void SetMovedToEp2Start(bool b) { m_bMovedToEp2Start = b; }
    const ZBBigDouble& MovedToEp2Start_pigtail() const { return m_bdMovedToEp2Start_pigtail; }
    void SetMovedToEp2Start_pigtail(const ZBBigDouble& bd) { m_bdMovedToEp2Start_pigtail = bd; }

    // ---- Frame tick, buffs and offline progress --------------------------------------------
    void OnTick(float fDeltaTime);
    // Puts back the value the member starts with. Change the initializer of m_fStatisticsShowTime
    // together with this number, or the first interval will differ from later ones.
    void ResetStatisticsShowTime() { m_fStatisticsShowTime = 1.0f; }
    void AddBuffTime_Move(float fTime);
    void AddBuffTime_Attack(float fTime);
    // lastSaveTimeTicks: UTC ticks of the device clock.
    void CheckTimeSpan(int64_t lastSaveTimeTicks);
    // Takes seconds, while CheckTimeSpan takes clock ticks. A tick value must be converted before
    // it is passed here.
    ZBBigDouble checkTimeSpan_process(float fTotalSeconds, bool bShowMsg);
    bool IsCheckLastSaveTime() const { return m_bCheckLastSaveTime; }
    float LastSaveTimeSpan() const { return m_fLastSaveTimeSpan; }
    bool IsOfflineSave() const { return m_bIsOfflineSave; }
    void SetIsOfflineSave(bool b) { m_bIsOfflineSave = b; }

    // ---- Fighters ---------------------------------------------------------------------------
    void Hire_Raider(QJGameData_CharacterRaider* gamedataRaider);
    void Hire_Defender(QJGameData_CharacterDefender* gamedataDefender);
    void LevelUp_Raider(QJGameData_CharacterRaider* gamedataRaider, uint64_t ulAddLevel);
    void LevelUp_Defender(QJGameData_CharacterDefender* gamedataDefender, uint64_t ulAddLevel);
    void CalcAllCharactersAttackDamages();
    void CalcDPS_Defenders();
    void CalcDPS_Raiders();
    // Returns the stored total without working anything out. After a change of level or damage the
    // figure is old until CalcDPS_Raiders has run, and the same holds for the defenders.
    const ZBBigDouble& TotalDPS_Raiders() const { return m_bdDPS_Raiders; }
    const ZBBigDouble& TotalDPS_Defenders() const { return m_bdDPS_Defenders; }
    void CalcSkillAttackStats_forRaider(uint32_t uiRaiderID);
    void CalcSkillAttackStats_forDefender(uint32_t uiDefenderID);
    int32_t GetCostumeCount(uint32_t uiCharacterID) const;

    // ---- Real estate ------------------------------------------------------------------------
    void makeNewRealtyGameData();
    void checkRealtyGameData();
    QJGameData_Realty_Season* GetGameData_RealtySeason(uint32_t uiSeason) const;
    // This class has no stage list of its own, so a stage is identified by its season and its
    // number within that season. The number alone is ambiguous because it repeats in each season.
    QJGameData_Realty_Stage* GetGameData_RealtyStage(uint32_t uiSeason, uint32_t uiStage) const;
    void CalcTotalBuildingTime();

    // ---- Grace-of-pig tree ------------------------------------------------------------------
    QJGameData_GraceOfPig* FindGameData_GraceOfPigByUIID(uint32_t uiID) const;
    // Nodes have two keys, a number and a text id. This form takes a std::string while the value
    // readers below take a string_view, and that conversion must be written out explicitly.
    QJGameData_GraceOfPig* FindGameData_GraceOfPigByID(const std::string& strID) const;
    void LevelUp_GraceOfPig(QJGameData_GraceOfPig* gamedata, uint32_t uiAddLevel);
    // uiNewLevel is the level to end on, whereas LevelUp_GraceOfPig takes the number of levels to
    // add. From level 5, passing 8 here asks for the same result as adding 3 there.
    void SetLevelUpNewLevel_GraceOfPig(QJGameData_GraceOfPig* gamedata, uint32_t uiNewLevel);
    double graceOfPigByID_DoublePercent(std::string_view strID) const;
    float graceOfPigByID_Float(std::string_view strID) const;
    float graceOfPigByID_FloatPercent(std::string_view strID) const;
    uint32_t graceOfPigByID_UInt(std::string_view strID) const;
    // The result types follow the use. Factors for currencies and damage are double, since they
    // meet ZBBigDouble amounts, while speeds, times, intervals and probabilities are float.
    double GetGraceOfPigVal_pigtail_percent() const;
    float GetGraceOfPigVal_pigshowinterval() const;
    float GetGraceOfPigVal_r_attackspeed_percent() const;
    float GetGraceOfPigVal_d_attackspeed_percent() const;
    float GetGraceOfPigVal_r_criticalprobability() const;
    float GetGraceOfPigVal_d_criticalprobability() const;
    double GetGraceOfPigVal_levelupgold_percent() const;
    float GetGraceOfPigVal_buildingtime_percent() const;
    double GetGraceOfPigVal_r_attackdamage_percent() const;
    double GetGraceOfPigVal_d_attackdamage_percent() const;
    double GetGraceOfPigVal_r_criticaldamage_percent() const;
    double GetGraceOfPigVal_d_criticaldamage_percent() const;
    double GetGraceOfPigVal_dropgold_percent() const;
    double GetGraceOfPigVal_buildinggold_percent() const;
    uint32_t GetGraceOfPigVal_bodyattack() const;
    uint32_t getGOP_bodyattack2_level() const;

    // ---- Bless-of-pig items and glory levels ------------------------------------------------
    using BlessRow = QJDataTable_BlessOfPig::QJBlessOfPigTableData;
    // Leaves its result in the character record, as there is no return value. Stats worked out for
    // one mode should not be read for the other without a new call.
    void CalcBlessOfPigAttackStats(QJGameData_Character* gdCharacter, eGameModeForBOP gameMode);
    // Asks whether the row is meant for this character, while isBopCondition asks whether its
    // requirement is met. Both take the same row and character and change neither.
    bool isBopTarget(const BlessRow& row, const QJGameData_Character* gdCharacter) const;
    bool isBopCondition(const BlessRow& row, const QJGameData_Character* gdCharacter) const;
    double GetBlessOfPigVal_droporb_percent() const;
    double GetBlessOfPigVal_buildinggold_percent() const;
    double GetBlessOfPigVal_pigtailup_percent() const;
    // Gives the table row instead of a number, so the caller can read more than one column. The
    // row belongs to the table and must not be deleted.
    const BlessRow* GetBlessOfPig_bossfail_bosshpdown() const;
    float GetBlessOfPig_adsbufftime_up() const;
    uint32_t GetBlessOfPigItem_StatueLevel() const;
    // Asks for one exact item id. HaveBlessOfPigItemType asks for a kind of effect instead, so the
    // two take different numbers that must not be mixed.
    bool HaveBlessOfPigItem(uint32_t uiBopId) const;
    bool HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType bopType) const;
    bool CanUseCP2CD() const;
    void AddBlessOfPigItem(uint32_t uiBopId);
    const std::vector<uint32_t>& ListBlessOfPigItems() const { return m_listBlessOfPigItems; }
    // Replaces the whole list, and an argument given with std::move is not copied. Nothing is
    // recalculated here, so attack stats based on the old items stay until
    // CalcBlessOfPigAttackStats runs again.
    void SetListBlessOfPigItems(std::vector<uint32_t> list) { m_listBlessOfPigItems = std::move(list); }
    const std::map<uint32_t, uint32_t>& DictGloryOfPig() const { return m_dictGloryOfPig; }
    // Overwrites the level of a known character and adds an entry for a new one. Level 0 also
    // leaves an entry behind, which counts in the size of DictGloryOfPig.
    void SetGloryLevel(uint32_t uiCharacterID, uint32_t uiLevel) {
        m_dictGloryOfPig[uiCharacterID] = uiLevel;
    }
    uint32_t GetTotalGloryLevel() const;
    uint32_t GetLowGloryLevel() const;
    // Depends on the level alone, so it can give the value of a level the player doesn't have yet.
    // GetGloryStoryAttack starts from a character id instead.
    static double GetGloryStoryAttack_ByLevel(uint32_t uiLevel);
    static double GetGloryParallelLevel_ByLevel(uint32_t uiLevel);
    double GetGloryStoryAttack(uint32_t uiID) const;
    double GetGloryParallelLevel(uint32_t uiID) const;
    uint32_t GetGloryNormalLevel() const;
    // Rises in equal steps: level 1 needs stage 10 and level 7 needs stage 70.
    static uint32_t GetGloryNeedHighStage(uint32_t uiLevel) { return uiLevel * 10; }

    // ---- Time slip and reset ----------------------------------------------------------------
    SaveDict getSaveDict_TimeSlip(uint32_t uiTimeSlipType);
    std::string GetSaveString_TimeSlip(uint32_t uiTimeSlipType);
    // The method is const and gets the pigtails as an argument, so the section can describe the
    // balance after the slip while the live state is still untouched.
    std::string GetSave_GD_timeslip(const ZBBigDouble& bdAddPigTail) const;
    std::string GetSave_Raider_timeslip() const;
    std::string GetSave_Defender_timeslip() const;
    // Fixed text with no live data in it. It has to stay readable for SetLoad_Monster, so a change
    // to the monster section's format must be repeated here.
    static std::string GetSave_Monster_timeslip() { return "1_100"; }
    // Fixed text like the monster one, and tied in the same way to the format that GetSave_Realty
    // writes and SetLoad_Realty reads.
    static std::string GetSave_Realty_timeslip() { return "1_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0"; }
    // Const, so the reward can be shown before the player decides.
    ZBBigDouble GetTimeSlipPigTail(uint32_t uiTimeSlipType) const;
    // Use the same type here as for GetTimeSlipPigTail and getSaveDict_TimeSlip. With different
    // types, the saved result and the state in memory would disagree.
    void DoTimeSlip(uint32_t uiTimeSlipType);
    void resetSaveGameFlags_TimeSlip();
    void DoResetGame_step1(bool bSaveNow);
    void DoResetGame_step2();
    void DoStopGame();
    void DoResumeGame();
    void AddBossKilled();
    const std::vector<uint32_t>& listUnsavedBossKillRecord() const { return m_listUnsavedBossKillRecord; }
    // Replaces the list but leaves m_nBossKillSnapshot alone, and that number counts entries of
    // the list as it stood when the snapshot was taken.
    void SetlistUnsavedBossKillRecord(std::vector<uint32_t> list) {
        m_listUnsavedBossKillRecord = std::move(list);
    }
    const std::vector<uint32_t>& ListEventFlag() const { return m_listEventFlag; }
    void SetListEventFlag(std::vector<uint32_t> list) { m_listEventFlag = std::move(list); }
    // Appends without looking for the id first, so the same event added twice is stored twice. It
    // raises no mark either; SetChanged_Event is a separate call.
    void AddEventFlag(uint32_t uiEventID) { m_listEventFlag.push_back(uiEventID); }
    bool IsResetData() const { return m_bIsResetData; }
    void SetIsResetData(bool b) { m_bIsResetData = b; }

    // ---- Dungeon and castle monsters --------------------------------------------------------
    void MakeMonsters_Dungeon();
    void RemoveMonster_Dungeon(QJGameData_CharacterMonster* charMonster);
    void ClearMonster_Dungeon();
    // Takes a record out of the dungeon monster list without destroying it (its unit may still be
    // on screen, fading); null when it is not in the list. The second form takes them all.
    std::unique_ptr<QJGameData_CharacterMonster> ReleaseMonster_Dungeon(
        QJGameData_CharacterMonster* charMonster);
    // The caller becomes the owner of the whole set. Letting the returned list go out of scope
    // destroys the records, so pass each one to ReturnMonster_Dungeon to keep it for later waves.
    List<QJGameData_CharacterMonster> ReleaseAllMonsters_Dungeon();
    // Gives back a released record no unit reads any more; the next waves draw into kept
    // records, so a wave makes no new ones once the pool has grown.
    void ReturnMonster_Dungeon(std::unique_ptr<QJGameData_CharacterMonster> record);
    // Counts waiting records only. Monsters still in the dungeon, and released ones not yet given
    // back, are not included.
    size_t FreeMonsterCount_Dungeon() const { return m_listMonsterPool_Dungeon.size(); }
    std::unique_ptr<QJGameData_CharacterMonster> CreateNewCastleMonster();
    // The same draw into a record the castle reuses; false (record untouched) without monster rows.
    bool InitNewCastleMonster(QJGameData_CharacterMonster& monster);
    uint32_t getMonsterCostumeSlotID(uint32_t uiID) const;
    uint32_t getBossMonsterCostumeSlotID(uint32_t uiBossID) const;
    // The answer doesn't depend on the stage or map, so code guarded by it doesn't run.
    bool IsInDesert() const { return false; }

    // ---- Progress checks --------------------------------------------------------------------
    void checkTutorialStep();
    void OnCurrentStageChanged();
    void CheckAchievementOsComplete(QJDataTable_Achievement_os::eAchievementOsType checkType);
    void CheckNewSealBook();
    // Every achievement and platform achievement kind, then new seal-book entries (as the main
    // screen starts).
    void CheckAllAchievements();
    void checkCurrentStageStoryPiece();
    void MakeCurrentStageStoryPiece();
    void HideCurrentStageStoryPiece();
    void TakeCurrentStageStoryPiece();
    void OnServerDateChanged();
    void AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType addType);
    void CheckAchievementDaily_FinishDailyProgress();
    bool ExistAchievementComplete() const;
    bool ExistAchievementDailyComplete() const;
    bool ExistStoryBookHave() const;
    bool ExistSealBookHave() const;
    bool NeedLines_TimeSlip() const;
    bool NeedLines_Building() const;
    bool CurrentStageStoryPieceIsTaken() const { return m_bCurrentStageStoryPieceIsTaken; }
    uint32_t CurrentStageStoryPieceID() const { return m_uiCurrentStageStoryPieceID; }

    // ---- Automatic level-up -----------------------------------------------------------------
    bool IsAutoLevelup_defender() const { return m_bAutoLevelup_defender; }
    bool IsAutoLevelup_raider() const { return m_bAutoLevelup_raider; }
    bool IsAutoLevelup_realty() const { return m_bAutoLevelup_realty; }
    // Looks only at the three stored switches, not at CanUseAutoLevelup. The switches start on, so
    // a new object already answers true, and a caller must ask separately whether the feature may
    // be used.
    bool IsAutoLevelup_any() const {
        return m_bAutoLevelup_defender || m_bAutoLevelup_raider || m_bAutoLevelup_realty;
    }
    bool CanUseAutoLevelup() const;
    void ToggleAutoLevelup_defender();
    void ToggleAutoLevelup_raider();
    void ToggleAutoLevelup_realty();
    void SetOffAllAutoLevelup();
    // The same 5 seconds as the member's initializer, so the first wait and later ones are equal
    // as long as both numbers are changed together.
    void ResetAutoLevelupTime() { m_fAutoLevelupTime = 5.0f; }
    float AutoLevelupTime() const { return m_fAutoLevelupTime; }
    void processAutoLevelup();
    bool processAutoLevelup_Character();
    bool processAutoLevelup_Realty();
    uint64_t getAutoLevelup_LowLevel();
    // The price arrives already worked out. The caller must compute bdNeedOrb for the very uiLevel
    // and stage it passes, or the orbs charged won't fit the levels gained.
    void levelupBuilding(QJGameData_Realty_Stage* gdStage, uint32_t uiLevel, const ZBBigDouble& bdNeedOrb);

    // ---- Offline calculation mode -----------------------------------------------------------
    void OnStartOfflineCalc();
    // Advances the simulated run. Call it repeatedly after OnStartOfflineCalc until
    // GetOfflineCalc_finished is true, then call EndOfflineCalc.
    void DoProcessOfflineCalc();
    void EndOfflineCalc();
    bool GetOfflineCalc_finished() const { return m_bOfflineCalc_finished; }
    float OfflineCalcTime() const { return m_fOfflineCalcTime; }
    // Starts at 0, as does OfflineCalcTime. Check it before dividing one by the other for a
    // progress figure.
    float OfflineNeedTime() const { return m_fOfflineNeedTime; }
    // Where a simulated run spends its real time: the clock's time of day at the start, then the
    // seconds taken by each part of the steps so far.
    float Time_total() const { return m_fTime_total; }
    float Time_dungeon() const { return m_fTime_dungeon; }
    float Time_castle() const { return m_fTime_castle; }
    float Time_skill() const { return m_fTime_skill; }
    float Time_realty() const { return m_fTime_realty; }
    float Time_auto() const { return m_fTime_auto; }

    // ---- Shop amounts -----------------------------------------------------------------------
    ZBBigDouble getBaseGold() const;
    // The shop amounts are returned by value and follow the current state. Keep the result when
    // the amount shown and the amount credited must be equal, because a second call may come after
    // the state has moved.
    ZBBigDouble GetCurrentAdsGold() const;
    ZBBigDouble GetCurrentExchangeGold_1() const;
    ZBBigDouble GetCurrentExchangeGold_2() const;
    // Credit exchanged orbs with AddMonsterOrb_Purchased. AddMonsterOrb drops what arrives in the
    // first two seconds of a run, which would lose orbs already paid for.
    ZBBigDouble GetCurrentExchangeOrb_1() const;
    ZBBigDouble GetCurrentExchangeOrb_2() const;

private:
    // Passes ownership of one record to the caller. A record from the pool still carries the
    // values of its former monster, so it must be drawn anew before it joins a wave.
    std::unique_ptr<QJGameData_CharacterMonster> takeMonsterRecord_Dungeon();
    // Change marks, in the order of their save keys.
    enum eMark : int {
        // The values are indexes into m_aChanged and its snapshots, so they must start at 0 and
        // have no gaps.
        kMark_ra,
        kMark_df,
        kMark_md,
        kMark_gp,
        kMark_a,
        kMark_ao,
        kMark_ad,
        kMark_story,
        kMark_seal,
        kMark_event,
        kMark_config,
        // Stays last so that it equals the number of marks, now 11. Add new marks above it.
        kMarkCount
    };

    void makeStatistics();
    void makeGraceOfPig();
    void makeRaiders();
    void makeDefenders();
    void makeParallelPlayers();
    void makePets();
    void makeAchievement();
    void makeAchievementOs();
    void makeAchievementDaily();
    void makeStoryBook();
    void makeSealBook();

    void notifyGold();
    void notifyPigTail();
    void notifyOrbs();
    // Kept apart from the two-second test so that earned and purchased orbs can be credited alike,
    // with the test applied to the earned ones alone.
    void creditOrbs(const ZBBigDouble& bdAddOrb);
    bool runPlayTimeAtLeastTwoSeconds();

    // Snapshot of the marks an upload carries; cleared on its acknowledgement.
    void snapshotSaveMarks(bool bWithBossKills);
    // The case without a snapshot to compare against: changes made since the last build can't be
    // told apart from older ones, so all counters return to clean.
    void clearAllSaveMarks(bool bClearBK);
    void addStatisticsTokens(SaveDict& dict, const std::string& strS2);
    void addMarkedTokens(SaveDict& dict);
    void resetFighters();
    void showWelcomeMessage(const ZBBigDouble& bdGold, const ZBBigDouble& bdOrb) const;
    std::string offlineOnePunchMessage(const ZBBigDouble& bdGold, const ZBBigDouble& bdOrb) const;
    // Returns a reference, so it has to settle on a folder even when m_pPersistentData is null.
    const engine::PersistentData& persistentData() const;

    ZBBigDouble m_hwlGold = ZBBigDouble::Zero;
    ZBBigDouble m_hwlMonsterOrb = ZBBigDouble::Zero;
    ZBBigDouble m_hwlPigTail = ZBBigDouble::Zero;
    uint32_t m_hwlDungeonStage = 0;
    uint32_t m_hwlDungeonDist = 0;
    uint32_t m_hwlDungeonDistTarget = 0;
    float m_hwlDungeonBossTime = 0;
    float m_hwlBuffTime_MoveSpeed = 0;
    float m_hwlBuffTime_Attack = 0;
    uint32_t m_hwlDungeonBossRetryCount = 0;
    std::unique_ptr<QJGameData_Statistics> m_statistics;
    List<QJGameData_CharacterRaider> m_listRaider;
    List<QJGameData_CharacterDefender> m_listDefender;
    List<QJGameData_CharacterMonster> m_listMonster_Dungeon;
    List<QJGameData_CharacterMonster> m_listMonsterPool_Dungeon;  // records kept for the next waves
    std::vector<uint32_t> m_listStoryPieceCandidates;
    List<QJGameData_CharacterParallelPlayer> m_listParallelPlayer;
    List<QJGameData_Realty_Season> m_listRealty_Season;
    List<QJGameData_GraceOfPig> m_listGraceOfPig;
    std::unique_ptr<QJGameData_CharacterDefender> m_gd_pigking;
    std::unique_ptr<QJGameData_CharacterDefender> m_gd_pig;
    List<QJGameData_CharacterPet> m_listPet;
    List<QJGameData_Achievement> m_listAchievement;
    List<QJGameData_Achievement_os> m_listAchievementOs;
    List<QJGameData_Achievement_daily> m_listAchievementDaily;
    List<QJGameData_StoryBook> m_listStoryBook;
    List<QJGameData_SealBook> m_listSealBook;
    ZBBigDouble m_bdDPS_Raiders = ZBBigDouble::Zero;
    ZBBigDouble m_bdDPS_Defenders = ZBBigDouble::Zero;
    float m_fLastSaveTimeSpan = 0;
    // Goes with m_fLastSaveTimeSpan, where 0 alone can't tell no time away from a span not yet
    // measured.
    bool m_bCheckLastSaveTime = false;
    float m_fOfflineCalcTime = 0;
    bool m_bShowOfflineMsg = false;
    bool m_bIsOfflineSave = false;
    float m_fStatisticsShowTime = 1;
    float m_fAutoLevelupTime = 5;
    // A mark is a count of the sets since it was last clean (0 = clean), so an acknowledgement
    // can tell a mark set again after its upload was built.
    uint64_t m_aChanged[kMarkCount] = {};
    // Uses the same indexes as m_aChanged, so a mark is compared with its own earlier count.
    uint64_t m_aChangedSnapshot[kMarkCount] = {};
    // While this is false the snapshot fields hold nothing to compare with, and
    // ResetSaveGameFlags(bool) clears every mark.
    bool m_bHaveMarkSnapshot = false;
    size_t m_nBossKillSnapshot = 0;
    uint32_t m_uiSnapshot_s1 = 0;
    uint32_t m_uiSnapshot_s3 = 0;
    bool m_bCurrentStageStoryPieceIsTaken = false;
    uint32_t m_uiCurrentStageStoryPieceID = 0;
    SaveDict m_dictCurrentLoadData;
    // Needed because an empty dictionary and no load at all would look alike. DictCurrentLoadData
    // returns null while it is false.
    bool m_bHaveLoadData = false;
    std::vector<uint32_t> m_listBlessOfPigItems;
    std::map<uint32_t, uint32_t> m_dictGloryOfPig;
    std::vector<uint32_t> m_listUnsavedBossKillRecord;
    std::vector<uint32_t> m_listEventFlag;
    bool m_bIsResetData = false;
    bool m_bAutoLevelup_defender = true;
    bool m_bAutoLevelup_raider = true;
    bool m_bAutoLevelup_realty = true;
    int32_t m_nDollSortType = 0;
    int32_t m_nBOP_ShowBought = 1;
    bool m_bMovedToEp2Start = false;
    ZBBigDouble m_bdMovedToEp2Start_pigtail = ZBBigDouble::Zero;
    // The live stage moves during a simulated run, so the starting one is kept here to measure how
    // far the run got.
    uint32_t m_uiOfflineStartDungeonStage = 0;
    // Gains of a simulated run are summed by source, apart from the balances. Dungeon and building
    // gold have separate sums so each share stays known.
    ZBBigDouble m_bdOfflineAdded_CastleOrb = ZBBigDouble::Zero;
    ZBBigDouble m_bdOfflineAdded_DungeonGold = ZBBigDouble::Zero;
    ZBBigDouble m_bdOfflineAdded_DungeonPigtail = ZBBigDouble::Zero;
    ZBBigDouble m_bdOfflineAdded_RealtyGold = ZBBigDouble::Zero;
    float m_fOfflineNeedTime = 0;
    bool m_bOfflineCalc_finished = false;
    float m_fTime_total = 0, m_fTime_dungeon = 0, m_fTime_castle = 0, m_fTime_skill = 0, m_fTime_realty = 0,
          m_fTime_auto = 0;

    engine::Clock* m_pClock = nullptr;
    const engine::PersistentData* m_pPersistentData = nullptr;
    engine::Random* m_pRandom = nullptr;
    // The fallback generator, owned here, unlike m_pRandom, which belongs to whoever called
    // SetRandom.
    std::unique_ptr<engine::Random> m_ownRandom;
};
