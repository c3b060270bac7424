// The settings file: how every kind of stored file is read back, and what is written.
#include <string>

#include "AppFixture.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "engine/World.h"
#include "network/QJNetwork_Crypto.h"

namespace {

using LT = eLoginType;

// Puts settings files on disk, creates the config and compares the values it reads as well as the
// bytes it leaves behind. encipher and decipher turn plain XML into the stored form and back:
// eight header bytes, then the enciphered body. QJGameConfig loads when its single instance is
// created, so a test that plants a file destroys the instance first and creates it again
// afterwards. The last two tests also lean on the fixture's clock, which starts on 2026-01-01, and
// on whether a QJGameMain exists.
std::string encipher(const std::string& xml) {
    auto body = QJNetwork_Crypto::GetOrCreate().EncodeCfgString(xml);
    std::string bytes(QJGameConfig::kHeader, 8);
    bytes.append(reinterpret_cast<const char*>(body->data()), body->size());
    return bytes;
}

// The file must have at least the eight header bytes, which are skipped without a look. A body
// that can't be decoded comes back as an empty string.
std::string decipher(const std::string& file) {
    QJNetwork_Crypto::Bytes body(file.begin() + 8, file.end());
    auto plain = QJNetwork_Crypto::GetOrCreate().DecodeCfgString(body);
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

// The attributes go in as they are, with no escaping, so a case can hold values the config would
// not write itself.
std::string xmlWith(const std::string& attributes) {
    return "<QiljaxConfigFile><Config " + attributes + " /></QiljaxConfigFile>";
}

class SettingsFile : public AppTest {
protected:
    engine::PersistentData& Folder() { return D().GetWorld().GetPersistentData(); }
    std::string Stored() {
        std::string bytes;
        Folder().Read(QJGameConfig::kFileName, bytes);
        return bytes;
    }
};

struct Case {
    const char* name;
    // What is on disk before start: "cfg" bytes (enciphered xml unless raw), or an old "dat" file.
    std::string cfg;
    // True stores cfg byte for byte, false enciphers it first. An empty cfg stores no file in
    // either case.
    bool rawCfg;
    std::string dat;
    LT loginType;
    bool soundBGM;
    bool energySave;
    bool rewritten;  // config.cfg differs afterwards from what was there
    // Null means that the log is not checked for this case.
    const char* error;
};

TEST_F(SettingsFile, EveryKindOfStoredFileEndsInUsableValues) {
    // A missing or too short file is replaced by defaults, while one with a wrong header or broken
    // XML is left untouched and only logged. An unknown login type becomes None but an absent one
    // GooglePlayGame, and both are written back. "facebook" matches despite its case and causes no
    // rewrite.
    const Case cases[] = {
        {"missing", "", true, "", LT::None, true, false, true, nullptr},
        {"under 16 bytes", "HWLCFGF", true, "", LT::None, true, false, true, nullptr},
        {"wrong header", "XXXXXXXX0123456789abcdef", true, "", LT::None, true, false, false,
         "loadConfig Error : Header check error"},
        {"a good file", xmlWith("LoginType=\"Guest\" SoundBGM=\"False\" EnergySave=\"true\""), false, "",
         LT::Guest, false, true, false, nullptr},
        {"unknown login type", xmlWith("LoginType=\"Pigeon\" SoundBGM=\"False\""), false, "", LT::None, false,
         false, true, nullptr},
        {"login type in another case", xmlWith("LoginType=\"facebook\""), false, "", LT::FaceBook, true,
         false, false, nullptr},
        {"absent login type (an early file)", xmlWith("SoundBGM=\"False\""), false, "", LT::GooglePlayGame,
         false, false, true, nullptr},
        {"bad booleans keep their defaults",
         xmlWith("LoginType=\"Guest\" SoundBGM=\"nope\" EnergySave=\"1\""), false, "", LT::Guest, true, false,
         false, nullptr},
        {"malformed xml", "<QiljaxConfigFile><Config LoginType=", false, "", LT::None, true, false, false,
         "loadConfigData Exception Error : "},
        {"old plain file is taken over", "", true, xmlWith("LoginType=\"Guest\" SoundBGM=\"False\""),
         LT::Guest, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJGameConfig::DestroyInstance();
        // Both files go, or one case's leftovers would be read as the next one's input.
        Folder().Delete(QJGameConfig::kFileName);
        Folder().Delete(QJGameConfig::kOldFileName);
        // Stays empty when no config.cfg is planted, so any file written afterwards counts as
        // rewritten.
        std::string before;
        if (!c.cfg.empty()) {
            before = c.rawCfg ? c.cfg : encipher(c.cfg);
            Folder().WriteAtomic(QJGameConfig::kFileName, before);
        }
        if (!c.dat.empty()) Folder().WriteAtomic(QJGameConfig::kOldFileName, c.dat);
        // Otherwise an error logged by an earlier case could satisfy this one's check.
        D().Log().Clear();

        QJGameConfig& config = QJGameConfig::GetOrCreate();
        EXPECT_EQ(config.LoginType(), c.loginType);
        EXPECT_EQ(config.IsOnSoundBGM(), c.soundBGM);
        EXPECT_EQ(config.IsEnergySave(), c.energySave);
        EXPECT_EQ(Stored() != before, c.rewritten);
        if (c.error) {
            EXPECT_TRUE(D().Log().Contains(c.error));
        }
        if (!c.dat.empty()) {
            // Taking over the old file means its values are now in the enciphered one and the
            // plain one is deleted.
            EXPECT_FALSE(Folder().Exists(QJGameConfig::kOldFileName));
            EXPECT_NE(decipher(Stored()).find("LoginType=\"Guest\" SoundBGM=\"False\""), std::string::npos);
        }
    }
}

TEST_F(SettingsFile, WritesTheHeaderAndEveryAttributeInOrder) {
    QJGameConfig& config = QJGameConfig::GetOrCreate();
    config.ChangeLoginType(LT::Guest);
    // Read straight after the change with no frame between, so ChangeLoginType must write at once.
    const std::string file = Stored();
    ASSERT_GE(file.size(), 16u);
    // The length is given because the header's eighth byte is zero; without it the string would
    // end after seven.
    EXPECT_EQ(file.substr(0, 8), std::string("HWLCFGF\0", 8));
    // The whole text is compared, so a new attribute or another order fails here. With no notice
    // hidden, the two Popupnotice attributes are absent.
    EXPECT_EQ(decipher(file),
              "<QiljaxConfigFile><Config LoginType=\"Guest\" SoundBGM=\"True\" SoundFX=\"True\" "
              "SoundBattleFX=\"True\" "
              "EffectHigh=\"True\" EnergySave=\"False\" ScreenSaveMode=\"True\" ShowLines=\"True\" "
              "ShowParallelPartyUI=\"True\" IntroPlayed=\"False\"/></QiljaxConfigFile>");
}

TEST_F(SettingsFile, NoticesHiddenTodayAreKeptForTodayOnly) {
    QJGameConfig& config = QJGameConfig::GetOrCreate();
    EXPECT_TRUE(config.CanShowPopupnotice(7));
    config.AddPopupnoticeNoMoreToday(7);
    config.AddPopupnoticeNoMoreToday(12);
    // The ids are joined by underscores in the order they were added: 7, then 12, gives "7_12".
    EXPECT_NE(decipher(Stored()).find("PopupnoticeTodayDate=\"2026-01-01\" PopupnoticeTodayIDs=\"7_12\""),
              std::string::npos);

    // Read back on the same day: still hidden.
    QJGameConfig::DestroyInstance();
    QJGameConfig& again = QJGameConfig::GetOrCreate();
    EXPECT_FALSE(again.CanShowPopupnotice(7));
    EXPECT_FALSE(again.CanShowPopupnotice(12));
    EXPECT_TRUE(again.CanShowPopupnotice(8));

    // The next calendar day forgets the list and writes the file back without it.
    D().GetClock().AdvanceSeconds(24 * 3600.0);
    EXPECT_TRUE(again.CanShowPopupnotice(7));
    EXPECT_TRUE(again.PopupnoticeNoMoreToday().empty());
    EXPECT_EQ(decipher(Stored()).find("Popupnotice"), std::string::npos);
}

TEST_F(SettingsFile, EnergySavingHalvesTheFrameRateOnlyInTheGameScene) {
    QJGameConfig& config = QJGameConfig::GetOrCreate();
    // Energy saving is off by default, so one toggle turns it on.
    config.ToggleEnergySave();
    EXPECT_EQ(config.TargetFrameRate(), 60);  // on the title
    engine::Object* o = D().GetWorld().CreateObject("GameMain");
    // The component alone makes the difference: with a QJGameMain in the world the rate falls from
    // 60 to 30, though no scene was loaded.
    o->AddComponent<QJGameMain>();
    EXPECT_EQ(config.TargetFrameRate(), 30);
}

}  // namespace
