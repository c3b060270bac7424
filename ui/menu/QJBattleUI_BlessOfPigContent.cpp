/*
 * Fills one shop row from its table record and carries a purchase through. InitBlessOfPigContent
 * stores the record and calls SetContent, which writes the effect and price and lets
 * SetContent_checkBuyable choose between the buy and bought looks. The effect text is worked out
 * from the game data at that moment, so growing figures stay as they were until SetContent runs
 * again. A purchase goes from the click to a confirm box, a network request and its reply; the
 * later steps find the row again through a Handle, because it may be gone by then.
 */
#include "ui/menu/QJBattleUI_BlessOfPigContent.h"

#include <cmath>

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJPresentActions.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_BlessOfPigDesc.h"
#include "ui/menu/QJBattleUI_View_BlessOfPig.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_BlessOfPigContent);

void QJBattleUI_BlessOfPigContent::Bind(engine::Binder<QJBattleUI_BlessOfPigContent>& b) {
    using C = QJBattleUI_BlessOfPigContent;
    b.Field("m_Text_ProfileDetail", &C::m_Text_ProfileDetail);
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Name_Desc", &C::m_Text_Name_Desc);
    b.Field("m_Button_Buy", &C::m_Button_Buy);
    b.Field("m_Text_Buy_NeedPignose", &C::m_Text_Buy_NeedPignose);
    b.Field("m_Text_Buy", &C::m_Text_Buy);
    b.Field("m_Text_CompPurchase", &C::m_Text_CompPurchase);
    b.Field("m_Text_InUse", &C::m_Text_InUse);
    b.Field("m_GO_Buy", &C::m_GO_Buy);
    b.Field("m_GO_Bought", &C::m_GO_Bought);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

namespace {
using eType = QJDataTable_BlessOfPig::eType;

void setActive(engine::Handle<engine::Object>& h, bool b) {
    if (engine::Object* o = h.Get()) o->SetActive(b);
}

// A grace item that is not found counts as level 0, so an effect that multiplies by it shows 0
// instead of failing.
uint32_t graceLevel(const QJGameData& gd, uint32_t uiID) {
    const QJGameData_GraceOfPig* node = gd.FindGameData_GraceOfPigByUIID(uiID);
    return node != nullptr ? node->GetLevel() : 0;
}

// Whether the player has a lastweek_InvaderLevel item is passed into the lookup, so the figure on
// one row can depend on owning another item. Without network data the level is 0.
uint64_t invaderLevel(const QJGameData& gd) {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr
               ? net->GetInvaderLevelForPiratesBOP(gd.HaveBlessOfPigItemType(eType::lastweek_InvaderLevel))
               : 0;
}

uint64_t parallelHighStage() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->ParallelDD_HighStage() : 0;
}

uint32_t highScore(const QJGameData& gd) { return gd.Statistics().HighScoreStage(); }

// The main-game part: the description with the type's two arguments ({0} the item's own value,
// {1} its current size where it grows). Products marked 32-bit wrap like the stored counters.
std::string storyPart(const QJBattleUI_BlessOfPigContent::TableRow& row, const QJGameData& gd) {
    // Both stay empty for a type with no arguments or a row whose argument record is absent; the
    // description is still formatted, with empty text in those places.
    std::string a0, a1;
    const auto* u = row.ArgUInt();
    const uint32_t v = u != nullptr ? u->m_uiValue : 0;
    switch (row.m_ENUM_TYPE) {
        case eType::stat_up:
            // Only the first stat of the list is shown, and the list is tested first because
            // front() on an empty one is undefined.
            if (const auto* st = row.ArgStat(); st != nullptr && !st->m_aStat.empty())
                a0 = ZBStringFormat::Format("{0}", st->m_aStat.front().m_fValue);
            break;
        case eType::orb_up:
        case eType::buildinggold_up:
        case eType::pigtail_up:
            a0 = std::to_string(v);
            break;
        case eType::bossfail_bosshpdown:
            if (const auto* bh = row.ArgBossHpDown()) {
                a0 = std::to_string(bh->m_uiHpDownPercent);
                a1 = std::to_string(bh->m_uiMaxDownPercent);
            }
            break;
        case eType::atk_up_byGop10101:
        case eType::orb_up_byGop10101:
            a0 = std::to_string(v);
            a1 = std::to_string(static_cast<uint32_t>(v * graceLevel(gd, 10101)));
            // Cut to 32 bits: a value of 5 at level 12 gives 60, while 70000 times 70000 would
            // wrap to 605032704.
            break;
        case eType::adsbufftime_up:
            // Whole-number division drops the remainder: 1800 shows as 30 and 90 as 1.
            a0 = std::to_string(v / 60);
            break;
        case eType::atk_up_byHighScore:
        case eType::orb_up_byHighScore:
        case eType::buildinggold_up_byHighScore:
            a0 = std::to_string(v);
            a1 = std::to_string(static_cast<uint32_t>(v * highScore(gd)));
            break;
        case eType::pigtail_up_byGop10102:
            a0 = std::to_string(v);
            a1 = std::to_string(static_cast<uint32_t>(v * graceLevel(gd, 10102)));
            break;
        case eType::atk_up_byInvaderLevel:
        case eType::orb_up_byInvaderLevel:
        case eType::gold_up_byInvaderLevel:
            a0 = std::to_string(v);
            // Widened before multiplying, so this product does not wrap at 32 bits: 70000 times
            // 70000 stays 4900000000. Casting the result instead would come too late.
            a1 = std::to_string(uint64_t{v} * invaderLevel(gd));
            break;
        case eType::atk_up_byParallelHighScore:
        case eType::gold_up_byParallelHighScore:
        case eType::pigtail_up_byParallelHighScore:
            a0 = std::to_string(v);
            a1 = std::to_string(uint64_t{v} * parallelHighStage());
            break;
        case eType::atk_up_byGloryLevel:
            a0 = std::to_string(v);
            a1 = std::to_string(static_cast<uint32_t>(v * gd.GetTotalGloryLevel()));
            break;
        case eType::atk_up_byLowGlory:
        case eType::pigtail_up_byLowGlory:
            a0 = std::to_string(v);
            a1 = std::to_string(static_cast<uint32_t>(v * gd.GetLowGloryLevel()));
            break;
        default:
            break;
    }
    return ZBStringFormat::Format(row.m_TEXT_DESC, a0, a1);
}

// The side-mode part: its one argument, the item's party value, or the party level it adds written
// "0.00" (the log of the attack factor the item gives).
std::string parallelPart(const QJBattleUI_BlessOfPigContent::TableRow& row, const QJGameData& gd) {
    const auto* st = row.ArgStat();
    const float first = st != nullptr && !st->m_aStat.empty() ? st->m_aStat.front().m_fValue : 0.0f;
    // This type shows the stat as it stands and returns before the logarithm below.
    if (row.m_ENUM_TYPE == eType::pstat_up) {
        // With no stat to show, the placeholder is filled with empty text and not with 0.
        if (st == nullptr || st->m_aStat.empty()) return ZBStringFormat::Format(row.m_TEXT_DESC_PARALLEL, "");
        return ZBStringFormat::Format(row.m_TEXT_DESC_PARALLEL, first);
    }
    const auto* u = row.ArgUInt();
    const uint32_t v = u != nullptr ? u->m_uiValue : 0;
    float x = 0.0f;
    switch (row.m_ENUM_TYPE) {
        case eType::stat_up:
            // The stat is a percentage added to a factor of 1. At 900 the factor is 1 + 9 = 10 and
            // the text reads 1.00; at 100 the factor is 2 and it reads 0.30. A stat of 0 gives
            // log10(1), which is 0.
            x = std::log10(1.0f + first * 0.01f);
            break;
        case eType::atk_up_byHighScore:
            // The same conversion applied to the grown percentage: a value of 3 at high score 300
            // makes 900, so 1.00. The product wraps at 32 bits before it becomes a float, which
            // keeps it in step with the figure in storyPart.
            x = std::log10(1.0f + static_cast<float>(static_cast<uint32_t>(v * highScore(gd))) * 0.01f);
            break;
        case eType::atk_up_byGop10101:
            x = std::log10(1.0f +
                           static_cast<float>(static_cast<uint32_t>(graceLevel(gd, 10101) * v)) * 0.01f);
            break;
        // Types not listed keep x at 0, so their description is filled with 0.00.
        default:
            break;
    }
    // The number is turned into text with two decimals first, so the table's description needs
    // only a plain {0}.
    return ZBStringFormat::Format(row.m_TEXT_DESC_PARALLEL, ZBStringFormat::Format("{0:0.00}", x));
}
}  // namespace

