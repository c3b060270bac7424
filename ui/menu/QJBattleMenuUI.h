#pragma once
// The bottom menu: six tab buttons and their views. Opening a tab ends the others, starts its view,
// zooms the matching strip and lifts the toasts; change hooks go to the open tab's view only. It
// also serves the pictures kept on it (faces, buildings, statues, stages).

#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"
#include "ui/menu/QJBattleUI_View.h"

class QJGameData_CharacterDefender;
class QJGameData_CharacterRaider;
class QJGameData_Realty_Stage;

class QJBattleMenuUI : public QJBattleUIBase {
public:
    struct cTabMenu {
        engine::Handle<ZBButton> m_Button;
        engine::Handle<QJBattleUI_View> m_UIView;
        static void Bind(engine::Binder<cTabMenu>& b);
    };

    static QJBattleMenuUI* Instance;

    std::vector<cTabMenu> m_aTabMenus;
    engine::Handle<engine::Text> m_Text_AutoLevelup_Defender, m_Text_AutoLevelup_Raider,
        m_Text_AutoLevelup_Realty;
    engine::Handle<engine::Object> m_GO_BgAuto_Defender, m_GO_BgAuto_Raider, m_GO_BgAuto_Realty;
    engine::SoundAsset m_AudioClip_AutoLevelup;
    std::vector<engine::PictureAsset> m_aFaceSprites, m_aBuildingSprites, m_aStageSprites, m_aStatueSprites;
    // The store tab's row icons, found by picture name.
    // The side-mode stage icons ("icon_parallel01" .. and "icon_parallelxx").
    std::vector<engine::PictureAsset> m_aParallelStageSprites;
    std::vector<engine::PictureAsset> m_aStoreIconSprites;
    // The museum tab's badge: a story page or a seal has its reward waiting.
    engine::Handle<engine::Image> m_ImageChallengeNew;

    ~QJBattleMenuUI() override;
    void OnDestroy() override;

    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;

    void ChangeMenuTab(int nTab);
    int GetCurrentMenuTab() const { return m_nCurrentMenuTab; }
    void OnButtonClick(engine::Object* sender);

    void OnGoldChanged();
    void OnPigTailChanged();
    void OnGemChanged();
    void OnPignoseChanged();
    void OnMonsterOrbChanged();
    void OnStageDistChanged();
    void OnInvaderLevelChanged();
    void OnRealtyUi_CurrentSeasonChanged();
    void OnRealtyUi_SeasonAdded();
    void OnSkillStatChanged();

    void SetTextAP();
    // Every badge of something to claim: the top bar's trophy and menu badges, the trophy
    // window's tabs, the settings panel's attendance and mail, the museum tab.
    void CheckChallgengeMenuNew();
    void SetAutoLevelUpOnOff();
    void OnAutoLevelup_defender();
    void OnAutoLevelup_raider();
    void OnAutoLevelup_realty();
    void OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd);
    void OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd);
    void OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd);
    // The automatic level-up does not call it; kept for whoever wants the sound.
    void OnAutoLevelup_PlaySound();
    void TutorialSetUI();
    void Tutotial_SetMenuEnable(int nMenuIdx);
    void Tutotial_SetMenuDisable(int nMenuIdx);
    void ChangeNotifyPosition();

    const engine::Color& ColorShow() const { return m_Col_Show; }
    const engine::Color& ColorHide() const { return m_Col_Hide; }

    const engine::PictureAsset& FindFaceSprite(uint32_t uiID, uint32_t uiCostumeID) const;
    // By the picture's name ("face_0001_01"); a missing one logs and gives the first.
    const engine::PictureAsset& FindFaceSpriteByName(const std::string& strName) const;
    const engine::PictureAsset& FindBuildingSprite(uint32_t uiID, uint32_t uiSubID) const;
    const engine::PictureAsset& FindStageSprite(uint32_t uiID) const;
    const engine::PictureAsset& FindStatueSprite(uint32_t uiID) const;
    // A side-mode stage's icon: "icon_parallel{id:00}" below 100, else "icon_parallelxx"; a missing
    // one is logged and the first icon given.
    const engine::PictureAsset& FindParallelStageSprite(uint32_t uiID) const;
    // The store icon of exactly that name, else the first store icon.
    const engine::PictureAsset& FindStoreIconSprite(std::string_view name) const;

    static void Bind(engine::Binder<QJBattleMenuUI>& b);

private:
    QJBattleUI_View* openView() const;
    QJBattleUI_View* tabView(int nTab) const;
    void pulse(float& timer, engine::Text* mark, float dt);

    int m_nCurrentMenuTab = -1;
    engine::Color m_Col_Show{1, 1, 1, 1};
    engine::Color m_Col_Hide{1, 1, 1, 0};
    float m_fAutoLevelup_animation_defender = 0, m_fAutoLevelup_animation_raider = 0,
          m_fAutoLevelup_animation_realty = 0;
};
