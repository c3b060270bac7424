/*
 * Draws one grace node from its game data and turns button presses into level purchases. Clicks
 * branch by node type: pig-tail nodes buy on the spot, while gem nodes pass through a confirm box,
 * in one case a save, and then a server request whose reply updates level and totals. SetContent
 * redraws the row from the node data and the chosen amount, so code that changes either has to
 * lead back to it. The callbacks of the gem path can outlive the row, which is why they hold a
 * handle and look the row up again.
 */
#include "ui/menu/QJBattleUI_GraceOfPigContent.h"

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGraceLevelUp.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_View_GraceOfPig.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_GraceOfPigContent);

using GopType = QJDataTable_GraceOfPig::eGraceOfPigType;

// Each field is registered under a string spelled separately from the member, so renaming a member
// alone leaves its key as it was.
void QJBattleUI_GraceOfPigContent::Bind(engine::Binder<QJBattleUI_GraceOfPigContent>& b) {
    using C = QJBattleUI_GraceOfPigContent;
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_Level", &C::m_Text_Name_Level);
    b.Field("m_Text_Name_Desc", &C::m_Text_Name_Desc);
    b.Field("m_Button_LevelUpAmount", &C::m_Button_LevelUpAmount);
    b.Field("m_Text_LevelUpAmount", &C::m_Text_LevelUpAmount);
    b.Field("m_GO_LevelUP", &C::m_GO_LevelUP);
    b.Field("m_Text_LevelUp", &C::m_Text_LevelUp);
    b.Field("m_Text_LevelUp_Count", &C::m_Text_LevelUp_Count);
    b.Field("m_GO_LevelMax", &C::m_GO_LevelMax);
    b.Field("m_GO_NeedCondition", &C::m_GO_NeedCondition);
    b.Field("m_Text_Cond1", &C::m_Text_Cond1);
    b.Field("m_Text_Cond2", &C::m_Text_Cond2);
    b.Field("m_Button_LevelUpButton", &C::m_Button_LevelUpButton);
    b.Field("m_Image_LvUpGlow", &C::m_Image_LvUpGlow);
    b.Field("m_Image_LvUp", &C::m_Image_LvUp);
    b.Method("OnButtonClick", &C::OnButtonClick);
    b.Method("OnButtonRepeat", &C::OnButtonRepeat);
}

namespace {
// Null objects are skipped here and in setText, so a row that lacks some part still draws the
// rest.
void setActive(engine::Object* o, bool b) {
    if (o) o->SetActive(b);
}
void setText(engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}
}  // namespace

void QJBattleUI_GraceOfPigContent::InitGraceOfPigContent(QJBattleUI_View_GraceOfPig* owner,
                                                         QJGameData_GraceOfPig* gameData) {
    // Owner and data must be set before SetLevelUpAmount below, which reads the node type and
    // redraws at once.
    m_Owner = owner;
    m_gameData = gameData;
    m_glow.Create(GetObject(), m_Image_LvUpGlow.Get(), m_Image_LvUp.Get());
    SetLevelUpAmount(1);
    setActive(m_GO_NeedCondition.Get(), false);
}

void QJBattleUI_GraceOfPigContent::SetLevelUpAmount(uint32_t uiAmount) {
    // A row without the amount label, and every gem node, buys one level at a time.
    const bool gem =
        m_gameData && m_gameData->GetTableData() && m_gameData->GetTableData()->m_TYPE == GopType::GEM;
    // The amount is settled before the redraw because gain, price and label are all computed from
    // it. A gem node asked for 100 stores 1, and a pig-tail node with its label stores 100.
    m_uiCurrentLevelUpAmount = (gem || !m_Text_LevelUpAmount.Alive()) ? 1 : uiAmount;
    SetContent();
}

