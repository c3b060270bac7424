/*
 * Starts the battle screen and lays out its three strips, castle, dungeon and building, with their
 * cameras and bars. The player state is prepared first, then the loaded save is applied, the
 * strips are started, and a short delay later the fade-in switches on the player state's tick. The
 * layout keeps one camera rectangle and one canvas size per strip; a mode change sets new targets,
 * Update moves the current values towards them, and overlays read the result through Viewport and
 * StripUIScale. Static helpers turn points inside a strip into canvas units.
 */
#include "battle/QJBattleMain.h"

#include <algorithm>

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJInGameUI_SortChildren.h"
#include "battle/QJLinesManager.h"
#include "battle/QJRealty.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJBattleMain);

QJBattleMain* QJBattleMain::Instance = nullptr;

namespace {
// The strips' UI reference resolutions: normal size, and half size for a strip beside another.
constexpr engine::Vec2 kUIFull{720.0f, 1280.0f};
constexpr engine::Vec2 kUIHalf{1440.0f, 2560.0f};

// Canvas units per layout unit (a screen 720 units wide) for the canvas that draws rt.
float canvasUnits(const engine::Object* rt) {
    // A canvas 960 units wide gives 960 / 720 = 1.33, so a bar of 120 layout units becomes 160
    // canvas units. Without a canvas, or with one of zero width, the factor is 1.
    const engine::Canvas* c = engine::UiSystem::CanvasOf(rt);
    const float w = c != nullptr ? c->CanvasRect().w : 720.0f;
    return w > 0.0f ? w / 720.0f : 1.0f;
}

void setSize(engine::Object* rt, float y) {
    if (rt == nullptr) return;
    rt->Rect().sizeDelta = {0.0f, y * canvasUnits(rt)};
}

// A bar that the scene sizes as a share of the screen (so a wider screen hides no more of the
// strips) becomes a band bar high on the edge it hangs from: its pivot's side.
void setBar(engine::Object* rt, float bar) {
    if (rt == nullptr) return;
    engine::RectData& r = rt->Rect();
    // Collapsing the two vertical anchors onto one edge makes sizeDelta.y the plain height, which
    // setSize then writes. A bar with anchors 0.9 to 1 and pivot 1 ends with both at 1.
    if (r.pivot.y <= 0.5f)
        r.anchorMax.y = r.anchorMin.y;
    else
        r.anchorMin.y = r.anchorMax.y;
    r.anchoredPosition.y = 0.0f;
    setSize(rt, bar);
}

// The open tab's scroll views keep their upper edge and reach down to the bottom bar.
void setAboveBottomBar(engine::Object* rt, float bar) {
    if (rt == nullptr) return;
    engine::RectData& r = rt->Rect();
    // The upper offset is read before the anchor and the lower edge move and is written back last,
    // so the upper edge stays where the scene put it.
    const float fTop = r.OffsetMax().y;
    r.anchorMin.y = 0.0f;
    r.SetOffsetMin({r.OffsetMin().x, bar * canvasUnits(rt)});
    r.SetOffsetMax({r.OffsetMax().x, fTop});
}

void setOffsetMin(engine::Object* rt, float y) {
    if (rt == nullptr) return;
    rt->Rect().SetOffsetMin({0.0f, y * canvasUnits(rt)});
}

void setOffsetMax(engine::Object* rt, float y) {
    if (rt == nullptr) return;
    rt->Rect().SetOffsetMax({0.0f, y * canvasUnits(rt)});
}
}  // namespace

