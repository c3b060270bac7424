/*
 * Runs the two guided cutscenes as a state machine whose position is the pair
 * m_currentTutorialStep and m_nTutoEventFlag. Step numbers arrive through OnEventTuto, from menu
 * changes, from the dungeon's progress and from conditions polled in Update, and setTutoEventFlag
 * carries out what each step shows. A step usually lifts one control out of its menu into a
 * temporary root, points a finger at it and puts it back in a later step. DoesHWLEventNeedToWait
 * reports the steps that wait for the player. InitializeTutorial has to run before the first
 * cutscene, since playTutorial restores the positions it records.
 */
#include "app/QJTutorialManager.h"

#include "app/QJGameMain.h"

#include <cmath>

#include "app/QJAdjust.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleCastle.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleMain.h"
#include "battle/QJRealty.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "framework/HWLEvent.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "gamedata/QJGameData_Realty_Stage.h"

QJTutorialManager* QJTutorialManager::Instance = nullptr;

using Control = QJShellMenuHooks::eTutorialControl;

namespace {

// A UI rectangle sits where its anchors put it in its parent, so a control moved to another parent
// is pinned to that parent's centre at the screen rectangle it had.
void pinToScreenRect(engine::Object* o, engine::Rect screen) {
    // An object without a parent, or whose parent is on no canvas, is left as it is.
    engine::Object* parent = o->Parent();
    if (!parent || !engine::UiSystem::CanvasOf(parent)) return;
    const float s = engine::UiSystem::ScaleOf(parent);
    // The scale is a divisor below, so zero or less cannot be used.
    if (s <= 0.0f) return;
    const engine::Rect p = engine::UiSystem::CanvasRectOf(parent);
    engine::RectData& r = o->Rect();
    // Screen pixels are turned into canvas units and the pivot is located inside the rectangle.
    // With scale 2, a rectangle at 200, 100 of size 100 by 40 and a centred pivot gives size 50 by
    // 20 and a pivot at 125, 60.
    const engine::Vec2 size{screen.w / s, screen.h / s};
    const engine::Vec2 pivotAt{screen.x / s + size.x * r.pivot.x, screen.y / s + size.y * r.pivot.y};
    // Anchors that meet in one point make sizeDelta the full size and measure the position from
    // the parent's centre. That is why the centre is subtracted below.
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = size;
    r.anchoredPosition.x = pivotAt.x - p.Center().x;
    r.anchoredPosition.y = pivotAt.y - p.Center().y;
}

// The screen point of a control's pivot.
engine::Vec2 pivotOnScreen(const engine::Object* o) {
    const engine::Rect r = engine::UiSystem::ScreenRectOf(o);
    return {r.x + r.w * o->Rect().pivot.x, r.y + r.h * o->Rect().pivot.y};
}

}  // namespace

void QJTutorialManager::Bind(engine::Binder<QJTutorialManager>& b) {
    b.Field("m_Image_Black", &QJTutorialManager::m_Image_Black);
    b.Field("m_RT_RootForTemp", &QJTutorialManager::m_RT_RootForTemp);
    b.Field("m_Event_Tutorial_1", &QJTutorialManager::m_Event_Tutorial_1);
    b.Field("m_Event_Tutorial_2", &QJTutorialManager::m_Event_Tutorial_2);
    b.Field("m_RT_Turotial_1_RootCharacter", &QJTutorialManager::m_RT_Turotial_1_RootCharacter);
    b.Field("m_RT_Turotial_2_RootCharacter", &QJTutorialManager::m_RT_Turotial_2_RootCharacter);
    b.Field("m_RT_Tutorial_1_Finger", &QJTutorialManager::m_RT_Tutorial_1_Finger);
    b.Field("m_RT_Tutorial_2_Finger", &QJTutorialManager::m_RT_Tutorial_2_Finger);
    b.Field("m_Image_Tutorial_1_Finger", &QJTutorialManager::m_Image_Tutorial_1_Finger);
    b.Field("m_Image_Tutorial_2_Finger", &QJTutorialManager::m_Image_Tutorial_2_Finger);
    // Bound under the string that sendToTempRoot passes to Invoke.
    b.Method("sendToTempRoot_sub", &QJTutorialManager::sendToTempRoot_sub);
}

