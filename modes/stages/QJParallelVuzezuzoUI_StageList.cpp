/*
 * Fills and drives the stage tab of the side modes' lobby: a column of normal stages, one
 * special-stage row and a panel for sweep results. Progress, prices, event factors and the server
 * clock are read from the shared network data on each refresh, and stage rows come from the data
 * table. The tab's event check leads into the mileage refresh, which hands each row its stage; the
 * row then writes its texts, buttons and doll pictures. A play click goes the other way: the row
 * selects its stage in the list, then asks the lobby above it to play. The tab must be initialized
 * before it is started, or the rows get no stage.
 */
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "battle/QJBattleHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_Util.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Doll.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuClone.h"

ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzoUI_StageList);
ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzoUI_StageList_Content);
ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzoUI_StageList_Content_Bonus);

namespace {

using List = QJParallelVuzezuzoUI_StageList;
using Row = QJParallelVuzezuzoUI_StageList_Content;
using Bonus = QJParallelVuzezuzoUI_StageList_Content_Bonus;
using ManagerMode = QJParallelVuzezuzoManager::eParallelVuzezuzoMode;

// Special stages are numbered from here, so their displayed number is the ID minus 10000: 10003 is
// shown as 3.
constexpr uint32_t kFirstSpecialStage = 10001;

using namespace QJParallelVuzezuzoUI_Util;

// Null when the table manager or the table is not there; callers treat that as having no stages.
const QJDataTable_ParallelVuzezuzo* stageTable() {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->ParallelVuzezuzoTable() : nullptr;
}

// ID 0 marks an empty reward slot and gives null without a lookup.
const QJDataTable_Doll::QJDollTableData* dollRow(uint32_t uiDollID) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    const QJDataTable_Doll* d = t != nullptr ? t->DollTable() : nullptr;
    return d != nullptr && uiDollID != 0 ? d->GetDollTableData(uiDollID) : nullptr;
}

// Without network data this is 0, which the rows read as nothing cleared yet.
uint64_t lastClear() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->ParallelDD_LastClearStageID() : 0;
}

// With no manager the answer is StageList, so the play buttons then depend on the player's
// crystals and gems alone.
ManagerMode managerMode() {
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    return m != nullptr ? m->CurrentMode() : ManagerMode::StageList;
}

// A reward count times an event factor, in single precision and cut to a whole number.
uint64_t scaled(uint32_t value, float factor) {
    const float f = static_cast<float>(value) * factor;
    // Converting a negative float to an unsigned type is undefined, so zero and below end as 0
    // here. With a factor of 1.5, a count of 25 becomes 37.5 and is paid out in the text as 37.
    return f > 0.0f ? static_cast<uint64_t>(f) : 0;
}

// Builds the sprite's name from zero-padded numbers: prefix "toys", face 12 and costume 3 give
// "toys_0012_03". The padding is part of the name, so changing the format makes the lookup miss.
std::string pictureName(const char* prefix, uint32_t uiFaceID, uint32_t uiCostume) {
    char name[48];
    std::snprintf(name, sizeof name, "%s_%04u_%02u", prefix, uiFaceID, uiCostume);
    return name;
}

}  // namespace

// --- a stage row ---------------------------------------------------------------------------

void Row::Bind(engine::Binder<QJParallelVuzezuzoUI_StageList_Content>& b) {
    b.Field("m_Image_ProfileIcon", &Row::m_Image_ProfileIcon);
    b.Field("m_Text_Stage", &Row::m_Text_Stage);
    b.Field("m_Text_StageName", &Row::m_Text_StageName);
    b.Field("m_Text_RewardClear_Desc", &Row::m_Text_RewardClear_Desc);
    b.Field("m_Text_Statues", &Row::m_Text_Statues);
    b.Field("m_Image_Obtainables", &Row::m_Image_Obtainables);
    b.Field("m_Button_PlayCrystal", &Row::m_Button_PlayCrystal);
    b.Field("m_Button_PlayGem", &Row::m_Button_PlayGem);
    b.Field("m_GO_Events", &Row::m_GO_Events);
    b.Field("m_Text_NeedGem", &Row::m_Text_NeedGem);
    b.Field("m_GO_AutoClear", &Row::m_GO_AutoClear);
    b.Field("m_Text_AutoClear", &Row::m_Text_AutoClear);
    b.Field("m_Text_Immediately", &Row::m_Text_Immediately);
    b.Method("OnButtonClick", &Row::OnButtonClick);
}

