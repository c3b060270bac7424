/*
 * Runs the minigame mode from list to running scene and back. A list row passes its ID to the
 * menu, which has the manager record the choice and then fades the screen to black; the scene is
 * switched while the screen is covered, and a fade-in reveals it. Leaving a scene takes the same
 * path backwards. The manager singleton links the parts, and the button panel owns the fade and
 * the mode that decides what Back does. In the runner's scene the player component computes its
 * position each frame and reports it to the scene, which scrolls the world.
 */
#include "modes/minigame/QJMinigame.h"

#include <cmath>
#include <cstdio>

#include "app/QJGameMain.h"
#include "app/QJSoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJMinigameManager);
ENGINE_REGISTER_COMPONENT(QJMinigameUI_Common);
ENGINE_REGISTER_COMPONENT(QJMinigameUI_Menu);
ENGINE_REGISTER_COMPONENT(QJMinigameUI_GameListContent);
ENGINE_REGISTER_COMPONENT(QJMinigameMain_1);
ENGINE_REGISTER_COMPONENT(QJMinigame_1_Player);

namespace {

const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Seconds for one direction, so a complete change of screen takes twice this.
constexpr float kFade = 0.5f;
constexpr float kTileWidth = 1024.0f;

// Without the text table the key itself is shown, so a label is still recognisable.
std::string text(const char* key) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->GetText(key) : std::string(key);
}

}  // namespace

// --- the scene base -----------------------------------------------------------------------

void QJMinigameMain_Base::StartMinigameMain() {
    // The object is active during both hooks: shown before startMinigame_sub here, and hidden
    // after endMinigame_sub below.
    GetObject()->SetActive(true);
    startMinigame_sub();
}

void QJMinigameMain_Base::EndMinigameMain() {
    endMinigame_sub();
    GetObject()->SetActive(false);
}

// --- the manager ---------------------------------------------------------------------------

void QJMinigameManager::cMinigame::Bind(engine::Binder<cMinigame>& b) {
    b.Field("m_uiID", &cMinigame::m_uiID);
    b.Field("m_MinigameMain", &cMinigame::m_MinigameMain);
}

void QJMinigameManager::Bind(engine::Binder<QJMinigameManager>& b) {
    b.Field("m_UI_MinigameCommon", &QJMinigameManager::m_UI_MinigameCommon);
    b.Field("m_UI_MinigameMenu", &QJMinigameManager::m_UI_MinigameMenu);
    b.Field("m_MinigameArray", &QJMinigameManager::m_MinigameArray);
}

void QJMinigameManager::Awake() {
    // A second manager destroys its own object and leaves Instance with the first one.
    if (Instance != nullptr && Instance != this) {
        GetObject()->GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
}

void QJMinigameManager::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the manager still in use.
    if (Instance == this) Instance = nullptr;
}

// Puts the mode in its resting state. StartMinigameMode later reactivates the manager's object,
// while a scene stays hidden until it is chosen.
void QJMinigameManager::InitializeMinigameManager() {
    for (cMinigame& m : m_MinigameArray)
        if (QJMinigameMain_Base* main = m.m_MinigameMain.Get()) main->GetObject()->SetActive(false);
    GetObject()->SetActive(false);
}

void QJMinigameManager::StartMinigameMode() {
    QJSoundManager::Instance().PlayBGM(3);
    GetObject()->SetActive(true);
    if (QJMinigameUI_Common* c = m_UI_MinigameCommon.Get()) {
        // StartUI hides the fade picture, so one left over from an earlier visit cannot cover the
        // list.
        c->StartUI();
        c->SetMode_MinigameList();
    }
    if (QJMinigameUI_Menu* menu = m_UI_MinigameMenu.Get()) menu->StartUI();
}

void QJMinigameManager::EndMinigameMode() {
    GetObject()->SetActive(false);
    if (QJMinigameUI_Menu* menu = m_UI_MinigameMenu.Get()) menu->EndUI();
}

// Records the choice without starting anything; SelectMinigameMain does that once the screen is
// black. With duplicate IDs the first entry wins, and an unknown ID returns false and leaves the
// earlier index as it was.
bool QJMinigameManager::SelectMinigame(uint32_t uiMinigameID) {
    for (size_t i = 0; i < m_MinigameArray.size(); ++i) {
        if (m_MinigameArray[i].m_uiID != uiMinigameID) continue;
        m_nCurrentMinigameIdx = static_cast<int>(i);
        return true;
    }
    return false;
}

