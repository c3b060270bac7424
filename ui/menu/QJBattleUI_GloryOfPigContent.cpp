/*
 * Shows one glory item with its level, its bonuses now and at the next level, and the price of
 * raising it. SetContent prices the next level and keeps the result in m_price, which the
 * confirmation box, the request and the handling of the reply all use. A click on the button
 * therefore runs through doLevelUp, sendPacket_levelup and onLvUpComplete, and the level changes
 * only once the server has agreed. The closures on that path hold a handle to the row, since it
 * may be gone before the player or the server answers.
 */
#include "ui/menu/QJBattleUI_GloryOfPigContent.h"

#include <cmath>

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_BlessOfPigDesc.h"
#include "ui/menu/QJBattleUI_View_GloryOfPig.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_GloryOfPigContent);

void QJBattleUI_GloryOfPigContent::Bind(engine::Binder<QJBattleUI_GloryOfPigContent>& b) {
    using C = QJBattleUI_GloryOfPigContent;
    b.Field("m_Text_ProfileDetail", &C::m_Text_ProfileDetail);
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_Level", &C::m_Text_Name_Level);
    b.Field("m_Text_Name_Desc", &C::m_Text_Name_Desc);
    b.Field("m_GO_ButtonCover", &C::m_GO_ButtonCover);
    b.Field("m_Text_Cover", &C::m_Text_Cover);
    b.Field("m_Button_LevelUp", &C::m_Button_LevelUp);
    b.Field("m_GO_NextStat", &C::m_GO_NextStat);
    b.Field("m_Text_NextStat", &C::m_Text_NextStat);
    b.Field("m_GO_LevelUp_Normal", &C::m_GO_LevelUp_Normal);
    b.Field("m_GO_Normal_Pignose", &C::m_GO_Normal_Pignose);
    b.Field("m_GO_Normal_DS", &C::m_GO_Normal_DS);
    b.Field("m_Text_Normal_Price", &C::m_Text_Normal_Price);
    b.Field("m_Text_LevelUp", &C::m_Text_LevelUp);
    b.Field("m_GO_LevelUp_Force", &C::m_GO_LevelUp_Force);
    b.Field("m_GO_Force_Pignose", &C::m_GO_Force_Pignose);
    b.Field("m_GO_Force_DS", &C::m_GO_Force_DS);
    b.Field("m_Text_Force_Price", &C::m_Text_Force_Price);
    b.Field("m_Text_Force_PriceAdd", &C::m_Text_Force_PriceAdd);
    b.Field("m_Text_Force_LevelUp", &C::m_Text_Force_LevelUp);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

namespace {
void setActive(engine::Handle<engine::Object>& h, bool b) {
    if (engine::Object* o = h.Get()) o->SetActive(b);
}
void setText(engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}
// The story bonus of a level as a percent: 1.2 to the level, less one, times 100.
std::string storyPercent(uint32_t uiLevel) {
    // At level 2 the factor is 1.44, which gives about 44; at level 0 it is 1, which gives 0.
    return ZBMath::ToCommaNumberOrAlphabetNum((QJGameData::GetGloryStoryAttack_ByLevel(uiLevel) - 1.0) *
                                              100.0);
}
// Keeps two decimals, so 0.5 is written as 0.50.
std::string parallelBonus(uint32_t uiLevel) {
    return ZBStringFormat::Format("{0:0.00}", QJGameData::GetGloryParallelLevel_ByLevel(uiLevel));
}
}  // namespace

// Gives 0 without game data or a table row, the same value as for an item that was never raised.
uint32_t QJBattleUI_GloryOfPigContent::Level() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr || m_tableData == nullptr) return 0;
    return QJGloryLevelUp::Level(*gd, m_tableData->m_CHARACTER);
}

void QJBattleUI_GloryOfPigContent::InitGloryOfPigContent(QJBattleUI_View_GloryOfPig* owner,
                                                         const TableRow* tableData) {
    // Owner and table row are stored first because SetContent and Level read the row from the
    // member.
    m_Owner = owner;
    m_tableData = tableData;
    QJMenuText::LocalizeLabel(m_Text_ProfileDetail.Get());
    QJMenuText::LocalizeLabel(m_Text_Cover.Get());
    QJMenuText::LocalizeLabel(m_Text_LevelUp.Get());
    QJMenuText::LocalizeLabel(m_Text_Force_LevelUp.Get());
    // The fixed labels above are translated even for a row without data; everything below needs
    // the table row.
    if (tableData == nullptr) return;
    // The ID is padded to two digits to form the sprite name: ID 7 asks for "Glory_07".
    if (engine::Image* i = m_Image_Icon.Get(); i && owner)
        i->SetSprite(owner->GetIconSprite(ZBStringFormat::Format("Glory_{0:00}", tableData->m_ID)));
    setText(m_Text_Name, tableData->m_TEXT_NAME);
    SetContent();
    if (engine::Text* t = m_Text_Name_Desc.Get()) t->SetLineSpacing(0.8f);
}