// startGame and startGameFadeIn are listed as methods because Invoke calls them by these names; a
// string changed here has to be changed there too.
void QJBattleMain::Bind(engine::Binder<QJBattleMain>& b) {
    b.Field("m_Camera_Main", &QJBattleMain::m_Camera_Main);
    b.Field("m_Camera_Castle", &QJBattleMain::m_Camera_Castle);
    b.Field("m_Camera_Dungeon", &QJBattleMain::m_Camera_Dungeon);
    b.Field("m_Camera_Realty", &QJBattleMain::m_Camera_Realty);
    b.Field("m_Canvas", &QJBattleMain::m_Canvas);
    b.Field("m_T_BattleCastle", &QJBattleMain::m_T_BattleCastle);
    b.Field("m_T_BattleDungeon", &QJBattleMain::m_T_BattleDungeon);
    b.Field("m_RT_Castle", &QJBattleMain::m_RT_Castle);
    b.Field("m_RT_Dungeon", &QJBattleMain::m_RT_Dungeon);
    b.Field("m_RT_Realty", &QJBattleMain::m_RT_Realty);
    b.Field("m_RT_TopMenu", &QJBattleMain::m_RT_TopMenu);
    b.Field("m_RT_TopMenu_Under", &QJBattleMain::m_RT_TopMenu_Under);
    b.Field("m_RT_TopMenu_NetworkNoticeUI", &QJBattleMain::m_RT_TopMenu_NetworkNoticeUI);
    b.Field("m_RT_BottomMenu", &QJBattleMain::m_RT_BottomMenu);
    b.Field("m_RT_BottomScrollView_1", &QJBattleMain::m_RT_BottomScrollView_1);
    b.Field("m_RT_BottomScrollView_2", &QJBattleMain::m_RT_BottomScrollView_2);
    b.Field("m_RT_PD_TopMenu", &QJBattleMain::m_RT_PD_TopMenu);
    b.Field("m_RT_PD_BottomMenu", &QJBattleMain::m_RT_PD_BottomMenu);
    b.Field("m_RT_PD_PartyMenu", &QJBattleMain::m_RT_PD_PartyMenu);
    b.Field("m_RT_NotifyUI", &QJBattleMain::m_RT_NotifyUI);
    b.Field("m_aRT_ParallelAreas", &QJBattleMain::m_aRT_ParallelAreas);
    b.Field("m_aRT_TutorialCharacterRoots", &QJBattleMain::m_aRT_TutorialCharacterRoots);
    b.Field("m_CommonUI", &QJBattleMain::m_CommonUI);
    b.Field("m_Castle", &QJBattleMain::m_Castle);
    b.Field("m_Dungeon", &QJBattleMain::m_Dungeon);
    b.Field("m_Realty", &QJBattleMain::m_Realty);
    b.Field("m_LinesManager", &QJBattleMain::m_LinesManager);
    b.Field("m_bStartOnItsOwn", &QJBattleMain::m_bStartOnItsOwn);
    b.Method("startGame", &QJBattleMain::startGame);
    b.Method("startGameFadeIn", &QJBattleMain::startGameFadeIn);
}

QJBattleMain::QJBattleMain() = default;

// Clears the global pointers while the objects still live, since the members are freed after this
// body. The comparison keeps a duplicate screen, which owns neither object, from clearing the
// pointers of the one in use.
QJBattleMain::~QJBattleMain() {
    if (QJGameData::Instance == m_gameData.get()) QJGameData::Instance = nullptr;
    if (QJGameData_Calc::Instance == m_calc.get()) QJGameData_Calc::Instance = nullptr;
}

// The first screen wins; a later one destroys its object and does not take Instance, so its
// OnDestroy leaves the pointer alone.
void QJBattleMain::Awake() {
    if (Instance != nullptr && Instance != this) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
}

void QJBattleMain::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleMain::Start() {
    CameraMode_Init();
    // With a shell this is skipped, as the shell's start-up chain starts the screen; running both
    // would build the player state twice.
    if (m_bStartOnItsOwn && !QJBattleHooks::Get().HaveShell()) {
        PrepareBattleMain();
        // A new player's first start: no server copy, the local save (if any) is the state.
        if (QJGameData::Instance->DictCurrentLoadData() == nullptr)
            QJGameData::Instance->LoadGameDataFromServer(QJGameData::SaveDict::object());
        StartBattleMain();
    }
}

// ---- Start -------------------------------------------------------------------------------------

void QJBattleMain::PrepareBattleMain() {
    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    m_gameData = std::make_unique<QJGameData>();
    m_gameData->InitializeGameData();
    m_gameData->LoadGameDataFile();
}