void QJBattleUI_GraceOfPigContent::SetContent() {
    const QJGameData_GraceOfPig* gd = m_gameData;
    const auto* row = gd ? gd->GetTableData() : nullptr;
    // Without a table row there is nothing to draw, and the texts stay as they were.
    if (row == nullptr) return;
    // This node alone switches its whole row on and off. The reactivation matters: a row hidden by
    // an earlier draw comes back once the data allows it.
    if (row->m_GRACEOFPIG_ID == "bodyattack2") {
        if (!gd->CanShowBodyAttack2()) {
            GetObject()->SetActive(false);
            return;
        }
        GetObject()->SetActive(true);
    }
    if (engine::Image* i = m_Image_Icon.Get(); i && m_Owner)
        i->SetSprite(m_Owner->GetIconSprite(std::string(row->m_ICON_NAME)));
    setText(m_Text_Name, row->m_TEXT_NAME);
    setText(m_Text_Name_Level, ZBStringFormat::Format("Lv.{0}", gd->GetLevel()));
    setText(m_Text_Name_Desc, gd->GetDescString());
    if (engine::Text* t = m_Text_Name_Desc.Get()) t->SetLineSpacing(0.8f);
    ZBButton* button = m_Button_LevelUpButton.Get();
    engine::Object* amountButton =
        m_Button_LevelUpAmount.Get() ? m_Button_LevelUpAmount->GetObject() : nullptr;

    // Neither state can be bought, so both share one exit that hides the price and disables the
    // buttons. If both hold at once, the maximum wins and the condition texts stay hidden.
    if (gd->IsLevelMax() || gd->IsNeedCondition()) {
        const bool max = gd->IsLevelMax();
        setActive(m_GO_LevelUP.Get(), false);
        setActive(m_GO_LevelMax.Get(), max);
        setActive(m_GO_NeedCondition.Get(), !max);
        if (!max) {
            setText(m_Text_Cond1, gd->GetConditionText());
            setText(m_Text_Cond2, gd->GetConditionText2());
        }
        if (button) button->SetButtonDisable();
        setActive(amountButton, false);
        return;
    }
    // All three markers are set again here, because an earlier draw may have left the row in the
    // maximum or condition state.
    setActive(m_GO_LevelUP.Get(), true);
    setActive(m_GO_LevelMax.Get(), false);
    setActive(m_GO_NeedCondition.Get(), false);
    setActive(amountButton, true);
    double gain = 0;
    if (row->m_TYPE == GopType::GEM) {
        gain = gd->GetNextAddValue();
        setText(m_Text_LevelUp_Count, ZBMath::ToCommaNumberOrAlphabetNum(gd->GetNeedGem()));
        // Only a lack of gems greys the button out. Any other reason from the query leaves it
        // enabled.
        if (button)
            button->SetButtonEnableDisable(QJGraceLevelUp::QueryGems(gd, QJMenuTotals::Gem()).eWhy !=
                                           QJGraceLevelUp::eWhyNot::NotEnoughGems);
    } else {
        // The gain call reports through isMax whether the label reads MAX instead of the amount.
        // With an amount of 100 the label is \"+100\" or \"MAX\".
        bool isMax = false;
        gain = gd->GetNextAddValue_AddLevel(m_uiCurrentLevelUpAmount, isMax);
        const ZBBigDouble price = gd->GetNeedPigTail_AddLevel(m_uiCurrentLevelUpAmount);
        setText(m_Text_LevelUpAmount,
                isMax ? std::string("MAX") : "+" + std::to_string(m_uiCurrentLevelUpAmount));
        setText(m_Text_LevelUp_Count, ZBMath::ToAlphabetNumber(price));
        const QJGameData* state = QJGameData::Instance;
        // As with gems, a shortage is the one reason that disables the button. With no game data
        // the condition is false and the button is disabled too.
        if (button)
            button->SetButtonEnableDisable(
                state && QJGraceLevelUp::QueryPigTails(*state, gd, m_uiCurrentLevelUpAmount).eWhy !=
                             QJGraceLevelUp::eWhyNot::NotEnoughPigTails);
    }
    const std::string value = ZBMath::ToCommaNumberOrAlphabetNum(gain);
    const std::string_view key = row->m_GRACEOFPIG_ID;
    std::string line;
    // The sign and unit follow the node key: two effects show a minus and a percentage, the
    // interval a minus and seconds, the body attacks a plus and an area, and the rest a plus and a
    // percentage. A new node whose value counts down needs its own branch, or it is shown with a
    // plus.
    if (key == "pigshowinterval")
        line = ZBStringFormat::Format("<color=#FFED00FF>-</color> {0}{1}", value,
                                      QJMenuText::Get("FORMAT_SECOND"));
    else if (key == "bodyattack" || key == "bodyattack2")
        line =
            ZBStringFormat::Format("<color=#FFED00FF>+</color> {0}{1}", value, QJMenuText::Get("TEXT_AREA"));
    else if (key == "levelupgold" || key == "buildingtime")
        line = ZBStringFormat::Format("<color=#FFED00FF>-</color> {0}%", value);
    else
        line = ZBStringFormat::Format("<color=#FFED00FF>+</color> {0}%", value);
    setText(m_Text_LevelUp, line);
}

void QJBattleUI_GraceOfPigContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gameData == nullptr || m_gameData->GetTableData() == nullptr) return;
    const std::string& name = sender->Name();
    // Buttons are told apart by object name, so these strings must match the names of the objects
    // that send the click.
    if (name == "Button_LevelUp") {
        const GopType type = m_gameData->GetTableData()->m_TYPE;
        if (type == GopType::GEM)
            buyGopLevelup();
        else if (type == GopType::PIGTAIL || type == GopType::PIGTAIL2)
            buyByPigtail();
    } else if (name == "Button_LevelUpAmount" && m_Owner) {
        // The amount steps 1, 10, 100, 1000; the next product, 10000, is above the limit and wraps
        // to 1. The new value goes to the owner and is not stored here.
        uint32_t next = m_uiCurrentLevelUpAmount * 10;
        if (next > 1000) next = 1;
        m_Owner->SetLevelUpAmount(next);
    }
}