// Leaves the row without a stage. Until SetContent assigns one, filling the row and clicking on it
// both do nothing, because each checks m_td first.
void Row::Initialize() {
    m_nStageIdx = 1;
    m_td = nullptr;
    SetText(m_Text_AutoClear, Text("pdd_autoclear"));
    SetText(m_Text_Immediately, Text("pdd_immediately"));
}

// Takes a position in the table's list, not a stage ID. The caller counts positions downwards and
// may pass negative ones, which is how a player with few cleared stages gets fewer visible rows.
void Row::SetContent(int nStageIdx) {
    const QJDataTable_ParallelVuzezuzo* table = stageTable();
    if (nStageIdx < 0 || table == nullptr ||
        static_cast<size_t>(nStageIdx) >= table->ListPMapTableData().size()) {
        // Before stage 1, or past the table's end: an empty, hidden row.
        m_nStageIdx = 1;
        // Clearing the pointer matters as well as hiding: a later SetButtonEnable would otherwise
        // judge the old stage and could show the row again.
        m_td = nullptr;
        GetObject()->SetActive(false);
        return;
    }
    m_nStageIdx = nStageIdx;
    // The table owns the stage data; the row only borrows the pointer, so the table has to outlive
    // it.
    m_td = table->ListPMapTableData()[static_cast<size_t>(nStageIdx)].get();
    // The row is shown first because SetButtonEnable, reached through setContentSub, may hide it
    // again when its stage is still locked.
    GetObject()->SetActive(true);
    setContentSub();
}