void QJBattleMain::StartBattleMain() {
    GetObject()->SetActive(true);
    if (QJGameData::Instance == nullptr) {
        engine::Log::Error("QJBattleMain StartBattleMain error - no player state");
        return;
    }
    // The loaded state is applied before the menu starts, since the menu's tab buttons follow the
    // tutorial step.
    QJGameData::Instance->InitializeGameData_Load();
    if (m_CommonUI != nullptr) {
        m_CommonUI->InitializeUI(nullptr);
        m_CommonUI->StartUI();
    }
    QJBattleHooks::Get().Menu_StartUI();
    // The load moved the player back to the episode start: that is saved, and told, first.
    const QJGameData::SaveDict* load = QJGameData::Instance->DictCurrentLoadData();
    if (load != nullptr && load->is_object() && load->contains("ep2") &&
        QJGameData::Instance->MovedToEp2Start()) {
        // The save can finish after this screen is gone; the token expires with it, so the
        // callback then leaves the dead object alone.
        std::weak_ptr<const void> life = LifeToken();
        QJBattleHooks::Get().SaveData_EpisodeMove([this, life](bool ok) {
            if (!life.expired()) onCompleteEp2StartSaveGame(ok);
        });
        // startGame is not scheduled here: it waits for the save to succeed and for the box to be
        // confirmed.
        return;
    }
    Invoke("startGame", 0.01f);
}

// A failed save quits before the strips start, so play does not go on from a move that was not
// saved.
void QJBattleMain::onCompleteEp2StartSaveGame(bool ok) {
    QJBattleHooks& shell = QJBattleHooks::Get();
    if (!ok) {
        shell.ForceQuit();
        return;
    }
    QJDataTableManager* tm = QJDataTableManager::Instance();
    auto text = [tm](const char* key) { return tm != nullptr ? tm->GetText(key) : std::string(); };
    const ZBBigDouble pigtail =
        QJGameData::Instance != nullptr ? QJGameData::Instance->MovedToEp2Start_pigtail() : ZBBigDouble::Zero;
    const std::string msg =
        ZBStringFormat::Format(text("episode2_msg_stagemove"), ZBMath::ToAlphabetNumber(pigtail));
    std::weak_ptr<const void> life = LifeToken();
    shell.ShowMessageBox_Network_OneButton(text("episode2_title"), msg, text("Ok"), [this, life] {
        if (!life.expired()) startGame();
    });
}

void QJBattleMain::startGame() {
    if (m_LinesManager != nullptr) m_LinesManager->Initialize();
    if (m_Castle != nullptr) m_Castle->StartBattle();
    if (m_Dungeon != nullptr) m_Dungeon->StartBattle();
    if (m_Realty != nullptr) m_Realty->StartRealty();
    Invoke("startGameFadeIn", 0.1f);
}

void QJBattleMain::startGameFadeIn() {
    QJBattleHooks::Get().FadeIn_All(1.0f);
    // From here on Update ticks the player state, so its time does not run while the strips are
    // starting.
    m_bInitialized = true;
    if (m_ulTempStartNotifyAddPoint != 0) {
        QJBattleHooks::Get().TravelPoint_AddPoint(m_ulTempStartNotifyAddPoint);
        m_ulTempStartNotifyAddPoint = 0;
    }
}

void QJBattleMain::EndAllUI() {
    QJBattleHooks& menus = QJBattleHooks::Get();
    menus.Panels_EndUI();
    if (m_LinesManager != nullptr) m_LinesManager->ResetLines();
    menus.SharedPanels_EndAllUI();
}

// A tutorial plays over a bare main screen: no tab (the layout back to three strips), no panel.
// The balloons stay: the tutorial's own lines may already be up.
void QJBattleMain::TutorialCloseAllWindows() {
    QJBattleHooks& menus = QJBattleHooks::Get();
    menus.Menu_ChangeMenuTab(-1);
    menus.Panels_EndUI();
    menus.SharedPanels_EndAllUI();
}