// The latest instance to wake takes the pointer; OnDestroy clears it only if it still points at
// the one going away.
void QJTutorialManager::Awake() { Instance = this; }

void QJTutorialManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJTutorialManager::InitializeTutorial() {
    // These are the home positions of the two character groups. They must be read before a menu
    // change moves a group, or the shifted place would be taken as home.
    if (m_RT_Turotial_1_RootCharacter)
        m_vOffsetMin_T1_RootCharacter = m_RT_Turotial_1_RootCharacter->Rect().OffsetMin();
    if (m_RT_Turotial_2_RootCharacter)
        m_vOffsetMin_T2_RootCharacter = m_RT_Turotial_2_RootCharacter->Rect().OffsetMin();
}

void QJTutorialManager::SetTutorialStep(int nStep) {
    // An offline run (started at the game scene, the headless hour's way) has no one to tap the
    // tutorial's buttons: it plays as a taught player.
    if (QJGameMain::PlaysOffline()) nStep = static_cast<int>(eTutorialStep::tutorial_finished);
    // The value is held between 0 and 3, so 7 becomes 3 and -2 becomes 0. Nothing starts to play
    // here; OnDungeonStartFirst decides that from the step.
    m_currentTutorialStep = static_cast<eTutorialStep>(nStep > 3 ? 3 : (nStep < 0 ? 0 : nStep));
    m_nTutoEventFlag = 0;
}

// Returns true when no cutscene was started and the dungeon may begin as usual, and false when one
// has taken over. Without game data the stage counts as 0.
bool QJTutorialManager::OnDungeonStartFirst() {
    const uint32_t stage = QJGameData::Instance ? QJGameData::Instance->DungeonStage() : 0;
    switch (m_currentTutorialStep) {
        case eTutorialStep::tutorial_1:
            // An unexpected stage is logged, but the cutscene plays all the same.
            if (stage != 1)
                engine::Log::Error("Tutorial OnDungeonStartFirst() error : tutorial_1, DungeonStage != 1");
            return !playTutorial(1);
        case eTutorialStep::tutorial_2:
            // The second cutscene is held back during stage 1, where the method just returns true.
            // From stage 2 on it plays, with an error logged if stage 2 was missed.
            if (stage > 1) {
                if (stage != 2)
                    engine::Log::Error(
                        "Tutorial OnDungeonStartFirst() error : tutorial_2, DungeonStage != 2");
                return !playTutorial(2);
            }
            return true;
        case eTutorialStep::tutorial_3:
            // The third step has no cutscene of its own: it is finished once the stage has passed
            // 10.
            if (stage > 10) {
                if (stage != 11)
                    engine::Log::Error(
                        "Tutorial OnDungeonStartFirst() error : tutorial_3, DungeonStage != 11");
                setTutorialPlayingStop(eTutorialStep::tutorial_finished);
            }
            return true;
        default:
            return true;
    }
}

bool QJTutorialManager::playTutorial(int n) {
    HWLEvent* ev = (n == 1 ? m_Event_Tutorial_1 : m_Event_Tutorial_2).Get();
    if (!ev) {
        // Without its cutscene nothing would ever lift the mask: the player goes on untaught.
        engine::Log::Error("Tutorial cutscene " + std::to_string(n) + " is missing; the tutorial is skipped");
        // The jump goes directly to the third step, so a missing first cutscene skips the second
        // one as well.
        m_currentTutorialStep = eTutorialStep::tutorial_3;
        QJShellMenuHooks::Get().Tutorial_SetUI(static_cast<int>(m_currentTutorialStep));
        return false;
    }
    m_currentEvent = engine::Handle<HWLEvent>(ev);
    ev->PlayEvent(false);
    m_nTutoEventFlag = 0;
    // The windows are closed before m_bTutorialPlaying is set, because OnMainMenuChanged ignores
    // reports until then; a report caused by this closing cannot start a glide.
    if (QJBattleMain* b = QJBattleMain::Instance) b->TutorialCloseAllWindows();
    m_bTutorialPlaying = true;
    if (QJBattleCommonUI* top = QJBattleCommonUI::Instance) top->OnTutorialStart();

    m_rt_RootCharacter_Move = n == 1 ? m_RT_Turotial_1_RootCharacter : m_RT_Turotial_2_RootCharacter;
    // The group is set to its recorded home, since a menu change in an earlier run may have left
    // it shifted. Equal start and target with a negative move time mean that no glide is running.
    m_vOffsetMin_RootCharacter_Org = n == 1 ? m_vOffsetMin_T1_RootCharacter : m_vOffsetMin_T2_RootCharacter;
    if (engine::Object* group = m_rt_RootCharacter_Move.Get())
        group->Rect().SetOffsetMin(m_vOffsetMin_RootCharacter_Org);
    m_vOffsetMin_RootCharacter_Target_from = m_vOffsetMin_RootCharacter_Org;
    m_vOffsetMin_RootCharacter_Target_to = m_vOffsetMin_RootCharacter_Org;
    m_fRootCharacter_MoveTime = -1.0f;

    m_rt_Finger = n == 1 ? m_RT_Tutorial_1_Finger : m_RT_Tutorial_2_Finger;
    if (engine::Object* finger = m_rt_Finger.Get()) finger->SetActive(false);
    m_tr_FingerImage = n == 1 ? m_Image_Tutorial_1_Finger : m_Image_Tutorial_2_Finger;
    showMask(true);
    return true;
}

