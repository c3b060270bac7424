#pragma once
// Teaches a new player by two scripted cutscenes over the live battle screen, driven by numbered
// event flags: the cutscene's "tuto N" lines set flags, the director reacts (mask, a lifted button
// with a rocking finger, a revealed strip) and advances the flag itself once the player has done
// what was asked; meanwhile the cutscene waits. It also gates waves, damage and the back key.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/RectData.h"
#include "engine/Vector.h"
#include "gamedata/QJTutorialStep.h"

namespace engine {
class Image;
}
class HWLEvent;

class QJTutorialManager : public engine::Component {
public:
    static QJTutorialManager* Instance;

    engine::Handle<engine::Image> m_Image_Black;
    engine::Handle<engine::Object> m_RT_RootForTemp;
    engine::Handle<HWLEvent> m_Event_Tutorial_1;
    engine::Handle<HWLEvent> m_Event_Tutorial_2;
    engine::Handle<engine::Object> m_RT_Turotial_1_RootCharacter;
    engine::Handle<engine::Object> m_RT_Turotial_2_RootCharacter;
    engine::Handle<engine::Object> m_RT_Tutorial_1_Finger;
    engine::Handle<engine::Object> m_RT_Tutorial_2_Finger;
    engine::Handle<engine::Object> m_Image_Tutorial_1_Finger;
    engine::Handle<engine::Object> m_Image_Tutorial_2_Finger;

    void InitializeTutorial();
    void SetTutorialStep(int nStep);
    eTutorialStep GetTutorialStep() const { return m_currentTutorialStep; }
    bool IsTutotialPlaying() const { return m_bTutorialPlaying; }
    bool OnDungeonStartFirst();
    bool OnDungeonNext();
    void OnEventTuto(int nFlag);
    bool DoesHWLEventNeedToWait() const;
    void OnMainMenuChanged(int nTab);
    bool IsNoDamage() const;
    void PauseTutorial();
    void ResumeTutorial();

    int TutoEventFlag() const { return m_nTutoEventFlag; }
    float FingerRotationDegrees() const { return m_fFingerDegrees; }
    bool IsSliding() const { return m_fRootCharacter_MoveTime >= 0.0f; }

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJTutorialManager>& b);

private:
    // False when the tutorial's cutscene is missing (then it is skipped).
    bool playTutorial(int n);
    void setTutorialPlayingStop(eTutorialStep next);
    void setTutoEventFlag(int nFlag);
    void sendToTempRoot(engine::Object* tr, bool bFinger, engine::Vec2 offset);
    void sendToTempRoot_sub();
    void returnFromTempRoot(engine::Object* tr);
    void showMask(bool on);
    void showFinger(engine::Vec2 screen, engine::Vec2 offset);
    // Moves the shown finger without restarting its rocking.
    void placeFinger(engine::Vec2 screen, engine::Vec2 offset);
    void hideFinger();
    void checkAutoAdvance();
    void lift(int control, engine::Vec2 offset);
    void putBack(int control);

    eTutorialStep m_currentTutorialStep = eTutorialStep::tutorial_finished;
    int m_nTutoEventFlag = 0;
    bool m_bTutorialPlaying = false;
    engine::Handle<HWLEvent> m_currentEvent;
    engine::Vec2 m_vOffsetMin_T1_RootCharacter;
    engine::Vec2 m_vOffsetMin_T2_RootCharacter;
    engine::Handle<engine::Object> m_rt_RootCharacter_Move;
    engine::Vec2 m_vOffsetMin_RootCharacter_Org;
    engine::Vec2 m_vOffsetMin_RootCharacter_Target_from;
    engine::Vec2 m_vOffsetMin_RootCharacter_Target_to;
    float m_fRootCharacter_MoveTime = -1.0f;
    engine::Handle<engine::Object> m_tr_Temp;
    engine::Handle<engine::Object> m_tr_TempParent;
    int m_nSiblingIndex_Temp = 0;
    engine::RectData m_rectTemp;  // the lifted control's rectangle in its own parent
    bool m_bShowFinger = false;
    engine::Vec2 m_vFingerOffset;
    engine::Handle<engine::Object> m_rt_Finger;
    engine::Handle<engine::Object> m_tr_FingerImage;
    // A control the finger keeps pointing at while it moves (the skill button); null otherwise.
    engine::Handle<engine::Object> m_tr_FingerTarget;
    float m_fFingerTime = 0.0f;
    float m_fFingerDegrees = 0.0f;
};