void QJBattleMain::OnGoldChanged() { QJBattleHooks::Get().Menu_OnGoldChanged(); }
void QJBattleMain::OnPigTailChanged() { QJBattleHooks::Get().Menu_OnPigTailChanged(); }
void QJBattleMain::OnGemChanged() { QJBattleHooks::Get().Menu_OnGemChanged(); }
void QJBattleMain::OnPignoseChanged() { QJBattleHooks::Get().Menu_OnPignoseChanged(); }
void QJBattleMain::OnMonsterOrbChanged() { QJBattleHooks::Get().Menu_OnMonsterOrbChanged(); }

// ---- Frame -------------------------------------------------------------------------------------

void QJBattleMain::Update(float dt) {
    if (m_bInitialized && QJGameData::Instance != nullptr) QJGameData::Instance->OnTick(dt);
    updateCameraMove(dt);
}

// ---- Layout ------------------------------------------------------------------------------------

void QJBattleMain::CameraMode_Init() {
    CameraMode_InitFor(static_cast<float>(engine::Screen::Width()),
                       static_cast<float>(engine::Screen::Height()));
}

// Works in units of a screen 720 wide; on a tall screen two bars and three strips fill the height.
// A ratio of 2 gives H = 1440 and b = 120; that is over 2 * 120 + 1080 = 1320, so the bars stay
// 120 and the strips get 1200 / 3 = 400. A ratio of 1.8 gives 1296, so the strips stay 360 and the
// bars take 216 / 2 = 108. A zero width is laid out as a wide screen.
void QJBattleMain::CameraMode_InitFor(float fPixelWidth, float fPixelHeight) {
    const float r = fPixelWidth > 0 ? fPixelHeight / fPixelWidth : 0.0f;
    if (r > 1.7777778f) {
        const float H = r * 720.0f;
        m_fScreenHeight = H;
        const float b = r >= 2.1653333f ? 150.0f : 120.0f;
        if (H <= 2.0f * b + 1080.0f) {
            m_fTopBottomSize = (H - 1080.0f) * 0.5f;
            m_fGameViewSize = 360.0f;
        } else {
            m_fTopBottomSize = b;
            m_fGameViewSize = (H - 2.0f * b) / 3.0f;
        }
        layoutTallScreen();
    } else {
        layoutWideScreen();
    }
    m_CameraMode = eCameraMode::Default;
    const float H = m_fScreenHeight, bar = m_fTopBottomSize, view = m_fGameViewSize;
    // Rectangles are measured from the bottom edge, with the castle on top. With bar 120, strip
    // 400 and H 1440 the lower edges are 920, 520 and 120, or 0.639, 0.361 and 0.083. Size 1 by 1
    // stands for a whole-screen picture, from which Viewport cuts the strip's band.
    m_aCameraRect = {engine::Rect{0, (bar + 2 * view) / H, 1, 1}, engine::Rect{0, (bar + view) / H, 1, 1},
                     engine::Rect{0, bar / H, 1, 1}};
    m_aCameraRect_start = m_aCameraRect_target = m_aCameraRect;
    m_aCanvasScaler.fill(kUIFull);
    m_aCanvasScaler_start = m_aCanvasScaler_target = m_aCanvasScaler;
    // Negative means no move is running; updateCameraMove then returns at once, so the viewports
    // are set directly below.
    m_fCamerModeTime = -1.0f;
    for (int i = 0; i < 3; ++i) {
        if (engine::Camera* cam = stripCamera(i)) cam->m_Viewport = Viewport(i);
    }
}

