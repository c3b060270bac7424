#pragma once
// The doll window's evolve tab: a host slot and a material slot chosen from the grid through the
// balloon, one action button carrying the kind of operation and its gem price, and the button of
// the automatic evolution with kkuri dolls. Three operations: evolution of a host with one material
// of its grade (normal, forced, by pig), the power-up of a grade-5 doll with pig dolls, and the
// automatic evolution that consumes 1, 2, 4 or 8 kkuri dolls by the host's grade. Prices and counts
// are the server's (checked reads of the mirror's lists); the server decides the outcome.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_Reply.h"

class QJBattleUI_ToyEvolution : public engine::Component {
public:
    using DollPtr = std::shared_ptr<QJNetwork_GameDataDoll>;

    engine::Handle<engine::Image> m_Image_HostFrame;
    engine::Handle<engine::Image> m_Image_Toy;
    engine::Handle<engine::Text> m_Text_HostName;
    std::vector<engine::Handle<engine::Image>> m_Image_HostStars;
    engine::Handle<engine::Text> m_Text_HostPower;
    engine::Handle<engine::Text> m_Text_HostStat_1, m_Text_HostStat_2, m_Text_HostStat_3;
    engine::Handle<engine::Text> m_Text_HostStatAdd_1, m_Text_HostStatAdd_2, m_Text_HostStatAdd_3;
    engine::Handle<engine::Object> m_GO_Line;
    engine::Handle<engine::Text> m_Text_Line;
    engine::Handle<engine::Text> m_Text_PowerUpMaterialCount;
    engine::Handle<engine::Image> m_Image_MaterialFrame;
    engine::Handle<engine::Image> m_Image_MaterialFace;
    std::vector<engine::Handle<engine::Image>> m_Image_MaterialStars;
    engine::Handle<ZBButton> m_Button_HostDoll, m_Button_MaterialDoll, m_Button_DoEvolve, m_Button_KkuriAuto;
    engine::Handle<engine::Text> m_Text_ButtonEvolutionType, m_Text_ButtonEvolutionPrice;
    engine::Handle<engine::Text> m_Text_DollHost, m_Text_DollMaterial;

    void InitializeUI();
    void StartUI();
    void EndUI();
    void SetHostDoll(const DollPtr& dollHost);
    void SetMaterialDoll(const DollPtr& dollMaterial, bool bFromSetHostDoll);
    QJNetwork_GameDataDoll* DollHost() const { return m_doll_host.get(); }
    QJNetwork_GameDataDoll* DollMaterial() const { return m_doll_material.get(); }
    bool IsPowerUpMode() const { return m_bIsPowerUpMode; }
    bool IsKkuriAutoMode() const { return m_bIsKkuriAutoMode; }
    bool IsPowerUpMaterial(uint64_t ulID) const;
    bool IsKkuriAutoMaterial(uint64_t ulID) const;
    int EvolutionType() const { return m_nEvolutionType; }
    uint64_t EvolutionPrice() const { return m_ulEvolutionPrice; }
    uint64_t KkuriAutoPrice() const { return m_ulKkuriAutoEvolPrice; }
    const std::vector<uint64_t>& PowerUpMaterials() const { return m_listPowerUpMaterialID; }
    const std::vector<uint64_t>& KkuriAutoMaterials() const { return m_listKkuriAutoMaterialID; }
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_ToyEvolution>& b);

private:
    void setPowerUpButton();
    void setKkuriAutoButtonEnable();
    void setKkuriAutoMode();
    void resetAction();
    void showMaterialRow(uint32_t uiDollID);
    void onAction();
    void sendPacket_evolve();
    void onFinished_evolve(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void sendPacket_evolve_kkuriauto();
    void onFinished_evolve_kkuriauto(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void sendPacket_powerup();
    void onFinished_powerup(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void redrawGrid();

    // The mirror's records, shared so a doll dropped by a reply cannot dangle here.
    DollPtr m_doll_host;
    DollPtr m_doll_material;
    int m_nEvolutionType = 0;
    uint64_t m_ulEvolutionPrice = 0;
    bool m_bIsPowerUpMode = false;
    std::vector<uint64_t> m_listPowerUpMaterialID;
    bool m_bIsKkuriAutoMode = false;
    std::vector<uint64_t> m_listKkuriAutoMaterialID;
    uint64_t m_ulKkuriAutoEvolPrice = 0;
};
