#pragma once
// The mixer of the window backend (SDL2_mixer): one music stream and effects on free channels, clips
// loaded from the data folder by resource path and kept. If the sound device cannot open, Open fails
// and the game goes on with the headless sink.

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Resources;

class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(Resources& resources) : m_resources(resources) {}
    ~SdlAudio() override;
    bool Open();

    bool PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool PlayEffect(const std::string& path, float volume) override;

private:
    Resources& m_resources;
    bool m_open = false;
    Mix_Music* m_music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
};

}  // namespace engine