// Redraws the whole row from the current level and totals. It also renews m_price, so it must have
// run before a level-up can be confirmed with the right figures.
void QJBattleUI_GloryOfPigContent::SetContent() {
    const QJGameData* gd = QJGameData::Instance;
    if (m_tableData == nullptr || gd == nullptr) return;
    const uint32_t n = Level();
    setText(m_Text_Name_Level, ZBStringFormat::Format("Lv.{0}", n));
    setText(m_Text_Name_Desc,
            ZBStringFormat::Format(QJMenuText::Get("glory_story"), storyPercent(n)) + "\n" +
                ZBStringFormat::Format(QJMenuText::Get("glory_parallel"), parallelBonus(n)));
    // Previews the level after the current one on three lines: the level, the story percent and
    // the side-mode bonus. At level 3 the first line reads ">> Lv.4".
    setText(
        m_Text_NextStat,
        ZBStringFormat::Format(">> Lv.{0}\n<color=#079BCCFF>>> {1}%</color>\n<color=#9C13FFFF>>> {2}</color>",
                               uint64_t{n} + 1, storyPercent(n + 1), parallelBonus(n + 1)));
    if (engine::Text* t = m_Text_NextStat.Get()) t->SetLineSpacing(0.8f);

    const uint32_t normal = gd->GetGloryNormalLevel();
    // The totals of both currencies go in, and the query returns the price, the currency it is in
    // and whether the player can pay.
    const QJGloryLevelUp::cQuery query =
        QJGloryLevelUp::Query(*gd, m_tableData->m_CHARACTER, QJMenuTotals::Gem(), QJMenuTotals::Pignose());
    m_price = query.price;
    const std::string base = ZBMath::ToCommaNumber(m_price.m_ulPrice);
    ZBButton* button = m_Button_LevelUp.Get();
    // Shared by the covered state and the ordinary one. Exactly one of the two currency icons is
    // on, chosen by m_bUseDedudavudo.
    auto showNormal = [&] {
        setActive(m_GO_LevelUp_Normal, true);
        setActive(m_GO_LevelUp_Force, false);
        setActive(m_GO_Normal_Pignose, !m_price.m_bUseDedudavudo);
        setActive(m_GO_Normal_DS, m_price.m_bUseDedudavudo);
        setText(m_Text_Normal_Price, base);
    };
    if (normal == 0) {
        // No glory level can be bought yet: the cover stands in for the button.
        showNormal();
        // The price layout was set just above, but the button that carries it is hidden, and so is
        // the preview of the next level.
        if (button) button->GetObject()->SetActive(false);
        setActive(m_GO_NextStat, false);
        setActive(m_GO_ButtonCover, true);
        return;
    }
    if (button) button->GetObject()->SetActive(true);
    setActive(m_GO_NextStat, true);
    setActive(m_GO_ButtonCover, false);
    // A forced level-up has its own layout, because it shows the base price and the surcharge as
    // two separate numbers.
    if (m_price.m_bIsForceLevelUp) {
        setActive(m_GO_LevelUp_Normal, false);
        setActive(m_GO_LevelUp_Force, true);
        setActive(m_GO_Force_Pignose, !m_price.m_bUseDedudavudo);
        setActive(m_GO_Force_DS, m_price.m_bUseDedudavudo);
        setText(m_Text_Force_Price, base);
        setText(m_Text_Force_PriceAdd, ZBMath::ToCommaNumber(m_price.m_ulPriceAdd));
    } else {
        showNormal();
    }
    // Left until the layout is settled; the covered state returns earlier, as its button is hidden
    // anyway.
    if (button) button->SetButtonEnableDisable(query.CanDo());
}

void QJBattleUI_GloryOfPigContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_tableData == nullptr) return;
    // The level-up button is recognised by its object and the profile button by its name, so
    // renaming the profile object would cut it off from its description.
    if (ZBButton* b = m_Button_LevelUp.Get(); b && sender == b->GetObject())
        doLevelUp();
    else if (sender->Name() == "Button_Profile")
        showItemDesc();
}