// Rewrites everything in the row that depends on its stage, on progress or on running events. It
// is run again after any of these change, since the reward numbers are stored nowhere but in the
// texts.
void Row::setContentSub() {
    if (m_td == nullptr) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const uint32_t id = m_td->m_ID;
    if (engine::Image* icon = m_Image_ProfileIcon.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            icon->SetSprite(menu->FindParallelStageSprite(m_td->m_MAP_ID));
    SetText(m_Text_StageName, std::string(m_td->m_TEXT_MAPNAME));
    SetText(m_Text_Stage, id > 9999 ? ZBStringFormat::Format(Text("parallel_specialstage"), id - 10000)
                                    : ZBStringFormat::Format(Text("parallel_stage"), id));
    for (const auto* h : {&m_Text_RewardClear_Desc, &m_Text_Statues})
        if (engine::Text* t = h->Get()) t->SetFontSize(14);
    Show(m_GO_AutoClear, net != nullptr && net->CanSweepStage(id));
    Show(m_GO_Events, net != nullptr && net->IsInEventNow_Parallel());
    // Without network data the factors are 1, so the table's plain rewards are shown.
    const float il = net != nullptr ? net->GetEvent_il() : 1.0f;
    const float pn = net != nullptr ? net->GetEvent_pn() : 1.0f;
    std::string reward;
    // Chooses between three wordings. For normal stage 5, a last clear of 4 shows the first-clear
    // reward, and a last clear of 5 shows the repeat reward. Special stages have no first-clear
    // case and use the repeat amounts under their own text.
    if (id < 10000 && lastClear() < id)
        reward = ZBStringFormat::Format(Text("firstClearReward"), scaled(m_td->m_CLEAR_INVADERLEVEL, il),
                                        scaled(m_td->m_CLEAR_PIGNOSE, pn));
    else if (id < 10000)
        reward = ZBStringFormat::Format(Text("repeatClearReward"), scaled(m_td->m_AGAIN_INVADERLEVEL, il),
                                        scaled(m_td->m_AGAIN_PIGNOSE, pn));
    else
        reward = ZBStringFormat::Format(Text("clearReward"), scaled(m_td->m_AGAIN_INVADERLEVEL, il),
                                        scaled(m_td->m_AGAIN_PIGNOSE, pn));
    SetText(m_Text_RewardClear_Desc, reward);
    SetButtonEnable();
    setObtainables();
}

// Writes the drop chance and shows a picture for each doll the stage can give. A stage has two
// doll sets, one for the first clear and one for repeats, and the same test picks both chance and
// pictures.
void Row::setObtainables() {
    if (m_td == nullptr) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const bool firstClear = m_td->m_ID <= 10000 && lastClear() < m_td->m_ID;
    const QJDataTable_ParallelVuzezuzo::cRewardDoll& dolls =
        firstClear ? m_td->m_CLEAR_DOLL : m_td->m_AGAIN_DOLL;
    const float dp = net != nullptr ? net->GetEvent_dp() : 1.0f;
    // An event can push the chance past certainty, so it is capped: 60 with a factor of 2 would
    // give 120 and is shown as 100.
    SetText(m_Text_Statues, ZBStringFormat::Format(Text("obtainableStatues"),
                                                   std::min<uint64_t>(100, scaled(dolls.m_PROB, dp))));
    // The number of pictures is fixed by the layout, not by the reward. Slots beyond the doll list
    // get ID 0 and are hidden, so nothing from the previous stage stays visible.
    for (size_t i = 0; i < m_Image_Obtainables.size(); ++i) {
        engine::Image* picture = m_Image_Obtainables[i].Get();
        if (picture == nullptr) continue;
        engine::Object* frame = picture->GetObject()->Parent();
        const uint32_t dollID = i < dolls.m_DOLL.size() ? dolls.m_DOLL[i] : 0;
        const auto* doll = dollRow(dollID);
        // Only a nonzero ID with no table row is an error; an unused slot is normal and is not
        // logged.
        if (dollID != 0 && doll == nullptr)
            engine::Log::Error("StageList error : no doll row " + std::to_string(dollID));
        // The picture's parent is hidden with it when there is one, so no empty frame is left
        // behind.
        Show(frame != nullptr ? frame : picture->GetObject(), doll != nullptr);
        if (doll != nullptr)
            picture->SetSprite(QJBattleHooks::Get().FindToySpriteByName(
                pictureName("toys", doll->m_FACE_ID, doll->m_COSTUME_SLOT_ID)));
    }
}

// The light refresh for when crystals, gems or the lobby's mode change; it leaves the stage and
// its texts alone. Without network data the buttons keep their last state.
void Row::SetButtonEnable() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    SetText(m_Text_NeedGem, std::to_string(net->Parallel_NeedDS4Play()));
    const bool lobby = managerMode() == ManagerMode::StageList;
    // Both play buttons work only while the manager is in its stage list. Beyond that, one crystal
    // is enough here, while the gem button needs the full current price.
    if (ZBButton* b = m_Button_PlayCrystal.Get()) b->SetButtonEnableDisable(lobby && net->crystal() > 0);
    if (ZBButton* b = m_Button_PlayGem.Get())
        b->SetButtonEnableDisable(lobby && net->gem() >= net->Parallel_NeedDS4Play());
    // A normal stage is visible up to the one after the last clear: with a last clear of 4, stage
    // 5 is shown and stage 6 hidden. Special rows skip this test, as their range is kept by the
    // stage choice itself.
    if (m_td != nullptr && m_td->m_ID <= 10000)
        GetObject()->SetActive(static_cast<uint64_t>(net->ParallelDD_LastClearStageID()) + 1 >= m_td->m_ID);
}

// Tells whether there is room for one more doll, as a play may award one. A full collection fails
// the test (200 of 200), and so does missing network or equipment data, so play is then refused.
bool Row::belowDollLimit() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const QJNetwork_GameDataEquip* equip = net != nullptr ? net->EquipData() : nullptr;
    return equip != nullptr &&
           static_cast<int64_t>(equip->ListDolls().size()) < static_cast<int64_t>(net->MaxDollCount());
}

void Row::showMessageBox_MaxDoll() {
    if (QJCommonUI* c = QJCommonUI::Instance)
        c->ShowMessageBox_Notify(Text("pdd_title"), Text("pdd_maxdoll"));
}

// Runs after the player confirms the gem price. The parents are looked up at this point rather
// than kept from the click, and if either is gone nothing is spent.
void Row::onOkPlayByGem() {
    List* list = GetObject()->GetComponentInParent<List>();
    QJParallelVuzezuzoUI_Common* lobby = GetObject()->GetComponentInParent<QJParallelVuzezuzoUI_Common>();
    if (list == nullptr || lobby == nullptr || m_td == nullptr) return;
    // PlayByGem takes no stage, so the choice has to be in the list before the call.
    list->SelectStage(GetStageID());
    lobby->PlayByGem();
}

