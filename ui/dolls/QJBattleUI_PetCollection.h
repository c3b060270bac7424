#pragma once
// The doll window's pet tab: a row per pet of the pet table with its face, level, pieces against
// the pieces a step needs (text and gauge), its stat now and at the next level, and one button:
// summon at level 0, level up after. The server carries the step out; a successful one refreshes
// the pet bonuses, every fighter's damage and, on the main screen, brings a new pet onto the field.

#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTable_Pet.h"

class QJBattleUI_PetCollection_Content : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_PetName;
    engine::Handle<engine::Image> m_Image_Face;
    engine::Handle<engine::Text> m_Text_Level;
    engine::Handle<engine::Text> m_Text_PieceCount;
    engine::Handle<engine::Image> m_Image_PieceCountBar;
    engine::Handle<engine::Text> m_Text_Stat, m_Text_Stat_2, m_Text_NextLevel_Stat;
    engine::Handle<ZBButton> m_Button_LevelUp;
    engine::Handle<engine::Text> m_Text_ButtoneLevelUp_DS;
    engine::Handle<ZBButton> m_Button_Summon;
    engine::Handle<engine::Text> m_Text_ButtoneSummon_DS;
    const QJDataTable_Pet::QJPetTableData* m_petTableData = nullptr;

    void InitializeUI(const QJDataTable_Pet::QJPetTableData* tableData,
                      const engine::PictureAsset& spriteFace);
    void SetDatas();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_PetCollection_Content>& b);

private:
    void purchase(const char* szTitleKey, const char* szMsgKey);
    void sendPacket_levelup();
    void onFinishedLevelup(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};

class QJBattleUI_PetCollection : public engine::Component {
public:
    engine::Handle<QJBattleUI_PetCollection_Content> m_PetContent;
    std::vector<engine::PictureAsset> m_ArrayPetFace;
    std::vector<engine::Handle<QJBattleUI_PetCollection_Content>> m_listPetContent;

    void InitializeUI();
    void StartUI();
    void EndUI();
    const engine::PictureAsset& findFace(uint32_t uiId) const;
    void OnButtonClick(engine::Object*) {}

    static void Bind(engine::Binder<QJBattleUI_PetCollection>& b);
};