// Builds each part only if the row's mode flag asks for it, then picks the colours by which parts
// exist. Two non-empty parts go on two lines, the main-game part first. An empty string comes back
// only when there is no game data.
std::string QJBattleUI_BlessOfPigContent::GetTextDesc(const TableRow& row) {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    const bool story = row.m_STORYMODE != 0;
    const bool party = row.m_PARALLELVUZEZUZO != 0;
    const std::string s = story ? storyPart(row, *gd) : std::string();
    // The word "none" in the table marks a row without a side-mode text; it must not reach the
    // formatter, or it would be displayed.
    const bool hasP = party && row.m_TEXT_DESC_PARALLEL != "none";
    const std::string p = hasP ? parallelPart(row, *gd) : std::string();
    if (story && party) {
        if (!s.empty() && !p.empty())
            return "<color=#079BCCFF>" + s + "</color>\n<color=#9C13FFFF>" + p + "</color>";
        // A row for both modes with no separate side-mode text has one line in a third colour,
        // which sets it apart from rows for a single mode.
        return "<color=#F5964DFF>" + s + "</color>";
    }
    // A row with neither flag set also ends here and gives an empty pair of colour tags.
    if (!party) return "<color=#079BCCFF>" + s + "</color>";
    return "<color=#9C13FFFF>" + p + "</color>";
}

