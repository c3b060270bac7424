#pragma once
// The museum, a tab view of the bottom menu: the story books (one per character, their pages found
// in the dungeon) and the seal book (seals won by reaching stages) on two tabs, each a list of its
// own, a 'new' badge per tab for a reward waiting, and the way into the side modes. The book
// records belong to the play records; the museum only shows them.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUI_View.h"

class QJGameData_StoryBook;
class QJGameData_SealBook;

class QJBattleUI_StoryBook_Content : public engine::Component {
public:
    engine::Handle<engine::Image> m_ImageIcon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Desc, m_Text_Where, m_Text_ReadBook;
    std::vector<engine::Handle<ZBButton>> m_ArrayButtonPaper;
    std::vector<engine::Handle<engine::Image>> m_ArrayImageGem;
    engine::Handle<ZBButton> m_Button_Read;
    QJGameData_StoryBook* m_gameData = nullptr;

    void InitContent(QJGameData_StoryBook* record) { m_gameData = record; }
    void SetContent();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_StoryBook_Content>& b);

private:
    bool m_bLoggedPages = false;  // a book longer than the row's page buttons is reported once
};

class QJBattleUI_SealBook_Content : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_Name, m_Text_Desc;
    engine::Handle<ZBButton> m_Button_View;
    engine::Handle<engine::Text> m_Text_View;
    QJGameData_SealBook* m_gameData = nullptr;

    void InitContent(QJGameData_SealBook* record) { m_gameData = record; }
    void SetContent();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_SealBook_Content>& b);
};

// The story-book list: the template row is row 0, row k shows book k.
class QJBattleUI_View_StoryBook : public QJBattleUI_View {
public:
    static QJBattleUI_View_StoryBook* Instance;

    engine::Handle<QJBattleUI_StoryBook_Content> m_StoryBook_Content;
    std::vector<engine::Handle<QJBattleUI_StoryBook_Content>> m_listStoryBookContent;

    ~QJBattleUI_View_StoryBook() override;
    void StartUI() override;
    void EndUI() override;
    void StartUI_StoryBook() { StartUI(); }
    void EndUI_StoryBook() { EndUI(); }
    void SetContents();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_View_StoryBook>& b);

protected:
    void initializeUI_View() override;
    void show_View() override { SetContents(); }

private:
    void buildRows();
};

// The seal list: four fixed rows for seals 0 to 3, copies of the fourth for the rest; seals are
// revealed up to the first one not owned, later ones only once owned.
class QJBattleUI_View_SealBook : public QJBattleUI_View {
public:
    static QJBattleUI_View_SealBook* Instance;

    engine::Handle<QJBattleUI_SealBook_Content> m_SealBook_Content_1, m_SealBook_Content_2,
        m_SealBook_Content_3, m_SealBook_Content_seal;
    std::vector<engine::Handle<QJBattleUI_SealBook_Content>> m_listSealBookContent;

    ~QJBattleUI_View_SealBook() override;
    void StartUI() override;
    void EndUI() override;
    void StartUI_SealBook() { StartUI(); }
    void EndUI_SealBook() { EndUI(); }
    void SetContents();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_View_SealBook>& b);

protected:
    void initializeUI_View() override;
    void show_View() override { SetContents(); }

private:
    void buildRows();
};

class QJBattleUI_View_Museum : public QJBattleUI_View {
public:
    enum class eMuseumTab : int32_t { Tab_Story = 0, Tab_Seal = 1 };
    static QJBattleUI_View_Museum* Instance;

    eMuseumTab m_museumTab = eMuseumTab::Tab_Story;
    engine::Handle<ZBButton> m_Button_Story, m_Button_Seal;
    engine::Handle<engine::Text> m_Text_Story, m_Text_Seal;
    engine::Handle<engine::Object> m_GO_StoryMenuDescription, m_GO_SealMenuDescription;
    engine::Handle<engine::Object> m_GO_StoryBook, m_GO_SealBook;
    engine::Handle<QJBattleUI_View_StoryBook> m_View_StoryBook;
    engine::Handle<QJBattleUI_View_SealBook> m_View_SealBook;
    engine::Handle<engine::Object> m_GO_New_StoryBook, m_GO_New_SealBook;
    engine::Handle<engine::Text> m_Text_StoryBookDescription, m_Text_SealBookDescription;

    ~QJBattleUI_View_Museum() override;
    void changeMuseumTab(eMuseumTab tab);
    void OnButtonClick(engine::Object* sender);
    // Lights each tab's badge for a reward waiting; true when either is lit.
    bool CheckMenuNew();

    static void Bind(engine::Binder<QJBattleUI_View_Museum>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;
    void hide_View() override;

private:
    void endLists();
};
