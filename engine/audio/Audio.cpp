/*
 * Keeps one shared state for the current track, its master volume and an optional fade, and hands
 * playback to the active backend. A fade has no timer of its own: Sync works out the level from
 * the current world's clock, and playing, stopping, changing or querying music runs it first. The
 * backend receives master volume and fade level multiplied into one number. When a fade to zero
 * completes, Sync itself stops the track.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/HeadlessAudioSink.h"

namespace engine {

namespace {

struct State {
    HeadlessAudioSink sink;
    AudioBackend* backend = nullptr;
    std::string music;
    float volume = 1.0f;
    float fade = 1.0f;  // 0..1 multiplier on volume
    // A fade in progress runs on the current world's real time, so it advances the same way in
    // the window and headless, whoever drives the frames.
    bool fading = false;
    float fadeFrom = 1.0f;
    float fadeTo = 1.0f;
    double fadeStart = 0.0;
    double fadeSeconds = 0.0;
    // Only compared with the current world, never dereferenced: fadeStart has a meaning only on
    // that world's clock.
    const World* fadeWorld = nullptr;
    std::set<std::string, std::less<>> failed;
};

State& S() {
    static State s;
    return s;
}

double Now() {
    const World* w = World::Current();
    return w ? w->GetTime().RealSinceStart() : 0.0;
}

void ApplyVolume() { Audio::Backend().SetMusicVolume(S().volume * S().fade); }

void ReportFailure(std::string_view path) {
    auto& failed = S().failed;
    if (failed.find(path) != failed.end()) return;
    failed.emplace(path);
    Log::Warning("Audio: could not play " + std::string(path));
}

void StartFade(float to, float seconds) {
    State& s = S();
    s.fading = true;
    s.fadeFrom = s.fade;
    s.fadeTo = to;
    s.fadeStart = Now();
    s.fadeSeconds = seconds;
    s.fadeWorld = World::Current();
}

void StopNow() {
    State& s = S();
    s.music.clear();
    s.fading = false;
    s.fade = 1.0f;
    Audio::Backend().StopMusic();
}

// Brings a fade up to the present.
void Sync() {
    State& s = S();
    if (!s.fading) return;
    // A fade of no length, or one begun under another world, counts as finished and jumps to its
    // end level.
    double k = 1.0;
    if (s.fadeWorld == World::Current() && s.fadeSeconds > 0.0)
        k = std::clamp((Now() - s.fadeStart) / s.fadeSeconds, 0.0, 1.0);
    // Fading from 1 to 0 over 2 s, at 0.5 s k is 0.25 and the level 0.75; a master volume of 0.8
    // then sends 0.6.
    s.fade = s.fadeFrom + (s.fadeTo - s.fadeFrom) * static_cast<float>(k);
    if (k >= 1.0) {
        s.fading = false;
        if (s.fadeTo <= 0.0f) {
            StopNow();
            // StopNow has put the level back to 1, so this leaves before ApplyVolume can send it.
            return;
        }
    }
    ApplyVolume();
}

}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    S().backend = backend;
    ApplyVolume();
}

AudioBackend& Audio::Backend() { return S().backend ? *S().backend : S().sink; }

HeadlessAudioSink& Audio::Sink() { return S().sink; }

void Audio::PlayMusic(std::string_view path, bool loop, float fadeInSeconds) {
    Sync();
    State& s = S();
    if (path.empty()) return;
    // A track on its way out does not count as playing: asking for it again restarts it instead of
    // letting it fade to silence.
    const bool fadingOut = s.fading && s.fadeTo <= 0.0f;
    if (s.music == path && !fadingOut) return;
    s.music.assign(path);
    s.fading = false;
    // Must come before StartFade, which copies this level as the fade's starting point.
    s.fade = fadeInSeconds > 0.0f ? 0.0f : 1.0f;
    if (fadeInSeconds > 0.0f) StartFade(1.0f, fadeInSeconds);
    // Set before the track starts, so a fade-in does not open at the previous level.
    ApplyVolume();
    if (!Backend().PlayMusic(s.music, loop)) ReportFailure(path);
}

void Audio::StopMusic(float fadeOutSeconds) {
    Sync();
    State& s = S();
    if (s.music.empty()) return;
    if (fadeOutSeconds > 0.0f) {
        // The track stays current while it fades; its name is cleared when Sync reaches the end.
        StartFade(0.0f, fadeOutSeconds);
        return;
    }
    StopNow();
}

void Audio::PlayEffect(std::string_view path, float volume) {
    if (path.empty()) return;
    if (!Backend().PlayEffect(std::string(path), std::clamp(volume, 0.0f, 1.0f))) ReportFailure(path);
}

void Audio::SetMusicVolume(float volume) {
    Sync();
    S().volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

const std::string& Audio::CurrentMusic() {
    Sync();
    return S().music;
}

bool Audio::IsMusicFading() {
    Sync();
    return S().fading;
}

float Audio::MusicFadeLevel() {
    Sync();
    return S().fade;
}

void Audio::Update() { Sync(); }

void Audio::Reset() {
    State& s = S();
    s.backend = nullptr;
    s.music.clear();
    s.volume = 1.0f;
    s.fade = 1.0f;
    s.fading = false;
    s.fadeWorld = nullptr;
    s.failed.clear();
    s.sink.Clear();
    s.sink.SetMusicVolume(1.0f);
}

}  // namespace engine
