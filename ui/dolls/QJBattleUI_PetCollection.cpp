/*
 * Draws the pet rows and runs the purchase of a pet step. The tab clones one row per table entry
 * and hands each its table data and face; from then on a row reads its numbers through stateOf
 * whenever SetDatas runs. A click passes through purchase, a confirmation box and
 * sendPacket_levelup, and the reply comes back to onFinishedLevelup. Summoning and levelling up
 * share that whole path and the same packet, differing only in their texts. Box and network
 * callbacks hold a handle to the row instead of a raw pointer, since the row may be gone when they
 * run.
 */
#include "ui/dolls/QJBattleUI_PetCollection.h"

#include <cstdio>
#include <string>

#include "app/QJCommonUI.h"
#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_PetCollection_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PetCollection);

namespace {
constexpr engine::Color kFaceGrey{0.5f, 0.5f, 0.5f, 1.0f};

void setText(const engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

struct cPetState {
    // These defaults stand in when there is no game data: level 0 and 0 of 10 pieces, which shows
    // the summon button disabled.
    uint64_t level = 0, pieces = 0, needed = 10, gems = 100;
};

// Takes a fresh snapshot on each call. Nothing is cached in the row, so display and purchase
// checks both work from the current game data.
cPetState stateOf(uint32_t uiPetID) {
    cPetState s;
    if (const QJNetwork_GameData* net = QJDollsUI::Net()) {
        s.level = net->GetPetLevel(uiPetID);
        s.pieces = net->GetPetPiece(uiPetID);
        s.needed = net->PetLevelup_piece();
        s.gems = net->PetLevelup_ds();
    }
    return s;
}
}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void QJBattleUI_PetCollection_Content::Bind(engine::Binder<QJBattleUI_PetCollection_Content>& b) {
    using C = QJBattleUI_PetCollection_Content;
    // m_petTableData is not bound; InitializeUI sets it, and the methods that need it return early
    // while it is null.
    b.Field("m_Text_PetName", &C::m_Text_PetName);
    b.Field("m_Image_Face", &C::m_Image_Face);
    b.Field("m_Text_Level", &C::m_Text_Level);
    b.Field("m_Text_PieceCount", &C::m_Text_PieceCount);
    b.Field("m_Image_PieceCountBar", &C::m_Image_PieceCountBar);
    b.Field("m_Text_Stat", &C::m_Text_Stat);
    b.Field("m_Text_Stat_2", &C::m_Text_Stat_2);
    b.Field("m_Text_NextLevel_Stat", &C::m_Text_NextLevel_Stat);
    b.Field("m_Button_LevelUp", &C::m_Button_LevelUp);
    b.Field("m_Text_ButtoneLevelUp_DS", &C::m_Text_ButtoneLevelUp_DS);
    b.Field("m_Button_Summon", &C::m_Button_Summon);
    b.Field("m_Text_ButtoneSummon_DS", &C::m_Text_ButtoneSummon_DS);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_PetCollection_Content::InitializeUI(const QJDataTable_Pet::QJPetTableData* tableData,
                                                    const engine::PictureAsset& spriteFace) {
    // The row keeps this raw pointer and does not own it, so the table has to outlive the row. It
    // must be set before SetDatas, which does nothing without it.
    m_petTableData = tableData;
    if (tableData != nullptr) setText(m_Text_PetName, tableData->m_TEXT_NAME);
    if (engine::Image* face = m_Image_Face.Get()) face->SetSprite(spriteFace);
    SetDatas();
}

void QJBattleUI_PetCollection_Content::SetDatas() {
    const QJDataTable_Pet::QJPetTableData* row = m_petTableData;
    if (row == nullptr) return;
    const cPetState s = stateOf(row->m_ID);
    // The face has three looks: full colour once the pet is owned, grey while it is at level 0
    // with some pieces collected, and black with none.
    if (engine::Image* face = m_Image_Face.Get())
        face->SetColor(s.level > 0 ? engine::Color::White()
                                   : (s.pieces > 0 ? kFaceGrey : engine::Color::Black()));
    setText(m_Text_Level, ZBStringFormat::Format(QJMenuText::Get("pet_level"), s.level));
    setText(m_Text_PieceCount, ZBStringFormat::Format(QJMenuText::Get("pet_piece"), s.pieces, s.needed));
    // The gauge stops at full: 3 of 10 pieces give 0.3, while 25 of 10 give 1. Dividing only when
    // pieces are below the need also rules out a division by zero.
    if (engine::Image* bar = m_Image_PieceCountBar.Get())
        bar->SetFillAmount(s.pieces < s.needed ? static_cast<float>(s.pieces) / static_cast<float>(s.needed)
                                               : 1.0f);
    setText(m_Text_Stat, row->m_TEXT_STAT_DESC);
    setText(m_Text_Stat_2, ZBStringFormat::Format(row->m_TEXT_STAT_DESC2, row->GetDescValue(s.level)));
    setText(m_Text_NextLevel_Stat,
            ZBStringFormat::Format(row->m_TEXT_NEXTLEVEL_STAT, row->GetDescValue(s.level + 1)));
    // Level decides which of the two buttons is visible and which price label is written. Pieces
    // alone decide whether it is enabled; a shortage of gems is reported after the click, in
    // purchase.
    const bool bOwned = s.level > 0;
    const std::string price = ZBStringFormat::Format("{0:n0}", s.gems);
    if (ZBButton* b = m_Button_Summon.Get()) {
        QJDollsUI::SetActive(b->GetObject(), !bOwned);
        b->SetButtonEnableDisable(s.pieces >= s.needed);
    }
    if (ZBButton* b = m_Button_LevelUp.Get()) {
        QJDollsUI::SetActive(b->GetObject(), bOwned);
        b->SetButtonEnableDisable(s.pieces >= s.needed);
    }
    setText(bOwned ? m_Text_ButtoneLevelUp_DS : m_Text_ButtoneSummon_DS, price);
}

void QJBattleUI_PetCollection_Content::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (ZBButton* b = m_Button_Summon.Get(); b != nullptr && sender == b->GetObject())
        purchase("pet_summon_title", "pet_summon_msg");
    else if (ZBButton* l = m_Button_LevelUp.Get(); l != nullptr && sender == l->GetObject())
        purchase("pet_levelup_title", "pet_levelup_msg");
}

void QJBattleUI_PetCollection_Content::purchase(const char* szTitleKey, const char* szMsgKey) {
    if (m_petTableData == nullptr) return;
    const cPetState s = stateOf(m_petTableData->m_ID);
    // The pieces are checked again here because the button's state dates from the last SetDatas.
    if (s.pieces < s.needed) return;
    // Too few gems ends in a notice and no packet. Having exactly the price is enough: 100 gems
    // pass for a price of 100.
    if (QJDollsUI::Gem() < s.gems) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get(szTitleKey), QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    // The box is answered later, when the row may no longer exist; the handle then yields null and
    // nothing is sent.
    const engine::Handle<QJBattleUI_PetCollection_Content> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(
            QJMenuText::Get(szTitleKey),
            ZBStringFormat::Format(QJMenuText::Get(szMsgKey), m_petTableData->m_TEXT_NAME, s.gems, s.needed),
            [self] {
                if (QJBattleUI_PetCollection_Content* p = self.Get()) p->sendPacket_levelup();
            });
}

// Sends only the pet's id, with no level or price. The level on screen stays unchanged until the
// reply has been stored.
void QJBattleUI_PetCollection_Content::sendPacket_levelup() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || m_petTableData == nullptr) return;
    const engine::Handle<QJBattleUI_PetCollection_Content> self(this);
    client->AddSendPacket_pet_levelup(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_PetCollection_Content* p = self.Get()) p->onFinishedLevelup(bSuccess, pDict);
        },
        m_petTableData->m_ID);
}