void QJMinigameManager::SelectMinigameMain() {
    // A negative index turns into a huge unsigned number, so the one bounds test below rejects it
    // too.
    const size_t i = static_cast<size_t>(m_nCurrentMinigameIdx);
    if (i < m_MinigameArray.size())
        if (QJMinigameMain_Base* main = m_MinigameArray[i].m_MinigameMain.Get()) main->StartMinigameMain();
    if (QJMinigameUI_Common* c = m_UI_MinigameCommon.Get()) c->SetMode_MinigameReady();
    if (QJMinigameUI_Menu* menu = m_UI_MinigameMenu.Get()) menu->EndUI();
}

// Undoes SelectMinigameMain: the scene stops, the buttons return to list mode and the menu
// reappears. It is called under full black, so the swap is not seen.
void QJMinigameManager::EndMinigameMain() {
    const size_t i = static_cast<size_t>(m_nCurrentMinigameIdx);
    if (i < m_MinigameArray.size())
        if (QJMinigameMain_Base* main = m_MinigameArray[i].m_MinigameMain.Get()) main->EndMinigameMain();
    if (QJMinigameUI_Common* c = m_UI_MinigameCommon.Get()) c->SetMode_MinigameList();
    if (QJMinigameUI_Menu* menu = m_UI_MinigameMenu.Get()) menu->StartUI();
}

// --- buttons and fade ----------------------------------------------------------------------

void QJMinigameUI_Common::Bind(engine::Binder<QJMinigameUI_Common>& b) {
    using C = QJMinigameUI_Common;
    b.Field("m_Button_Back", &C::m_Button_Back);
    b.Field("m_Button_Practice", &C::m_Button_Practice);
    b.Field("m_Button_GemPlay", &C::m_Button_GemPlay);
    b.Field("m_Button_Play", &C::m_Button_Play);
    b.Field("m_Text_ButtonBack", &C::m_Text_ButtonBack);
    b.Field("m_Text_ButtonPlay", &C::m_Text_ButtonPlay);
    b.Field("m_Image_Fade", &C::m_Image_Fade);
    b.Method("OnButtonClick", &C::OnButtonClick);
    // Invoke finds the two fade endings by these names, so the strings here and in FadeIn and
    // FadeOut must stay equal.
    b.Method("onFinished_FadeIn", &C::onFinished_FadeIn);
    b.Method("onFinished_FadeOut", &C::onFinished_FadeOut);
}

void QJMinigameUI_Common::StartUI() {
    if (engine::Image* f = m_Image_Fade.Get()) f->GetObject()->SetActive(false);
}

// Back stays enabled in each mode; the other three buttons follow the flag. The label key changes
// because Back leaves the mode from the list but returns to the list from a minigame.
void QJMinigameUI_Common::setButtons(bool bReadyButtons, const char* szBackKey) {
    if (ZBButton* b = m_Button_Back.Get()) b->SetButtonEnable();
    for (ZBButton* b : {m_Button_Practice.Get(), m_Button_GemPlay.Get(), m_Button_Play.Get()})
        if (b != nullptr) b->SetButtonEnableDisable(bReadyButtons);
    if (engine::Text* t = m_Text_ButtonBack.Get()) t->SetText(text(szBackKey));
}

void QJMinigameUI_Common::SetMode_MinigameList() {
    m_minigameMode = eMode::MinigameList;
    setButtons(false, "MINIGAME_BACK");
}

void QJMinigameUI_Common::SetMode_MinigameReady() {
    m_minigameMode = eMode::MinigameReady;
    setButtons(true, "MINIGAME_LIST");
}

void QJMinigameUI_Common::SetMode_MinigamePlaying() {
    m_minigameMode = eMode::MinigamePlaying;
    setButtons(false, "MINIGAME_LIST");
}

void QJMinigameUI_Common::startFade(const engine::Color& color, float fFrom, float fTo, float fTime) {
    m_fade.Start(m_Image_Fade.Get(), color, fFrom, fTo, fTime);
}

