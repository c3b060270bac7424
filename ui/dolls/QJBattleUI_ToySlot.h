#pragma once
// One doll cell, wherever dolls are listed: the equipment cells of the character panel, the
// inventory grid and the collection rows. It draws a doll's grade frame, stars, power and picture
// and one mark whose colour follows the doll window's tab and the mode of that tab's panel. It
// references the mirror's doll or the table's row and owns neither.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "tables/QJDataTable_Doll.h"

class QJBattleUI_ToySlot : public engine::Component {
public:
    using DollPtr = std::shared_ptr<QJNetwork_GameDataDoll>;

    engine::Handle<engine::Object> m_GO_AddSlot;  // may be absent
    engine::Handle<engine::Object> m_GO_Equiped;  // may be absent
    engine::Handle<engine::Image> m_Image_Frame;
    engine::Handle<engine::Image> m_Image_Face;
    std::vector<engine::Handle<engine::Image>> m_Image_Stars;
    engine::Handle<engine::Text> m_Text_PowerUp;  // may be absent
    engine::Handle<engine::Image> m_Image_Equipped;

    // An owned doll, or an empty cell for null; bShowEquipped draws the mark.
    void SetDoll(const DollPtr& doll, bool bShowEquipped);
    // A design row (the collection); bShowBlack draws the picture black.
    void SetDollByTable(const QJDataTable_Doll::QJDollTableData* td, bool bShowBlack);
    void SetVisible_AddSlot(bool bEnable);
    // Null once the mirror dropped the doll.
    QJNetwork_GameDataDoll* GetDoll() const { return m_doll.lock().get(); }
    DollPtr GetDollPtr() const { return m_doll.lock(); }
    const QJDataTable_Doll::QJDollTableData* GetDollTableData() const { return m_tableData; }

    static void Bind(engine::Binder<QJBattleUI_ToySlot>& b);

private:
    void setVisible_Grade(int nStarCount);
    void setVisible_Power(uint32_t uiPower);
    void setFrameColor(int nGrade);
    void setFace(const engine::PictureAsset& sprite);
    void setFace_black(const engine::PictureAsset& sprite);
    void setFaceColor_dark();
    void setVisible_Equiped_off();
    void setVisible_Equiped_light();
    void setVisible_Equiped_dark();
    void setVisible_Equiped_red();
    void setMark(const engine::Color& c);
    void setMarksByTab(const QJNetwork_GameDataDoll& doll);

    std::weak_ptr<QJNetwork_GameDataDoll> m_doll;
    const QJDataTable_Doll::QJDollTableData* m_tableData = nullptr;
};
