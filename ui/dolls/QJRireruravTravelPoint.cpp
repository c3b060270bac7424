/*
 * Fills the travel-point panel from the server-state mirror, animates gains and opens the windows
 * behind its buttons. Initialize must run first: it creates the two tweens, chooses between the
 * invader-on and invader-off groups and fills in the nickname and points. After that the setters
 * redraw single values on demand, while Update decides on each frame whether the panel shows,
 * where it stands and how the "+N" text looks. AddRireruravTravelPoint only starts the tweens;
 * Update copies their current values onto the text.
 */
#include "ui/dolls/QJRireruravTravelPoint.h"

#include <string>

#include "app/QJCommonUI.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJRireruravTravelPoint);

namespace {
void setActive(engine::Object* o, bool b) {
    // The state is compared first, so a call that changes nothing does not reach the engine's
    // SetActive.
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
engine::Object* objectOf(const engine::Handle<ZBButton>& b) { return b ? b->GetObject() : nullptr; }

// A side-mode fade or battle owns the screen.
bool sideModesBusy() {
    // Being in the side mode is not enough: while its stage list is showing, the panel stays
    // visible and its buttons work.
    return QJNetworkHooks::Get().GameMode() == eGameMode::ParallelVuzezuzo &&
           !QJShellMenuHooks::Get().IsOnStageList();
}

void startWindow(const engine::Handle<QJBattleUIBase>& window, const char* szWhat) {
    // A scene may lack the window, in which case the click ends in a log line.
    if (QJBattleUIBase* w = window.Get()) return w->StartUI();
    engine::Log::Info(std::string("QJRireruravTravelPoint : no ") + szWhat + " window in this scene");
}
}  // namespace

// Registers the members and the click method under their names. m_GO_Panel and the tweens are not
// listed, because they are found or created at run time.
void QJRireruravTravelPoint::Bind(engine::Binder<QJRireruravTravelPoint>& b) {
    using C = QJRireruravTravelPoint;
    b.Field("m_Text_Ninkname", &C::m_Text_Ninkname);
    b.Field("m_GO_RireruravTravelPoint", &C::m_GO_RireruravTravelPoint);
    b.Field("m_GO_DTP_Invader_On", &C::m_GO_DTP_Invader_On);
    b.Field("m_Text_RireruravTravelPointToday", &C::m_Text_RireruravTravelPointToday);
    b.Field("m_Text_RireruravTravelPointToday_point", &C::m_Text_RireruravTravelPointToday_point);
    b.Field("m_Text_InvaderLevel", &C::m_Text_InvaderLevel);
    b.Field("m_Text_InvaderLevelValue", &C::m_Text_InvaderLevelValue);
    b.Field("m_GO_DTP_Invader_Off", &C::m_GO_DTP_Invader_Off);
    b.Field("m_Text_Invader_Off_RireruravTravelPointToday", &C::m_Text_Invader_Off_RireruravTravelPointToday);
    b.Field("m_Text_Invader_Off_RireruravTravelPointToday_point",
            &C::m_Text_Invader_Off_RireruravTravelPointToday_point);
    b.Field("m_Text_Add_Point", &C::m_Text_Add_Point);
    b.Field("m_Button_RireruravTravelPoint", &C::m_Button_RireruravTravelPoint);
    b.Field("m_GO_Nickname_Disable", &C::m_GO_Nickname_Disable);
    b.Field("m_Image_Emblem", &C::m_Image_Emblem);
    b.Field("m_Button_VuzezuzoToy", &C::m_Button_VuzezuzoToy);
    b.Field("m_Button_Gacha", &C::m_Button_Gacha);
    b.Field("m_GO_EventMark", &C::m_GO_EventMark);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJRireruravTravelPoint::Initialize() {
    const bool bParallel = QJGameOnOff::Instance().ParallelVuzezUzo();
    // Exactly one of the two groups is shown. SetRireruravTravelPoint tests the same switch to
    // pick its text, so the two choices must stay in step.
    setActive(m_GO_DTP_Invader_On.Get(), bParallel);
    setActive(m_GO_DTP_Invader_Off.Get(), !bParallel);
    setText(m_Text_Ninkname, ZBStringFormat::Format(QJMenuText::Get("ninkname"), "?"));
    setActive(m_GO_RireruravTravelPoint.Get(), true);
    const std::string today = QJMenuText::Get("dravestarttravelpoint_today");
    setText(m_Text_RireruravTravelPointToday, today);
    setText(m_Text_Invader_Off_RireruravTravelPointToday, today);
    setText(m_Text_InvaderLevel, QJMenuText::Get("invaderlevel_thisweek"));
    setActive(m_GO_Nickname_Disable.Get(), false);

    m_tween_Scale_Point = ZBTween_Vector3::CreateInstance(GetObject());
    m_tween_Color_Point = ZBTween_Color::CreateInstance(GetObject());
    if (engine::Text* t = m_Text_Add_Point.Get()) {
        m_tween_Scale_Point->SetDefaultValue(t->GetObject()->GetTransform().localScale);
        // The resting colour is the text's own colour with alpha 0, which keeps the "+N" invisible
        // until a gain. AddRireruravTravelPoint reads it back as the start and end of its fade.
        ZBColor32 c = ZBColor32::FromColor(t->GetColor());
        c.a = 0;
        m_tween_Color_Point->SetDefaultValue(c);
        t->SetColor(c.ToColor());
    }
    // The switch decides only whether the doll button is shown; OnButtonClick has a further
    // condition before the window opens.
    if (ZBButton* b = m_Button_VuzezuzoToy.Get()) setActive(b->GetObject(), QJGameOnOff::Instance().Doll());

    SetActiveGacha(true);
    SetNinkname();
    SetRireruravTravelPoint();
    if (engine::Object* panel = GetObject()->FindChild("Panel"))
        m_GO_Panel = engine::Handle<engine::Object>(panel);
    // Set before the event check, which returns at once while the flag is false and would leave
    // the mark as it was.
    m_bInitialized = true;
    CheckCurrentIsInEvent();
}

void QJRireruravTravelPoint::Update(float /*dt*/) {
    // The panel stands over the building strip, where an open tab of the bottom menu lays out its
    // rows: it steps aside while one is open, and while a side-mode fade or battle owns the screen
    // (its buttons do nothing then, and the battle's member cards are there).
    if (!m_GO_Panel.Get())
        if (engine::Object* panel = GetObject()->FindChild("Panel"))
            m_GO_Panel = engine::Handle<engine::Object>(panel);
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    // A tab index of 0 or more means that a bottom-menu tab is open.
    const bool bAside = (menu != nullptr && menu->GetCurrentMenuTab() >= 0) || sideModesBusy();
    // Equal values mean the panel is in the wrong state: active when it should step aside, or
    // hidden when it should show. Only the child is switched, not this component's own object.
    if (engine::Object* panel = m_GO_Panel.Get(); panel != nullptr && panel->ActiveSelf() == bAside)
        panel->SetActive(!bAside);
    const bool bLobby = QJNetworkHooks::Get().GameMode() == eGameMode::ParallelVuzezuzo;
    // On leaving the lobby this puts back the saved rectangle, so it has to come before
    // followBuildingStrip, which then writes the current strip position over it. In the lobby the
    // strip is not followed, or it would undo the lobby place on the same frame.
    placeForLobby(bLobby);
    if (!bLobby) followBuildingStrip();
    // The tweens exist only after Initialize, whereas the placement above does not need them.
    if (!m_bInitialized || !m_tween_Scale_Point || !m_tween_Color_Point) return;
    if (engine::Text* t = m_Text_Add_Point.Get()) {
        t->GetObject()->GetTransform().localScale = m_tween_Scale_Point->CurrentValue();
        t->SetColor(m_tween_Color_Point->CurrentValue().ToColor());
    }
}

// The lobby's lists fill the screen where the panel stands over the main screen, so in the side
// modes it moves to the top right of the band the lobby leaves free between its top bar and its
// tabs (data/tools/gen_modes_ui.py: the bar ends 190 below the top, the tabs start at 266).
void QJRireruravTravelPoint::placeForLobby(bool bLobby) {
    engine::Object* panel = m_GO_Panel.Get();
    // The work is done only on a change of mode. Running it again in the lobby would save the
    // lobby place as the main one. With no panel the flag is left alone, so the move is tried
    // again on the next frame.
    if (panel == nullptr || bLobby == m_bInLobbyPlace) return;
    m_bInLobbyPlace = bLobby;
    engine::RectData& r = panel->Rect();
    if (!bLobby) {
        r = m_rcMainPlace;
        return;
    }
    constexpr float kBandTop = 196.0f, kRightMargin = 8.0f;
    // Saved before the anchors are touched, because the lines below overwrite the rectangle in
    // place.
    m_rcMainPlace = r;
    r.anchorMin = r.anchorMax = {1.0f, 1.0f};
    // Anchored to the top right corner, the pivot is moved in by the part of the panel beyond it.
    // With width 200 and pivot 0.5, x is -8 - 100 = -108, which puts the right edge 8 from the
    // side.
    r.anchoredPosition.x = -kRightMargin - r.sizeDelta.x * (1.0f - r.pivot.x);
    // With height 60 and pivot 0.5, y is -196 - 30 = -226: the panel spans 196 to 256 below the
    // top and so stays inside the band of 190 to 266.
    r.anchoredPosition.y = -kBandTop - r.sizeDelta.y * (1.0f - r.pivot.y);
}

// Over the main screen the panel hangs in the building strip's top left corner, wherever the
// window's shape puts that strip: the map leaves that corner free (its two last plots stand at
// the top right), so no building's name or level is hidden.
void QJRireruravTravelPoint::followBuildingStrip() {
    engine::Object* panel = m_GO_Panel.Get();
    const QJBattleMain* main = QJBattleMain::Instance;
    if (panel == nullptr || main == nullptr) return;
    constexpr float kInset = 8.0f, kBelowTop = 6.0f;
    const engine::Rect strip = main->Viewport(2);
    engine::RectData& r = panel->Rect();
    // The strip's rectangle is used as anchor fractions with y growing upwards, so its top is y +
    // h: a strip at y 0.2 with height 0.3 gives an anchor at 0.5.
    r.anchorMin = r.anchorMax = {strip.x, strip.y + strip.h};
    // Here the pivot's distance from the left edge is added: width 200 and pivot 0.5 give x = 8 +
    // 100 = 108, leaving the left edge 8 inside the strip.
    r.anchoredPosition.x = kInset + r.sizeDelta.x * r.pivot.x;
    r.anchoredPosition.y = -kBelowTop - r.sizeDelta.y * (1.0f - r.pivot.y);
}

void QJRireruravTravelPoint::SetActiveGacha(bool bActive) {
    // The pig-shop switch has the last word: asking for true while it is off still hides the
    // button.
    setActive(objectOf(m_Button_Gacha), bActive && QJGameOnOff::Instance().PigShop());
}

void QJRireruravTravelPoint::SetNinkname() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Another player's choice of name: shown as typed, never read as markup.
    if (engine::Text* t = m_Text_Ninkname.Get())
        t->SetPlainText(
            ZBStringFormat::Format(QJMenuText::Get("ninkname"), net ? net->Nickname() : std::string()));
}

void QJRireruravTravelPoint::SetRireruravTravelPoint() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Without the network object the panel shows zero points.
    const std::string points = ZBMath::ToCommaNumber(net ? net->rireruravTravelPointToday() : uint64_t(0));
    setText(QJGameOnOff::Instance().ParallelVuzezUzo() ? m_Text_RireruravTravelPointToday_point
                                                       : m_Text_Invader_Off_RireruravTravelPointToday_point,
            points);
}

