#pragma once
// The lobby's stage tab: the ladder as a column of rows, newest first (the next stage to clear on
// top, the cleared ones below), the special-stage row above them, the doll mileage with its gauge,
// the running event's multipliers, the help balloon and the result panel of a sweep.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class ZBButton;

// One stage row: its stage, rewards, obtainable dolls and the two ways to play it.
class QJParallelVuzezuzoUI_StageList_Content : public engine::Component {
public:
    using MapRow = QJDataTable_ParallelVuzezuzo::QJPMapTableData;

    engine::Handle<engine::Image> m_Image_ProfileIcon;
    engine::Handle<engine::Text> m_Text_Stage, m_Text_StageName, m_Text_RewardClear_Desc, m_Text_Statues;
    std::vector<engine::Handle<engine::Image>> m_Image_Obtainables;  // each in its own frame object
    engine::Handle<ZBButton> m_Button_PlayCrystal, m_Button_PlayGem;
    engine::Handle<engine::Object> m_GO_Events;
    engine::Handle<engine::Text> m_Text_NeedGem;
    engine::Handle<engine::Object> m_GO_AutoClear;
    engine::Handle<engine::Text> m_Text_AutoClear, m_Text_Immediately;

    static void Bind(engine::Binder<QJParallelVuzezuzoUI_StageList_Content>& b);

    void Initialize();
    // A table position; a negative one empties and hides the row.
    void SetContent(int nStageIdx);
    virtual void SetButtonEnable();
    virtual void OnButtonClick(engine::Object* sender);
    uint32_t GetStageID() const { return m_td != nullptr ? m_td->m_ID : 0; }
    const MapRow* TableRow() const { return m_td; }
    int StageIdx() const { return m_nStageIdx; }

protected:
    void setContentSub();
    void setObtainables();
    void showMessageBox_MaxDoll();
    void onOkPlayByGem();
    // Below the doll limit (a play that would win a doll has room for it).
    static bool belowDollLimit();

    int m_nStageIdx = 1;
    const MapRow* m_td = nullptr;
};

// The row above the normal ones: the two newest selectable special stages and their daily window.
class QJParallelVuzezuzoUI_StageList_Content_Bonus : public QJParallelVuzezuzoUI_StageList_Content {
public:
    engine::Handle<ZBButton> m_Button_ChangeStage_Prev, m_Button_ChangeStage_Next;
    engine::Handle<engine::Object> m_GO_PlayTime, m_GO_WaitTime;
    engine::Handle<engine::Text> m_Text_RemainTime, m_Text_WaitTime, m_Text_ChangeStage;

    static void Bind(engine::Binder<QJParallelVuzezuzoUI_StageList_Content_Bonus>& b);

    // The selectable pair for a last cleared normal stage (10001 opens first, one more every ten).
    static uint32_t LastSelectableFor(uint64_t ulLastClear);
    static uint32_t FirstSelectableFor(uint64_t ulLastClear);
    uint32_t getLastSelectableStage() const;
    uint32_t getFirstSelectableStage() const;

    void Initialize_Bonus();
    void SetContent();
    void SetButtonEnable() override;
    void OnLastClearStageChanged(uint64_t prevID);
    void OnButtonClick(engine::Object* sender) override;

    // The time window at a server time: the open window's seconds left, or the seconds to wait.
    struct cWindow {
        bool bOpen = false;
        int64_t lSeconds = 0;
    };
    static cWindow WindowAt(int nHour, int nMinute, int nSecond);

private:
    void showStage(uint32_t uiID);
};

class QJParallelVuzezuzoUI_StageList : public engine::Component {
public:
    static constexpr int kRows = 21;

    engine::Handle<QJParallelVuzezuzoUI_StageList_Content_Bonus> m_ContentBonus;
    engine::Handle<QJParallelVuzezuzoUI_StageList_Content> m_Content;
    engine::Handle<engine::Text> m_Text_Title, m_Text_TitleDescription;
    engine::Handle<engine::Image> m_Gauge_DollMileage;
    engine::Handle<engine::Object> m_GO_Result;
    engine::Handle<engine::Text> m_Text_ResultTitle;
    engine::Handle<engine::Object> m_GO_Result_InvaderLevel;
    engine::Handle<engine::Text> m_Text_Result_InvaderLevel;
    engine::Handle<engine::Object> m_GO_Result_Pignose;
    engine::Handle<engine::Text> m_Text_Result_Pignose;
    engine::Handle<engine::Object> m_GO_Result_Raidtoken;
    engine::Handle<engine::Text> m_Text_Result_Raidtoken;
    engine::Handle<engine::Object> m_GO_ResultSuccess_Doll;
    engine::Handle<engine::Image> m_Image_Result_Doll;
    engine::Handle<engine::Text> m_Text_Result_Doll, m_Text_Result_DollMileage;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<engine::Text> m_Text_BalloonInfo;
    engine::Handle<engine::Object> m_GO_EventMark;
    engine::Handle<engine::Text> m_Text_EventDesc;

    static void Bind(engine::Binder<QJParallelVuzezuzoUI_StageList>& b);

    void InitializeUI();
    void StartUI();
    void EndUI();
    void SetCrystalValues();
    void SetDollMileage();
    void CheckCurrentIsInEvent();
    void SelectStage(uint32_t uiStageID) { m_uiCurrentStage = uiStageID; }
    void ShowSweepResult(uint64_t rewardInvaderLevel, uint64_t rewardPignose, uint64_t rewardRaidtoken,
                         uint32_t rewardDoll, uint64_t ulDollMileage);
    void OnButtonClick(engine::Object* sender);
    void closeSweepResult();
    static std::string getStringHourAmPm(int64_t lHour);

    uint32_t CurrentStage() const { return m_uiCurrentStage; }
    bool IsInitialized() const { return m_bInitialized; }
    const std::vector<QJParallelVuzezuzoUI_StageList_Content*>& Rows() const { return m_listContents; }

private:
    std::vector<QJParallelVuzezuzoUI_StageList_Content*> m_listContents;
    bool m_bInitialized = false;
    uint32_t m_uiCurrentStage = 1;
};
