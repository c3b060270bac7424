// Sound through the headless sink (what played, fades, failures that never stop the game) and the
// device services (link opening rules, platform identity).

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/TestDriver.h"
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudioSink.h"
#include "engine/render/Device.h"

using namespace engine;

namespace {

// Refuses every play request, to drive the failure path.
class FailingAudio : public AudioBackend {
public:
    bool PlayMusic(const std::string&, bool) override { return false; }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool PlayEffect(const std::string&, float) override { return false; }
};

TEST(AudioTest, SinkRecordsMusicAndEffectsWithVolumes) {
    // Audio is used through static calls, so its state outlives a test and has to be cleared
    // first.
    Audio::Reset();
    Audio::PlayMusic("BGM/BGM_01");
    Audio::PlayMusic("BGM/BGM_01");  // the same track goes on
    Audio::PlayEffect("Sound/click", 0.5f);
    Audio::PlayEffect("Sound/click", 3.0f);  // clamped
    // A reference to the live history, so the checks after the long loop see the newer entries
    // too.
    const auto& h = Audio::Sink().History();
    // Four calls leave three entries because the repeated track adds none. The effects are
    // therefore at indexes 1 and 2.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].kind, HeadlessAudioSink::Kind::Music);
    EXPECT_TRUE(h[0].loop);
    EXPECT_FLOAT_EQ(h[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(h[2].volume, 1.0f);
    EXPECT_EQ(Audio::Sink().CountEffects("Sound/click"), 2);
    EXPECT_EQ(Audio::CurrentMusic(), "BGM/BGM_01");
    // A long headless run keeps only the recent requests, the newest last.
    for (int i = 0; i < 25000; ++i)
        Audio::PlayEffect(i % 2 ? "Sound/hit" : "Sound/swing");
    EXPECT_LE(h.size(), HeadlessAudioSink::kMaxHistory);
    // The last i is 24999, which is odd, so the newest entry is the hit.
    EXPECT_EQ(h.back().path, "Sound/hit");
}

TEST(AudioTest, FadesFollowTheFramesThenStop) {
    Audio::Reset();
    TestDriver driver;  // fades run on the world's time, headless as in the window
    Audio::SetMusicVolume(0.8f);
    Audio::PlayMusic("BGM/BGM_02", true, 0.5f);
    // A fade-in starts from silence, whatever the music volume is set to.
    EXPECT_FLOAT_EQ(Audio::Sink().MusicVolume(), 0.0f);
    driver.StepSeconds(0.25f);
    EXPECT_NEAR(Audio::MusicFadeLevel(), 0.5f, 0.02f);
    // The sink gets the set volume times the fade level: halfway through the fade, 0.8 * 0.5 =
    // 0.4.
    EXPECT_NEAR(Audio::Sink().MusicVolume(), 0.4f, 0.02f);
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(Audio::IsMusicFading());
    EXPECT_NEAR(Audio::Sink().MusicVolume(), 0.8f, 1e-5f);
    Audio::StopMusic(1.0f);
    driver.StepSeconds(0.5f);
    EXPECT_NEAR(Audio::MusicFadeLevel(), 0.5f, 0.02f);
    // A track that is fading out still counts as current. It is cleared, and the stop recorded,
    // only once the full second has passed, here after 0.5 + 0.6 s.
    EXPECT_EQ(Audio::Sink().CurrentMusic(), "BGM/BGM_02");
    driver.StepSeconds(0.6f);
    EXPECT_EQ(Audio::CurrentMusic(), "");
    EXPECT_EQ(Audio::Sink().History().back().kind, HeadlessAudioSink::Kind::StopMusic);
    // The same track asked for again during its fade-out plays on at full volume.
    Audio::PlayMusic("BGM/BGM_03");
    Audio::StopMusic(1.0f);
    driver.StepSeconds(0.5f);
    // Unlike a plain repeat, this call has work to do: it must cancel the pending stop and bring
    // the level back from about 0.5 to 1.
    Audio::PlayMusic("BGM/BGM_03");
    EXPECT_FALSE(Audio::IsMusicFading());
    EXPECT_FLOAT_EQ(Audio::MusicFadeLevel(), 1.0f);
    Audio::Reset();
}

TEST(AudioTest, FailuresAreLoggedOnceAndNeverFatal) {
    Audio::Reset();
    FailingAudio failing;
    // Audio is handed a pointer to a local, so failing must outlive every call that goes through
    // it.
    Audio::SetBackend(&failing);
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        Audio::PlayEffect("Sound/missing");
    Audio::PlayMusic("BGM/missing");
    int warnings = 0;
    for (const auto& e : log.Entries())
        if (e.message.find("Audio: could not play") != std::string::npos) ++warnings;
    // One warning for each path: the three tries at the effect give one and the music gives the
    // other. They are logged below error level, which the next check confirms.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(log.CountErrors(), 0);
    Audio::Reset();
}

TEST(DeviceTest, OnlyWebAndMailLinksOpen) {
    // The scheme decides first and its letter case does not matter, as HTTP shows. An accepted
    // scheme is still refused when the link contains a blank or a line break.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com?subject=ID%201234", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.com/ --option", false},  // a blank could start a second argument
        {"https://exa\nmple.com", false},
        {"", false},
    };
    // Must exist before the loop, so that it catches the refusals logged there.
    LogCapture log;
    for (const auto& c : cases)
        EXPECT_EQ(Device::OpenURL(c.url), c.ok) << c.url;
    // The third case is the last one accepted. The six refusals after it leave the remembered link
    // unchanged.
    EXPECT_EQ(Device::LastOpenedUrl(), "mailto:help@example.com?subject=ID%201234");
    EXPECT_TRUE(log.Contains("OpenURL refused: file:///etc/passwd"));
    EXPECT_EQ(Device::Platform(), "pc");
    // The model's text is not pinned down, only that there is one.
    EXPECT_FALSE(Device::Model().empty());
}

}  // namespace
