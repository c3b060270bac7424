#pragma once
// The single controller of the side modes: their state, the fighter lists of a stage battle (the
// party of five) and of a raid show (every side-mode fighter), the fighter texts of the stage
// requests, the party skills' timers during a stage battle, and the record of the current raid
// attack as the server answered it.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Random;
}
class QJGameData_CharacterParallelPlayer;
class QJParallelVuzezuzoUI_Common;
class QJParallelVuzezuzo_GameMain;

class QJParallelVuzezuzoManager : public engine::Component {
public:
    using Dict = nlohmann::ordered_json;

    enum class eParallelVuzezuzoMode {
        StageList = 0,
        Fade = 1,
        Play = 2,
        PlayRaidBig = 3,
        PlayRaidSmall = 4
    };
    enum class eRaidType { RaidBig = 0, RaidSmall = 1 };

    // The record of the current raid attack; the raid show and its HUD read it.
    class cRaidPlayingData {
    public:
        class cRaidOtherUser {
        public:
            std::string m_strNickName;
            int32_t m_nDollCount = 0;
            // Costume text of that player: slots of fighters 1-9 and 1001-1004, then pets 3005, 3006.
            std::vector<uint32_t> m_aCostume;
            int32_t m_nTeam = 0;  // 1 to 3

            uint32_t GetCostume(uint32_t uiCharacterID) const;
        };

        // What the attacked row holds of its raid.
        struct stAttackedRaid {
            int64_t lRaidID = 0;
            uint32_t uiBGID = 0;
            uint32_t uiMonsterID = 0;
            int64_t lLevel = 0;
            std::string strName;
            int64_t lMaxHP = 0;
            int64_t lCurrentHP = 0;
            int64_t lMyTotalPlayedCount = 0;
            int64_t lMyTotalDamage = 0;
        };

        eRaidType m_RaidBigType = eRaidType::RaidBig;
        int64_t m_lRaidID = 0;
        uint32_t m_uiStageID = 0;
        uint32_t m_uiMonsterID = 0;
        int64_t m_lLevel = 0;
        std::string m_strName;
        int64_t m_lMaxHP = 100;
        int64_t m_lPlayCount = 0;
        int64_t m_lTotalDamage = 0;
        float m_fTotalDamagePercent = 0.0f;
        int64_t m_lDamage = 0;
        int64_t m_lNewHP = 0;
        int32_t m_nDollCount = 0;
        bool m_bIsDead = false;
        bool m_bIsMyRaidSmall = false;
        std::vector<cRaidOtherUser> m_aOtherUser;
        int64_t m_lAddedGem = 0;
        int64_t m_lTotalGem = 0;
        int64_t m_lAddedRaidToken = 0;
        int64_t m_lTotalRaidToken = 0;
        // Whether the last big-raid reply carried "totalGem" / "totalRaidToken": only a total the
        // server sent is applied, so a reply without one never zeroes the gems or repeats an old
        // token total.
        bool m_bHaveTotalGem = false;
        bool m_bHaveTotalRaidToken = false;

        cRaidPlayingData() { Clear(); }
        // Every field to its reset value; the raid-token fields keep theirs, the maximum HP is 100.
        void Clear();
        // Fills the record from an attack reply on the given row, in the documented order. The
        // small raid's "totalRaidToken" is the caller's (it goes to the server-state mirror).
        void Fill(eRaidType type, const stAttackedRaid& row, const Dict& reply, bool bIsMyRaidSmall,
                  engine::Random& random);
    };

    static inline QJParallelVuzezuzoManager* Instance = nullptr;

    engine::Handle<QJParallelVuzezuzoUI_Common> m_UI_Common;
    engine::Handle<engine::Object> m_GO_GameParallelVuzezuzo;
    engine::Handle<QJParallelVuzezuzo_GameMain> m_GameMain;

    eParallelVuzezuzoMode CurrentMode() const { return m_eCurrentMode; }
    uint32_t CurrentStage() const { return m_uiCurrentStage; }
    uint64_t StartedCheckID() const { return m_ulStartedCheckID; }
    const std::vector<QJGameData_CharacterParallelPlayer*>& ListPlayer() const { return m_listPlayer; }
    cRaidPlayingData& GetRaidPlayingData() { return m_RaidPlayingData; }

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJParallelVuzezuzoManager>& b);

    // Once, when the main battle first starts.
    void InitializeManager();
    // The top controller's switch in and out: the lobby shown and opened, then closed and hidden.
    void StartParallelVuzezuzoMode();
    void EndParallelVuzezuzoMode();
    // The lobby's back button (and the device's back key through it).
    void OnBackButtonPressed();
    void OnDollEquipChanged();
    // The start request succeeded: fade out, then the stage battle of the stage list's stage.
    void OnGameStart(uint64_t ulStartedCheckID);
    // The stage HUD is done with its result: fade out, then back to the lobby.
    void OnGameEnd();
    // The give-up box's OK: the running stage counts as failed.
    void onForceQuitGame();
    // The server's day changed: in the lobby (or on the way into a battle) the entry party goes
    // back and the side modes end; during a battle or raid show nothing happens, then or later.
    void OnServerDateChanged();
    // A side-mode fighter's face picture (none without the menus).
    static engine::PictureAsset GetFaceSprite(uint32_t uiID);
    // A raid row's attack succeeded and its tab filled the raid record: the show starts behind the
    // lobby's fade. The raid HUD ends it (taps and its own countdown may both ask; it ends once).
    void OnRaidGameStart();
    void OnRaidGameEnd();
    // The stage battle's list: the five party members at full strength and scale 1, for uiStage.
    void MakePlayerGD(uint32_t uiStage);
    // The raid show's list: every side-mode fighter at full strength and scale 0.7.
    void MakeRaidPlayerGD();
    // "id_level" pieces (level with two decimals) joined by blanks, for the start and sweep requests.
    std::string GetCharacterData_forstartpacket() const;
    // "id_hp" pieces (current HP with two decimals) joined by blanks, for the finish request.
    std::string GetCharacterData_forfinishpacket() const;
    // The player's costume text for a raid attack; the second pet counts only on one's own raid.
    static std::string GetRaidCostumeString(bool bIsMyContent);

    void CalcAllCharactersSkillAttackDamages();
    void CalcSkillAttackStats(uint32_t uiPlayerID);

    // State changes made by the battles' starts and ends.
    void SetMode(eParallelVuzezuzoMode mode) { m_eCurrentMode = mode; }
    void SetStartedCheckID(uint64_t ul) { m_ulStartedCheckID = ul; }
    void ClearListPlayer() { m_listPlayer.clear(); }

private:
    void onFadeOutForGameStart();
    void onFadeOutForGameEnd();
    void startStageBattle();
    void endStageBattle();
    void endStageByUser();
    bool isStagePlaying() const;
    // The raid show's start and end, between the fades (in the raids' file).
    void initializeRaidShow();
    void startRaidShow();
    void endRaidShow();

    eParallelVuzezuzoMode m_eCurrentMode = eParallelVuzezuzoMode::StageList;
    uint32_t m_uiCurrentStage = 1;
    uint64_t m_ulStartedCheckID = 0;
    std::vector<QJGameData_CharacterParallelPlayer*> m_listPlayer;
    cRaidPlayingData m_RaidPlayingData;
};