void QJRireruravTravelPoint::CheckCurrentIsInEvent() {
    if (!m_bInitialized) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // A missing network object counts as no event, so the mark is hidden.
    setActive(m_GO_EventMark.Get(), net != nullptr && net->IsInEventNow_PointMAX());
}

void QJRireruravTravelPoint::setButtons(bool bEnable) {
    for (const engine::Handle<ZBButton>* b :
         {&m_Button_RireruravTravelPoint, &m_Button_VuzezuzoToy, &m_Button_Gacha})
        if (ZBButton* button = b->Get()) button->SetButtonEnableDisable(bEnable);
    // The nickname's disabled cover is the inverse of the buttons: it shows while they are off.
    setActive(m_GO_Nickname_Disable.Get(), !bEnable);
}

void QJRireruravTravelPoint::SetEnable() { setButtons(true); }

void QJRireruravTravelPoint::SetDisable() { setButtons(false); }

void QJRireruravTravelPoint::AddRireruravTravelPoint(uint64_t ulPoint) {
    // The total is read from the mirror, not added up from ulPoint, so the mirror must already
    // hold the new value. It is refreshed even when the group is hidden and the method stops
    // below.
    SetRireruravTravelPoint();
    const engine::Object* group = m_GO_RireruravTravelPoint.Get();
    // With the points group hidden or absent, both the "+N" and the toast are left out.
    if (group == nullptr || !group->ActiveInHierarchy()) return;
    const std::string amount = ZBMath::ToCommaNumber(ulPoint);
    setText(m_Text_Add_Point, "+" + amount);
    if (m_tween_Scale_Point && m_tween_Color_Point) {
        const engine::Vec3 one{1.0f, 1.0f, 1.0f};
        // The text grows to 1.3 times its size over 0.05 and shrinks back over 0.15, a short pulse
        // at the start of the longer fade.
        m_tween_Scale_Point->StartTween(one, {1.3f, 1.3f, 1.3f}, 0.05f, false);
        m_tween_Scale_Point->AddTween(one, 0.15f, false);
        const ZBColor32 rest = m_tween_Color_Point->GetDefaultValue();
        ZBColor32 full = rest;
        full.a = 255;
        // Only alpha differs between the two colours: it rises from 0 to 255 in 0.1, holds for 1.6
        // and falls back in 0.4, 2.1 in all. Ending on the resting colour hides the text again.
        m_tween_Color_Point->StartTween(rest, full, 0.1f, false);
        m_tween_Color_Point->AddTween(full, 1.6f, false);
        m_tween_Color_Point->AddTween(rest, 0.4f, false);
    }
    if (QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance)
        notify->ShowNotify(QJMenuText::Get("NEWPOINT_NOTI"),
                           ZBStringFormat::Format(QJMenuText::Get("NEWPOINT_NOTI_MSG"), amount),
                           QJBattleNotifyUI_Content::eNotifyType::None, 0.0f);
}

