#pragma once
// The item pop-up shared by the bless and glory lists: an icon, a name, the effect as the row shows
// it and a detail text; any of its buttons closes it.

#include <string>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_BlessOfPigDesc : public QJBattleUIBase {
public:
    // The battle screen's one pop-up, set by InitializeUI.
    static QJBattleUI_BlessOfPigDesc* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Desc1, m_Text_Desc2, m_Text_Ok;

    ~QJBattleUI_BlessOfPigDesc() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void ShowItemDesc(const engine::PictureAsset& spr, const std::string& strName, const std::string& strStat,
                      const std::string& strDetail);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_BlessOfPigDesc>& b);
};
