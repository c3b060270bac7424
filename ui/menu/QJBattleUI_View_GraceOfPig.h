#pragma once
// The grace list: one row per grace node offered by this build, finished pig-tail nodes gathered at
// the end, nodes whose parents are unfinished hidden; the time-slip row on top.

#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_GraceOfPigContent;
class QJBattleUI_GraceOfPigContent_TimeSlip;
class QJGameData_GraceOfPig;

class QJBattleUI_View_GraceOfPig : public QJBattleUI_View {
public:
    engine::Handle<QJBattleUI_GraceOfPigContent_TimeSlip> m_GraceOfPigContent_TimeSlip;
    engine::Handle<QJBattleUI_GraceOfPigContent> m_GraceOfPigContent_Gem;
    engine::Handle<QJBattleUI_GraceOfPigContent> m_GraceOfPigContent_PigTail;
    std::vector<engine::PictureAsset> m_ArrayIconSprite;

    const engine::PictureAsset& GetIconSprite(const std::string& strName) const;
    void SetLevelUpAmount(uint32_t uiAmount);
    void SetContents();
    void ShowNewEnabledContents(const QJGameData_GraceOfPig* gdParent);
    void OnPigTailChanged() override { SetContents(); }
    void OnGemChanged() override { SetContents(); }
    void OnStageDistChanged() override { SetContents(); }
    void OnButtonClick(engine::Object* sender);
    const std::vector<QJBattleUI_GraceOfPigContent*>& ListContent() const { return m_listGraceOfPigContent; }

    static void Bind(engine::Binder<QJBattleUI_View_GraceOfPig>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;

private:
    void sortGraceOfPigContents();
    std::vector<QJBattleUI_GraceOfPigContent*> m_listGraceOfPigContent;
};
