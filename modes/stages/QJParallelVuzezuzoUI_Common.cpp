#include "modes/stages/QJParallelVuzezuzoUI_Common.h"

#include <algorithm>

#include "app/QJBackButtonManager.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJShellMenuHooks.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJWorldRaidUI_RaidBig.h"
#include "modes/raids/QJWorldRaidUI_RaidSmall.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJZPartyUI.h"
#include "modes/stages/QJZPartyUI_Panes.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"

ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzoUI_Common);

namespace {

using Lobby = QJParallelVuzezuzoUI_Common;
using R = QJNetwork_Reply;
using PddMode = Lobby::ePDD_Mode;
using ManagerMode = QJParallelVuzezuzoManager::eParallelVuzezuzoMode;

std::string text(const std::string& key) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->GetText(key) : key;
}

void setText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

// A label whose scene text is a key gets the key's text once.
void replaceKey(const engine::Handle<engine::Text>& h) {
    if (engine::Text* t = h.Get()) t->SetText(text(t->GetText()));
}

bool raids() { return QJGameOnOff::Instance().Raid(); }

ManagerMode managerMode() {
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    return m != nullptr ? m->CurrentMode() : ManagerMode::StageList;
}

}  // namespace

void Lobby::Bind(engine::Binder<QJParallelVuzezuzoUI_Common>& b) {
    using C = QJParallelVuzezuzoUI_Common;
    b.Field("m_Button_Back", &C::m_Button_Back);
    b.Field("m_GO_StageList", &C::m_GO_StageList);
    b.Field("m_GO_RaidBig", &C::m_GO_RaidBig);
    b.Field("m_GO_RaidSmall", &C::m_GO_RaidSmall);
    b.Field("m_Image_Fade", &C::m_Image_Fade);
    b.Field("m_Text_Record", &C::m_Text_Record);
    b.Field("m_Text_BestRecord", &C::m_Text_BestRecord);
    b.Field("m_Text_Menu", &C::m_Text_Menu);
    b.Field("m_Text_EnergySaveMode", &C::m_Text_EnergySaveMode);
    b.Field("m_Button_PDD", &C::m_Button_PDD);
    b.Field("m_Button_RaidBig", &C::m_Button_RaidBig);
    b.Field("m_Button_RaidSmall", &C::m_Button_RaidSmall);
    b.Field("m_Text_Crystal", &C::m_Text_Crystal);
    b.Field("m_Text_RemainTime", &C::m_Text_RemainTime);
    b.Field("m_Text_RaidBigCount", &C::m_Text_RaidBigCount);
    b.Field("m_Text_RaidToken", &C::m_Text_RaidToken);
    b.Field("m_StageList", &C::m_StageList);
    b.Field("m_PartyUI", &C::m_PartyUI);
    b.Field("m_RaidBig", &C::m_RaidBig);
    b.Field("m_RaidSmall", &C::m_RaidSmall);
    b.Method("OnButtonClick", &C::OnButtonClick);
    b.Method("onFinished_FadeIn", &C::onFinished_FadeIn);
    b.Method("onFinished_FadeOut", &C::onFinished_FadeOut);
}

engine::Object* Lobby::pane(ePDD_Mode mode) const {
    switch (mode) {
        case ePDD_Mode::PDD:
            return m_GO_StageList.Get();
        case ePDD_Mode::RaidBig:
            return m_GO_RaidBig.Get();
        case ePDD_Mode::RaidSmall:
            return m_GO_RaidSmall.Get();
        case ePDD_Mode::none:
            break;
    }
    return nullptr;
}

