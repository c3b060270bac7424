/*
 * Keeps the one event list that the test components append to, picks the data directory for the
 * test driver and registers the component types with the engine.
 */
#include "tests/engine/TestComponents.h"

#include <cstdlib>

#include "engine/TypeInfo.h"
#include "engine/World.h"

namespace enginetest {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

engine::TestDriver::Options TestData() {
    engine::TestDriver::Options o;
    const char* src = std::getenv("ZB_SOURCE_DIR");
    // A set but empty variable counts as unset. With ZB_SOURCE_DIR=/src the path is
    // /src/tests/engine/data, otherwise the compiled-in one.
    o.dataDir = src && *src ? std::string(src) + "/tests/engine/data" : std::string(ZB_ENGINE_TEST_DATA);
    return o;
}

void LoadsOnAwake::Awake() {
    // Logged before the load, so this entry precedes whatever the load itself logs.
    Events().push_back("load " + m_strScene);
    GetWorld()->LoadScene(m_strScene, m_bAdditive);
}

void ClearEvents() { Events().clear(); }

void RegisterTestComponents() {
    engine::RegisterComponent<Recorder>();
    engine::RegisterComponent<TestButton>();
    engine::RegisterComponent<Panel>();
    engine::RegisterComponent<RowView>();
    engine::RegisterComponent<SpecialRecorder>();
    engine::RegisterComponent<LoadsOnAwake>();
    engine::RegisterComponent<OverridingRecorder>();
    engine::RegisterComponent<RemovesItsObject>();
}

}  // namespace enginetest
