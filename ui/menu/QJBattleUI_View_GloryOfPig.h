#pragma once
// The glory list: one row per glory table row, each raising one character's glory level through
// the server; every row redraws on gem, pig-nose and stage changes.

#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_GloryOfPigContent;

class QJBattleUI_View_GloryOfPig : public QJBattleUI_View {
public:
    std::vector<engine::PictureAsset> m_ArrayIconSprite;
    engine::Handle<QJBattleUI_GloryOfPigContent> m_GloryOfPigContent;

    const engine::PictureAsset& GetIconSprite(const std::string& strName) const;
    void SetContent_GloryOfPig();
    void OnGemChanged() override { SetContent_GloryOfPig(); }
    void OnPignoseChanged() override { SetContent_GloryOfPig(); }
    void OnStageDistChanged() override { SetContent_GloryOfPig(); }
    void OnButtonClick(engine::Object* sender);
    const std::vector<QJBattleUI_GloryOfPigContent*>& ListContent() const { return m_listGloryOfPigContent; }

    static void Bind(engine::Binder<QJBattleUI_View_GloryOfPig>& b);

protected:
    void initializeUI_View() override;
    void show_View() override { SetContent_GloryOfPig(); }

private:
    std::vector<QJBattleUI_GloryOfPigContent*> m_listGloryOfPigContent;
};