void Lobby::StartUI() {
    if (ZBButton* back = m_Button_Back.Get()) QJBackButtonManager::Instance().AddBackButton(back);
    if (!m_bInitialized) {
        m_bInitialized = true;
        replaceKey(m_Text_Menu);
        replaceKey(m_Text_EnergySaveMode);
        if (QJParallelVuzezuzoUI_StageList* list = m_StageList.Get()) list->InitializeUI();
        if (QJZPartyUI* party = m_PartyUI.Get()) party->InitializeUI();
        for (engine::Object* p : {pane(ePDD_Mode::PDD), pane(ePDD_Mode::RaidBig), pane(ePDD_Mode::RaidSmall)})
            if (p != nullptr) p->SetActive(false);
        if (!raids()) {
            for (ZBButton* b : {m_Button_RaidBig.Get(), m_Button_RaidSmall.Get()})
                if (b != nullptr) b->GetObject()->SetActive(false);
        } else {
            if (QJWorldRaidUI_RaidBig* big = m_RaidBig.Get()) big->InitializeUI();
            if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->InitializeUI();
        }
    }
    if (QJZPartyUI* party = m_PartyUI.Get()) party->StartUI();
    QJWorldRaidUI_RaidBig* big = raids() ? m_RaidBig.Get() : nullptr;
    if (m_currentPddMode != ePDD_Mode::none) {
        startSubUI(false, true);
        // Keeps the attack count on the big-raid tab button current.
        if (big != nullptr && m_currentPddMode != ePDD_Mode::RaidBig) big->CheckServer(false);
    } else {
        setCurrentModeButton(ePDD_Mode::PDD);
        if (big != nullptr) {
            big->EndUI();
            if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->EndUI();
            big->CheckServer(true);
        }
        setText(m_Text_RaidBigCount, "");
    }
    m_fReturnTime = AUTORETURNTIME;
    if (engine::Image* f = m_Image_Fade.Get()) f->GetObject()->SetActive(false);
    m_fade.Stop();
    SetEnergySaveModeShow();
    SetCrystalValues();
    setRecord();
    SetRaidTokenValue();
    CheckGameMode();
}

void Lobby::EndUI() {
    showBackdrop(true);
    if (QJBackButtonManager* m = QJBackButtonManager::Existing(); m != nullptr && m_Button_Back)
        m->RemoveBackButton(m_Button_Back.Get());
    CheckGameMode();
    endSubUI();
}

void Lobby::showBackdrop(bool bShow) {
    // The lobby's picture would cover the battle's camera; the bar and tabs stay over it.
    if (engine::Image* backdrop = GetObject()->GetComponent<engine::Image>()) backdrop->SetEnabled(bShow);
}

void Lobby::OnGameStart() {
    showBackdrop(false);
    CheckGameMode();
    endSubUI();
    if (QJZPartyUI* party = m_PartyUI.Get()) party->OnGameStart();
}

void Lobby::OnGameEnd() {
    showBackdrop(true);
    m_fReturnTime = AUTORETURNTIME;
    CheckGameMode();
    startSubUI(true, false);
    if (QJZPartyUI* party = m_PartyUI.Get()) party->OnGameEnd();
}

void Lobby::OnDollEquipChanged() {
    if (QJZPartyUI* party = m_PartyUI.Get()) party->OnDollEquipChanged(m_currentPddMode);
}

// --- playing a stage -----------------------------------------------------------------------

void Lobby::PlayByCrystal() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr || net->crystal() == 0) return;
    playStage(0);
}

void Lobby::PlayByGem() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr || net->gem() < net->Parallel_NeedDS4Play()) return;
    playStage(net->Parallel_NeedDS4Play());
}

void Lobby::playStage(uint64_t ulPrice) {
    QJParallelVuzezuzoManager* manager = QJParallelVuzezuzoManager::Instance;
    const QJParallelVuzezuzoUI_StageList* list = m_StageList.Get();
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (manager == nullptr || list == nullptr || net == nullptr || net->EquipData() == nullptr) return;
    QJZPartyUI_PDD* pane = m_PartyUI ? m_PartyUI.Get()->m_PDDParty.Get() : nullptr;
    const bool changed = pane != nullptr && pane->ChangePartyMemberToNetworkData();
    manager->MakePlayerGD(list->CurrentStage());
    const std::string characters = manager->GetCharacterData_forstartpacket();
    const std::string party = changed ? net->EquipData()->GetPartyChangedString() : "0";
    const uint32_t stage = list->CurrentStage();
    const auto life = GetObject()->LifeToken();
    if (net->CanSweepStage(stage)) {
        QJNetwork::Instance().AddSendPacket_sweepparalleldevildom(
            [this, life](bool ok, const R::Dict* d) {
                if (!life.expired()) onFinishedSweepGamePacket(ok, d);
            },
            stage, ulPrice, party, characters);
    } else {
        QJNetwork::Instance().AddSendPacket_startparalleldevildom(
            [this, life](bool ok, const R::Dict* d) {
                if (!life.expired()) onFinishedStartGamePacket(ok, d);
            },
            stage, ulPrice, party, characters);
    }
}