// The bars grow to fill what the taller screen adds, up to b each; beyond that the strips grow.
// Everything that sits on a bar's edge moves with it.
void QJBattleMain::layoutTallScreen() {
    const float bar = m_fTopBottomSize, view = m_fGameViewSize;
    for (engine::Object* rt : {m_RT_Castle, m_RT_Dungeon, m_RT_Realty}) {
        if (rt == nullptr) continue;
        const float u = canvasUnits(rt);
        rt->Rect().anchoredPosition = {0.0f, view * 0.5f * u, 0.0f};
        rt->Rect().sizeDelta = {0.0f, view * u};
    }
    // The reference strip is 360 high: at 400 the contents are scaled by 1.11 both ways, which
    // keeps their proportions.
    const float s = view / 360.0f;
    if (m_T_BattleCastle != nullptr) m_T_BattleCastle->GetTransform().localScale = {s, s, 1.0f};
    if (m_T_BattleDungeon != nullptr) m_T_BattleDungeon->GetTransform().localScale = {s, s, 1.0f};
    for (engine::Object* rt :
         {m_RT_TopMenu, m_RT_TopMenu_Under, m_RT_TopMenu_NetworkNoticeUI, m_RT_BottomMenu})
        setBar(rt, bar);
    setAboveBottomBar(m_RT_BottomScrollView_1, bar);
    setAboveBottomBar(m_RT_BottomScrollView_2, bar);
    setSize(m_RT_NotifyUI, -bar);
    setSize(m_RT_PD_TopMenu, bar);
    setSize(m_RT_PD_BottomMenu, bar);
    if (m_RT_PD_PartyMenu != nullptr)
        m_RT_PD_PartyMenu->Rect().anchoredPosition.y = bar * canvasUnits(m_RT_PD_PartyMenu);
    for (engine::Object* rt : m_aRT_ParallelAreas) {
        setOffsetMin(rt, bar);
        setOffsetMax(rt, -bar);
    }
    setOffsetMin(m_RT_NotifyUI, bar);
    // Puts the lower edge 10 units below the foot of the castle strip: 120 + 800 - 10 = 910
    // against 920.
    for (engine::Object* rt : m_aRT_TutorialCharacterRoots)
        setOffsetMin(rt, bar + 2.0f * view - 10.0f);
}

// A screen wider than 9:16 keeps the reference's bands as shares of its height, while the canvas
// grows its units with the width too: the top display, bar high in units, would hide the upper
// edge of the first strip (15 pixels at 3:4). It is made as high as the band above the strips.
void QJBattleMain::layoutWideScreen() {
    if (m_RT_TopMenu == nullptr || !(m_fScreenHeight > 0.0f)) return;
    const engine::Canvas* c = engine::UiSystem::CanvasOf(m_RT_TopMenu);
    if (c == nullptr) return;
    m_RT_TopMenu->Rect().sizeDelta.y = c->CanvasRect().h * m_fTopBottomSize / m_fScreenHeight;
}

// A full strip gives 1 and a half-size one 720 / 1440 = 0.5. During a move the width lies in
// between, so overlays shrink gradually: 1080 gives 0.67. The index is not checked and has to be 0
// to 2.
float QJBattleMain::StripUIScale(int nStrip) const {
    const float w = m_aCanvasScaler[static_cast<size_t>(nStrip)].x;
    return w > 0.0f ? kUIFull.x / w : 1.0f;
}

void QJBattleMain::FitToStrip(engine::Object* overlay, int nStrip) {
    const QJBattleMain* m = Instance;
    if (m == nullptr || overlay == nullptr || nStrip < 0 || nStrip > 2) return;
    const engine::Rect v = m->Viewport(nStrip);
    const float s = m->StripUIScale(nStrip);
    engine::RectData& r = overlay->Rect();
    r.anchorMin = {v.x, v.y};
    // The anchors span the viewport divided by the scale, because scaling about the lower left
    // pivot shrinks it again: a width of 0.5 at scale 0.5 is laid out over a full width and drawn
    // over half. The current values are used, so an overlay has to be fitted again while a move
    // runs.
    r.anchorMax = {v.x + v.w / s, v.y + v.h / s};
    r.pivot = {0.0f, 0.0f};
    r.anchoredPosition = {0.0f, 0.0f, 0.0f};
    r.sizeDelta = {0.0f, 0.0f};
    overlay->GetTransform().localScale = {s, s, 1.0f};
}

engine::Camera* QJBattleMain::stripCamera(int n) const {
    return n == 0 ? m_Camera_Castle : (n == 1 ? m_Camera_Dungeon : m_Camera_Realty);
}

