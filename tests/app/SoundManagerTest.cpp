// The sound manager: one music track with a one-second fade between tracks, the music switch,
// and reserved effects that start one per frame.
#include "AppFixture.h"
#include "app/QJGameConfig.h"
#include "app/QJSoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudioSink.h"

namespace {

// Drives the sound manager singleton and reads the outcome from the headless sink: current track,
// volume and effect history. The tests step the driver between calls because fades and reserved
// effects advance with its frames. The sound switches are toggles, so the tests rely on them
// starting on.
class Sound : public AppTest {
protected:
    QJSoundManager& S() { return QJSoundManager::Instance(); }
    engine::HeadlessAudioSink& Sink() { return engine::Audio::Sink(); }
    static engine::SoundAsset Clip(const char* path) {
        engine::SoundAsset a;
        a.path = path;
        return a;
    }
};

TEST_F(Sound, TracksSwitchAfterAOneSecondFade) {
    S().PlayBGM(2);
    D().Step();
    EXPECT_EQ(Sink().CurrentMusic(), "BGM/BGM_02");
    EXPECT_FLOAT_EQ(Sink().MusicVolume(), 0.5f);

    S().PlayBGM(0);
    D().StepSeconds(0.5f);
    EXPECT_EQ(Sink().CurrentMusic(), "BGM/BGM_02");
    EXPECT_LT(Sink().MusicVolume(), 0.3f);
    // Half way through the fade the volume is down from 0.5 to about 0.25. This call changes only
    // the next track: 0.5 s + 0.55 s completes the running fade, while a new one would have 0.45 s
    // left.
    S().PlayBGM(1);  // within the same fade: it is not restarted
    D().StepSeconds(0.55f);
    EXPECT_EQ(Sink().CurrentMusic(), "BGM/BGM_01");
    EXPECT_EQ(S().CurrentBgmIndex(), 1);

    S().PlayBGM(1);  // the same track: full volume, no restart
    EXPECT_FLOAT_EQ(Sink().MusicVolume(), 0.5f);
    S().StopBGM();
    D().StepSeconds(1.1f);
    EXPECT_EQ(S().CurrentBgmIndex(), -1);
}

TEST_F(Sound, WithMusicOffTheTrackIsRememberedAndStartsWhenSwitchedOn) {
    QJGameConfig::GetOrCreate().ToggleSoundBGM();
    S().PlayBGM(3);
    D().Step();
    EXPECT_EQ(S().CurrentBgmIndex(), 3);
    EXPECT_TRUE(Sink().CurrentMusic().empty());
    QJGameConfig::Instance->ToggleSoundBGM();
    // No frame is stepped after the toggle, so the switch itself must start the track.
    EXPECT_EQ(Sink().CurrentMusic(), "BGM/BGM_03");
    EXPECT_FLOAT_EQ(S().BgmVolume(), 0.5f);
}

TEST_F(Sound, ReservedEffectsPlayOncePerClipOnePerFrame) {
    S();
    Sink().Clear();
    for (int i = 0; i < 3; ++i)
        S().ReservePlayFX(Clip("Sound/hit"));
    D().Step(3);
    EXPECT_EQ(Sink().CountEffects("Sound/hit"), 1);
    S().ReservePlayFX(Clip("Sound/hit"));
    S().ReservePlayFX(Clip("Sound/coin"));
    S().ReservePlayFX(Clip("Sound/levelup"));
    D().Step();
    // The earlier hit plus one new clip; two more frames make 4. Hit can be reserved again once
    // played.
    EXPECT_EQ(Sink().History().size(), 2u);
    D().Step(2);
    EXPECT_EQ(Sink().History().size(), 4u);
    QJGameConfig::Instance->ToggleSoundBattleFX();
    S().PlayBattleSound(Clip("Sound/hit"), 0.5f);
    EXPECT_EQ(Sink().History().size(), 4u);
}

}  // namespace