// Clicks are told apart by the name of the button's object, so renaming those objects in the
// layout silently disables the buttons. Other names are ignored, which lets the special-stage row
// pass its own clicks through here first.
void Row::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_td == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_UseCrystal") {
        if (!belowDollLimit()) {
            showMessageBox_MaxDoll();
            return;
        }
        List* list = GetObject()->GetComponentInParent<List>();
        QJParallelVuzezuzoUI_Common* lobby = GetObject()->GetComponentInParent<QJParallelVuzezuzoUI_Common>();
        if (list == nullptr || lobby == nullptr) return;
        // Selecting comes first, because the lobby plays whatever stage the list holds as current.
        list->SelectStage(GetStageID());
        lobby->PlayByCrystal();
    } else if (name == "Button_UseStone") {
        if (!belowDollLimit()) {
            showMessageBox_MaxDoll();
            return;
        }
        const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
        QJCommonUI* common = QJCommonUI::Instance;
        if (net == nullptr || common == nullptr) return;
        engine::Object* self = GetObject();
        // The message box can stay open longer than this row exists. The callback holds a raw
        // this, so it checks the token before touching the row.
        const auto life = self->LifeToken();
        common->ShowMessageBox(
            Text("pdd_startds_title"),
            ZBStringFormat::Format(Text("pdd_startds_msg"), net->Parallel_NeedDS4Play()),
            [this, life] {
                if (!life.expired()) onOkPlayByGem();
            },
            nullptr);
    }
}

// --- the special-stage row -----------------------------------------------------------------

void Bonus::Bind(engine::Binder<QJParallelVuzezuzoUI_StageList_Content_Bonus>& b) {
    // Brings in the stage row's own bindings, which this row uses as well.
    b.template Base<QJParallelVuzezuzoUI_StageList_Content>();
    b.Field("m_Button_ChangeStage_Prev", &Bonus::m_Button_ChangeStage_Prev);
    b.Field("m_Button_ChangeStage_Next", &Bonus::m_Button_ChangeStage_Next);
    b.Field("m_GO_PlayTime", &Bonus::m_GO_PlayTime);
    b.Field("m_GO_WaitTime", &Bonus::m_GO_WaitTime);
    b.Field("m_Text_RemainTime", &Bonus::m_Text_RemainTime);
    b.Field("m_Text_WaitTime", &Bonus::m_Text_WaitTime);
    b.Field("m_Text_ChangeStage", &Bonus::m_Text_ChangeStage);
}

// One special stage opens for every ten normal stages cleared. Last clears 0 to 10 give 10001, 11
// to 20 give 10002 and 21 gives 10003, up to the table's highest. Handling 10 and below separately
// also keeps 0 - 1 from wrapping around in unsigned arithmetic.
uint32_t Bonus::LastSelectableFor(uint64_t ulLastClear) {
    const QJDataTable_ParallelVuzezuzo* table = stageTable();
    // The limit is never below the first special stage, so even a missing table leaves a valid
    // range.
    const uint64_t maxID = table != nullptr
                               ? std::max<uint32_t>(table->Max_SpecialStageID(), kFirstSpecialStage)
                               : kFirstSpecialStage;
    const uint64_t last =
        ulLastClear <= 10 ? kFirstSpecialStage : (ulLastClear - 1) / 10 + kFirstSpecialStage;
    return static_cast<uint32_t>(std::min(last, maxID));
}

// At most the newest two special stages can be chosen: if the last is 10003, the first is 10002.
// The arrow buttons rely on this and jump straight to either end.
uint32_t Bonus::FirstSelectableFor(uint64_t ulLastClear) {
    const uint32_t last = LastSelectableFor(ulLastClear);
    return last <= kFirstSpecialStage ? kFirstSpecialStage : last - 1;
}

uint32_t Bonus::getLastSelectableStage() const { return LastSelectableFor(lastClear()); }

uint32_t Bonus::getFirstSelectableStage() const { return FirstSelectableFor(lastClear()); }