void QJBattleUI_GraceOfPigContent::OnButtonRepeat(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_LevelUp" || m_gameData == nullptr ||
        m_gameData->GetTableData() == nullptr)
        return;
    // Gem nodes are left out because their purchase opens a confirm box, which a held button would
    // raise again on every repeat.
    const GopType type = m_gameData->GetTableData()->m_TYPE;
    if (type == GopType::PIGTAIL || type == GopType::PIGTAIL2) buyByPigtail();
}

void QJBattleUI_GraceOfPigContent::buyGopLevelup() {
    // Gems are checked before the question is asked, so a player who is short sees a notice and no
    // request is sent.
    if (QJGraceLevelUp::QueryGems(m_gameData, QJMenuTotals::Gem()).eWhy ==
        QJGraceLevelUp::eWhyNot::NotEnoughGems) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("buy"), QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    // The level in dark gold: a bright yellow does not read on the message box's cream panel.
    const std::string msg = ZBStringFormat::Format(
        "<color=#FF9612FF>{0}</color> <color=#A05A00FF>Lv.{1}</color>\n{2}",
        m_gameData->GetTableData()->m_TEXT_NAME, m_gameData->GetLevel() + 1, QJMenuText::Get("wantToBuy"));
    // The box is answered later, when the row may be gone. The handle then yields null and the
    // answer is dropped.
    const engine::Handle<QJBattleUI_GraceOfPigContent> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(QJMenuText::Get("buy"), msg, [self] {
            QJBattleUI_GraceOfPigContent* row = self.Get();
            if (row == nullptr) return;
            // That node's purchase depends on the server holding the current run.
            if (row->m_gameData->GetTableData()->m_ID == 10103) {
                // An upload at once, behind the wait overlay, with the retry box on failure.
                if (QJGameMain* main = QJGameMain::Instance)
                    main->SaveData(false, true, true, false, [self](bool ok) {
                        if (QJBattleUI_GraceOfPigContent* r = self.Get()) r->onSaveComplete(ok);
                    });
            } else {
                // Other nodes need no upload and enter the next step as if a save had just
                // succeeded.
                row->onSaveComplete(true);
            }
        });
}

// Continues a confirmed gem purchase. A failed save starts another one that reports back here, so
// the request goes out only after a result of true.
void QJBattleUI_GraceOfPigContent::onSaveComplete(bool bSuccess) {
    const engine::Handle<QJBattleUI_GraceOfPigContent> self(this);
    if (!bSuccess) {
        if (QJGameMain* main = QJGameMain::Instance)
            main->SaveData(false, true, true, false, [self](bool ok) {
                if (QJBattleUI_GraceOfPigContent* r = self.Get()) r->onSaveComplete(ok);
            });
        return;
    }
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) return;  // a failed request changes nothing
    net->AddSendPacket_buy_goplvup(
        [self](bool ok, const QJNetwork_Reply::Dict* d) {
            // A reply without a dictionary counts as a failure, even when the request itself
            // reports ok.
            if (QJBattleUI_GraceOfPigContent* r = self.Get())
                r->onBuyGopLevelUpComplete(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
        },
        m_gameData->GetTableData()->m_ID);
}

void QJBattleUI_GraceOfPigContent::onBuyGopLevelUpComplete(bool bSuccess,
                                                           const QJMenuTotals::Dict& dictData) {
    if (!bSuccess) return;
    QJGameData* gd = QJGameData::Instance;
    bool success = false;
    // The reply must both contain the flag and have it set. A reply that arrives but refuses the
    // purchase skips the level change and still reaches the totals below.
    if (QJMenuTotals::DictBool(dictData, "success", success) && success && gd != nullptr) {
        int64_t newLevel = -1;
        // A reply without a readable level passes -1 on, whatever the failed read left in the
        // variable.
        if (!QJMenuTotals::DictInt(dictData, "newlevel", newLevel)) newLevel = -1;
        QJGraceLevelUp::ApplyGemReply(*gd, m_gameData, newLevel);
        m_glow.Play();
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
    }
    // Totals go in before the redraw, since SetContent compares the gem price with the current gem
    // total.
    QJMenuTotals::ApplyTotals(dictData);
    SetContent();
}

void QJBattleUI_GraceOfPigContent::buyByPigtail() {
    QJGameData* gd = QJGameData::Instance;
    // Both callers have already checked that m_gameData is set, so a new caller must do the same.
    if (gd == nullptr || !m_gameData->IsEnabled()) return;
    QJGraceLevelUp::ExecutePigTails(*gd, m_gameData, m_uiCurrentLevelUpAmount);
    m_glow.Play();
    if (m_Owner) m_Owner->OnPigTailChanged();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
    // The check comes after the purchase, so the owner is told when the level just bought was the
    // last one.
    if (m_gameData->IsLevelMax() && m_Owner) m_Owner->ShowNewEnabledContents(m_gameData);
}

void QJBattleUI_GraceOfPigContent::Update(float) { m_glow.Tick(); }
