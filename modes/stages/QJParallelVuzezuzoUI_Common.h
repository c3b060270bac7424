#pragma once
// The side modes' lobby: the back and menu buttons, the crystal counter with its recharge time,
// the ladder's record texts, the raid-token text, the three tab buttons with their panes, and the
// full-screen fade image behind which the manager changes between lobby and battle. With no touch
// for 30 s while the lobby is usable it leaves the side modes by itself.

#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "modes/QJImageFade.h"
#include "ui/menu/QJBattleUIBase.h"

namespace engine {
class Image;
class Text;
struct Color;
}  // namespace engine
class ZBButton;
class QJParallelVuzezuzoUI_StageList;
class QJZPartyUI;
class QJWorldRaidUI_RaidBig;
class QJWorldRaidUI_RaidSmall;

class QJParallelVuzezuzoUI_Common : public QJBattleUIBase {
public:
    enum class ePDD_Mode { none = 0, PDD = 1, RaidBig = 2, RaidSmall = 3 };
    using FadeCompleteDelegate = std::function<void()>;

    static constexpr float AUTORETURNTIME = 30.0f;

    engine::Handle<ZBButton> m_Button_Back;
    // The tabs' panes: shown while their tab is open.
    engine::Handle<engine::Object> m_GO_StageList, m_GO_RaidBig, m_GO_RaidSmall;
    engine::Handle<engine::Image> m_Image_Fade;
    engine::Handle<engine::Text> m_Text_Record, m_Text_BestRecord, m_Text_Menu, m_Text_EnergySaveMode;
    engine::Handle<ZBButton> m_Button_PDD, m_Button_RaidBig, m_Button_RaidSmall;
    engine::Handle<engine::Text> m_Text_Crystal, m_Text_RemainTime, m_Text_RaidBigCount, m_Text_RaidToken;
    engine::Handle<QJParallelVuzezuzoUI_StageList> m_StageList;
    engine::Handle<QJZPartyUI> m_PartyUI;
    // The raid tabs (used only with the raid switch on).
    engine::Handle<QJWorldRaidUI_RaidBig> m_RaidBig;
    engine::Handle<QJWorldRaidUI_RaidSmall> m_RaidSmall;

    static void Bind(engine::Binder<QJParallelVuzezuzoUI_Common>& b);
    void Update(float dt) override;

    void InitializeUI(QJBattleUIBase*) override {}
    void StartUI() override;
    void EndUI() override;
    ePDD_Mode GetCurrentPddMode() const { return m_currentPddMode; }
    bool IsInitialized() const { return m_bInitialized; }
    float ReturnTime() const { return m_fReturnTime; }
    void OnGameStart();
    void OnGameEnd();
    void RestartStageListUI();
    void OnButtonClick(engine::Object* sender);
    void OnDollEquipChanged();
    // Play the stage list's current stage: swept when the server allows it, else fought.
    void PlayByCrystal();
    void PlayByGem();
    void onFinishedStartGamePacket(bool bSuccess, const nlohmann::ordered_json* pDict);
    void onFinishedSweepGamePacket(bool bSuccess, const nlohmann::ordered_json* pDict);
    void OnForceChangeModeToPDD() { setCurrentModeButton(ePDD_Mode::PDD); }
    void FadeOut(const engine::Color& color, float fTime, FadeCompleteDelegate completion);
    void FadeIn(const engine::Color& color, float fTime, FadeCompleteDelegate completion);
    void SetEnergySaveModeShow();
    void setRecord();
    void SetCrystalValues();
    void SetRaidTokenValue();
    void SetRaidBigCount(const std::string& strCount, bool bEnabled);
    void CheckGameMode();
    void setCurrentModeButton(ePDD_Mode mode);
    void startSubUI(bool bForceRefresh, bool bCheckMacro);
    void endSubUI();
    void refreshSubUI();

private:
    void startFade(const engine::Color& color, float fFrom, float fTo, float fTime);
    void onFinished_FadeOut();
    void onFinished_FadeIn();
    engine::Object* pane(ePDD_Mode mode) const;
    void playStage(uint64_t ulPrice);
    void showBackdrop(bool bShow);
    void onPlayFailed();

    FadeCompleteDelegate m_delegate_CompleteFadeIn;
    FadeCompleteDelegate m_delegate_CompleteFadeOut;
    bool m_bInitialized = false;
    float m_fReturnTime = AUTORETURNTIME;
    ePDD_Mode m_currentPddMode = ePDD_Mode::none;
    QJImageFade m_fade;
};