void Lobby::onPlayFailed() {
    SetCrystalValues();
    setRecord();
    SetRaidTokenValue();
    if (QJZPartyUI_PDD* pane = m_PartyUI ? m_PartyUI.Get()->m_PDDParty.Get() : nullptr) {
        pane->RestoreOldPartyMember();
        pane->RestartUI();
    }
}

void Lobby::onFinishedStartGamePacket(bool bSuccess, const R::Dict* pDict) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (bSuccess && pDict != nullptr && pDict->is_object() && net != nullptr) {
        const R::Dict& d = *pDict;
        if (const R::Dict* c = R::FindDict(d, "crystal")) net->SetCrystal(c);
        if (R::Has(d, "totalGem")) net->SetTotalGem(d["totalGem"]);
        if (const R::Dict* p = R::FindDict(d, "parallelData")) net->SetParallelData(p);
        if (const R::Dict* e = R::FindDict(d, "earnPointData")) net->EarnPoint(e);
        if (R::GetBool(d, "result") && R::Has(d, "started_checkid")) {
            if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance)
                m->OnGameStart(R::GetUInt64(d, "started_checkid"));
            return;
        }
    }
    onPlayFailed();
}

void Lobby::onFinishedSweepGamePacket(bool bSuccess, const R::Dict* pDict) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (!bSuccess || pDict == nullptr || !pDict->is_object() || net == nullptr) {
        onPlayFailed();
        return;
    }
    const R::Dict& d = *pDict;
    if (const R::Dict* c = R::FindDict(d, "crystal")) net->SetCrystal(c);
    if (R::Has(d, "totalGem")) net->SetTotalGem(d["totalGem"]);
    if (R::Has(d, "totalPignose")) net->SetTotalPignose(d["totalPignose"]);
    if (R::Has(d, "totalRaidtoken")) {
        net->SetRaidToken(R::GetInt64(d, "totalRaidtoken"));
        SetRaidTokenValue();
    }
    if (const R::Dict* p = R::FindDict(d, "parallelData")) net->SetParallelData(p);
    if (const R::Dict* e = R::FindDict(d, "earnPointData")) net->EarnPoint(e);
    if (!R::GetBool(d, "result")) {
        onPlayFailed();
        return;
    }
    const uint64_t invader = R::GetUInt64(d, "rewardInvaderLevel");
    const uint64_t pignose = R::GetUInt64(d, "rewardPignose");
    uint32_t doll = 0;
    if (R::Has(d, "rewardDoll") && R::Has(d, "rewardDoll_ID") && net->EquipData() != nullptr) {
        doll = R::GetUInt32(d, "rewardDoll");
        net->EquipData()->AddDoll(R::GetUInt64(d, "rewardDoll_ID"), doll, 0);
    }
    const uint64_t mileage = R::GetUInt64(d, "addedDollmileage");
    QJParallelVuzezuzoUI_StageList* list = m_StageList.Get();
    if (list != nullptr) list->ShowSweepResult(invader, pignose, 0, doll, mileage);
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnInvaderLevelChanged();
    SetCrystalValues();
    if (list != nullptr) list->SetDollMileage();
}

void Lobby::RestartStageListUI() {
    SetCrystalValues();
    setRecord();
    SetRaidTokenValue();
}

void Lobby::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Back") {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnBackButtonPressed();
    } else if (name == "Button_Menu") {
        QJShellMenuHooks::Get().StartSettingsUI();
    } else if (name == "Button_PDD") {
        setCurrentModeButton(ePDD_Mode::PDD);
    } else if (name == "Button_RaidBig") {
        if (raids()) setCurrentModeButton(ePDD_Mode::RaidBig);
    } else if (name == "Button_RaidSmall") {
        if (raids()) setCurrentModeButton(ePDD_Mode::RaidSmall);
    }
}

