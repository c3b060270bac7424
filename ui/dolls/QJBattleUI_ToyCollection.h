#pragma once
// The doll window's collection tab: eleven stage buttons and, for the chosen stage, up to four
// family rows of one cell per grade (black for dolls never owned), the stage's progress and the
// total collection attack bonus. A tap on a cell opens the doll's detail window.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTable_Doll.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_ToySlot;

class QJBattleUI_ToyDesc : public QJBattleUIBase {
public:
    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Image> m_Image_Toy;
    engine::Handle<engine::Image> m_Image_Frame;
    engine::Handle<engine::Text> m_ToyName;
    std::vector<engine::Handle<engine::Image>> m_Image_Stars;
    std::vector<engine::Handle<engine::Text>> m_Text_Stats;
    engine::Handle<engine::Text> m_Text_ToyLines;

    void InitializeUI(QJBattleUIBase*) override {}
    void StartUI() override;
    void EndUI() override;
    void ShowToyDesc(const QJDataTable_Doll::QJDollTableData& dollData);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_ToyDesc>& b);
};

class QJBattleUI_ToyCollection_Content : public engine::Component {
public:
    static constexpr int kCells = 5;

    engine::Handle<engine::Text> m_Text_TypeName;
    engine::Handle<QJBattleUI_ToySlot> m_ToySlot;
    std::vector<engine::Handle<QJBattleUI_ToySlot>> m_listToySlot;
    engine::Handle<QJBattleUI_ToyDesc> m_ToyDescWindow;

    void InitializeUI();
    void SetContent(uint32_t uiFaceID, uint32_t uiCostumeSlotID);
    void SetContent_kkuri();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_ToyCollection_Content>& b);

private:
    // Cells whose grade has no row are hidden, so a stage never shows another stage's dolls.
    void fill(bool (*match)(const QJDataTable_Doll::QJDollTableData&, uint32_t, uint32_t), uint32_t a,
              uint32_t b);
};

class QJBattleUI_ToyCollection : public engine::Component {
public:
    static constexpr int kStages = 11;
    static constexpr int kRows = 4;

    engine::Handle<ZBButton> m_Button_Dungeon;
    std::vector<engine::Handle<ZBButton>> m_listButtonDungeon;
    engine::Handle<engine::Text> m_Text_DungeonName;
    engine::Handle<engine::Text> m_Text_CollectProgress;
    engine::Handle<engine::Object> m_GO_Pointer;
    engine::Handle<engine::Text> m_Text_BonusTitle;
    engine::Handle<engine::Text> m_Text_CollectionBonus;
    engine::Handle<engine::Text> m_Text_CollectionBonusProgress;
    engine::Handle<QJBattleUI_ToyCollection_Content> m_ToyContent;
    std::vector<engine::Handle<QJBattleUI_ToyCollection_Content>> m_listToyContent;
    int m_nStageIdx = 0;

    void InitializeUI();
    void StartUI();
    void EndUI();
    void OnButtonClick(engine::Object* sender);
    void changeContents(int nStageIdx);

    static void Bind(engine::Binder<QJBattleUI_ToyCollection>& b);

private:
    void initButtonDungeons();
    void initToyContents();
};