// Changes only which stage the row holds; the widgets follow when SetContent runs. For an unknown
// ID the previous stage is kept and an error logged.
void Bonus::showStage(uint32_t uiID) {
    const QJDataTable_ParallelVuzezuzo* table = stageTable();
    const MapRow* row = table != nullptr ? table->GetMapTableData(uiID) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("StageList error : no special stage " + std::to_string(uiID));
        return;
    }
    m_td = row;
    const auto& rows = table->ListPMapTableData();
    // Finds the stage's list position by comparing pointers, since a special ID is far from its
    // index.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == row) m_nStageIdx = static_cast<int>(i);
}

// Initialize clears the stage, so the choice of the newest special stage has to come after it.
void Bonus::Initialize_Bonus() {
    Initialize();
    showStage(getLastSelectableStage());
    SetText(m_Text_ChangeStage, Text("pdd_changestage"));
}

// Pulls the held stage back into the range that progress now allows, then redraws. If the last
// clear goes from 25 to 8, the last selectable stage goes from 10003 to 10001 and a row showing
// 10003 moves there.
void Bonus::SetContent() {
    const uint32_t last = getLastSelectableStage();
    const uint32_t first = getFirstSelectableStage();
    if (m_td == nullptr || m_td->m_ID > last)
        showStage(last);
    else if (m_td->m_ID < first)
        showStage(first);
    GetObject()->SetActive(m_td != nullptr);
    setContentSub();
    const uint32_t id = GetStageID();
    // An arrow works only when there is a stage on its side. While just 10001 is open, both are
    // disabled.
    if (ZBButton* b = m_Button_ChangeStage_Prev.Get()) b->SetButtonEnableDisable(first < id);
    if (ZBButton* b = m_Button_ChangeStage_Next.Get()) b->SetButtonEnableDisable(id < last);
}

// Tells whether a special window is open at the given time and how many seconds remain until it
// closes or the next one opens. The search stops at the first window that starts after the current
// hour, so it relies on the windows being in order of their start.
Bonus::cWindow Bonus::WindowAt(int nHour, int nMinute, int nSecond) {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    cWindow w;
    if (net == nullptr || net->ArraySpecialTime().empty()) return w;
    const auto& windows = net->ArraySpecialTime();
    const QJNetwork_GameData::cSpecialTime* wait = &windows.front();  // past the last: tomorrow's first
    for (const auto& t : windows) {
        if (nHour < t.m_lHour) {
            wait = &t;
            break;
        }
        if (nHour < t.m_lHour + t.m_lDuration) {
            // For a two-hour window from 12, at 13:20:10 this is 7200 - 3600 - 1200 - 10 = 2390
            // seconds.
            const float left = static_cast<float>(t.m_lDuration * 3600 - (nHour - t.m_lHour) * 3600 -
                                                  nMinute * 60 - nSecond);
            w.bOpen = true;
            w.lSeconds = static_cast<int64_t>(left);
            return w;
        }
    }
    // Once today's windows are over, the wait runs past midnight, so 24 is taken off the current
    // hour. At 21:30:15 with the first window at 12, this gives 12 - (-3) = 15 hours, and the line
    // below makes it 52185 seconds, or 14:29:45.
    const int64_t hours = nHour <= wait->m_lHour ? wait->m_lHour - nHour : wait->m_lHour - (nHour - 24);
    w.lSeconds = static_cast<int64_t>(static_cast<float>(hours * 3600 - nMinute * 60 - nSecond));
    return w;
}

// Besides the play buttons, this refreshes the countdown. The texts are computed at the moment of
// the call, so they move on only as often as it is called.
void Bonus::SetButtonEnable() {
    Row::SetButtonEnable();
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    if (net->ArraySpecialTime().empty()) {
        // The server announced no window: nothing to count down to, and nothing to show.
        Show(m_GO_PlayTime, false);
        Show(m_GO_WaitTime, false);
        return;
    }
    const ZBDateTime& now = net->ServerNow();
    const cWindow w = WindowAt(now.Hour(), now.Minute(), now.Second());
    Show(m_GO_PlayTime, w.bOpen);
    Show(m_GO_WaitTime, !w.bOpen);
    // The open window counts in minutes and seconds with no hours: 7325 seconds are passed as 122
    // and 5.
    if (w.bOpen)
        SetText(m_Text_RemainTime,
                ZBStringFormat::Format(Text("pdd_special_remaintime"), w.lSeconds / 60, w.lSeconds % 60));
    else
        SetText(m_Text_WaitTime, ZBMath::ToFullStringFromSecond(static_cast<float>(w.lSeconds)));
}

