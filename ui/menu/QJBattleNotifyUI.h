/*
 * Declares the toast stack's owner, which keeps a usable box either in the idle pool or in the
 * visible list, and moves it between the two in ShowNotify and OnFinishedNotify.
 */
#pragma once
// Toasts over the battle screen: boxes from a fixed pool stack upwards 60 units apart, settle down
// as older ones leave; requests wait in a queue while the pool is empty.

#include <deque>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "ui/menu/QJBattleNotifyUI_Content.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleNotifyUI : public QJBattleUIBase {
public:
    // A ShowNotify call kept for later. The strings are copies, since the request outlives the
    // caller's arguments.
    struct cReserveData {
        std::string m_strTitle, m_strMsg;
        QJBattleNotifyUI_Content::eNotifyType m_NotifyType = QJBattleNotifyUI_Content::eNotifyType::None;
        float m_fTime = 0;
    };

    // Null until InitializeUI has run; the destructor clears it only if it still points at that
    // object.
    static QJBattleNotifyUI* Instance;

    engine::Handle<engine::Object> m_RT_Root;
    engine::Handle<engine::Object> m_RT_Root_Ready;
    // Idle boxes. The scene fills it through Bind, and afterwards it shrinks and grows as toasts
    // start and finish.
    std::vector<engine::Handle<QJBattleNotifyUI_Content>> m_ListNotifyReady;
    engine::Color m_Color_None = engine::Color::White(), m_Color_Achievement = engine::Color::White(),
                  m_Color_AchievementDaily = engine::Color::White(),
                  m_Color_SealBook = engine::Color::White(), m_Color_StoryBook = engine::Color::White(),
                  m_Color_NewNickname = engine::Color::White();
    engine::SoundAsset m_AudioClip_NotifyUI;
    float m_fBarHeight = 120.0f;  // the battle screen's top and bottom bars, canvas units
    float m_fScreenHeight = 1280.0f;

    ~QJBattleNotifyUI() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;

    void ShowNotify(const std::string& strTitle, const std::string& strMsg,
                    QJBattleNotifyUI_Content::eNotifyType notifyType, float fTime);
    void ChangeNotifyPosition(bool bUp);
    void OnFinishedNotify(QJBattleNotifyUI_Content* finished);
    const std::vector<QJBattleNotifyUI_Content*>& ListNotify() const { return m_listNotify; }
    size_t QueuedCount() const { return m_queueReservedNotify.size(); }

    static void Bind(engine::Binder<QJBattleNotifyUI>& b);

private:
    const engine::Color* kindColor(QJBattleNotifyUI_Content::eNotifyType kind) const;
    // Boxes on show, oldest first, which is also bottom to top: Update and ShowNotify derive each
    // position from the entry before.
    std::vector<QJBattleNotifyUI_Content*> m_listNotify;
    // First in, first out; filled only when ShowNotify finds no idle box.
    std::deque<cReserveData> m_queueReservedNotify;
};