// --- fades ---------------------------------------------------------------------------------

void Lobby::startFade(const engine::Color& color, float fFrom, float fTo, float fTime) {
    m_fade.Start(m_Image_Fade.Get(), color, fFrom, fTo, fTime);
}

void Lobby::FadeOut(const engine::Color& color, float fTime, FadeCompleteDelegate completion) {
    m_delegate_CompleteFadeOut = std::move(completion);
    startFade(color, 0.0f, 1.0f, fTime);
    Invoke("onFinished_FadeOut", fTime);
}

void Lobby::FadeIn(const engine::Color& color, float fTime, FadeCompleteDelegate completion) {
    m_delegate_CompleteFadeIn = std::move(completion);
    startFade(color, 1.0f, 0.0f, fTime);
    Invoke("onFinished_FadeIn", fTime);
}

void Lobby::onFinished_FadeOut() {
    if (engine::Image* f = m_Image_Fade.Get()) f->SetAlpha(1.0f);
    FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeOut);
    m_delegate_CompleteFadeOut = nullptr;
    if (done) done();
}

void Lobby::onFinished_FadeIn() {
    m_fade.Stop();
    if (engine::Image* f = m_Image_Fade.Get()) f->GetObject()->SetActive(false);
    FadeCompleteDelegate done = std::move(m_delegate_CompleteFadeIn);
    m_delegate_CompleteFadeIn = nullptr;
    if (done) done();
}

// --- texts ---------------------------------------------------------------------------------

void Lobby::SetEnergySaveModeShow() {
    const QJGameConfig* config = QJGameConfig::Instance;
    if (engine::Text* t = m_Text_EnergySaveMode.Get())
        t->GetObject()->SetActive(config != nullptr && config->IsEnergySave());
}

void Lobby::setRecord() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    setText(m_Text_Record, ZBStringFormat::Format(text("pdd_record"), net->ParallelDD_LastClearStageID()));
    setText(m_Text_BestRecord,
            " / " + ZBStringFormat::Format(text("pdd_bestrecord"), net->ParallelDD_HighStage()));
}

void Lobby::SetCrystalValues() {
    if (!m_bInitialized) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    setText(m_Text_Crystal, "x" + std::to_string(net->crystal()));
    std::string remain;
    if (net->IsMaxCrystal()) {
        remain = text("nextcharge_full");
    } else {
        const uint32_t r = net->crystalRemainSeconds();
        if (r <= 60)
            remain = ZBStringFormat::Format(text("nextcharge_second"), r);
        else
            remain = ZBStringFormat::Format(text("nextcharge_minute"),
                                            std::min(r / 60 + 1, net->CrystalStepSeconds() / 60));
    }
    setText(m_Text_RemainTime, remain);
    if (managerMode() == ManagerMode::StageList && m_currentPddMode == ePDD_Mode::PDD)
        if (QJParallelVuzezuzoUI_StageList* list = m_StageList.Get()) list->SetCrystalValues();
    if (!raids()) return;
    if (QJWorldRaidUI_RaidBig* big = m_RaidBig.Get()) big->OnTimeChanged();
    if (managerMode() == ManagerMode::StageList && m_currentPddMode == ePDD_Mode::RaidSmall)
        if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->OnTimeChanged();
}

void Lobby::SetRaidTokenValue() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    setText(m_Text_RaidToken, ZBStringFormat::Format("x {0:n0}", net->raidtoken()));
}

void Lobby::SetRaidBigCount(const std::string& strCount, bool bEnabled) {
    engine::Text* t = m_Text_RaidBigCount.Get();
    if (t == nullptr) return;
    t->SetText(strCount);
    engine::Color c = t->GetColor();
    c.a = bEnabled ? 1.0f : 0.5f;
    t->SetColor(c);
}

// --- tabs and buttons ----------------------------------------------------------------------