// Keeps the player's place in the range when progress changes. The network data must already hold
// the new last clear, with the old one passed in. Going from 20 to 21, a row on 10002, then the
// last, moves to 10003, while a row on 10001 moves to the new first, 10002.
void Bonus::OnLastClearStageChanged(uint64_t prevID) {
    const uint32_t before = LastSelectableFor(prevID);
    showStage(GetStageID() == before ? getLastSelectableStage() : getFirstSelectableStage());
    SetContent();
}

// The arrows are matched by object rather than by name. Previous and next can jump to the first
// and last stage because the range never holds more than two.
void Bonus::OnButtonClick(engine::Object* sender) {
    Row::OnButtonClick(sender);
    if (sender == nullptr) return;
    const ZBButton* prev = m_Button_ChangeStage_Prev.Get();
    const ZBButton* next = m_Button_ChangeStage_Next.Get();
    if (prev != nullptr && sender == prev->GetObject()) {
        showStage(getFirstSelectableStage());
        SetContent();
    } else if (next != nullptr && sender == next->GetObject()) {
        showStage(getLastSelectableStage());
        SetContent();
    }
}

// --- the tab -------------------------------------------------------------------------------

void List::Bind(engine::Binder<QJParallelVuzezuzoUI_StageList>& b) {
    b.Field("m_ContentBonus", &List::m_ContentBonus);
    b.Field("m_Content", &List::m_Content);
    b.Field("m_Text_Title", &List::m_Text_Title);
    b.Field("m_Text_TitleDescription", &List::m_Text_TitleDescription);
    b.Field("m_Gauge_DollMileage", &List::m_Gauge_DollMileage);
    b.Field("m_GO_Result", &List::m_GO_Result);
    b.Field("m_Text_ResultTitle", &List::m_Text_ResultTitle);
    b.Field("m_GO_Result_InvaderLevel", &List::m_GO_Result_InvaderLevel);
    b.Field("m_Text_Result_InvaderLevel", &List::m_Text_Result_InvaderLevel);
    b.Field("m_GO_Result_Pignose", &List::m_GO_Result_Pignose);
    b.Field("m_Text_Result_Pignose", &List::m_Text_Result_Pignose);
    b.Field("m_GO_Result_Raidtoken", &List::m_GO_Result_Raidtoken);
    b.Field("m_Text_Result_Raidtoken", &List::m_Text_Result_Raidtoken);
    b.Field("m_GO_ResultSuccess_Doll", &List::m_GO_ResultSuccess_Doll);
    b.Field("m_Image_Result_Doll", &List::m_Image_Result_Doll);
    b.Field("m_Text_Result_Doll", &List::m_Text_Result_Doll);
    b.Field("m_Text_Result_DollMileage", &List::m_Text_Result_DollMileage);
    b.Field("m_GO_BalloonInfo", &List::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &List::m_Button_BalloonClose);
    b.Field("m_Text_BalloonInfo", &List::m_Text_BalloonInfo);
    b.Field("m_GO_EventMark", &List::m_GO_EventMark);
    b.Field("m_Text_EventDesc", &List::m_Text_EventDesc);
    b.Method("OnButtonClick", &List::OnButtonClick);
}

// Hours 0 and 12 are both written as 12, one as AM and the other as PM; 15 becomes 3 PM.
std::string List::getStringHourAmPm(int64_t lHour) {
    if (lHour < 12) return ZBStringFormat::Format(Text("TIME_AM"), lHour == 0 ? 12 : lHour);
    const int64_t h = lHour - 12;
    return ZBStringFormat::Format(Text("TIME_PM"), h == 0 ? 12 : h);
}