void QJBattleUI_PetCollection_Content::onFinishedLevelup(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    // The gem total is applied before success is judged, so a refused step can still correct the
    // gem count.
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameData* net = QJDollsUI::Net();
    // "petdata" alone marks success; "result" is not read.
    const bool bPetData =
        r.pDict != nullptr && r.pDict->contains("petdata") && (*r.pDict)["petdata"].is_object();
    if (!bPetData || net == nullptr || m_petTableData == nullptr) {
        // The new pet data has not been stored at this point, so level 0 still means the attempt
        // was a summon and picks the matching title.
        const bool bSummon = m_petTableData == nullptr || stateOf(m_petTableData->m_ID).level == 0;
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(
                QJMenuText::Get(bSummon ? "pet_summon_title" : "pet_levelup_title"),
                ZBStringFormat::Format(QJMenuText::Get("pet_levelup_fail"), r.nFailCode));
        return;
    }
    // The order matters: SetDatas reads the level and pieces back from the stored game data, so
    // storing comes first. The damage calculation and the hooks follow for the same reason, as
    // they should see the new level.
    net->SetPetData(r.pDict);
    SetDatas();
    if (QJGameData* gd = QJGameData::Instance) gd->CalcAllCharactersAttackDamages();
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    hooks.Menu_SetTextAP();
    hooks.Menu_OnSkillStatChanged();
    hooks.Menu_OnStageDistChanged();
    hooks.Menu_OnRealtyUi_CurrentSeasonChanged();
    hooks.GameMain_OnDollEquipChanged();
    // The field is touched only in battle mode, and only for whichever of castle and dungeon has
    // an instance.
    if (hooks.GameMode() == eGameMode::Battle) {
        if (QJBattleCastle* castle = QJBattleCastle::Instance) castle->AddPetChaterters();
        if (QJBattleDungeon* dungeon = QJBattleDungeon::Instance) dungeon->AddPetChaterters();
    }
}