// Releases the cutscene and the handles taken in playTutorial, so Update finds no group or finger
// to move. It also serves the third step, where the event handle is empty. The mask is not touched
// here; the steps before the end lower it.
void QJTutorialManager::setTutorialPlayingStop(eTutorialStep next) {
    if (HWLEvent* ev = m_currentEvent.Get()) ev->ResetAndStop();
    m_currentEvent.Reset();
    m_bTutorialPlaying = false;
    m_currentTutorialStep = next;
    m_rt_RootCharacter_Move.Reset();
    m_rt_Finger.Reset();
    m_tr_FingerImage.Reset();
    m_tr_FingerTarget.Reset();
    if (QJBattleCommonUI* top = QJBattleCommonUI::Instance) top->OnTutorialEnd();
    QJShellMenuHooks::Get().Tutorial_SetUI(static_cast<int>(next));
}

void QJTutorialManager::showMask(bool on) {
    if (m_Image_Black) m_Image_Black->GetObject()->SetActive(on);
}

// A control that the menus do not return is passed over, in which case no finger appears either.
void QJTutorialManager::lift(int control, engine::Vec2 offset) {
    sendToTempRoot(QJShellMenuHooks::Get().Tutorial_GetControl(static_cast<Control>(control)), true, offset);
}

// Has to come before the next lift, because there is room to remember just one control's parent,
// order and rectangle.
void QJTutorialManager::putBack(int control) {
    returnFromTempRoot(QJShellMenuHooks::Get().Tutorial_GetControl(static_cast<Control>(control)));
}

void QJTutorialManager::OnEventTuto(int nFlag) { setTutoEventFlag(nFlag); }