// Builds the rows and the fixed texts, once. A second pass would clone the rows again and feed the
// already translated title back in as a text key.
void List::InitializeUI() {
    if (m_bInitialized) return;
    m_bInitialized = true;
    m_listContents.clear();
    // The layout holds a single row, which serves as the first entry and as the template for the
    // others. A clone without the row component is left out, so the list can be shorter than
    // kRows.
    if (Row* first = m_Content.Get()) {
        m_listContents.push_back(first);
        for (uint32_t i = 1; i < kRows; ++i) {
            engine::Object* copy = QJMenuClone::CloneRow(first->GetObject(), i);
            if (Row* r = copy != nullptr ? copy->GetComponent<Row>() : nullptr) m_listContents.push_back(r);
        }
    }
    if (Bonus* bonus = m_ContentBonus.Get()) bonus->Initialize_Bonus();
    for (Row* r : m_listContents)
        r->Initialize();
    m_uiCurrentStage = 1;
    // The title's text in the layout is itself the key of the text to show.
    if (engine::Text* t = m_Text_Title.Get()) t->SetText(Text(t->GetText()));
    Show(m_GO_BalloonInfo, false);

    std::string help = Text("HELP_PDD_1_1") + Text("HELP_PDD_1_2") + Text("HELP_PDD_1_3");
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Missing network data counts as zero windows, which also keeps the loop below from using the
    // null pointer.
    const size_t windows = net != nullptr ? net->ArraySpecialTime().size() : 0;
    help += ZBStringFormat::Format(Text("HELP_PDD_2"), static_cast<uint64_t>(windows));
    // Adds one help line per window, numbered from 1, with its start, end and length in hours.
    for (size_t k = 0; k < windows; ++k) {
        const auto& w = net->ArraySpecialTime()[k];
        help += ZBStringFormat::Format(Text("HELP_PDD_3"), static_cast<uint64_t>(k + 1),
                                       getStringHourAmPm(w.m_lHour),
                                       getStringHourAmPm(w.m_lHour + w.m_lDuration), w.m_lDuration);
    }
    help += ZBStringFormat::Format(Text("HELP_PDD_4"), net != nullptr ? net->MondatClearStageMinus() : 0);
    help += Text("HELP_PDD_5_1") + Text("HELP_PDD_5_2");
    if (engine::Text* t = m_Text_BalloonInfo.Get()) {
        t->SetText(help);
        t->SetLineSpacing(1.2f);
    }
}

// Opens the tab in a clean state, with neither an old sweep result nor the help balloon showing.
// The event check at the end is what refills the rows.
void List::StartUI() {
    SetCrystalValues();
    GetObject()->SetActive(true);
    closeSweepResult();
    Show(m_GO_BalloonInfo, false);
    CheckCurrentIsInEvent();
}

void List::EndUI() {
    closeSweepResult();
    // An open balloon has its close button registered with the back-button manager. It must be
    // taken out when the tab closes, or the back key would still aim at a hidden button.
    if (engine::Object* balloon = m_GO_BalloonInfo.Get(); balloon != nullptr && balloon->ActiveSelf()) {
        balloon->SetActive(false);
        if (QJBackButtonManager* m = QJBackButtonManager::Existing(); m != nullptr && m_Button_BalloonClose)
            m->RemoveBackButton(m_Button_BalloonClose.Get());
    }
    GetObject()->SetActive(false);
}

// Refreshes the buttons of all rows without assigning stages again.
void List::SetCrystalValues() {
    if (Bonus* bonus = m_ContentBonus.Get()) bonus->SetButtonEnable();
    for (Row* r : m_listContents)
        r->SetButtonEnable();
}