// ---- Tab ----------------------------------------------------------------------------------------

void QJBattleUI_PetCollection::Bind(engine::Binder<QJBattleUI_PetCollection>& b) {
    using C = QJBattleUI_PetCollection;
    // m_listPetContent is left unbound because InitializeUI fills it with the template row and its
    // clones.
    b.Field("m_PetContent", &C::m_PetContent);
    b.Field("m_ArrayPetFace", &C::m_ArrayPetFace);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_PetCollection::InitializeUI() {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Pet* pets = tables != nullptr ? tables->PetTable() : nullptr;
    QJBattleUI_PetCollection_Content* row0 = m_PetContent.Get();
    // A filled list means the rows were built before, so a second call adds no duplicates.
    if (pets == nullptr || row0 == nullptr || !m_listPetContent.empty()) return;
    const auto& rows = pets->ListPetTableData();
    if (rows.empty()) return;
    m_listPetContent.emplace_back(row0);
    // The template serves as row 1, so cloning starts at number 2: a table of 5 pets gives 4
    // clones.
    for (size_t i = 2; i <= rows.size(); ++i)
        if (engine::Object* copy = QJMenuClone::CloneRow(row0->GetObject(), static_cast<uint32_t>(i)))
            m_listPetContent.emplace_back(copy->GetComponent<QJBattleUI_PetCollection_Content>());
    // Binding waits until cloning is done, so the clones are made from a template that has not yet
    // been given the first pet's data. Both limits are tested because a failed clone leaves the
    // list shorter than the table.
    for (size_t k = 0; k < m_listPetContent.size() && k < rows.size(); ++k)
        if (QJBattleUI_PetCollection_Content* row = m_listPetContent[k].Get())
            row->InitializeUI(rows[k].get(), findFace(rows[k]->m_FACE_ID));
}

// Redraws each row on opening, since a finished purchase refreshes only its own row and pieces may
// have changed while the tab was hidden.
void QJBattleUI_PetCollection::StartUI() {
    GetObject()->SetActive(true);
    for (auto& h : m_listPetContent)
        if (QJBattleUI_PetCollection_Content* row = h.Get()) row->SetDatas();
}

void QJBattleUI_PetCollection::EndUI() { GetObject()->SetActive(false); }

// Compares the last path segment with the padded id: id 7 becomes "pet_0007" and matches a path
// ending in "/pet_0007". The match is exact, so a file extension in the path would prevent it. An
// id without a picture falls back to the first face.
const engine::PictureAsset& QJBattleUI_PetCollection::findFace(uint32_t uiId) const {
    char name[24];
    std::snprintf(name, sizeof name, "pet_%04u", uiId);
    for (const engine::PictureAsset& p : m_ArrayPetFace) {
        const size_t slash = p.path.rfind('/');
        if (std::string_view(p.path).substr(slash == std::string::npos ? 0 : slash + 1) == name) return p;
    }
    // Static because the function returns a reference, which must stay valid after the call.
    static const engine::PictureAsset none;
    return m_ArrayPetFace.empty() ? none : m_ArrayPetFace.front();
}
