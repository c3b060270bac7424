#pragma once
// The minigame mode: a list of minigames, a ready screen with back, practice, gem-play and play
// buttons, and minigame 1, a runner: the raider with table ID 1 in its worn costume runs right over
// a repeating background, speeding up for 12 s to its top speed, and jumps on a tap. Changes between
// the list and a minigame go through a black fade of 0.5 s out and 0.5 s in. Nothing in the game
// opens the mode yet; it is complete in itself (the runner has no obstacles, score or end).

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"
#include "modes/QJImageFade.h"

namespace engine {
class Image;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine
class ZBButton;
class QJMinigameUI_Common;
class QJMinigameUI_Menu;
class QJMinigameMain_1;

// Abstract minigame scene: shown while it runs.
class QJMinigameMain_Base : public engine::Component {
public:
    void StartMinigameMain();
    void EndMinigameMain();

protected:
    virtual void startMinigame_sub() = 0;
    virtual void endMinigame_sub() = 0;
};

class QJMinigameManager : public engine::Component {
public:
    struct cMinigame {
        uint32_t m_uiID = 0;
        engine::Handle<QJMinigameMain_Base> m_MinigameMain;
        static void Bind(engine::Binder<cMinigame>& b);
    };

    static inline QJMinigameManager* Instance = nullptr;

    engine::Handle<QJMinigameUI_Common> m_UI_MinigameCommon;
    engine::Handle<QJMinigameUI_Menu> m_UI_MinigameMenu;
    std::vector<cMinigame> m_MinigameArray;
    int m_nCurrentMinigameIdx = 0;

    static void Bind(engine::Binder<QJMinigameManager>& b);
    void Awake() override;
    void OnDestroy() override;

    void InitializeMinigameManager();
    void StartMinigameMode();
    void EndMinigameMode();
    bool SelectMinigame(uint32_t uiMinigameID);
    void SelectMinigameMain();
    void EndMinigameMain();
};

class QJMinigameUI_Common : public engine::Component {
public:
    enum class eMode { MinigameList = 0, MinigameReady = 1, MinigamePlaying = 2 };
    using FadeCompleteDelegate = std::function<void()>;

    engine::Handle<ZBButton> m_Button_Back, m_Button_Practice, m_Button_GemPlay, m_Button_Play;
    engine::Handle<engine::Text> m_Text_ButtonBack, m_Text_ButtonPlay;
    engine::Handle<engine::Image> m_Image_Fade;

    static void Bind(engine::Binder<QJMinigameUI_Common>& b);
    void Update(float dt) override;

    void StartUI();
    void EndUI() {}
    eMode Mode() const { return m_minigameMode; }
    void SetMode_MinigameList();
    void SetMode_MinigameReady();
    void SetMode_MinigamePlaying();
    void FadeIn(const engine::Color& color, float fTime, FadeCompleteDelegate done);
    void FadeOut(const engine::Color& color, float fTime, FadeCompleteDelegate done);
    void OnButtonClick(engine::Object* sender);

private:
    void setButtons(bool bReadyButtons, const char* szBackKey);
    void startFade(const engine::Color& color, float fFrom, float fTo, float fTime);
    void endMinigame_Step2();
    void onFinished_FadeIn();
    void onFinished_FadeOut();

    eMode m_minigameMode = eMode::MinigameList;
    FadeCompleteDelegate m_delegate_CompleteFadeIn;
    FadeCompleteDelegate m_delegate_CompleteFadeOut;
    QJImageFade m_fade;
};

class QJMinigameUI_Menu : public engine::Component {
public:
    static void Bind(engine::Binder<QJMinigameUI_Menu>& b);
    void StartUI();
    void EndUI();
    void SelectMinigame(uint32_t uiMinigameID);

private:
    void selectMinigame_Step2();
};

class QJMinigameUI_GameListContent : public engine::Component {
public:
    uint32_t m_MinigameID = 0;
    static void Bind(engine::Binder<QJMinigameUI_GameListContent>& b);
    void InitContent() {}
    void SetContent() {}
    void OnButtonClick(engine::Object* sender);
};

class QJMinigame_1_Player : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnimation;

    static void Bind(engine::Binder<QJMinigame_1_Player>& b);
    void Update(float dt) override;

    void InitializePlayer(QJMinigameMain_1* gameMain);
    void GameStart();
    void CommandJump();
    const engine::Vec3& Position() const { return m_vPos; }
    const engine::Vec3& Height() const { return m_vPosHeight; }
    bool IsJumping() const { return m_bJump; }

private:
    void setPosition();

    QJMinigameMain_1* m_GameMain = nullptr;
    engine::Vec3 m_vPos{-300.0f, -80.0f, 0.0f};
    engine::Vec3 m_vPosHeight{0.0f, 0.0f, 0.0f};
    bool m_bAccel = true;
    float m_fAccelTime = 0.0f;
    float m_fStartX = -300.0f;
    float m_fMaxSpeed = 1200.0f;
    float m_fAccel = 100.0f;
    float m_fMaxSpeedTime = 12.0f;
    bool m_bJump = false;
    float m_fJumpTime = 0.0f;
    float m_fJumpSpeed = 700.0f;
    float m_fJumpAccel = -2000.0f;
};

class QJMinigameMain_1 : public QJMinigameMain_Base {
public:
    engine::Handle<engine::Object> m_GO_Game;
    engine::Handle<engine::SpriteRenderer> m_SR_Stage00, m_SR_Stage01;
    engine::Handle<QJMinigame_1_Player> m_Player;

    static void Bind(engine::Binder<QJMinigameMain_1>& b);
    void SetPosition(const engine::Vec3& vPlayerPos);
    void OnButtonClick(engine::Object* sender);

protected:
    void startMinigame_sub() override;
    void endMinigame_sub() override;

private:
    void loadBG(const std::string& strName);
    void clearBG();
    void gameStart();
};