// The strip fills the lowest view units of a picture one screen high drawn at (x, y) scaled by
// (w, h); the camera draws only that band, clipped to the screen.
engine::Rect QJBattleMain::Viewport(int nStrip) const {
    const engine::Rect& r = m_aCameraRect[static_cast<size_t>(nStrip)];
    const float fBandH = m_fGameViewSize / m_fScreenHeight * r.h;
    engine::Rect v{r.x, r.y, std::min(r.w, 1.0f - r.x), std::min(fBandH, 1.0f - r.y)};
    return v;
}

void QJBattleMain::startCameraMode(eCameraMode mode) {
    m_CameraMode = mode;
    const float H = m_fScreenHeight, bar = m_fTopBottomSize, view = m_fGameViewSize;
    // The open strip starts at mid-screen and the two small ones sit side by side on top of it.
    // With strip 400 and H 1440 that is 0.5 + 0.278 = 0.778; they are 0.139 high and end at 0.917,
    // the lower edge of a top bar of 120.
    const engine::Rect full{0, 0.5f, 1, 1}, left{0, view / H + 0.5f, 0.5f, 0.5f},
        right{0.5f, view / H + 0.5f, 0.5f, 0.5f};
    // Starting from the present values lets a mode change in the middle of a move carry on without
    // a jump.
    m_aCameraRect_start = m_aCameraRect;
    m_aCanvasScaler_start = m_aCanvasScaler;
    const engine::Vec2 F = kUIFull, h = kUIHalf;
    switch (mode) {
        case eCameraMode::Default:
            m_aCameraRect_target = {engine::Rect{0, (bar + 2 * view) / H, 1, 1},
                                    engine::Rect{0, (bar + view) / H, 1, 1}, engine::Rect{0, bar / H, 1, 1}};
            m_aCanvasScaler_target = {F, F, F};
            break;
        case eCameraMode::Castle:
            // The arrays run castle, dungeon, building. In the three tab modes a small castle
            // stays left and a small dungeon right; the building strip takes the free side.
            m_aCameraRect_target = {full, right, left};
            m_aCanvasScaler_target = {F, h, h};
            break;
        case eCameraMode::Dungeon:
            m_aCameraRect_target = {left, full, right};
            m_aCanvasScaler_target = {h, F, h};
            break;
        case eCameraMode::Realty:
            m_aCameraRect_target = {left, right, full};
            m_aCanvasScaler_target = {h, h, F};
            break;
    }
    m_fCamerModeTime = 1.0f;
}

void QJBattleMain::updateCameraMove(float dt) {
    if (m_fCamerModeTime < 0.0f) return;
    // The time falls from 1 to 0 in 0.2 s; a frame of 0.016 s moves the strips on by 0.08 of the
    // way, at even speed.
    m_fCamerModeTime -= 5.0f * dt;
    float f;
    if (m_fCamerModeTime <= 0.0f) {
        // A long frame that passes the end is cut to f = 1, so the strips do not overshoot their
        // targets, and -1 stops further work.
        m_fCamerModeTime = -1.0f;
        f = 1.0f;
    } else {
        f = 1.0f - m_fCamerModeTime;
    }
    for (size_t i = 0; i < 3; ++i) {
        const engine::Rect& a = m_aCameraRect_start[i];
        const engine::Rect& b = m_aCameraRect_target[i];
        m_aCameraRect[i] = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.w + (b.w - a.w) * f,
                            a.h + (b.h - a.h) * f};
        const engine::Vec2 ua = m_aCanvasScaler_start[i], ub = m_aCanvasScaler_target[i];
        m_aCanvasScaler[i] = {ua.x + (ub.x - ua.x) * f, ua.y + (ub.y - ua.y) * f};
        if (engine::Camera* cam = stripCamera(static_cast<int>(i))) {
            cam->m_Viewport = Viewport(static_cast<int>(i));
            // Half-size strips show the same picture, smaller.
            cam->m_fOrthographicSize = m_fGameViewSize * 0.5f;
        }
    }
}

// ---- Music and pause ---------------------------------------------------------------------------