// Update moves the alpha frame by frame, while the end comes from a separate Invoke timer of the
// same length. The delegate is stored first because onFinished_FadeOut takes it from the member.
void QJMinigameUI_Common::FadeOut(const engine::Color& color, float fTime, FadeCompleteDelegate done) {
    m_delegate_CompleteFadeOut = std::move(done);
    startFade(color, 0.0f, 1.0f, fTime);
    Invoke("onFinished_FadeOut", fTime);
}

void QJMinigameUI_Common::FadeIn(const engine::Color& color, float fTime, FadeCompleteDelegate done) {
    m_delegate_CompleteFadeIn = std::move(done);
    startFade(color, 1.0f, 0.0f, fTime);
    Invoke("onFinished_FadeIn", fTime);
}

void QJMinigameUI_Common::Update(float dt) { m_fade.Tick(m_Image_Fade.Get(), dt); }

void QJMinigameUI_Common::onFinished_FadeOut() {
    // The timer and the frame blend are not tied together, so the picture is set to full black
    // here before the screen behind it changes.
    if (engine::Image* f = m_Image_Fade.Get()) f->SetAlpha(1.0f);
    // The delegate is moved out and the member cleared before the call, so the callback may start
    // another fade without its new delegate being wiped. A moved-from std::function has an
    // unspecified state, hence the explicit nullptr.
    FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeOut);
    m_delegate_CompleteFadeOut = nullptr;
    if (done) done();
}

void QJMinigameUI_Common::onFinished_FadeIn() {
    // The blend stops and the picture is hidden, so a fully transparent image does not stay on top
    // of the screen.
    m_fade.Stop();
    if (engine::Image* f = m_Image_Fade.Get()) f->GetObject()->SetActive(false);
    FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeIn);
    m_delegate_CompleteFadeIn = nullptr;
    if (done) done();
}

// Completion of the fade-out begun by Back: the scene is torn down behind black, then the list is
// revealed.
void QJMinigameUI_Common::endMinigame_Step2() {
    if (QJMinigameManager* m = QJMinigameManager::Instance) m->EndMinigameMain();
    FadeIn(kBlack, kFade, nullptr);
}

// From the ready screen Back fades to the list; from the list it hands over to the game's main
// object, which ends the mode. While playing, the press is ignored.
void QJMinigameUI_Common::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Back") return;
    switch (m_minigameMode) {
        case eMode::MinigameReady:
            FadeOut(kBlack, kFade, [this] { endMinigame_Step2(); });
            break;
        case eMode::MinigameList:
            if (QJGameMain* g = QJGameMain::Instance) g->EndMinigame();
            break;
        case eMode::MinigamePlaying:
            break;
    }
}

// --- the list ------------------------------------------------------------------------------

void QJMinigameUI_Menu::Bind(engine::Binder<QJMinigameUI_Menu>&) {}

void QJMinigameUI_Menu::StartUI() { GetObject()->SetActive(true); }

void QJMinigameUI_Menu::EndUI() { GetObject()->SetActive(false); }

// The ID is resolved before the fade, so an unknown minigame leaves the screen untouched.
void QJMinigameUI_Menu::SelectMinigame(uint32_t uiMinigameID) {
    QJMinigameManager* m = QJMinigameManager::Instance;
    if (m == nullptr || !m->SelectMinigame(uiMinigameID)) return;
    if (QJMinigameUI_Common* c = m->m_UI_MinigameCommon.Get())
        c->FadeOut(kBlack, kFade, [this] { selectMinigame_Step2(); });
}

// The manager is looked up again because half a second has passed since the tap.
// SelectMinigameMain deactivates this menu, but the fade-in belongs to the common panel and is
// started there.
void QJMinigameUI_Menu::selectMinigame_Step2() {
    QJMinigameManager* m = QJMinigameManager::Instance;
    if (m == nullptr) return;
    m->SelectMinigameMain();
    if (QJMinigameUI_Common* c = m->m_UI_MinigameCommon.Get()) c->FadeIn(kBlack, kFade, nullptr);
}

void QJMinigameUI_GameListContent::Bind(engine::Binder<QJMinigameUI_GameListContent>& b) {
    b.Field("m_MinigameID", &QJMinigameUI_GameListContent::m_MinigameID);
    b.Method("OnButtonClick", &QJMinigameUI_GameListContent::OnButtonClick);
}

void QJMinigameUI_GameListContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Play") return;
    QJMinigameManager* m = QJMinigameManager::Instance;
    if (m == nullptr) return;
    if (QJMinigameUI_Menu* menu = m->m_UI_MinigameMenu.Get()) menu->SelectMinigame(m_MinigameID);
}

