#pragma once
// The buildings tab: the ten plots of the season the building strip shows, the level-all row, an
// info balloon and the automatic level-up toggle.

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_RealtyContent;
class QJBattleUI_View_RealtyBroker;
class QJBattleUI_RealtyContent_All;
class QJGameData_Realty_Stage;

class QJBattleUI_View_Realty : public QJBattleUI_View {
public:
    engine::Handle<QJBattleUI_RealtyContent_All> m_RealtyContent_All;
    engine::Handle<QJBattleUI_RealtyContent> m_RealtyContent;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<ZBButton> m_Button_AutoLevelup;
    engine::Handle<engine::Text> m_Text_AutoLevelup;
    // The broker view, a sibling of this view's object (it hides this view while it shows) that
    // its "Button_Broker" opens; may be absent.
    engine::Handle<QJBattleUI_View_RealtyBroker> m_View_Broker;

    void SetContent_Stage();
    void ShowLvUpEffect(const QJGameData_Realty_Stage* gd);
    void OnAutoLevelup() { SetContent_Stage(); }
    void OnGoldChanged() override;
    void OnMonsterOrbChanged() override { OnGoldChanged(); }
    void OnRealtyUi_CurrentSeasonChanged() override { SetContent_Stage(); }
    void OnProfileClick(QJBattleUI_RealtyContent* row);
    void OnButtonClick(engine::Object* sender);
    const std::vector<QJBattleUI_RealtyContent*>& ListRealtyContent() const { return m_listRealtyContent; }

    static void Bind(engine::Binder<QJBattleUI_View_Realty>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;
    void hide_View() override;

private:
    void setButtonAutoLevelUp();
    std::vector<QJBattleUI_RealtyContent*> m_listRealtyContent;
};
