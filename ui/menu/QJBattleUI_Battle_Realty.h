/*
 * Holds the season templates, the pages cloned from them and two separate positions: the season
 * the buttons refer to and the page that visibility was computed for.
 */
#pragma once
// The overlay of the building strip: one page per season reached, in a list that snaps to whole
// pages, with buttons to the previous and next season.

#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "ui/menu/QJBattleUI_Battle.h"

namespace engine {
class Object;
class PageList;
class ScrollView;
}  // namespace engine
class ZBButton;
class QJBattleUI_Battle_Realty_Season;
class QJBattleUI_Battle_Realty_Stage;

class QJBattleUI_Battle_Realty : public QJBattleUI_Battle {
public:
    engine::Handle<engine::ScrollView> m_ScrollRect;
    engine::Handle<ZBButton> m_Button_PrevSeason;
    engine::Handle<ZBButton> m_Button_NextSeason;
    engine::Handle<engine::Object> m_GO_SeasonParent;
    // Sources for cloning, not the pages on show. There may be fewer of them than seasons, in
    // which case they are reused in turn.
    std::vector<engine::Handle<QJBattleUI_Battle_Realty_Season>> m_RealtySeason;
    engine::SoundAsset m_AudioClip_CollectCoins;

    // Null before the first Awake and after its holder's OnDestroy, so callers have to check it.
    static QJBattleUI_Battle_Realty* Instance;

    static void Bind(engine::Binder<QJBattleUI_Battle_Realty>& b);
    void Awake() override;
    void OnDestroy() override;

    void InitializeUI() override;
    void StartUI() override;
    void EndUI() override;
    void onTick(float fDeltaTime) override;

    void SetMapName(int nCurrentScreen);
    int GetCurrentSeason() const { return m_nCurrentSeason; }
    void SetMapPos(float fPos);
    void OnCurrentStageChanged();
    QJBattleUI_Battle_Realty_Stage* GetUiBattleRealtyStage(uint32_t uiSeason, uint32_t uiStage) const;
    void OnButtonClick(engine::Object* sender);
    void PlayCollectCoins();

    bool IsInitialized() const { return m_bInitialized; }
    const std::vector<QJBattleUI_Battle_Realty_Season*>& ListRealtySeason() const {
        return m_listRealtySeason;
    }
    void SetVisble_Seasons();

private:
    void makeRealtySeason();
    void addRealtySeason();
    void appendSeason(uint32_t uiSeason);
    void resetPageList(int nStartPage);

    bool m_bInitialized = false;
    engine::PageList* m_pageList = nullptr;
    // Plain pointers in season order, without gaps. The pages are created and destroyed through
    // the world, so an entry has to leave the list together with its page.
    std::vector<QJBattleUI_Battle_Realty_Season*> m_listRealtySeason;
    // The season being viewed, counted from 1, which can lie behind the one the player has
    // reached.
    int m_nCurrentSeason = 1;
    int m_nVisiblePage = -1;  // the page visibility was last computed for
};