void QJTutorialManager::setTutoEventFlag(int n) {
    // The number is stored before the actions run, so code they call sees the new step. Numbers
    // are counted separately in each tutorial: 5 opens a menu tab in the first and follows a
    // building in the second. Numbers without a case still matter to the waiting and advancing
    // checks.
    m_nTutoEventFlag = n;
    engine::Log::Info("Tutorial " + std::to_string(static_cast<int>(m_currentTutorialStep)) + ": step " +
                      std::to_string(n));
    QJShellMenuHooks& menus = QJShellMenuHooks::Get();
    const int tab0 = static_cast<int>(Control::MenuTab0), tab1 = static_cast<int>(Control::MenuTab1),
              tab2 = static_cast<int>(Control::MenuTab2);
    if (m_currentTutorialStep == eTutorialStep::tutorial_1) {
        switch (n) {
            // The second visit to the raider menu repeats step 5, but the mask has to be raised
            // again because step 8 lowered it for the fight.
            case 12:
                showMask(true);
                [[fallthrough]];
            case 5:
                menus.Tutorial_SetMenuEnable(1, true);
                lift(tab1, {0, 0});
                break;
            // Both visits follow the same path: step 6 points at the first raider's level-up
            // button and step 13 at the second's.
            case 6:
            case 13:
                putBack(tab1);
                lift(static_cast<int>(n == 6 ? Control::RaiderLevelUp1 : Control::RaiderLevelUp2), {0, -10});
                break;
            case 7:
            case 14:
                putBack(static_cast<int>(n == 7 ? Control::RaiderLevelUp1 : Control::RaiderLevelUp2));
                lift(static_cast<int>(Control::RaidersClose), {0, -25});
                break;
            // The menu is disabled again and the mask lowered, leaving the dungeon in view.
            // OnDungeonNext turns this step into 9.
            case 8:
                putBack(static_cast<int>(Control::RaidersClose));
                menus.Tutorial_SetMenuEnable(1, false);
                showMask(false);
                break;
            // The skill button is not lifted like the other controls; the finger just points at it
            // where it is, so the mask must be down.
            case 10: {
                QJBattleDungeon* dungeon = QJBattleDungeon::Instance;
                if (dungeon) dungeon->TutotialShowSkillUI();
                engine::Object* button = dungeon ? dungeon->GetSkillButton1() : nullptr;
                if (button != nullptr && button->ActiveInHierarchy()) {
                    if (m_Image_Black && m_Image_Black->GetObject()->ActiveSelf()) {
                        // The mask would take the tap the step waits for.
                        engine::Log::Error("Tutorial: the mask is up at the skill step; it is hidden");
                        showMask(false);
                    }
                    // showFinger clears the target to follow, so the target can only be set after
                    // this call.
                    showFinger(pivotOnScreen(button), {0, 30});
                    // The button still rises once shown: the finger follows it.
                    m_tr_FingerTarget = engine::Handle<engine::Object>(button);
                } else {
                    // No skill button to press: waiting for the skill would hold the tutorial for ever.
                    engine::Log::Info("Tutorial: no skill button, the skill step is passed");
                    setTutoEventFlag(11);
                }
                break;
            }
            // There is nothing to put back, since the skill button never left its parent.
            case 11:
                hideFinger();
                break;
            // Unlike step 8, the raider menu is left enabled.
            case 15:
                putBack(static_cast<int>(Control::RaidersClose));
                showMask(false);
                break;
            // The second cutscene does not follow at once: it waits for OnDungeonStartFirst to be
            // called beyond stage 1.
            case 16:
                setTutorialPlayingStop(eTutorialStep::tutorial_2);
                break;
            default:
                break;
        }
    } else if (m_currentTutorialStep == eTutorialStep::tutorial_2) {
        switch (n) {
            case 1:
                if (QJRealty::Instance) QJRealty::Instance->TutorialShowRealty();
                break;
            case 2:
                menus.Tutorial_SetMenuEnable(2, true);
                lift(tab2, {0, 0});
                break;
            // Putting the tab back also hides the finger, and nothing is pointed at until step 4.
            case 3:
                putBack(tab2);
                break;
            case 4:
                lift(static_cast<int>(Control::BuildingBuild1), {0, -10});
                break;
            case 5:
                putBack(static_cast<int>(Control::BuildingBuild1));
                lift(static_cast<int>(Control::BuildingsClose), {0, -25});
                break;
            case 6:
                putBack(static_cast<int>(Control::BuildingsClose));
                break;
            case 7:
                if (QJBattleCastle::Instance) QJBattleCastle::Instance->TutorialShowCastle();
                if (QJBattleCommonUI::Instance) QJBattleCommonUI::Instance->TutorialShowOrb();
                break;
            case 8:
                menus.Tutorial_SetMenuEnable(0, true);
                lift(tab0, {0, 0});
                break;
            case 9:
                putBack(tab0);
                break;
            // The gold call comes before the level-up button is offered, because this step ends
            // only when the defender's level has risen.
            case 10:
                menus.Tutorial_GiveDefenderGold();
                lift(static_cast<int>(Control::DefenderAllLevelUp), {0, -10});
                break;
            case 11:
                putBack(static_cast<int>(Control::DefenderAllLevelUp));
                lift(static_cast<int>(Control::DefendersClose), {0, -25});
                break;
            case 12:
                putBack(static_cast<int>(Control::DefendersClose));
                showMask(false);
                break;
            // The finish event is sent here, at the end of the second cutscene, although the third
            // step is still open until a later stage.
            case 13:
                setTutorialPlayingStop(eTutorialStep::tutorial_3);
                if (QJBattleCommonUI::Instance) QJBattleCommonUI::Instance->TutorialShowPigTail();
                if (QJAdjust::Instance) QJAdjust::Instance->TrackEvent("finish_tutorial");
                break;
            default:
                break;
        }
    }
}