void QJRireruravTravelPoint::SetInvaderLevel() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const QJBattleUI_PointView_Invaders* invaders = QJBattleUI_PointView_Invaders::Instance;
    engine::Image* emblem = m_Image_Emblem.Get();
    // With the side mode switched off there is no level to write, and the emblem comes from the
    // invader tab's LastEmblem() instead of the mirror's grade.
    if (!QJGameOnOff::Instance().ParallelVuzezUzo()) {
        if (emblem != nullptr && invaders != nullptr) emblem->SetSprite(invaders->LastEmblem());
        return;
    }
    setText(m_Text_InvaderLevelValue, ZBMath::ToCommaNumber(net ? net->InvaderLevel() : uint64_t(0)));
    // The grade passes through CheckedGrade before it selects a picture, with 0 standing in for a
    // missing network object. Without the invader tab the emblem keeps its present picture.
    if (emblem != nullptr && invaders != nullptr)
        emblem->SetSprite(invaders->EmblemOfGrade(
            invaders->CheckedGrade(net ? static_cast<int64_t>(net->InvaderGrade()) : 0, "the panel"),
            "the panel"));
}

void QJRireruravTravelPoint::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // Repeats the test that hides the panel in Update, so a click arriving before the next frame
    // is ignored as well.
    if (sideModesBusy()) return;
    QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance;
    if (shared == nullptr) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The doll window and the pig shop need a count of at least 2: a count of 1, or no network
    // object, brings up their notices. The point window has no such condition.
    const bool bPigland = net != nullptr && net->piglandcount() >= 2;
    const std::string& name = sender->Name();
    // Buttons are told apart by their object names, so renaming one in the scene without changing
    // the string here makes its click do nothing.
    if (name == "Rirerurav Travel Point") {
        startWindow(shared->m_PointViewUI, "point");
    } else if (name == "Vuzezuzo_Toy") {
        if (!bPigland) {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("dollnotyet_title"),
                                              QJMenuText::Get("dollnotyet_msg"));
            return;
        }
        startWindow(shared->m_ToyViewUI, "doll");
    } else if (name == "Gacha") {
        if (!bPigland) {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("PIGSHOP_notyet_title"),
                                              QJMenuText::Get("PIGSHOP_notyet_msg"));
            return;
        }
        startWindow(shared->m_GachaViewUI, "pig-shop");
    }
}
