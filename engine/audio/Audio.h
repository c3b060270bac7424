#pragma once
// The game's sound: one music track with loop and fades, and one-shot effects at a volume, all by
// resource path. Forwards to the backend chosen at start (the headless sink until one is set). Sound
// never stops the game: a clip that fails to play is logged once and forgotten.

#include <string>
#include <string_view>

namespace engine {

class AudioBackend;
class HeadlessAudioSink;

class Audio {
public:
    // Null restores the built-in headless sink. The backend is not owned.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend& Backend();
    // The built-in sink, for tests that run without a backend of their own.
    static HeadlessAudioSink& Sink();

    // fadeIn 0 starts at full volume; the same track already playing goes on.
    static void PlayMusic(std::string_view path, bool loop = true, float fadeInSeconds = 0.0f);
    // fadeOut 0 stops at once; otherwise the volume falls to silence, then the track stops.
    static void StopMusic(float fadeOutSeconds = 0.0f);
    static void PlayEffect(std::string_view path, float volume = 1.0f);
    // Master music volume (the player's setting), 0 to 1; fades scale it.
    static void SetMusicVolume(float volume);

    static const std::string& CurrentMusic();
    static bool IsMusicFading();
    static float MusicFadeLevel();

    // Fades follow the current world's real time. Every call above brings them up to date; the
    // window backend also calls this once a frame so the mixer's volume moves smoothly.
    static void Update();
    // Back to silence, default volume and the built-in sink.
    static void Reset();
};

}  // namespace engine
