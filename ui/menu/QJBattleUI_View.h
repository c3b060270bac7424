#pragma once
// Base of the bottom menu's tab views and their sub-views: the shown flag, the close button on the
// back-key stack while shown, a per-frame tick while shown, and the change hooks the menu forwards
// to the open tab.

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_View : public QJBattleUIBase {
public:
    engine::Handle<ZBButton> m_Button_Close;

    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;

    virtual void OnGoldChanged() {}
    virtual void OnPigTailChanged() {}
    virtual void OnGemChanged() {}
    virtual void OnPignoseChanged() {}
    virtual void OnMonsterOrbChanged() {}
    virtual void OnStageDistChanged() {}
    virtual void OnInvaderLevelChanged() {}
    virtual void OnRealtyUi_CurrentSeasonChanged() {}
    virtual void OnRealtyUi_SeasonAdded() {}
    virtual void OnSkillStatChanged() {}

    QJBattleUIBase* GetOwnerBattleUI() const { return m_Owner; }
    bool IsShowing() const { return m_bShow; }

    static void Bind(engine::Binder<QJBattleUI_View>& b);

protected:
    // A tab's info balloon: its "Button_Info" opens it and puts its close button on the back-key
    // stack; the close button closes it. True when the click was one of the two.
    static bool handleInfoBalloonClick(const engine::Object* sender, engine::Object* balloon,
                                       ZBButton* close);
    // The tab's automatic level-up switch: shown only with the bless feature, marked and labelled
    // by whether it is on.
    static void showAutoLevelupToggle(ZBButton* toggle, engine::Text* label, bool bOn);
    // The tab's close button: the bottom menu closes its open tab.
    void closeOwnerTab();

    virtual void initializeUI_View() {}
    virtual void show_View() {}
    virtual void hide_View() {}
    virtual void onTick_View(float fTime) { (void)fTime; }

    QJBattleUIBase* m_Owner = nullptr;
    bool m_bShow = false;
};
