#pragma once
// One toast box: swings in, stays, slides down onto the toast below it and is finished; a tap on
// "Image_InBox" finishes it at once.

#include <string>

#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class QJBattleNotifyUI_Content : public engine::Component {
public:
    enum class eNotifyType : int32_t {
        None = 0,
        Achievement = 1,
        AchievementDaily = 2,
        SealBook = 3,
        StoryBook = 4,
        NewNickname = 5
    };

    engine::Handle<engine::Image> m_Image_Box;
    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<engine::Text> m_Text_Msg;

    void StartNotify(const std::string& strTitle, const std::string& strMsg, engine::Vec3 vPrevPos,
                     eNotifyType notiType, float fTime, const engine::Color* tint);
    void ProcessUpdate(float fDeltaTime, engine::Vec3 vPrevPos);
    bool IsFinished() const { return m_bFinished; }
    void onFinished() { m_bFinished = true; }
    void OnButtonClick(engine::Object* sender);
    float TotalTime() const { return m_fTotalTime; }

    static void Bind(engine::Binder<QJBattleNotifyUI_Content>& b);

private:
    float m_fTotalTime = 0;
    float m_fTime = 0;
    bool m_bFinished = false;
    eNotifyType m_notifyType = eNotifyType::None;
};