void QJBattleMain::PlayBGM() {
    // Track 1 plays while a boss state is set outside a one-punch run, track 0 otherwise and
    // without a dungeon.
    const QJBattleDungeon* d = QJBattleDungeon::Instance;
    const bool bBoss = d != nullptr && d->BossState() != QJBattleDungeon::eBossState::None &&
                       d->GetCurrentOnePunchMode() == QJBattleDungeon::eOnePunchMode::None;
    QJBattleHooks::Get().PlayBGM(bBoss ? 1 : 0);
}

void QJBattleMain::PauseBattle() {
    // Pausing acts while the mode is still Battle, so it has to come before the mode changes, and
    // ResumeBattle after the mode is back.
    if (QJBattleHooks::Get().GameMode() != eGameMode::Battle) return;
    if (m_Dungeon != nullptr) m_Dungeon->ClearBG();
    SetScreenActive(false);
}

void QJBattleMain::ResumeBattle() {
    if (QJBattleHooks::Get().GameMode() != eGameMode::Battle) return;
    // The reverse order of PauseBattle: the objects are switched on, then the background is
    // loaded. The music is chosen anew from the boss state.
    SetScreenActive(true);
    if (m_Dungeon != nullptr) m_Dungeon->LoadBG_Dungeon();
    PlayBGM();
}

// The strips' cameras and the screen's canvas (the overlays, the top bar, the floating texts) are
// scene objects of their own beside the screen's object, so a pause switches them off with it:
// nothing of the paused screen draws or takes a tap under a full-screen mode or an advert.
void QJBattleMain::SetScreenActive(bool bShow) {
    GetObject()->SetActive(bShow);
    engine::Camera* cameras[] = {m_Camera_Castle, m_Camera_Dungeon, m_Camera_Realty};
    for (engine::Camera* c : cameras)
        if (c != nullptr) c->GetObject()->SetActive(bShow);
    if (m_Canvas != nullptr) m_Canvas->GetObject()->SetActive(bShow);
}

// ---- Strip points on the canvas ----------------------------------------------------------------

engine::Vec2 QJBattleMain::WorldToCanvas(const engine::Camera& cam, const engine::Canvas& canvas,
                                         engine::Vec3 vWorld) {
    // Screen pixels divided by the canvas scale: 540 pixels at a factor of 1.5 are 360 units. A
    // factor of 0 returns the pixels rather than dividing.
    const engine::Vec3 screen = cam.WorldToScreenPoint(vWorld);
    const float s = canvas.ScaleFactor();
    return s > 0 ? engine::Vec2{screen.x / s, screen.y / s} : engine::Vec2{screen.x, screen.y};
}

// The point is local to space: it goes to world, through the strip's camera to pixels, then to
// canvas units. When the screen, space, camera or canvas is missing, x and y come back
// unconverted, and the caller gets no sign of it.
engine::Vec2 QJBattleMain::StripToCanvas(bool bDungeon, const engine::Object* space, engine::Vec3 vLocal) {
    const QJBattleMain* m = Instance;
    if (m == nullptr || space == nullptr) return {vLocal.x, vLocal.y};
    const engine::Camera* cam = bDungeon ? m->m_Camera_Dungeon : m->m_Camera_Castle;
    if (cam == nullptr || m->m_Canvas == nullptr) return {vLocal.x, vLocal.y};
    return WorldToCanvas(*cam, *m->m_Canvas, space->LocalToWorldPoint(vLocal));
}

engine::Vec2 QJBattleMain::HolderToCanvas(const engine::Object* holder, engine::Vec3 vLocal) {
    const QJInGameUI_SortChildren* s =
        holder != nullptr ? holder->GetComponent<QJInGameUI_SortChildren>() : nullptr;
    if (s == nullptr) return {vLocal.x, vLocal.y};
    // Without a camera of its own the holder is treated as part of a battle strip, and m_bDungeon
    // picks that strip's camera.
    if (s->m_Camera == nullptr) return StripToCanvas(s->m_bDungeon, s->m_GO_StripRoot, vLocal);
    const engine::Canvas* canvas = holder->GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr || s->m_GO_StripRoot == nullptr) return {vLocal.x, vLocal.y};
    return WorldToCanvas(*s->m_Camera, *canvas, s->m_GO_StripRoot->LocalToWorldPoint(vLocal));
}
