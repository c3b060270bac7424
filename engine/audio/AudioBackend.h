#pragma once
// Where sound goes: the mixer of the window backend, or the headless sink of tests. Clips are named by
// resource path; a backend that cannot play one says so by returning false and nothing else happens.

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the music track; a track already playing is replaced.
    virtual bool PlayMusic(const std::string& path, bool loop) = 0;
    virtual void StopMusic() = 0;
    // 0 (silent) to 1.
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool PlayEffect(const std::string& path, float volume) = 0;
};

}  // namespace engine
