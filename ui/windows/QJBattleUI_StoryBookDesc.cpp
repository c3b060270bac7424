/*
 * Shows one story page at a time and claims that page's waiting gem reward. StartUI_StoryBookDesc
 * opens the window and hands the book to setContent, which looks up the neighbouring pages and
 * fills the title, the text or picture, and the buttons; paging calls setContent again with a
 * stored neighbour. A claim leaves through sendRewardPacket, and its reply marks the claimed page
 * in the book before the buttons are redrawn. The book is borrowed, not owned, and EndUI lets go
 * of it.
 */
#include "ui/windows/QJBattleUI_StoryBookDesc.h"

#include <string>

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/PictureCache.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_StoryBook.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJMenuText.h"
#include "ui/windows/QJBattleUI_View_Museum.h"
#include "ui/windows/QJWindowsClaim.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_StoryBookDesc);

namespace {
using State = QJGameData_StoryBook::eState;

void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void enable(const engine::Handle<ZBButton>& h, bool b) {
    if (ZBButton* button = h.Get()) button->SetButtonEnableDisable(b);
}
// An unset button handle matches no sender.
bool is(const engine::Object* sender, const engine::Handle<ZBButton>& h) {
    const ZBButton* b = h.Get();
    return b != nullptr && sender == b->GetObject();
}
}  // namespace

QJBattleUI_StoryBookDesc* QJBattleUI_StoryBookDesc::Instance = nullptr;

// The comparison keeps a newer window registered if it has taken over Instance before this one is
// destroyed.
QJBattleUI_StoryBookDesc::~QJBattleUI_StoryBookDesc() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_StoryBookDesc::Bind(engine::Binder<QJBattleUI_StoryBookDesc>& b) {
    using C = QJBattleUI_StoryBookDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_Page", &C::m_Text_Page);
    b.Field("m_Text_Story", &C::m_Text_Story);
    b.Field("m_RawImage_Illist", &C::m_RawImage_Illist);
    b.Field("m_Button_PrevPage", &C::m_Button_PrevPage);
    b.Field("m_Button_PrevPageArrow", &C::m_Button_PrevPageArrow);
    b.Field("m_Button_NextPage", &C::m_Button_NextPage);
    b.Field("m_Button_NextPageArrow", &C::m_Button_NextPageArrow);
    b.Field("m_GO_ButtonsNormal", &C::m_GO_ButtonsNormal);
    b.Field("m_GO_ButtonsReward", &C::m_GO_ButtonsReward);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Field("m_Text_GetReward", &C::m_Text_GetReward);
    b.Field("m_Text_Reward", &C::m_Text_Reward);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_StoryBookDesc::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Ok.Get());
    QJMenuText::LocalizeLabel(m_Text_GetReward.Get());
}

void QJBattleUI_StoryBookDesc::StartUI() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_StoryBookDesc::EndUI() {
    // This test has to run before SetActive(false) below: the back button is removed only from a
    // window that is still active, so a second EndUI leaves the back-button manager alone.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    // Without a book the page buttons do nothing, even though the stored neighbour indexes keep
    // their old values.
    m_gameData = nullptr;
    m_nPageIndex = 0;
    GetObject()->SetActive(false);
    unloadTexture();
}

bool QJBattleUI_StoryBookDesc::IsShowing() const { return GetObject()->ActiveSelf(); }

void QJBattleUI_StoryBookDesc::StartUI_StoryBookDesc(QJGameData_StoryBook* book, int32_t nPageIndex) {
    StartUI();
    setContent(book, nPageIndex);
}

void QJBattleUI_StoryBookDesc::endUI_StoryBookDesc() {
    EndUI();
    // A claim made in the reader changes the book's page states, so the list is filled again on
    // this way out. A bare EndUI does not do that.
    if (QJBattleUI_View_StoryBook* list = QJBattleUI_View_StoryBook::Instance) list->SetContents();
}

// Row 0 is the cover and must exist, since it supplies the title of each page and the fallback
// page. A null book or a missing cover returns before anything is changed.
void QJBattleUI_StoryBookDesc::setContent(QJGameData_StoryBook* book, int32_t nPageIndex) {
    const QJGameData_StoryBook::Row* cover = book ? book->GetTableData(0) : nullptr;
    if (cover == nullptr) {
        engine::Log::Error("QJBattleUI_StoryBookDesc : no book to show");
        return;
    }
    if (book->GetTableData(nPageIndex) == nullptr) {
        engine::Log::Error("QJBattleUI_StoryBookDesc : page " + std::to_string(nPageIndex) +
                           " is not in book " + std::to_string(book->GetCharacterID()) +
                           "; its first page is shown");
        // Row 0 was checked above, so the page looked up next is found. For example, index 9 in a
        // book without a row 9 becomes 0 and shows the cover.
        nPageIndex = 0;
    }
    const QJGameData_StoryBook::Row* page = book->GetTableData(nPageIndex);
    m_gameData = book;
    m_nPageIndex = nPageIndex;
    // -1 means there is no page in that direction. Both results are stored so that OnButtonClick
    // can page without searching again.
    m_nPageIndex_next = book->FindNextPage(nPageIndex);
    m_nPageIndex_prev = book->FindPrevPage(nPageIndex);
    enable(m_Button_NextPage, m_nPageIndex_next != -1);
    enable(m_Button_NextPageArrow, m_nPageIndex_next != -1);
    enable(m_Button_PrevPage, m_nPageIndex_prev != -1);
    enable(m_Button_PrevPageArrow, m_nPageIndex_prev != -1);
    // The title comes from the cover row even on a text page, while the number comes from the page
    // itself: an m_SUB_ID of 3 gives "- 3 - ".
    if (engine::Text* t = m_Text_Title.Get()) t->SetText(cover->m_TEXT_NAME);
    if (engine::Text* t = m_Text_Page.Get()) t->SetText(ZBStringFormat::Format("- {0} - ", page->m_SUB_ID));
    // The old picture goes first on each change, so moving from the cover to a text page does not
    // keep it loaded.
    unloadTexture();
    engine::RawImage* picture = m_RawImage_Illist.Get();
    engine::Text* story = m_Text_Story.Get();
    const bool bCover = nPageIndex == 0;
    if (picture != nullptr) setActive(picture->GetObject(), bCover);
    if (story != nullptr) {
        setActive(story->GetObject(), !bCover);
        if (!bCover) story->SetText(page->m_TEXT_STORY);
        story->SetLineSpacing(1.2f);
    }
    if (bCover) loadTexture("StoryBook/" + std::string(cover->m_PICTURE_NAME));
    setButtons();
}

