#include "BattleFixture.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "gamedata/QJGameDataHooks.h"
#include "tables/QJDataTableManager.h"

BattleTest::BattleTest() {
    // The scene holds the menus: their answers, with the recorder behind the overlays, and the
    // shell's recorded.
    m_menuSlots = std::make_unique<MenuSlots>(&m_menus);
    m_shell.SetNext(&m_menus);
    QJBattleHooks::Install(&m_shell);
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
}

BattleTest::~BattleTest() {
    m_driver.reset();
    QJBattleHooks::Install(nullptr);
    m_menuSlots.reset();
}

void BattleTest::StartScene() {
    ASSERT_TRUE(m_driver->LoadScene("Scene_01_Castle", true));
    // The driver starts at its first frame, the strips 0.01 s later, the fade-in 0.1 s after.
    m_driver->Step(12);
    ASSERT_NE(QJGameData::Instance, nullptr);
    ASSERT_NE(QJBattleDungeon::Instance, nullptr);
    ASSERT_TRUE(QJBattleMain::Instance->IsInitialized());
}

OfflineTest::OfflineTest() {
    m_onoff.Values().m_bOnePunch = true;
    m_onoff.Values().m_bOnePunchOffline = true;
    // The tables read the switches while they load.
    m_driver.reset();
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    m_gd = std::make_unique<QJGameData>();
    m_gd->InitializeGameData();
    m_gd->LoadGameDataFromServer(QJGameData::SaveDict::object());
    m_gd->InitializeGameData_Load();
    engine::Object* o = m_driver->GetWorld().CreateObject("Dungeon");
    o->SetActive(false);
    m_dungeon = o->AddComponent<QJBattleDungeon>();
}

OfflineTest::~OfflineTest() {
    m_gd.reset();
    m_calc.reset();
}

void OfflineTest::SetBound(uint32_t uiBound) {
    QJGameData_GraceOfPig* node = m_gd->FindGameData_GraceOfPigByID("bodyattack");
    ASSERT_NE(node, nullptr);
    const double perLevel = node->GetValueAt(1);
    ASSERT_GT(perLevel, 0.0);
    m_gd->SetLevelUpNewLevel_GraceOfPig(node, static_cast<uint32_t>(uiBound / perLevel));
    ASSERT_EQ(m_gd->GetGraceOfPigVal_bodyattack(), uiBound);
}
