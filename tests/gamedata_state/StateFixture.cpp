/*
 * Builds and takes down the world a StateTest runs in, and scripts what the fake hooks answer
 * during offline calculation. The constructor loads the tables, installs the hooks, keys the
 * cipher and wakes the mirror before MakeState builds the formulas and then the player state on
 * top. The destructor goes the other way, player state first and driver last. ReloadTables
 * replaces the driver, tables, formulas and player state but keeps the same hooks and mirror.
 */
#include "StateFixture.h"

#include "tables/QJDataTableManager.h"

void FakeStateHooks::Dungeon_DoOfflineCalc_sec(float f, ZBBigDouble& g, ZBBigDouble& p) {
    offlineTicks.push_back(f);
    g = ZBBigDouble(100.0);
    p = ZBBigDouble::Zero;
    QJGameData* gd = QJGameData::Instance;
    if (gd != nullptr && offlineStagesPerStep > 0)
        gd->SetDungeonStage(gd->DungeonStage() + offlineStagesPerStep);
    if (stepClock != nullptr) stepClock->AdvanceSeconds(dungeonStepSeconds);
}

ZBBigDouble FakeStateHooks::Castle_DoOfflineCalc_sec(float) {
    if (stepClock != nullptr) stepClock->AdvanceSeconds(castleStepSeconds);
    return ZBBigDouble::Zero;
}

void StateTest::ReloadTables(const std::string& strDataDir) {
    m_gd.reset();
    m_calc.reset();
    // Reset by hand because make_unique builds the new driver before the assignment frees the old
    // one, and two would exist at once.
    m_driver.reset();
    engine::TestDriver::Options o;
    o.dataDir = strDataDir;
    m_driver = std::make_unique<engine::TestDriver>(o);
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    MakeState();
}

StateTest::StateTest() {
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    QJGameDataHooks::Install(&m_hooks);
    QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    m_net = std::make_unique<QJNetwork_GameData>();
    m_net->Awake();
    MakeState();
}

StateTest::~StateTest() {
    m_gd.reset();
    m_calc.reset();
    m_net.reset();
    // The installed pointer aims at a member of this fixture, so it is withdrawn before that
    // member is destroyed.
    QJGameDataHooks::Install(nullptr);
    m_driver.reset();
}

void StateTest::MakeState() {
    // Dropped first, so the old player state does not outlive the formulas replaced on the next
    // line.
    m_gd.reset();
    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    m_gd = std::make_unique<QJGameData>();
    m_gd->InitializeGameData();
}

void StateTest::PlayAnHour() {
    QJGameData& gd = GD();
    // A new player's first login: the server's copy is empty.
    gd.LoadGameDataFromServer(QJGameData::SaveDict::object());
    gd.InitializeGameData_Load();
    gd.AddGold(ZBBigDouble(1.0e9));
    gd.Hire_Raider(gd.GetRaiderGameData(2));
    gd.LevelUp_Raider(gd.GetRaiderGameData(1), 24);
    gd.LevelUp_Defender(gd.ListDefender().front().get(), 9);
    gd.SubtractGold(ZBBigDouble(12345.0));
    gd.SetDungeonStage(23);
    gd.SetDungeonDistTarget(40);
    gd.OnCurrentStageChanged();
    gd.MakeMonsters_Dungeon();
    // Orbs from battle are dropped in a run's first two seconds, so three seconds pass and are
    // booked as play time before any are added.
    Clock().AdvanceSeconds(3.0);
    gd.Statistics().AddPlayTime();
    gd.AddMonsterOrb(ZBBigDouble(5.0e6));
    QJGameData_Realty_Stage* plot = gd.GetGameData_RealtyStage(1, 1);
    gd.levelupBuilding(plot, 1, ZBBigDouble::Zero);
    gd.levelupBuilding(plot, 2, Calc().GetBuildingPrice(plot->GetBuildingID(), 2, 1, 1).m_hwlNeedOrb);
    for (int i = 0; i < 60 * 60; ++i)
        gd.OnTick(1.0f);
    gd.AddPigTail(ZBBigDouble(5000.0));
    if (QJGameData_GraceOfPig* node = gd.FindGameData_GraceOfPigByUIID(10201)) {
        gd.LevelUp_GraceOfPig(node, 3);
        gd.SetChanged_gp();
    }
    gd.AddBuffTime_Move(45.7f);
    gd.AddBossKilled();
}

void MarkAllChanged(QJGameData& gd) {
    gd.SetChanged_ra();
    gd.SetChanged_df();
    gd.SetChanged_md();
    gd.SetChanged_gp();
    gd.SetChanged_Achievement();
    gd.SetChanged_AchievementOs();
    gd.SetChanged_AchievementDaily();
    gd.SetChanged_Story();
    gd.SetChanged_Seal();
    gd.SetChanged_Event();
    gd.SetChanged_Config();
}