// True while the current step depends on the player. The waiting steps are kept as bits, and the
// range test comes first because a shift by a negative count is undefined.
bool QJTutorialManager::DoesHWLEventNeedToWait() const {
    if (!m_bTutorialPlaying) return false;
    const int n = m_nTutoEventFlag;
    // The set bits of 3741 are 0, 2, 3, 4, 7, 9, 10 and 11, which with the offset of 3 mean steps
    // 3, 5, 6, 7, 10, 12, 13 and 14. Each of them has its way out in checkAutoAdvance or
    // OnMainMenuChanged, and a bit added here needs one too.
    if (m_currentTutorialStep == eTutorialStep::tutorial_1)
        return n >= 3 && n <= 14 && ((3741 >> (n - 3)) & 1);
    // The set bits of 845 are 0, 2, 3, 6, 8 and 9, which with the offset of 2 mean steps 2, 4, 5,
    // 8, 10 and 11.
    if (m_currentTutorialStep == eTutorialStep::tutorial_2)
        return n >= 2 && n <= 11 && ((845 >> (n - 2)) & 1);
    return false;
}

// Tells whether the dungeon may go on. The second tutorial holds it until step 12. The first lets
// it pass at step 0, at step 8, which becomes 9 on the way, and from step 15; its other steps hold
// it.
bool QJTutorialManager::OnDungeonNext() {
    if (!m_bTutorialPlaying) return true;
    if (m_currentTutorialStep == eTutorialStep::tutorial_2) return m_nTutoEventFlag > 11;
    if (m_currentTutorialStep == eTutorialStep::tutorial_1) {
        if (m_nTutoEventFlag == 0) return true;
        if (m_nTutoEventFlag == 8) {
            setTutoEventFlag(9);
            return true;
        }
        return m_nTutoEventFlag > 14;
    }
    return false;
}

// Covers the stretch from the dungeon moving on at step 9 until step 11 is reached, when the skill
// has been used or passed over.
bool QJTutorialManager::IsNoDamage() const {
    return m_bTutorialPlaying && m_currentTutorialStep == eTutorialStep::tutorial_1 &&
           (m_nTutoEventFlag == 9 || m_nTutoEventFlag == 10);
}

void QJTutorialManager::OnMainMenuChanged(int nTab) {
    if (!m_bTutorialPlaying) return;
    if (engine::Object* group = m_rt_RootCharacter_Move.Get()) {
        // The glide starts from the present position, so a tab changed in mid-glide causes no
        // jump. The target is built from the home position, so repeated openings do not add up.
        m_vOffsetMin_RootCharacter_Target_from = group->Rect().OffsetMin();
        m_vOffsetMin_RootCharacter_Target_to = m_vOffsetMin_RootCharacter_Org;
        if (nTab >= 0) {
            // Half a battle strip; 400 canvas units without the battle screen.
            const float fStrip = QJBattleMain::Instance ? QJBattleMain::Instance->GetGameViewSize() : 400.0f;
            // Without the battle screen this is 400 * 0.5, a shift of 200 units; with -1, the
            // value for a closed menu, the group returns home.
            m_vOffsetMin_RootCharacter_Target_to.y += fStrip * 0.5f;
        }
        m_fRootCharacter_MoveTime = 1.0f;
    }
    int& f = m_nTutoEventFlag;
    if (m_currentTutorialStep == eTutorialStep::tutorial_2) {
        // Both the tab and the step must match, so opening another tab leaves the tutorial where
        // it is.
        if (nTab == 2 && f == 2) {
            setTutoEventFlag(3);
        } else if (nTab == -1 && f == 5) {
            setTutoEventFlag(6);
        } else if (nTab == 0 && f == 8) {
            setTutoEventFlag(9);
        } else if (nTab == -1 && f == 11) {
            setTutoEventFlag(12);
        }
    } else if (m_currentTutorialStep == eTutorialStep::tutorial_1) {
        // f is a reference and changes inside the call, but the new number never fits a later test
        // with the same tab: 5 becomes 6, while the other test for tab 1 wants 12.
        if (nTab == 1 && f == 5) setTutoEventFlag(6);
        if (nTab == -1 && f == 7) setTutoEventFlag(8);
        if (nTab == 1 && f == 12) setTutoEventFlag(13);
        if (nTab == -1 && f == 14) setTutoEventFlag(15);
    }
}