// The reward buttons replace the normal ones only while the page's state is Have. The state is
// asked for on each call, so calling this after a claim is enough to switch them.
void QJBattleUI_StoryBookDesc::setButtons() {
    const bool bReward = m_gameData != nullptr && m_gameData->GetState(m_nPageIndex) == State::Have;
    setActive(m_GO_ButtonsNormal.Get(), !bReward);
    setActive(m_GO_ButtonsReward.Get(), bReward);
    if (bReward)
        if (engine::Text* t = m_Text_Reward.Get())
            if (const auto* page = m_gameData->GetTableData(m_nPageIndex))
                t->SetText(ZBStringFormat::Format("x{0}", page->m_REWARD_GEM));
}

void QJBattleUI_StoryBookDesc::loadTexture(const std::string& strFileName) {
    unloadTexture();
    engine::World* world = GetObject()->GetWorld();
    if (world == nullptr) return;
    m_texture_Image = world->GetResources().LoadPicture(strFileName);
    if (!m_texture_Image.Found())
        engine::Log::Warning("QJBattleUI_StoryBookDesc : no picture " + strFileName);
    if (engine::RawImage* picture = m_RawImage_Illist.Get()) picture->SetTexture(m_texture_Image);
}

// An empty path means nothing is loaded, so repeated calls cost nothing; loadTexture makes such a
// second call right after setContent. The widget's picture and the member are both cleared before
// ReleaseUnused, because a picture still held here could count as used.
void QJBattleUI_StoryBookDesc::unloadTexture() {
    if (m_texture_Image.path.empty()) return;
    if (engine::RawImage* picture = m_RawImage_Illist.Get()) picture->SetTexture(engine::PictureAsset{});
    m_texture_Image = engine::PictureAsset{};
    engine::PictureCache::ReleaseUnused();
}

void QJBattleUI_StoryBookDesc::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (is(sender, m_Button_NextPage) || is(sender, m_Button_NextPageArrow)) {
        // A press on the page button is echoed on its arrow; a press on the arrow itself needs no
        // echo.
        if (is(sender, m_Button_NextPage))
            if (ZBButton* arrow = m_Button_NextPageArrow.Get()) arrow->ShowButtonDown();
        if (m_nPageIndex_next != -1 && m_gameData != nullptr) setContent(m_gameData, m_nPageIndex_next);
        return;
    }
    if (is(sender, m_Button_PrevPage) || is(sender, m_Button_PrevPageArrow)) {
        if (is(sender, m_Button_PrevPage))
            if (ZBButton* arrow = m_Button_PrevPageArrow.Get()) arrow->ShowButtonDown();
        if (m_nPageIndex_prev != -1 && m_gameData != nullptr) setContent(m_gameData, m_nPageIndex_prev);
        return;
    }
    // The other buttons are told apart by object name, so renaming one of those objects
    // disconnects it. Reward and Share send the same claim and differ only in the flag, 0 or 1.
    const std::string& name = sender->Name();
    if (name == "Button_Reward")
        sendRewardPacket(0);
    else if (name == "Button_Share")
        sendRewardPacket(1);
    else if (name == "Button_Ok" || name == "Button_Close")
        endUI_StoryBookDesc();
}

void QJBattleUI_StoryBookDesc::sendRewardPacket(uint32_t uiShare) {
    const QJGameData_StoryBook::Row* page = m_gameData ? m_gameData->GetTableData(m_nPageIndex) : nullptr;
    // A page whose reward is no longer waiting closes the reader instead of sending a request.
    if (page == nullptr || m_gameData->GetState(m_nPageIndex) != State::Have) {
        endUI_StoryBookDesc();
        return;
    }
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr) return;
    // Book and page are captured by value because the members may point elsewhere when the reply
    // comes. The handle is resolved only then, and the reply is dropped if it yields no reader.
    const engine::Handle<QJBattleUI_StoryBookDesc> self(this);
    QJGameData_StoryBook* book = m_gameData;
    const int32_t nPage = m_nPageIndex;
    client->AddSendPacket_storybook(
        [self, book, nPage](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_StoryBookDesc* p = self.Get())
                p->onSendStoryBookComplete(bSuccess, pDict, book, nPage);
        },
        page->m_ID, uiShare);
}

// The reply belongs to the page it claimed, wherever the reader has gone since.
void QJBattleUI_StoryBookDesc::onSendStoryBookComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict,
                                                       QJGameData_StoryBook* book, int32_t nPage) {
    // A failed request or a refused reply leaves the page's state as it was, so the claim can be
    // sent again.
    if (!bSuccess) return;
    if (!QJWindowsClaim::ReadReply(pDict, 1702, "onSendStoryBookComplete")) return;
    book->SetStateRewarded(nPage);
    // The buttons describe the page on display, so they are redrawn only if that is still the
    // claimed one.
    if (m_gameData == book && m_nPageIndex == nPage) setButtons();
}