// --- the runner's scene --------------------------------------------------------------------

void QJMinigameMain_1::Bind(engine::Binder<QJMinigameMain_1>& b) {
    b.Field("m_GO_Game", &QJMinigameMain_1::m_GO_Game);
    b.Field("m_SR_Stage00", &QJMinigameMain_1::m_SR_Stage00);
    b.Field("m_SR_Stage01", &QJMinigameMain_1::m_SR_Stage01);
    b.Field("m_Player", &QJMinigameMain_1::m_Player);
    b.Method("OnButtonClick", &QJMinigameMain_1::OnButtonClick);
    b.Method("gameStart", &QJMinigameMain_1::gameStart);
}

void QJMinigameMain_1::startMinigame_sub() {
    // The upper bound is exclusive, so n runs from 1 to 10; 7 gives "stage_p_07", loaded as
    // "BG_Parallel/stage_p_07".
    const int n = GetObject()->GetWorld()->GetRandom().Range(1, 11);
    char name[32];
    std::snprintf(name, sizeof name, "stage_p_%02d", n);
    loadBG(name);
    if (QJMinigame_1_Player* p = m_Player.Get()) p->InitializePlayer(this);
    // The player is placed and idle first; the walk animation follows a second later through the
    // bound name "gameStart".
    Invoke("gameStart", 1.0f);
}

void QJMinigameMain_1::endMinigame_sub() { clearBG(); }

void QJMinigameMain_1::loadBG(const std::string& strName) {
    clearBG();
    const engine::PictureAsset pic =
        GetObject()->GetWorld()->GetResources().LoadPicture("BG_Parallel/" + strName);
    // Both tiles carry the same picture, so it repeats along the run.
    for (engine::SpriteRenderer* s : {m_SR_Stage00.Get(), m_SR_Stage01.Get()})
        if (s != nullptr) s->SetSprite(pic);
}

void QJMinigameMain_1::clearBG() {
    for (engine::SpriteRenderer* s : {m_SR_Stage00.Get(), m_SR_Stage01.Get()})
        if (s != nullptr) s->SetSprite(engine::PictureAsset());
}

void QJMinigameMain_1::gameStart() {
    if (QJMinigame_1_Player* p = m_Player.Get()) p->GameStart();
}

// Scrolls the world once the runner passes x = -100. Before that, as at the start (-300 gives x =
// -200), the offsets are zero and the runner moves across the screen. Afterwards the game object
// moves by -x, so runner plus offset stays at -100. The tile jumps in whole widths: at player x
// 2000, x is 2100, the game sits at -2100 and the tile at 2 * 1024 = 2048, a net -52. That net
// value stays above -1024 and at most 0, so the background never runs out.
void QJMinigameMain_1::SetPosition(const engine::Vec3& vPlayerPos) {
    const float x = vPlayerPos.x + 100.0f;
    engine::Object* game = m_GO_Game.Get();
    engine::SpriteRenderer* tile = m_SR_Stage00.Get();
    const bool ahead = x > 0.0f;
    if (game != nullptr) game->GetTransform().localPosition = {ahead ? -x : 0.0f, 0.0f, 0.0f};
    if (tile != nullptr)
        tile->GetObject()->GetTransform().localPosition = {
            ahead ? std::floor(x / kTileWidth) * kTileWidth : 0.0f, 0.0f, 0.0f};
}

void QJMinigameMain_1::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Jump") return;
    if (QJMinigame_1_Player* p = m_Player.Get()) p->CommandJump();
}

// --- the runner ----------------------------------------------------------------------------

void QJMinigame_1_Player::Bind(engine::Binder<QJMinigame_1_Player>& b) {
    b.Field("m_SkeletonAnimation", &QJMinigame_1_Player::m_SkeletonAnimation);
}

