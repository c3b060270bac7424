/*
 * Runs three small windows that open over the menu, register their close button for the back key,
 * and undo that on closing. The picture pager keeps a page index and reloads its single picture
 * whenever the index changes, releasing the old one first. The other two windows share the open
 * and shut helpers and publish themselves through a static Instance once initialized. Clicks
 * arrive through the bound OnButtonClick, which works out the button from the sender object.
 */
#include "ui/windows/QJBattleUI_SmallWindows.h"

#include <string>

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/PictureCache.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_TutorialImages);
ENGINE_REGISTER_COMPONENT(QJBattleUI_Credit);
ENGINE_REGISTER_COMPONENT(QJBattleUI_MyInfos);

namespace {
// Compares the clicked object with the object that owns the button. A handle that no longer
// resolves matches nothing, so a missing button cannot be taken for the sender.
bool is(const engine::Object* sender, const engine::Handle<ZBButton>& h) {
    const ZBButton* b = h.Get();
    return b != nullptr && sender == b->GetObject();
}

// The common open and close of a small window with its close button on the back-key stack.
void open(engine::Object* window, ZBButton* close) {
    window->SetActive(true);
    if (close != nullptr) QJBackButtonManager::Instance().AddBackButton(close);
}
void shut(engine::Object* window, ZBButton* close) {
    // The active flag has to be read before the window is hidden. It keeps a second close from
    // removing a back-key entry that the first one already took away.
    if (window->ActiveSelf() && close != nullptr) QJBackButtonManager::Remove(close);
    window->SetActive(false);
}
}  // namespace

// ---- Tutorial pictures --------------------------------------------------------------------------

void QJBattleUI_TutorialImages::Bind(engine::Binder<QJBattleUI_TutorialImages>& b) {
    using C = QJBattleUI_TutorialImages;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_RawImage_Tutotial", &C::m_RawImage_Tutotial);
    b.Field("m_Button_Prev", &C::m_Button_Prev);
    b.Field("m_Button_Next", &C::m_Button_Next);
    b.Field("m_nPage_Max", &C::m_nPage_Max);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_TutorialImages::StartTutotial() {
    open(GetObject(), m_Button_Close.Get());
    m_nPage = 0;
    loadTextureAndSetButton();
}

void QJBattleUI_TutorialImages::endTutotial() {
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    // Harmless when no picture is held, since unloadTexture returns at once, so this method can
    // also be called on a closed window.
    unloadTexture();
    m_nPage = 0;
    GetObject()->SetActive(false);
}

void QJBattleUI_TutorialImages::loadTextureAndSetButton() {
    // The old picture goes before the new one is loaded, so two pages are not held in memory
    // together. It also leaves the image blank if there is no world to load from.
    unloadTexture();
    if (engine::World* world = GetObject()->GetWorld()) {
        const std::string path = "Tutorial/Tutorial_" + std::to_string(m_nPage);
        m_texture_Image = world->GetResources().LoadPicture(path);
        if (!m_texture_Image.Found()) engine::Log::Warning("QJBattleUI_TutorialImages : no picture " + path);
        if (engine::RawImage* picture = m_RawImage_Tutotial.Get()) picture->SetTexture(m_texture_Image);
    }
    if (ZBButton* b = m_Button_Prev.Get()) b->SetButtonEnableDisable(m_nPage > 0);
    // m_nPage_Max is the last index, not the number of pages. With 4, page 0 disables Prev, page 4
    // disables Next, and pages 1 to 3 leave both enabled.
    if (ZBButton* b = m_Button_Next.Get()) b->SetButtonEnableDisable(m_nPage < m_nPage_Max);
}

void QJBattleUI_TutorialImages::unloadTexture() {
    // An empty path marks that no picture is held.
    if (m_texture_Image.path.empty()) return;
    // Both the widget and the member drop the picture before the cache is asked to release what is
    // unused; a reference left here could keep it in use.
    if (engine::RawImage* picture = m_RawImage_Tutotial.Get()) picture->SetTexture(engine::PictureAsset{});
    m_texture_Image = engine::PictureAsset{};
    engine::PictureCache::ReleaseUnused();
}

void QJBattleUI_TutorialImages::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (is(sender, m_Button_Close)) {
        endTutotial();
    } else if (is(sender, m_Button_Prev)) {
        // The range is checked here as well as through the button state, so the index stays within
        // 0 to m_nPage_Max even if a click arrives from a disabled button.
        if (m_nPage > 0) {
            --m_nPage;
            loadTextureAndSetButton();
        }
    } else if (is(sender, m_Button_Next)) {
        if (m_nPage < m_nPage_Max) {
            ++m_nPage;
            loadTextureAndSetButton();
        }
    }
}

// ---- Credits ------------------------------------------------------------------------------------

QJBattleUI_Credit* QJBattleUI_Credit::Instance = nullptr;

QJBattleUI_Credit::~QJBattleUI_Credit() {
    // Clears the pointer only if it still refers to this window; another one may have registered
    // itself since.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Credit::Bind(engine::Binder<QJBattleUI_Credit>& b) {
    b.Field("m_Button_Close", &QJBattleUI_Credit::m_Button_Close);
    b.Field("m_Text_Title", &QJBattleUI_Credit::m_Text_Title);
    b.Method("OnButtonClick", &QJBattleUI_Credit::OnButtonClick);
}

void QJBattleUI_Credit::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Title.Get());
}

void QJBattleUI_Credit::StartUI() { open(GetObject(), m_Button_Close.Get()); }
void QJBattleUI_Credit::EndUI() { shut(GetObject(), m_Button_Close.Get()); }

void QJBattleUI_Credit::OnButtonClick(engine::Object* sender) {
    // The button is recognised by its object name, not by m_Button_Close, so renaming that object
    // in the scene would stop it from closing the window.
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}

// ---- Player information -------------------------------------------------------------------------

QJBattleUI_MyInfos* QJBattleUI_MyInfos::Instance = nullptr;

QJBattleUI_MyInfos::~QJBattleUI_MyInfos() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_MyInfos::Bind(engine::Binder<QJBattleUI_MyInfos>& b) {
    b.Field("m_Button_Close", &QJBattleUI_MyInfos::m_Button_Close);
    b.Method("OnButtonClick", &QJBattleUI_MyInfos::OnButtonClick);
}

void QJBattleUI_MyInfos::InitializeUI(QJBattleUIBase*) { Instance = this; }
void QJBattleUI_MyInfos::StartUI() { open(GetObject(), m_Button_Close.Get()); }
void QJBattleUI_MyInfos::EndUI() { shut(GetObject(), m_Button_Close.Get()); }

void QJBattleUI_MyInfos::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}
