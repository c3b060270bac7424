#include "engine/audio/Audio.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/audio/HeadlessAudioSink.h"

namespace engine {

namespace {

struct State {
    HeadlessAudioSink sink;
    AudioBackend* backend = nullptr;
    std::string music;
    float volume = 1.0f;
    float fade = 1.0f;       // 0..1 multiplier on volume
    float fadeSpeed = 0.0f;  // per second; negative fades out
    std::set<std::string, std::less<>> failed;
};

State& S() {
    static State s;
    return s;
}

void ApplyVolume() { Audio::Backend().SetMusicVolume(S().volume * S().fade); }

void ReportFailure(std::string_view path) {
    auto& failed = S().failed;
    if (failed.find(path) != failed.end()) return;
    failed.emplace(path);
    Log::Warning("Audio: could not play " + std::string(path));
}

}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    S().backend = backend;
    ApplyVolume();
}

AudioBackend& Audio::Backend() { return S().backend ? *S().backend : S().sink; }

HeadlessAudioSink& Audio::Sink() { return S().sink; }

void Audio::PlayMusic(std::string_view path, bool loop, float fadeInSeconds) {
    State& s = S();
    if (path.empty()) return;
    if (s.music == path && s.fadeSpeed >= 0.0f) return;
    s.music.assign(path);
    s.fade = fadeInSeconds > 0.0f ? 0.0f : 1.0f;
    s.fadeSpeed = fadeInSeconds > 0.0f ? 1.0f / fadeInSeconds : 0.0f;
    ApplyVolume();
    if (!Backend().PlayMusic(s.music, loop)) ReportFailure(path);
}

void Audio::StopMusic(float fadeOutSeconds) {
    State& s = S();
    if (s.music.empty()) return;
    if (fadeOutSeconds > 0.0f) {
        s.fadeSpeed = -1.0f / fadeOutSeconds;
        return;
    }
    s.music.clear();
    s.fadeSpeed = 0.0f;
    s.fade = 1.0f;
    Backend().StopMusic();
}

void Audio::PlayEffect(std::string_view path, float volume) {
    if (path.empty()) return;
    if (!Backend().PlayEffect(std::string(path), std::clamp(volume, 0.0f, 1.0f))) ReportFailure(path);
}

void Audio::SetMusicVolume(float volume) {
    S().volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

const std::string& Audio::CurrentMusic() { return S().music; }

bool Audio::IsMusicFading() { return S().fadeSpeed != 0.0f; }

float Audio::MusicFadeLevel() { return S().fade; }

void Audio::Update(float dt) {
    State& s = S();
    if (s.fadeSpeed == 0.0f || !(dt > 0.0f)) return;
    s.fade += s.fadeSpeed * dt;
    if (s.fadeSpeed > 0.0f && s.fade >= 1.0f) {
        s.fade = 1.0f;
        s.fadeSpeed = 0.0f;
    } else if (s.fadeSpeed < 0.0f && s.fade <= 0.0f) {
        s.fade = 0.0f;
        StopMusic(0.0f);
        return;
    }
    ApplyVolume();
}

void Audio::Reset() {
    State& s = S();
    s.backend = nullptr;
    s.music.clear();
    s.volume = 1.0f;
    s.fade = 1.0f;
    s.fadeSpeed = 0.0f;
    s.failed.clear();
    s.sink.Clear();
    s.sink.SetMusicVolume(1.0f);
}

}  // namespace engine