// Resets the run so the scene can be started again. m_GameMain is set before setPosition, which
// passes the start position on and so resets the scroll. A missing skeleton ends the method after
// that, with the position already valid.
void QJMinigame_1_Player::InitializePlayer(QJMinigameMain_1* gameMain) {
    m_GameMain = gameMain;
    m_bAccel = true;
    m_fAccelTime = 0.0f;
    m_bJump = false;
    m_fJumpTime = 0.0f;
    m_vPos = {m_fStartX, -80.0f, 0.0f};
    m_vPosHeight = {0.0f, 0.0f, 0.0f};
    setPosition();
    engine::SkeletonAnimation* s = m_SkeletonAnimation.Get();
    if (s == nullptr) return;
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_CharacterRaider* raider = gd != nullptr ? gd->GetRaiderGameData(1) : nullptr;
    // Without game data or the raider, slot 1 is used and the skin is "cos_1". A skin that cannot
    // be set is logged, and the idle animation starts anyway.
    const uint32_t slot = raider != nullptr ? raider->GetCurrentCostumeSlotID() : 1;
    char skin[32];
    std::snprintf(skin, sizeof skin, "cos_%u", slot);
    std::string error;
    if (!s->State().SetSkin(skin, &error))
        engine::Log::Warning("QJMinigame_1_Player.InitializePlayer  character skin error : " + error);
    s->State().SetAnimation(0, "idle", true);
}

void QJMinigame_1_Player::GameStart() {
    engine::SkeletonAnimation* s = m_SkeletonAnimation.Get();
    if (s == nullptr) return;
    // The walk begins frozen; during acceleration Update raises the time scale with the running
    // speed.
    if (auto* track = s->State().SetAnimation(0, "walk", true)) track->timeScale = 0.0f;
}

void QJMinigame_1_Player::CommandJump() {
    // A tap in mid-air is ignored, so the jump clock is not restarted before landing.
    if (m_bJump) return;
    m_bJump = true;
    m_fJumpTime = 0.0f;
}

// Position comes from the elapsed time, not from summed steps, while accelerating: x = start + a
// t^2 / 2. With a = 100 for 12 s that covers 7200, from -300 to 6900. The speed reached, 100 * 12,
// equals m_fMaxSpeed; these three fields must keep agreeing or the speed jumps at the change.
void QJMinigame_1_Player::Update(float dt) {
    if (m_GameMain == nullptr) return;
    // A negative value means the time scale is left alone, as it is once top speed has been set.
    float animSpeed = -1.0f;
    if (m_bAccel) {
        m_fAccelTime += dt;
        if (m_fAccelTime < m_fMaxSpeedTime) {
            m_vPos.x = m_fStartX + m_fAccel / 2.0f * m_fAccelTime * m_fAccelTime;
            animSpeed = m_fAccel * m_fAccelTime / 100.0f;
        } else {
            // The frame that crosses the limit is split exactly: at 12.5 s it gives -300 + 7200 +
            // 1200 * 0.5 = 7500. Later frames just add top speed times dt.
            m_vPos.x = m_fStartX + m_fAccel / 2.0f * m_fMaxSpeedTime * m_fMaxSpeedTime +
                       m_fMaxSpeed * (m_fAccelTime - m_fMaxSpeedTime);
            animSpeed = m_fMaxSpeed / 100.0f;
            m_bAccel = false;
        }
    } else {
        m_vPos.x += m_fMaxSpeed * dt;
    }
    if (animSpeed >= 0.0f)
        if (engine::SkeletonAnimation* s = m_SkeletonAnimation.Get())
            if (auto* track = s->State().Current(0)) track->timeScale = animSpeed;
    if (m_bJump) {
        m_fJumpTime += dt;
        // h = v t + a t^2 / 2 with a of -2000: 700 t - 1000 t^2.
        m_vPosHeight.y = m_fJumpSpeed * m_fJumpTime + m_fJumpAccel / 2.0f * m_fJumpTime * m_fJumpTime;
        // The curve peaks at 122.5 after 0.35 s and returns to zero at 0.7 s. The first frame
        // below zero is clamped to the ground and allows the next jump.
        if (m_vPosHeight.y < 0.0f) {
            m_vPosHeight.y = 0.0f;
            m_bJump = false;
        }
    }
    setPosition();
}

// The run position moves this object, while the jump height moves the skeleton's object alone, so
// m_vPos.y keeps its ground value during a jump.
void QJMinigame_1_Player::setPosition() {
    GetObject()->GetTransform().localPosition = m_vPos;
    if (m_GameMain != nullptr) m_GameMain->SetPosition(m_vPos);
    if (engine::SkeletonAnimation* s = m_SkeletonAnimation.Get())
        s->GetObject()->GetTransform().localPosition = m_vPosHeight;
}