// Besides the mileage text and gauge, this hands out the stages to the rows, so it is also the
// full refresh after progress or events change.
void List::SetDollMileage() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    const uint64_t mileage = net->ParallelDD_DollMileage();
    SetText(m_Text_TitleDescription, ZBStringFormat::Format(Text("dollmileage"), mileage));
    // The gauge is full at 100 points: 37 fills it to 0.37, and more than 100 stays at 1.
    if (engine::Image* g = m_Gauge_DollMileage.Get())
        g->SetFillAmount(std::min(1.0f, static_cast<float>(mileage) / 100.0f));
    if (Bonus* bonus = m_ContentBonus.Get()) bonus->SetContent();
    const QJDataTable_ParallelVuzezuzo* table = stageTable();
    // Rows run downwards from the position equal to the last clear. With a last clear of 2 they
    // get 2, 1, 0, -1 and so on, and those below 0 hide themselves. The cap at INT32_MAX keeps the
    // later cast to int in range.
    int64_t p = static_cast<int64_t>(std::min<uint64_t>(net->ParallelDD_LastClearStageID(), INT32_MAX));
    const int64_t maxNormal = table != nullptr ? table->Max_NormalStageID() : 0;
    // When every normal stage is cleared there is no next one, so the top row stays on the last
    // position: with 100 stages, 100 becomes 99. With no normal stages this gives -1 and all rows
    // are hidden.
    if (p >= maxNormal) p = maxNormal - 1;
    for (Row* r : m_listContents) {
        r->SetContent(static_cast<int>(p));
        --p;
    }
}

// Updates the event mark and its description, then the rows. It does nothing before InitializeUI
// has run.
void List::CheckCurrentIsInEvent() {
    // Only while the side modes own the screen (a tool without the top controller counts as that).
    const QJGameMain* game = QJGameMain::Instance;
    if (!m_bInitialized || (game != nullptr && game->GameMode() != eGameMode::ParallelVuzezuzo)) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    Show(m_GO_EventMark, net->IsInEventNow_Parallel());
    std::string desc;
    // Puts the line break before each line but the first, so there is no blank line at the end;
    // with no event running, the text is empty.
    auto add = [&desc](const std::string& line) {
        if (!desc.empty()) desc += "\n";
        desc += line;
    };
    if (net->EventHave_il()) add(ZBStringFormat::Format(Text("pdd_event_il"), net->Event_il()));
    if (net->EventHave_pn()) add(ZBStringFormat::Format(Text("pdd_event_pn"), net->Event_pn()));
    if (net->EventHave_dp()) add(ZBStringFormat::Format(Text("pdd_event_dp"), net->Event_dp()));
    SetText(m_Text_EventDesc, desc);
    // The rows' reward texts contain the event factors, so they are rewritten whenever the events
    // are checked.
    SetDollMileage();
}

// Shows what a sweep brought in without a battle. The title is taken from the list's current
// stage, so that must still be the swept one. Rewards of 0 have their line hidden, and the unnamed
// count is not used.
void List::ShowSweepResult(uint64_t rewardInvaderLevel, uint64_t rewardPignose, uint64_t, uint32_t rewardDoll,
                           uint64_t ulDollMileage) {
    Show(m_GO_Result, true);
    SetText(m_Text_ResultTitle, StageTitle("pdd_stageclear", "pdd_specialstageclear", m_uiCurrentStage));
    Show(m_GO_Result_InvaderLevel, rewardInvaderLevel > 0);
    SetText(m_Text_Result_InvaderLevel,
            ZBStringFormat::Format(Text("reward_invaderlevel"), rewardInvaderLevel));
    Show(m_GO_Result_Pignose, rewardPignose > 0);
    SetText(m_Text_Result_Pignose, ZBStringFormat::Format(Text("reward_pignose"), rewardPignose));
    Show(m_GO_Result_Raidtoken, false);
    ShowRewardDoll(
        {m_GO_ResultSuccess_Doll, m_Image_Result_Doll, m_Text_Result_Doll, m_Text_Result_DollMileage},
        rewardDoll, ulDollMileage, "StageList");
}

void List::closeSweepResult() { Show(m_GO_Result, false); }

// The result panel is its own close button: a click on it hides it.
void List::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const ZBButton* close = m_Button_BalloonClose.Get();
    if (sender == m_GO_Result.Get()) {
        closeSweepResult();
    } else if (sender->Name() == "Button_Help") {
        Show(m_GO_BalloonInfo, true);
        // While the balloon is open, its close button is registered with the back-button manager;
        // closing the balloon takes it out again, so the two calls have to stay paired.
        if (ZBButton* b = m_Button_BalloonClose.Get()) QJBackButtonManager::Instance().AddBackButton(b);
    } else if (close != nullptr && sender == close->GetObject()) {
        Show(m_GO_BalloonInfo, false);
        if (QJBackButtonManager* m = QJBackButtonManager::Existing())
            m->RemoveBackButton(m_Button_BalloonClose.Get());
    }
}
