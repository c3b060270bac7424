/*
 * Starts a session whose scripted server answers each command with the JSON file of the same name,
 * and loads the scene.
 */
#include "WindowsFixture.h"

#include <fstream>
#include <sstream>

#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJWindowsInstall.h"

WindowsTest::WindowsTest() {
    StartSession([](const std::string& command) {
        FakeServer::cAnswer a;
        a.payload = Recorded(command);
        return a;
    });
}

WindowsTest::~WindowsTest() = default;

WindowsTest::Dict WindowsTest::Recorded(const std::string& file) {
    std::ifstream in(std::string(WINDOWS_REPLIES_DIR) + "/" + file + ".json");
    std::stringstream ss;
    ss << in.rdbuf();
    // Parsing without exceptions yields a discarded value for a missing or broken file, which then
    // becomes an empty object.
    Dict d = Dict::parse(ss.str(), nullptr, false);
    return d.is_object() ? d : Dict::object();
}

void WindowsTest::LoadScreen() {
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    Step(2);
}