// Only asks for confirmation; nothing is sent until the player accepts.
void QJBattleUI_GloryOfPigContent::doLevelUp() {
    const QJGameData* gd = QJGameData::Instance;
    // The same condition that puts up the cover in SetContent, tested again because the data may
    // have changed since the last draw.
    if (gd == nullptr || gd->GetGloryNormalLevel() == 0) return;
    const std::string_view name = m_tableData->m_TEXT_NAME;
    const std::string base = ZBMath::ToCommaNumber(m_price.m_ulPrice);
    std::string title, msg;
    // Two choices select the message: forced or ordinary, then the currency. The forced text also
    // receives the high stage the level normally needs and the surcharge, so its placeholders
    // differ from those of the ordinary text.
    if (m_price.m_bIsForceLevelUp) {
        title = QJMenuText::Get("glory_levelup_force");
        msg = ZBStringFormat::Format(
            QJMenuText::Get(m_price.m_bUseDedudavudo ? "glory_levelup_force_confirm2"
                                                     : "glory_levelup_force_confirm1"),
            name, m_price.m_uiNextLevel, QJGameData::GetGloryNeedHighStage(m_price.m_uiNextLevel), base,
            ZBMath::ToCommaNumber(m_price.m_ulPriceAdd));
    } else {
        title = QJMenuText::Get("glory_levelup");
        msg = ZBStringFormat::Format(
            QJMenuText::Get(m_price.m_bUseDedudavudo ? "glory_levelup_confirm2" : "glory_levelup_confirm1"),
            name, m_price.m_uiNextLevel, base);
    }
    // The box can stay open longer than the row lives. The handle then yields null and the answer
    // is dropped, where a captured this would dangle.
    const engine::Handle<QJBattleUI_GloryOfPigContent> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(title, msg, [self] {
            if (QJBattleUI_GloryOfPigContent* row = self.Get()) row->sendPacket_levelup();
        });
}

void QJBattleUI_GloryOfPigContent::sendPacket_levelup() {
    // The amounts of the last draw: the server prices the same level by the same rule.
    const engine::Handle<QJBattleUI_GloryOfPigContent> self(this);
    QJNetwork* net = QJNetwork::Find();
    // Without a network object the request ends on the same failure path as a refused one, and the
    // player sees the notice with code 0.
    if (net == nullptr) return onLvUpComplete(false, QJMenuTotals::ReplyOf(nullptr));
    net->AddSendPacket_glorylvup(
        [self](bool ok, const QJNetwork_Reply::Dict* d) {
            // A reply without a dictionary counts as a failure even if the transfer itself
            // succeeded.
            if (QJBattleUI_GloryOfPigContent* row = self.Get())
                row->onLvUpComplete(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
        },
        m_tableData->m_ID, m_price.m_uiNextLevel, m_price.RequestPignose(), m_price.RequestGem());
}

// Success needs three things: an answer that arrived, a "result" entry that is present and true,
// and live game data. Anything else falls through to the notice at the end.
void QJBattleUI_GloryOfPigContent::onLvUpComplete(bool bSuccess, const QJMenuTotals::Dict& dictData) {
    int64_t failcode = 0;
    bool result = false;
    if (bSuccess) {
        QJMenuTotals::DictInt(dictData, "failcode", failcode);
        // Done before the result is looked at, so the totals sent with a refusal are taken over
        // too.
        QJMenuTotals::ApplyTotals(dictData);
        QJGameData* gd = QJGameData::Instance;
        if (QJMenuTotals::DictBool(dictData, "result", result) && result && gd != nullptr) {
            // Has to come before SetContent, which replaces m_price with the price of the
            // following level.
            QJGloryLevelUp::ApplyReply(*gd, m_tableData->m_CHARACTER, m_price);
            if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
            SetContent();
            return;
        }
    }
    // The code stays 0 when the request never got an answer or the reply carried none.
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox_Notify(
            QJMenuText::Get("glory_packetfail_title"),
            ZBStringFormat::Format(QJMenuText::Get("glory_packetfail_msg"), failcode));
}

// Copies the icon, level and bonus texts from the row's own widgets, so the description shows
// exactly what the row shows, as of its last draw. A missing widget gives an empty picture or text
// instead.
void QJBattleUI_GloryOfPigContent::showItemDesc() {
    QJBattleUI_BlessOfPigDesc* desc = QJBattleUI_BlessOfPigDesc::Instance;
    if (desc == nullptr) return;
    // Static, so the empty picture is built once and stays valid after this call.
    static const engine::PictureAsset none{};
    const engine::Image* icon = m_Image_Icon.Get();
    const engine::Text* level = m_Text_Name_Level.Get();
    const engine::Text* bonus = m_Text_Name_Desc.Get();
    desc->ShowItemDesc(icon ? icon->Sprite() : none,
                       ZBStringFormat::Format("{0}  <color=#EAF200FF>{1}</color>", m_tableData->m_TEXT_NAME,
                                              level ? level->GetText() : std::string()),
                       bonus ? bonus->GetText() : std::string(), std::string(m_tableData->m_TEXT_DESC));
}
