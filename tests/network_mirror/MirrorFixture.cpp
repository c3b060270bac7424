/*
 * Sets up the world each mirror test runs in and the helpers that feed it replies and time. The
 * constructor builds the driver, tables and hooks before waking the mirror, and the destructor
 * takes the mirror down first. Time moves only when a helper advances the driver's clock, so ticks
 * are repeatable.
 */
#include "MirrorFixture.h"

#include <fstream>
#include <sstream>

#include "tables/QJDataTableManager.h"

int RecordingHooks::Count(const std::string& name) const {
    int n = 0;
    for (const std::string& c : calls)
        n += c == name ? 1 : 0;
    return n;
}

MirrorTest::MirrorTest() {
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    QJNetwork_Reply::ForgetLoggedErrors();
    QJNetworkHooks::Install(&m_hooks);
    m_net = std::make_unique<QJNetwork_GameData>();
    m_net->Awake();
    // Messages logged during setup are dropped here, so a test's error counts start from zero.
    m_driver->Log().Clear();
}

MirrorTest::~MirrorTest() {
    m_net.reset();
    // The installed pointer refers to a member of this fixture, so it must not outlive it.
    QJNetworkHooks::Install(nullptr);
    QJNetwork_Reply::SetDebugLogging(false);
}

QJNetwork_Reply::Dict MirrorTest::Reply(const std::string& name) {
    std::ifstream in(std::string(ZB_MIRROR_REPLIES) + "/" + name + ".json");
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, a missing file or malformed JSON gives a non-object, which fails the
    // check below under the reply's name.
    QJNetwork_Reply::Dict d = QJNetwork_Reply::Dict::parse(ss.str(), nullptr, false);
    EXPECT_TRUE(d.is_object()) << name;
    return d;
}

QJNetwork_Reply::Dict MirrorTest::Json(const char* text) { return QJNetwork_Reply::Dict::parse(text); }

void MirrorTest::Run(double seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame count: 1 s at 0.25 gives 4.5, cut to 4.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        Clock().AdvanceSeconds(dt);
        m_net->Update(dt);
    }
}

void MirrorTest::TickAfter(double seconds) {
    // The clock jumps once, so both updates see the same time.
    Clock().AdvanceSeconds(seconds);
    if (m_net->UpdateTime() > 0.0f) m_net->Update(m_net->UpdateTime());
    m_net->Update(0.0f);
}

void MirrorTest::SetNow(const std::string& now) { ASSERT_TRUE(m_net->Set_ServerNow(now)) << now; }

std::unique_ptr<QJDataTable_Doll> MakeDollTable(const std::vector<std::string>& rows) {
    std::string text = "14," + std::to_string(rows.size()) + "\n";
    text += "uint,text,text,text,uint,uint,uint,uint,string,uint,string,string,string,enum\n";
    text +=
        "ID,TEXT_NAME,TEXT_GROUPNAME,TEXT_DESC,GRADE,FACE_ID,COSTUME_SLOT_ID,EVOLVE,PREFAB_NAME,SELLCOST,"
        "STAT_STORY,"
        "STAT_PARALLEL,STAT_TIMESLIP,EQUIPTYPE\n";
    std::string strings;
    for (const std::string& row : rows) {
        const std::string id = row.substr(0, row.find(','));
        const std::string rest = row.substr(row.find(',') + 1);
        // id, name, group, desc, grade, face, slot, evolve, prefab, sell, story, parallel, timeslip, type
        std::vector<std::string> f;
        std::stringstream ss(rest);
        for (std::string cell; std::getline(ss, cell, ',');)
            f.push_back(cell);
        // Row "7,5,1,0,0,100,10,5,0,1" becomes "7,N7,G7,D7,5,1,0,0,doll,100,10,5,0,1"; nine cells
        // must follow the id, since f is indexed unchecked.
        text += id + ",N" + id + ",G" + id + ",D" + id + "," + f[0] + "," + f[1] + "," + f[2] + "," + f[3] +
                ",doll," + f[4] + "," + f[5] + "," + f[6] + "," + f[7] + "," + f[8] + "\n";
        strings += "N" + id + "=N" + id + "\nG" + id + "=G" + id + "\nD" + id + "=D" + id + "\n";
    }
    auto table = std::make_unique<QJDataTable_Doll>();
    const ZBTextAssetView strView("Doll_String", strings);
    EXPECT_TRUE(table->LoadDataTable(ZBTextAssetView("Doll", text), &strView));
    return table;
}
