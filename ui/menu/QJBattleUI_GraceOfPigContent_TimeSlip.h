#pragma once
// The time-slip row of the grace list: the award of a normal time slip and the button that opens
// the time-slip pop-up once the run is past stage 10.

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTable_GraceOfPig.h"

class QJBattleUI_View_GraceOfPig;
class QJBattleUI_TimeSlip;

class QJBattleUI_GraceOfPigContent_TimeSlip : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_Desc;
    engine::Handle<ZBButton> m_Button_TimeSlip;
    engine::Handle<engine::Text> m_Text_TimeSlip1, m_Text_TimeSlip2;

    void InitTimeSlipContent(QJBattleUI_View_GraceOfPig* owner);
    void SetContent();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_GraceOfPigContent_TimeSlip>& b);

private:
    QJBattleUI_View_GraceOfPig* m_owner = nullptr;
    const QJDataTable_GraceOfPig::QJGraceOfPigTableData* m_dt_TimeSlip = nullptr;
    const QJDataTable_GraceOfPig::QJGraceOfPigTableData* m_dt_TimeSlip_No = nullptr;
};