// Polled on each update while a tutorial plays. It moves at most one step per call, and a missing
// record just leaves its step waiting.
void QJTutorialManager::checkAutoAdvance() {
    QJGameData* gd = QJGameData::Instance;
    if (!gd) return;
    const int f = m_nTutoEventFlag;
    if (m_currentTutorialStep == eTutorialStep::tutorial_1) {
        QJGameData_CharacterRaider* r1 = gd->GetRaiderGameData(1);
        QJGameData_CharacterRaider* r2 = gd->GetRaiderGameData(2);
        // Written as not less than, so exactly 280 gold is enough.
        if (f == 3 && !(gd->ZBNGold() < ZBBigDouble(280.0))) {
            setTutoEventFlag(4);
        } else if (f == 6 && r1 && r1->GetLevel() > 1) {
            // The first raider must go above level 1, while for the second, at step 13, reaching
            // level 1 is enough.
            setTutoEventFlag(7);
        } else if (f == 10 && r1 && r1->CurrentSkillDuration() > 0.0f) {
            setTutoEventFlag(11);
        } else if (f == 13 && r2 && r2->GetLevel() > 0) {
            setTutoEventFlag(14);
        }
    } else if (m_currentTutorialStep == eTutorialStep::tutorial_2) {
        QJGameData_Realty_Stage* b = gd->GetGameData_RealtyStage(1, 1);
        QJGameData_CharacterDefender* d = gd->GetDefenderGameData(1001);
        if (f == 4 && b && b->GetBuildingLevel() > 0) {
            setTutoEventFlag(5);
        } else if (f == 10 && d && d->GetLevel() > 1) {
            setTutoEventFlag(11);
        }
    }
}

void QJTutorialManager::PauseTutorial() { GetObject()->SetActive(false); }

void QJTutorialManager::ResumeTutorial() {
    // Outside a running tutorial the object keeps the state it has.
    if (m_bTutorialPlaying) GetObject()->SetActive(true);
}

// Notes the control and its parent now and moves it a tenth of a second later. Until then
// m_tr_Temp marks the lift as pending, and clearing it cancels the move.
void QJTutorialManager::sendToTempRoot(engine::Object* tr, bool bFinger, engine::Vec2 offset) {
    if (!tr) return;
    m_tr_Temp = engine::Handle<engine::Object>(tr);
    m_tr_TempParent = engine::Handle<engine::Object>(tr->Parent());
    m_bShowFinger = bFinger;
    m_vFingerOffset = offset;
    Invoke("sendToTempRoot_sub", 0.1f);
}

void QJTutorialManager::sendToTempRoot_sub() {
    engine::Object* tr = m_tr_Temp.Get();
    if (!tr) return;
    // The order among siblings and the rectangle are saved before SetParent and the pinning
    // overwrite them.
    m_nSiblingIndex_Temp = tr->SiblingIndex();
    m_rectTemp = tr->Rect();
    if (engine::Object* root = m_RT_RootForTemp.Get()) {
        // The screen rectangle must be measured under the old parent; after the move it would
        // describe the wrong place.
        const engine::Rect screen = engine::UiSystem::ScreenRectOf(tr);
        tr->SetParent(root, false);
        pinToScreenRect(tr, screen);
    }
    // The finger is placed after the move. Without a temporary root the control stays in its menu
    // and the finger still points at it.
    if (m_bShowFinger) showFinger(pivotOnScreen(tr), m_vFingerOffset);
    m_tr_Temp.Reset();
}