void Lobby::CheckGameMode() {
    const ManagerMode mode = managerMode();
    const bool tabs = mode == ManagerMode::StageList;
    if (ZBButton* b = m_Button_PDD.Get()) b->SetButtonEnableDisable(tabs);
    if (raids()) {
        for (ZBButton* b : {m_Button_RaidBig.Get(), m_Button_RaidSmall.Get()})
            if (b != nullptr) b->SetButtonEnableDisable(tabs);
    }
    if (ZBButton* b = m_Button_Back.Get())
        b->SetButtonEnableDisable(mode != ManagerMode::PlayRaidBig && mode != ManagerMode::PlayRaidSmall);
}

void Lobby::setCurrentModeButton(ePDD_Mode mode) {
    if (mode == m_currentPddMode) {
        refreshSubUI();
    } else {
        endSubUI();
        m_currentPddMode = mode;
        startSubUI(false, true);
    }
    if (ZBButton* b = m_Button_PDD.Get()) b->SetButtonNormalOn(m_currentPddMode == ePDD_Mode::PDD);
    if (raids()) {
        if (ZBButton* b = m_Button_RaidBig.Get())
            b->SetButtonNormalOn(m_currentPddMode == ePDD_Mode::RaidBig);
        if (ZBButton* b = m_Button_RaidSmall.Get())
            b->SetButtonNormalOn(m_currentPddMode == ePDD_Mode::RaidSmall);
    }
}

void Lobby::startSubUI(bool bForceRefresh, bool bCheckMacro) {
    if (engine::Object* p = pane(m_currentPddMode)) p->SetActive(true);
    if (m_currentPddMode == ePDD_Mode::PDD)
        if (QJParallelVuzezuzoUI_StageList* list = m_StageList.Get()) list->StartUI();
    if (QJZPartyUI* party = m_PartyUI.Get()) party->ChangePartyMode(m_currentPddMode);
    if (!raids()) return;
    if (m_currentPddMode == ePDD_Mode::RaidSmall) {
        if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->StartUI(bForceRefresh, bCheckMacro);
    } else if (m_currentPddMode == ePDD_Mode::RaidBig) {
        if (QJWorldRaidUI_RaidBig* big = m_RaidBig.Get()) big->StartUI(bForceRefresh);
    }
}

void Lobby::endSubUI() {
    if (m_currentPddMode == ePDD_Mode::PDD)
        if (QJParallelVuzezuzoUI_StageList* list = m_StageList.Get()) list->EndUI();
    if (engine::Object* p = pane(m_currentPddMode)) p->SetActive(false);
    if (!raids()) return;
    if (m_currentPddMode == ePDD_Mode::RaidSmall) {
        if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->EndUI();
    } else if (m_currentPddMode == ePDD_Mode::RaidBig) {
        if (QJWorldRaidUI_RaidBig* big = m_RaidBig.Get()) big->EndUI();
    }
}

void Lobby::refreshSubUI() {
    if (!raids()) return;
    if (m_currentPddMode == ePDD_Mode::RaidSmall) {
        if (QJWorldRaidUI_RaidSmall* small = m_RaidSmall.Get()) small->CheckServer(false, true);
    } else if (m_currentPddMode == ePDD_Mode::RaidBig) {
        if (QJWorldRaidUI_RaidBig* big = m_RaidBig.Get()) big->CheckServer(false);
    }
}

// --- idle exit -----------------------------------------------------------------------------

void Lobby::Update(float dt) {
    m_fade.Tick(m_Image_Fade.Get(), dt);
    if (managerMode() != ManagerMode::StageList) return;
    // Only while the side modes own the screen: the lobby fading away must not leave twice.
    const QJGameMain* game = QJGameMain::Instance;
    if (game == nullptr || game->GameMode() != eGameMode::ParallelVuzezuzo) return;
    if (engine::Input::IsPointerDown() || engine::Input::TouchCount() > 0) {
        m_fReturnTime = AUTORETURNTIME;
        return;
    }
    m_fReturnTime -= dt;
    if (m_fReturnTime < 0.0f) {
        m_fReturnTime = AUTORETURNTIME;
        if (QJGameMain* g = QJGameMain::Instance) g->EndParallelVuzezuzo();
    }
}