void QJBattleUI_BlessOfPigContent::InitBlessOfPigContent(QJBattleUI_View_BlessOfPig* owner,
                                                         const TableRow* td) {
    m_Owner = owner;
    // Only the address is kept, so the table record must outlive the row or be replaced by another
    // call.
    m_tableData = td;
    QJMenuText::LocalizeLabel(m_Text_ProfileDetail.Get());
    QJMenuText::LocalizeLabel(m_Text_Buy.Get());
    QJMenuText::LocalizeLabel(m_Text_CompPurchase.Get());
    QJMenuText::LocalizeLabel(m_Text_InUse.Get());
    // The fixed labels are already localized by now. With no record the rest of the row is left
    // alone, and the other methods that read the record return early or are reached only through a
    // click that checks it.
    if (td == nullptr) return;
    m_nUICategory = static_cast<int32_t>(td->m_UI_CATEGORY);
    if (engine::Image* i = m_Image_Icon.Get(); i && owner)
        i->SetSprite(owner->GetIconSprite(std::string(td->m_ICON)));
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(td->m_TEXT_NAME);
    SetContent();
    if (engine::Text* t = m_Text_Name_Desc.Get()) t->SetLineSpacing(0.8f);
}

// Can be called again after progress changes: it recomputes the effect text and the buy state from
// the same record.
void QJBattleUI_BlessOfPigContent::SetContent() {
    if (m_tableData == nullptr) return;
    if (engine::Text* t = m_Text_Name_Desc.Get()) t->SetText(GetTextDesc(*m_tableData));
    if (engine::Text* t = m_Text_Buy_NeedPignose.Get())
        t->SetText(ZBMath::ToCommaNumber(uint64_t{m_tableData->m_NEED_PIGNOSE}));
    SetContent_checkBuyable();
}

// Handles ownership first, since a bought row needs no price check. Both branches set the buy and
// bought objects, so the row can switch either way on a later call.
void QJBattleUI_BlessOfPigContent::SetContent_checkBuyable() {
    const QJGameData* gd = QJGameData::Instance;
    if (m_tableData == nullptr || gd == nullptr) return;
    ZBButton* buy = m_Button_Buy.Get();
    if (gd->HaveBlessOfPigItem(m_tableData->m_ID)) {
        // An owned row stays visible only while the show-bought setting is above 0; at 0 the whole
        // row is hidden.
        GetObject()->SetActive(gd->BOP_ShowBought() > 0);
        setActive(m_GO_Buy, false);
        setActive(m_GO_Bought, true);
        if (buy) buy->SetButtonDisable();
        return;
    }
    // Needed because an earlier call may have hidden this row as bought.
    GetObject()->SetActive(true);
    setActive(m_GO_Buy, true);
    setActive(m_GO_Bought, false);
    if (buy)
        buy->SetButtonEnableDisable(
            QJBlessPurchase::Query(*gd, m_tableData, QJMenuTotals::Pignose()).CanDo());
}

