/*
 * Fills the time-slip row and opens its pop-up. InitTimeSlipContent looks up two table rows, one
 * for a run that may slip and one for a run that may not, and SetContent picks between them by the
 * current stage. The click handler repeats the stage test, so both places must keep the same
 * limit.
 */
#include "ui/menu/QJBattleUI_GraceOfPigContent_TimeSlip.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleUI_TimeSlip.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_GraceOfPigContent_TimeSlip);

void QJBattleUI_GraceOfPigContent_TimeSlip::Bind(engine::Binder<QJBattleUI_GraceOfPigContent_TimeSlip>& b) {
    using C = QJBattleUI_GraceOfPigContent_TimeSlip;
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_Desc", &C::m_Text_Name_Desc);
    b.Field("m_Button_TimeSlip", &C::m_Button_TimeSlip);
    b.Field("m_Text_TimeSlip1", &C::m_Text_TimeSlip1);
    b.Field("m_Text_TimeSlip2", &C::m_Text_TimeSlip2);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_GraceOfPigContent_TimeSlip::InitTimeSlipContent(QJBattleUI_View_GraceOfPig* owner) {
    m_owner = owner;
    const QJDataTableManager* t = QJDataTableManager::Instance();
    // If the table is not there, both rows stay null and SetContent leaves name and description
    // untouched while still setting the button.
    if (t != nullptr && t->GraceOfPigTable() != nullptr) {
        m_dt_TimeSlip = t->GraceOfPigTable()->GetGraceOfPigTableData("timeslip");
        m_dt_TimeSlip_No = t->GraceOfPigTable()->GetGraceOfPigTableData("timeslip_no");
    }
    if (engine::Text* x = m_Text_TimeSlip1.Get()) x->SetText(QJMenuText::Get("timeslip1"));
    if (engine::Text* x = m_Text_TimeSlip2.Get()) x->SetText(QJMenuText::Get("timeslip2"));
    SetContent();
}

void QJBattleUI_GraceOfPigContent_TimeSlip::SetContent() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    // The limit is inclusive: at stage 10 the row shows the refusal text with a disabled button,
    // and at stage 11 it shows the award.
    if (gd->GetCurrentTotalStage() <= 10) {
        if (m_dt_TimeSlip_No) {
            if (engine::Text* x = m_Text_Name.Get()) x->SetText(m_dt_TimeSlip_No->m_TEXT_NAME);
            if (engine::Text* x = m_Text_Name_Desc.Get()) x->SetText(m_dt_TimeSlip_No->m_TEXT_DESC);
        }
        if (ZBButton* b = m_Button_TimeSlip.Get()) b->SetButtonDisable();
        return;
    }
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;
    // Without the calculator the award is shown as zero.
    const ZBBigDouble award = calc ? calc->GetCurrentPigTailCount() : ZBBigDouble::Zero;
    if (m_dt_TimeSlip) {
        if (engine::Text* x = m_Text_Name.Get()) x->SetText(m_dt_TimeSlip->m_TEXT_NAME);
        if (engine::Text* x = m_Text_Name_Desc.Get())
            x->SetText(ZBStringFormat::Format(m_dt_TimeSlip->m_TEXT_DESC,
                                              ZBMath::ToCommaNumberOrAlphabetNum(award)));
    }
    if (ZBButton* b = m_Button_TimeSlip.Get()) b->SetButtonEnable();
    // The pop-up is redrawn along with the row, but only on this path; the early return above
    // skips it.
    if (QJBattleUI_TimeSlip* popup = QJBattleUI_TimeSlip::Instance) popup->SetContent();
}

void QJBattleUI_GraceOfPigContent_TimeSlip::OnButtonClick(engine::Object* sender) {
    const QJGameData* gd = QJGameData::Instance;
    // The stage is tested again at the click, so opening the pop-up does not depend on how the
    // button was last drawn.
    if (sender == nullptr || sender->Name() != "Button_TimeSlip" || gd == nullptr ||
        gd->GetCurrentTotalStage() <= 10)
        return;
    if (QJBattleUI_TimeSlip* popup = QJBattleUI_TimeSlip::Instance) popup->StartUI();
}
