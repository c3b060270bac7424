#pragma once
// The anti-macro check of the small raids. Two guarded actions are watched for play that looks
// automated: fetching the raid list too often (rate test) and tapping again and again at exactly
// the same pixel (position test). When a test fires, the player must pick the characters that
// float over a background of turning rays from a grid of character buttons; each challenge's
// start and result go to the server ("macrocheck"). A challenge not passed stays pending and comes
// back at the next guarded action.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"
#include "framework/ZBDateTime.h"

namespace engine {
class Text;
class Object;
}  // namespace engine
class ZBButton;
class QJUI_CheckMacro_LineRender;

class QJUI_CheckMacro : public engine::Component {
public:
    using BasicDelegate = std::function<void()>;

    enum class eCheckType { raidsmall_getlist = 0, raidsmall_attack = 1 };

    struct cLetter {
        engine::Text* m_TextLetter = nullptr;
        float m_fTime = 0.0f;
        float m_fSpeed = 0.0f;
        engine::Vec2 m_vDir;
        int m_colIdxFrom = 0;
        int m_colIdxTo = 0;
    };
    struct cCheckTime {
        ZBDateTime m_dtServerTime;
        int m_nClickCount = 0;
    };
    struct cCheckPos {
        float m_fX = 0.0f;
        float m_fY = 0.0f;
        int m_nClickCount = 0;
    };

    engine::Handle<ZBButton> m_Button_Cancel;
    std::vector<engine::Handle<QJUI_CheckMacro_LineRender>> m_ArrayLineRenderer;
    std::vector<engine::Handle<engine::Text>> m_ArrayTextLetter;
    std::vector<engine::Handle<ZBButton>> m_ArrayButton;
    engine::Handle<ZBButton> m_Button_Ok;

    static void Bind(engine::Binder<QJUI_CheckMacro>& b);
    void Awake() override;
    void Update(float dt) override;

    // Once, when the common overlay starts.
    void InitializeUI();
    bool IsShowing() const { return m_bIsShowing; }
    void CheckMacro_Time(eCheckType type, BasicDelegate success, BasicDelegate fail);
    void CheckMacro_Pos(eCheckType type, BasicDelegate success, BasicDelegate fail);
    void EndUI();
    void OnButtonClick(engine::Object* sender);

    // Sends a "macrocheck" report (type, title, reason; done runs when the request completes, and
    // may be empty). The server connection by default.
    using Reporter = std::function<void(const std::string& type, const std::string& title,
                                        const std::string& reason, BasicDelegate done)>;
    void SetReporter(Reporter reporter) { m_report = std::move(reporter); }
    // The pointer position of the last touch, in screen pixels (the engine's pointer by default).
    void SetPointerSource(std::function<engine::Vec2()> source) { m_pointer = std::move(source); }
    const std::string& CheckTitle() const { return m_strCheckTitle; }
    const std::string& CheckReason() const { return m_strCheckReason; }
    size_t PosHistorySize(eCheckType type) const;
    const std::vector<cLetter>& Letters() const { return m_arrayLetterData; }
    engine::Random& GetRandom() { return m_random; }

    static const char* TypeName(eCheckType type);

private:
    void startUI(BasicDelegate success, BasicDelegate fail, std::string title, std::string reason,
                 bool bSendStartPacket);
    void startUI_sub();
    void toggleSelectButton(size_t i);
    void checkMacroSuccess();
    void sendPacket_start();
    void sendPacket_success();
    void sendPacket_fail(bool bCanceled);
    void onFinished_successpacket();
    void onFinished_failpacket();
    void removeCheckHistory();
    bool pending(BasicDelegate& success, BasicDelegate& fail);
    size_t selectedCount() const;
    engine::Vec2 letterArea() const;
    void newTarget(cLetter& letter);

    float m_fTime = 0.0f;
    std::vector<engine::Color> m_arrayLineColor;
    std::vector<engine::Color> m_arrayButtonColor;
    std::vector<cLetter> m_arrayLetterData;
    bool m_bIsShowing = false;
    BasicDelegate m_successDelegate;
    BasicDelegate m_failDelegate;
    std::string m_strCheckTitle;
    std::string m_strCheckReason;
    std::vector<cCheckTime> m_listCheckTime_raidSmall_getlist;
    std::vector<cCheckPos> m_listCheckPos_raidSmall_getlist;
    std::vector<cCheckPos> m_listCheckPos_raidSmall_attack;
    void report(const char* type, BasicDelegate done);

    std::function<engine::Vec2()> m_pointer;
    Reporter m_report;
    engine::Random m_random{0x5eed};
};
