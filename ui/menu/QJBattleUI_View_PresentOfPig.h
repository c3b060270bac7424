#pragma once
// The pig presents tab: switches between the grace, bless and glory lists with three buttons (bless
// and glory only while their features are on) and explains the open list in a balloon.

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_View_PresentOfPig : public QJBattleUI_View {
public:
    enum class ePresentOfPigTab : int32_t { Tab_Grace = 0, Tab_Bless = 1, Tab_Glory = 2 };

    engine::Handle<ZBButton> m_Button_GraceOfPig, m_Button_BlessOfPig, m_Button_GloryOfPig;
    engine::Handle<engine::Object> m_GO_GraceOfPigDesc, m_GO_BlessOfPigDesc, m_GO_GloryOfPigDesc;
    engine::Handle<QJBattleUI_View> m_View_GraceOfPig, m_View_BlessOfPig, m_View_GloryOfPig;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<engine::Text> m_Text_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;

    void ChangeTab(ePresentOfPigTab tab);
    ePresentOfPigTab CurrentTab() const { return m_presentOfPigTab; }
    void OnPigTailChanged() override;
    void OnGemChanged() override;
    void OnPignoseChanged() override;
    void OnStageDistChanged() override;
    void OnInvaderLevelChanged() override;
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_View_PresentOfPig>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;
    void hide_View() override;

private:
    QJBattleUI_View* openView() const;
    ePresentOfPigTab m_presentOfPigTab = ePresentOfPigTab::Tab_Grace;
};
