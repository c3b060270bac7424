#pragma once
// The travel-point panel of the shared panels: the nickname, today's travel points, this week's
// invader level with the emblem of its grade, and the buttons of the point window, the doll
// window and the pig shop. It holds no data: every value is read from the server-state mirror
// when one of its operations is called. A gain pops a "+N" over the points and shows a toast.

#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "engine/RectData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBTween_Color.h"
#include "framework/ZBTween_Vector3.h"
#include "ui/menu/QJTravelPointPanelBase.h"

class QJRireruravTravelPoint : public QJTravelPointPanelBase {
public:
    engine::Handle<engine::Text> m_Text_Ninkname;
    engine::Handle<engine::Object> m_GO_RireruravTravelPoint;
    engine::Handle<engine::Object> m_GO_DTP_Invader_On;
    engine::Handle<engine::Text> m_Text_RireruravTravelPointToday;
    engine::Handle<engine::Text> m_Text_RireruravTravelPointToday_point;
    engine::Handle<engine::Text> m_Text_InvaderLevel;
    engine::Handle<engine::Text> m_Text_InvaderLevelValue;
    engine::Handle<engine::Object> m_GO_DTP_Invader_Off;
    engine::Handle<engine::Text> m_Text_Invader_Off_RireruravTravelPointToday;
    engine::Handle<engine::Text> m_Text_Invader_Off_RireruravTravelPointToday_point;
    engine::Handle<engine::Text> m_Text_Add_Point;
    engine::Handle<ZBButton> m_Button_RireruravTravelPoint;
    engine::Handle<engine::Object> m_GO_Nickname_Disable;
    engine::Handle<engine::Image> m_Image_Emblem;
    engine::Handle<ZBButton> m_Button_VuzezuzoToy;
    engine::Handle<ZBButton> m_Button_Gacha;
    engine::Handle<engine::Object> m_GO_EventMark;
    bool m_bInitialized = false;
    // The panel's picture and contents, hidden while a bottom-menu tab is open.
    engine::Handle<engine::Object> m_GO_Panel;
    // Over the side modes' lobby the panel sits in the band the lobby keeps free for it under its
    // top bar; its place over the main screen is kept to go back to.
    bool m_bInLobbyPlace = false;
    engine::RectData m_rcMainPlace;
    std::shared_ptr<ZBTween_Vector3> m_tween_Scale_Point;
    std::shared_ptr<ZBTween_Color> m_tween_Color_Point;

    void Initialize() override;
    void SetActiveGacha(bool bActive) override;
    void SetNinkname() override;
    void SetRireruravTravelPoint() override;
    void CheckCurrentIsInEvent() override;
    void SetEnable() override;
    void SetDisable() override;
    void AddRireruravTravelPoint(uint64_t ulPoint) override;
    void SetInvaderLevel() override;
    void OnButtonClick(engine::Object* sender);
    void Update(float dt) override;

    static void Bind(engine::Binder<QJRireruravTravelPoint>& b);

private:
    void placeForLobby(bool bLobby);
    void followBuildingStrip();
    void setButtons(bool bEnable);
};