void QJTutorialManager::returnFromTempRoot(engine::Object* tr) {
    if (!tr) return;
    // Put back before it was lifted: forget the pending lift.
    if (m_tr_Temp.Get() == tr) m_tr_Temp.Reset();
    // The parents differ only if the lift really took place; otherwise the saved order and
    // rectangle belong to an earlier control and must not be applied.
    if (engine::Object* parent = m_tr_TempParent.Get(); parent && tr->Parent() != parent) {
        tr->SetParent(parent, false);
        // The place among siblings has meaning only under the old parent, so it follows SetParent.
        // The rectangle is restored as a whole because the pinning changed its anchors as well as
        // its size.
        tr->SetSiblingIndex(m_nSiblingIndex_Temp);
        tr->Rect() = m_rectTemp;
    }
    m_tr_TempParent.Reset();
    hideFinger();
}

void QJTutorialManager::showFinger(engine::Vec2 screen, engine::Vec2 offset) {
    engine::Object* finger = m_rt_Finger.Get();
    if (!finger) return;
    finger->SetActive(true);
    // The finger stays at the given point unless the caller sets a target afterwards.
    m_tr_FingerTarget.Reset();
    placeFinger(screen, offset);
    m_fFingerTime = 0.0f;
}

void QJTutorialManager::placeFinger(engine::Vec2 screen, engine::Vec2 offset) {
    engine::Object* finger = m_rt_Finger.Get();
    if (!finger) return;
    // A rectangle of no size puts the finger's pivot exactly on the point, whatever the pivot is.
    // The offset is added afterwards and so counts in canvas units, not in screen pixels.
    pinToScreenRect(finger, {screen.x, screen.y, 0.0f, 0.0f});
    finger->Rect().anchoredPosition.x += offset.x;
    finger->Rect().anchoredPosition.y += offset.y;
    // Kept for Update, which places the finger again with the same offset while it follows a
    // target.
    m_vFingerOffset = offset;
}

void QJTutorialManager::hideFinger() {
    m_tr_FingerTarget.Reset();
    if (engine::Object* finger = m_rt_Finger.Get()) finger->SetActive(false);
}

void QJTutorialManager::Update(float dt) {
    if (m_bTutorialPlaying) checkAutoAdvance();

    if (m_fRootCharacter_MoveTime >= 0.0f) {
        // The time runs from 1 to 0 at five per second, so a glide takes 0.2 seconds. A first
        // update of 0.05 seconds leaves 0.75 and puts the group a quarter of the way.
        m_fRootCharacter_MoveTime -= 5.0f * dt;
        engine::Object* group = m_rt_RootCharacter_Move.Get();
        if (m_fRootCharacter_MoveTime <= 0.0f) {
            // The exact target is written at the end, so no rounding or long frame leaves the
            // group short of it.
            m_fRootCharacter_MoveTime = -1.0f;
            if (group) group->Rect().SetOffsetMin(m_vOffsetMin_RootCharacter_Target_to);
        } else if (group) {
            const float t = 1.0f - m_fRootCharacter_MoveTime;
            const engine::Vec2 a = m_vOffsetMin_RootCharacter_Target_from,
                               b = m_vOffsetMin_RootCharacter_Target_to;
            group->Rect().SetOffsetMin({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }

    engine::Object* finger = m_rt_Finger.Get();
    if (finger && finger->ActiveSelf()) {
        if (engine::Object* target = m_tr_FingerTarget.Get())
            placeFinger(pivotOnScreen(target), m_vFingerOffset);
        // The cycle of 2 passes at four per second, so it lasts half a second: the finger swings
        // out and back in the first half and rests in the second.
        m_fFingerTime += 4.0f * dt;
        const float r = std::fmod(m_fFingerTime, 2.0f);
        const float a = r < 1.0f ? std::sin(r * 3.14159265f) : 0.0f;
        // Linear blend of no rotation and 20 degrees about the screen's normal, normalised.
        const float half = 10.0f * 3.14159265f / 180.0f;
        // At a = 1 the angle is twice 10 degrees, the full 20; at a = 0 it is 0, and at 0.5 about
        // 10. atan2 needs only the ratio of z to w, so the blend does not have to be scaled to
        // unit length first.
        const float z = a * std::sin(half), w = (1.0f - a) + a * std::cos(half);
        m_fFingerDegrees = 2.0f * std::atan2(z, w) * 180.0f / 3.14159265f;
        if (engine::Object* image = m_tr_FingerImage.Get())
            image->GetTransform().localRotationZ = m_fFingerDegrees;
    }
}
