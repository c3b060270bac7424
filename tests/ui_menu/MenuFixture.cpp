#include "MenuFixture.h"

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "network/QJNetwork_Crypto.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuBackKeyStack.h"
#include "ui/menu/QJMenuShellSeam.h"

MenuTest::MenuTest() {
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    m_net = std::make_unique<QJNetwork_GameData>();
    m_net->Awake();
    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    m_gd = std::make_unique<QJGameData>();
    m_gd->InitializeGameData();
    m_gd->LoadGameDataFromServer(QJGameData::SaveDict::object());
    m_gd->InitializeGameData_Load();

    QJMenuBackKeyStack::Default().Clear();
    QJMenuNetSeam::Reset();
    QJMenuShellSeam::Reset();
    auto& shell = QJMenuShellSeam::Get();
    shell.showMessageBox = [this](const std::string& t, const std::string& m, QJMenuShellSeam::Action ok,
                                  QJMenuShellSeam::Action) {
        m_boxes.push_back({t, m, true});
        if (m_bAutoOk && ok) ok();
    };
    shell.showMessageBox_Notify = [this](const std::string& t, const std::string& m) {
        m_boxes.push_back({t, m, false});
    };
    shell.saveData = [this](std::function<void(bool)> done) {
        ++m_nSaves;
        if (done) done(true);
    };
    shell.waitSavePacket = [this] { ++m_nWaitSave; };
    shell.finishWaitSavePacket = [this] { ++m_nFinishWaitSave; };
    auto& net = QJMenuNetSeam::Get();
    auto ok = [](uint32_t) {
        QJMenuNetSeam::Dict d = QJMenuNetSeam::Dict::object();
        d["success"] = true;
        return d;
    };
    m_replyCostume = m_replyGop = m_replyTimeSlip = m_replyBop = ok;
    m_replyGlory = [](uint32_t) {
        QJMenuNetSeam::Dict d = QJMenuNetSeam::Dict::object();
        d["result"] = true;
        return d;
    };
    net.buy_costume = [this](uint32_t id, QJMenuNetSeam::DictDelegate cb) {
        m_requests.push_back("buy_costume " + std::to_string(id));
        cb(true, m_replyCostume(id));
    };
    net.buy_goplvup = [this](uint32_t id, QJMenuNetSeam::DictDelegate cb) {
        m_requests.push_back("buy_gop_lvup " + std::to_string(id));
        cb(true, m_replyGop(id));
    };
    net.timeslip_new = [this](uint32_t type, QJMenuNetSeam::DictDelegate cb) {
        m_requests.push_back("timeslipnew " + std::to_string(type));
        cb(true, m_replyTimeSlip(type));
    };
    net.buy_bop = [this](uint32_t id, QJMenuNetSeam::DictDelegate cb) {
        m_requests.push_back("buy_blessofpig " + std::to_string(id));
        cb(true, m_replyBop(id));
    };
    net.glorylvup = [this](uint32_t id, uint32_t level, uint64_t pignose, uint64_t gem,
                           QJMenuNetSeam::DictDelegate cb) {
        m_requests.push_back("glorylvup " + std::to_string(id) + " " + std::to_string(level) + " " +
                             std::to_string(pignose) + " " + std::to_string(gem));
        if (m_replyGlory)
            cb(true, m_replyGlory(id));
        else
            cb(false, QJMenuNetSeam::Dict::object());
    };
}

MenuTest::~MenuTest() {
    // Nothing a player does through the menus should log an error.
    EXPECT_EQ(m_driver->Log().Errors(), std::vector<std::string>{});
    m_driver.reset();
    m_gd.reset();
    m_calc.reset();
    m_net.reset();
    QJMenuNetSeam::Reset();
    QJMenuShellSeam::Reset();
    QJMenuBackKeyStack::Default().Clear();
}

void MenuTest::LoadScreen() {
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    m_driver->Step(2);
}

engine::Object* MenuTest::Find(const std::string& path) const { return m_driver->Find("Canvas/" + path); }

bool MenuTest::Click(const std::string& path) {
    const bool ok = m_driver->Click("Canvas/" + path);
    m_driver->Step(1);
    return ok;
}

std::string MenuTest::TextOf(const std::string& path) const {
    engine::Text* t = Get<engine::Text>(path);
    return t ? t->VisibleText() : std::string("<missing " + path + ">");
}

bool MenuTest::Active(const std::string& path) const {
    engine::Object* o = Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}
