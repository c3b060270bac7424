#pragma once
// The audio backend of tests and of the headless game: plays nothing, records every request so a test
// can ask what played, in order, at what volume.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioSink : public AudioBackend {
public:
    enum class Kind { Music, Effect, StopMusic };
    struct Played {
        Kind kind;
        std::string path;
        float volume;
        bool loop;
    };

    bool PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { m_musicVolume = volume; }
    bool PlayEffect(const std::string& path, float volume) override;

    // The most recent requests, at most kMaxHistory: a long headless run must not grow without end.
    static constexpr size_t kMaxHistory = 10000;
    const std::vector<Played>& History() const { return m_history; }
    int CountEffects(const std::string& path) const;
    const std::string& CurrentMusic() const { return m_music; }
    float MusicVolume() const { return m_musicVolume; }
    void Clear() { m_history.clear(); }

private:
    void record(Played p);

    std::vector<Played> m_history;
    std::string m_music;
    float m_musicVolume = 1.0f;
};

}  // namespace engine
