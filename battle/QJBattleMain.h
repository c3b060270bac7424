#pragma once
// The controller of the main battle screen: the three strips (castle, dungeon, buildings) each
// drawn by its own camera, the top display and the speech balloons. It builds the player state,
// starts the strips in a fixed, timed order, ticks the player state every frame, lays the screen
// out from the aspect ratio, animates the change between the four layouts, picks the music and
// pauses or resumes the whole screen.
//
// Until the shell's start-up chain exists, a driver whose scene asks for it starts itself on a
// fresh player state (the local save, if any) made from the shipped tables.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
class Canvas;
class Object;
}  // namespace engine
class QJBattleCommonUI;
class QJBattleCastle;
class QJBattleDungeon;
class QJRealty;
class QJLinesManager;
class QJGameData;
class QJGameData_Calc;

class QJBattleMain : public engine::Component {
public:
    enum class eCameraMode : int { Default = 0, Castle = 1, Dungeon = 2, Realty = 3 };

    engine::Camera* m_Camera_Main = nullptr;
    engine::Camera* m_Camera_Castle = nullptr;
    engine::Camera* m_Camera_Dungeon = nullptr;
    engine::Camera* m_Camera_Realty = nullptr;
    engine::Canvas* m_Canvas = nullptr;  // the screen's canvas (the strips' floating texts live in it)
    engine::Object* m_T_BattleCastle = nullptr;
    engine::Object* m_T_BattleDungeon = nullptr;
    // The rectangles that a screen taller than 16:9 lays out again (each optional: a scene without
    // one keeps its own place). Sizes are set in units of a screen 720 wide and converted to the
    // units of the canvas that draws each rectangle.
    engine::Object* m_RT_Castle = nullptr;  // the strips' screen areas
    engine::Object* m_RT_Dungeon = nullptr;
    engine::Object* m_RT_Realty = nullptr;
    engine::Object* m_RT_TopMenu = nullptr;
    engine::Object* m_RT_TopMenu_Under = nullptr;
    engine::Object* m_RT_TopMenu_NetworkNoticeUI = nullptr;
    engine::Object* m_RT_BottomMenu = nullptr;
    engine::Object* m_RT_BottomScrollView_1 = nullptr;
    engine::Object* m_RT_BottomScrollView_2 = nullptr;
    engine::Object* m_RT_PD_TopMenu = nullptr;  // the side modes' bars and party menu
    engine::Object* m_RT_PD_BottomMenu = nullptr;
    engine::Object* m_RT_PD_PartyMenu = nullptr;
    engine::Object* m_RT_NotifyUI = nullptr;  // the shared panels' toast panel
    // The side modes' stage list, raid panels, fade and game roots: kept between the two bars.
    std::vector<engine::Object*> m_aRT_ParallelAreas;
    // The tutorial director's character roots: kept on the castle strip's lower edge.
    std::vector<engine::Object*> m_aRT_TutorialCharacterRoots;
    QJBattleCommonUI* m_CommonUI = nullptr;
    QJBattleCastle* m_Castle = nullptr;
    QJBattleDungeon* m_Dungeon = nullptr;
    QJRealty* m_Realty = nullptr;
    QJLinesManager* m_LinesManager = nullptr;
    // Start the screen without the shell's start-up chain (set in the game scene).
    bool m_bStartOnItsOwn = false;

    static QJBattleMain* Instance;

    static void Bind(engine::Binder<QJBattleMain>& b);
    QJBattleMain();
    ~QJBattleMain() override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void PrepareBattleMain();
    void StartBattleMain();
    void EndAllUI();
    void TutorialCloseAllWindows();

    void CameraMode_Init();
    void CameraMode_Default() { startCameraMode(eCameraMode::Default); }
    void CameraMode_Castle() { startCameraMode(eCameraMode::Castle); }
    void CameraMode_Dungeon() { startCameraMode(eCameraMode::Dungeon); }
    void CameraMode_Realty() { startCameraMode(eCameraMode::Realty); }
    eCameraMode CurrentCameraMode() const { return m_CameraMode; }
    float GetGameViewSize() const { return m_fGameViewSize; }
    float GetScrollSize() const { return m_fScreenHeight * 0.5f - m_fTopBottomSize; }
    bool IsInitialized() const { return m_bInitialized; }

    void PlayBGM();
    void PauseBattle();
    void ResumeBattle();
    // The screen's object with the strips' cameras and the screen's canvas beside it.
    void SetScreenActive(bool bActive);

    // A counter changed: the open menu tab's view redraws what depends on it.
    void OnGoldChanged();
    void OnPigTailChanged();
    void OnGemChanged();
    void OnPignoseChanged();
    void OnMonsterOrbChanged();
    uint64_t TempStartNotifyAddPoint() const { return m_ulTempStartNotifyAddPoint; }
    void SetTempStartNotifyAddPoint(uint64_t ul) { m_ulTempStartNotifyAddPoint = ul; }

    // Where a point of a strip (its root's local units) shows in the screen canvas's units; the
    // plain local point when there is no driver, camera or canvas (headless tests).
    static engine::Vec2 StripToCanvas(bool bDungeon, const engine::Object* stripRoot, engine::Vec3 vLocal);
    // The same for a floating text's holder, which names its strip: a main-screen strip, or a
    // battle with a camera of its own (then the holder's own canvas gives the units).
    static engine::Vec2 HolderToCanvas(const engine::Object* holder, engine::Vec3 vLocal);
    // Where a world point seen by a camera shows in a canvas's units (origin lower left).
    static engine::Vec2 WorldToCanvas(const engine::Camera& cam, const engine::Canvas& canvas,
                                      engine::Vec3 vWorld);

    // Layout for a screen of w x h pixels (CameraMode_Init reads the real screen).
    void CameraMode_InitFor(float fPixelWidth, float fPixelHeight);
    float ScreenHeight() const { return m_fScreenHeight; }
    float TopBottomSize() const { return m_fTopBottomSize; }
    engine::Rect Viewport(int nStrip) const;
    // The size of a strip's own UI: 1 at the reference resolution 720 x 1280, 0.5 at 1440 x 2560
    // (a strip shown at half size beside another); blended with the viewports during a change.
    float StripUIScale(int nStrip) const;
    // Places a strip's overlay over the strip's band: laid out at full strip size and scaled by the
    // strip's UI size from its lower-left corner, so it shrinks and moves with the strip. Nothing
    // without a battle driver.
    static void FitToStrip(engine::Object* overlay, int nStrip);

    // The timed steps of the start.
    void onCompleteEp2StartSaveGame(bool ok);
    void startGame();
    void startGameFadeIn();

private:
    void startCameraMode(eCameraMode mode);
    void updateCameraMove(float dt);
    engine::Camera* stripCamera(int n) const;
    void layoutTallScreen();
    void layoutWideScreen();

    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gameData;
    bool m_bInitialized = false;
    eCameraMode m_CameraMode = eCameraMode::Default;
    uint64_t m_ulTempStartNotifyAddPoint = 0;
    std::array<engine::Rect, 3> m_aCameraRect_start{}, m_aCameraRect_target{}, m_aCameraRect{};
    std::array<engine::Vec2, 3> m_aCanvasScaler_start{}, m_aCanvasScaler_target{}, m_aCanvasScaler{};
    float m_fCamerModeTime = -1.0f;
    float m_fScreenHeight = 1280.0f;
    float m_fTopBottomSize = 100.0f;
    float m_fGameViewSize = 360.0f;
};
