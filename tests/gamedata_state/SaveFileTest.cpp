// The local save file: header and cipher, the loader's refusals (the file kept aside), the file
// kept when enciphering fails, and a writer killed at random moments that always leaves a whole save
// behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "StateFixture.h"
#include "engine/PersistentData.h"

namespace {

const std::string kBroken = std::string(QJGameData::kSaveFileName) + ".broken";

const engine::PersistentData& folder() { return engine::World::Current()->GetPersistentData(); }

std::string fileBytes() {
    std::string s;
    folder().Read(QJGameData::kSaveFileName, s);
    return s;
}

// The dictionary the file holds, read the way the game reads it; null when it is not whole.
QJGameData::SaveDict decodeFile(const std::string& bytes) {
    if (bytes.size() < 16 || bytes.compare(0, 8, std::string("HWLQJSV\0", 8)) != 0) return nullptr;
    const QJNetwork_Crypto::Bytes body(bytes.begin() + 8, bytes.end());
    auto text = QJNetwork_Crypto::GetOrCreate().DecodeSaveString(body);
    if (!text) return nullptr;
    return QJGameData::SaveDict::parse(*text, nullptr, false);
}

}  // namespace

TEST_F(StateTest, TheFileIsTheHeaderAndTheEncipheredDictionary) {
    GD().AddGold(ZBBigDouble(1234.0));
    GD().SaveGameDataNew();
    const std::string bytes = fileBytes();
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("HWLQJSV\0", 8));
    EXPECT_EQ((bytes.size() - 8) % 16, 0u);
    const auto dict = decodeFile(bytes);
    ASSERT_TRUE(dict.is_object());
    EXPECT_EQ(dict["gd"].get<std::string>().substr(0, 5), "1234 ");
    EXPECT_TRUE(dict.contains("pasttime"));

    MakeState();
    GD().LoadGameDataFile();
    ASSERT_NE(GD().DictCurrentLoadData(), nullptr);
    EXPECT_EQ(GD().DictCurrentLoadData()->dump(), dict.dump());
    EXPECT_EQ(GD().GetLoadDataSaveCount(), 1u);
    EXPECT_TRUE(Log().Contains("Load save data : " + folder().FullPath(QJGameData::kSaveFileName)));
}

TEST_F(StateTest, LoaderRefusalsKeepTheFileAsideAndTheLoadDictionary) {
    struct Case {
        std::string bytes;
        std::string error;
    };
    const std::string header("HWLQJSV\0", 8);
    const Case cases[] = {
        {std::string(15, 'x'), "Load Savefile Error : File size is 15"},
        {"XWLQJSV" + std::string(1, '\0') + std::string(16, 'a'), "Load Savefile Error : Header check error"},
        {header + std::string(15, 'a'), "DecodeSaveString error : "},
        {header + std::string(16, 'a'), "DecodeSaveString error : "},
    };
    for (const Case& c : cases) {
        MakeState();
        ASSERT_TRUE(folder().WriteAtomic(QJGameData::kSaveFileName, c.bytes));
        Log().Clear();
        GD().LoadGameDataFile();
        EXPECT_EQ(GD().DictCurrentLoadData(), nullptr) << c.error;
        EXPECT_EQ(GD().GetLoadDataSaveCount(), 0u);
        ASSERT_EQ(Log().CountErrors(), 1) << c.error;
        EXPECT_EQ(Log().Errors().front().rfind(c.error, 0), 0u) << Log().Errors().front();
        // The unusable file is kept aside, never left for the next save to overwrite.
        EXPECT_FALSE(folder().Exists(QJGameData::kSaveFileName)) << c.error;
        std::string aside;
        ASSERT_TRUE(folder().Read(kBroken, aside)) << c.error;
        EXPECT_EQ(aside, c.bytes);
        EXPECT_TRUE(Log().Contains(folder().FullPath(kBroken))) << c.error;
        // A dictionary read before stays in place.
        GD().SaveGameDataNew();
        GD().LoadGameDataFile();
        ASSERT_NE(GD().DictCurrentLoadData(), nullptr);
        const std::string kept = GD().DictCurrentLoadData()->dump();
        ASSERT_TRUE(folder().WriteAtomic(QJGameData::kSaveFileName, c.bytes));
        GD().LoadGameDataFile();
        ASSERT_NE(GD().DictCurrentLoadData(), nullptr) << c.error;
        EXPECT_EQ(GD().DictCurrentLoadData()->dump(), kept) << c.error;
    }
    // A body that deciphers to something other than a JSON object (or to nothing) gives no
    // dictionary, one error, and the file kept aside in place of an older one.
    for (const char* text : {"[1,2]", "", "not json"}) {
        ASSERT_TRUE(folder().WriteAtomic(kBroken, "older"));
        auto body = QJNetwork_Crypto::GetOrCreate().EncodeSaveString(text);
        ASSERT_TRUE(body);
        const std::string bytes = header + std::string(body->begin(), body->end());
        ASSERT_TRUE(folder().WriteAtomic(QJGameData::kSaveFileName, bytes));
        Log().Clear();
        GD().LoadGameDataFile();
        EXPECT_EQ(GD().DictCurrentLoadData(), nullptr) << text;
        ASSERT_EQ(Log().CountErrors(), 1) << text;
        EXPECT_EQ(Log().Errors().front(), "Load Savefile Error : the save holds no object; kept aside as " +
                                              folder().FullPath(kBroken));
        EXPECT_FALSE(folder().Exists(QJGameData::kSaveFileName));
        std::string aside;
        ASSERT_TRUE(folder().Read(kBroken, aside));
        EXPECT_EQ(aside, bytes) << text;
    }
    // No file: nothing logged, nothing changed.
    folder().Delete(QJGameData::kSaveFileName);
    Log().Clear();
    GD().LoadGameDataFile();
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(StateTest, WithoutTheSaveKeyAFileThatDoesNotDecipherStaysInPlace) {
    GD().SaveGameDataNew();
    const std::string before = fileBytes();
    folder().Delete(kBroken);
    {
        QJNetwork_Crypto keyless;
        keyless.Initialize();
        GD().LoadGameDataFile();
    }
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(folder().Exists(kBroken));
}

TEST_F(StateTest, WithoutTheSaveKeyTheOldFileStaysWhole) {
    GD().SaveGameDataNew();
    const std::string before = fileBytes();
    {
        // A cipher that has no key yet (before the first login reply).
        QJNetwork_Crypto keyless;
        keyless.Initialize();
        GD().AddGold(ZBBigDouble(99.0));
        Log().Clear();
        GD().SaveGameDataNew();
        EXPECT_TRUE(
            Log().Contains("SaveGameDataNew error : the save could not be enciphered, the old file is kept"));
    }
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(decodeFile(fileBytes()).is_object());
}

TEST_F(StateTest, AWriterKilledAtAnyMomentLeavesAWholeSave) {
    GD().SaveGameDataNew();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> waitMicros(0, 4000);
    for (int round = 0; round < 200; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (double g = 1;; g += 1) {
                GD().AddGold(ZBBigDouble(g));
                GD().SaveGameDataNew();
            }
        }
        usleep(static_cast<useconds_t>(waitMicros(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const auto dict = decodeFile(fileBytes());
        ASSERT_TRUE(dict.is_object()) << "round " << round;
        ASSERT_TRUE(dict.contains("gd")) << "round " << round;
    }
}
