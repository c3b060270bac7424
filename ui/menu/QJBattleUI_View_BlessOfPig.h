#pragma once
// The bless list: one-time items bought with pig noses, one row per bless table row, shown by
// category (five buttons) and, by the player's choice, with or without the items already bought.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_BlessOfPigContent;

class QJBattleUI_View_BlessOfPig : public QJBattleUI_View {
public:
    enum class eBlessOfPigTab : int32_t {
        Tab_Part1 = 0,
        Tab_Part2 = 1,
        Tab_Part3 = 2,
        Tab_Part4 = 3,
        Tab_Part5 = 4
    };

    std::vector<engine::Handle<ZBButton>> m_Button_Categories;
    engine::Handle<QJBattleUI_BlessOfPigContent> m_BlessOfPigContent;
    engine::Handle<ZBButton> m_Button_ShowBoughtItems;
    std::vector<engine::PictureAsset> m_ArrayIconSprite;

    const engine::PictureAsset& GetIconSprite(const std::string& strIconName) const;
    void SetContent_BlessOfPig();
    eBlessOfPigTab CurrentTab() const { return m_blessOfPigTab; }
    void OnPignoseChanged() override { SetContent_BlessOfPig(); }
    void OnStageDistChanged() override { SetContent_BlessOfPig(); }
    void OnInvaderLevelChanged() override { SetContent_BlessOfPig(); }
    void OnButtonClick(engine::Object* sender);
    const std::vector<QJBattleUI_BlessOfPigContent*>& ListContent() const { return m_listBlessOfPigContent; }

    static void Bind(engine::Binder<QJBattleUI_View_BlessOfPig>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;

private:
    void setSortingButtons();

    eBlessOfPigTab m_blessOfPigTab = eBlessOfPigTab::Tab_Part1;
    std::vector<QJBattleUI_BlessOfPigContent*> m_listBlessOfPigContent;
};