void QJBattleUI_BlessOfPigContent::OnButtonClick(engine::Object* sender) {
    const QJGameData* gd = QJGameData::Instance;
    if (sender == nullptr || m_tableData == nullptr || gd == nullptr) return;
    if (ZBButton* buy = m_Button_Buy.Get(); buy && sender == buy->GetObject()) {
        // Asked again at the time of the click, as ownership may have changed since the button was
        // last set. Only Owned ends the click here.
        if (QJBlessPurchase::Query(*gd, m_tableData, QJMenuTotals::Pignose()).eWhy ==
            QJBlessPurchase::eWhyNot::Owned)
            return;
        // The confirm box can stay open longer than the row exists. Capturing a Handle in place of
        // the raw pointer lets the callback find out and do nothing.
        const engine::Handle<QJBattleUI_BlessOfPigContent> self(this);
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(
                QJMenuText::Get("buy"),
                ZBStringFormat::Format("<color=#FF9612FF>{0}</color>\n{1}", m_tableData->m_TEXT_NAME,
                                       QJMenuText::Get("wantToBuy")),
                [self] {
                    if (QJBattleUI_BlessOfPigContent* row = self.Get()) row->delegateBuyOk();
                });
    } else if (sender->Name() == "Button_Profile") {
        QJBattleUI_BlessOfPigDesc* desc = QJBattleUI_BlessOfPigDesc::Instance;
        if (desc == nullptr) return;
        static const engine::PictureAsset none{};
        const engine::Image* icon = m_Image_Icon.Get();
        // The pop-up gets the text as the row displays it, not a fresh GetTextDesc, so the figures
        // in both places agree.
        const engine::Text* shown = m_Text_Name_Desc.Get();
        desc->ShowItemDesc(icon ? icon->Sprite() : none, std::string(m_tableData->m_TEXT_NAME),
                           shown ? shown->GetText() : std::string(), std::string(m_tableData->m_TEXT_DETAIL));
    }
}

void QJBattleUI_BlessOfPigContent::delegateBuyOk() {
    // The reply comes later, so the row is held by Handle here as well.
    const engine::Handle<QJBattleUI_BlessOfPigContent> self(this);
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) return;  // a failed request changes nothing
    net->AddSendPacket_buy_blessofpig(
        [self](bool ok, const QJNetwork_Reply::Dict* d) {
            // A reply without a dictionary is treated as a failed request.
            if (QJBattleUI_BlessOfPigContent* row = self.Get())
                row->onBuyBopComplete(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
        },
        m_tableData->m_ID);
}

void QJBattleUI_BlessOfPigContent::onBuyBopComplete(bool bSuccess, const QJMenuTotals::Dict& dictData) {
    if (!bSuccess) return;
    bool success = false;
    QJGameData* gd = QJGameData::Instance;
    // Two successes are needed: the request itself, checked above, and a "success" entry in the
    // reply that is both present and true. DictBool has to run first, because it fills the
    // variable tested next.
    if (QJMenuTotals::DictBool(dictData, "success", success) && success && gd != nullptr) {
        // The game data is updated before the row is refreshed, since SetContent_checkBuyable
        // reads ownership from it.
        QJBlessPurchase::ApplyReply(*gd, *m_tableData);
        SetContent_checkBuyable();
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
    }
    // Read outside the success test, so a total sent along with a refused purchase is still taken
    // over. The check for n >= 0 guards the cast: -1 would turn into 18446744073709551615.
    int64_t n = 0;
    if (QJMenuTotals::DictInt(dictData, "totalPignose", n) && n >= 0)
        QJMenuTotals::SetTotalPignose(static_cast<uint64_t>(n));
}
