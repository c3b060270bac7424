/*
 * Plays one music track and overlapping effects through SDL_mixer. Open must succeed first; until
 * then the play calls return false and the others do nothing. Music is loaded anew by each
 * PlayMusic that finds its file, while effect clips are loaded once and kept in m_chunks until the
 * destructor.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    // Playback stops before the sounds are freed, and they are freed before the mixer that loaded
    // them closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& [path, chunk] : m_chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer: ") + Mix_GetError());
        // Undoes the init above here, since the destructor returns early while m_open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(16);
    m_open = true;
    return true;
}

bool SdlAudio::PlayMusic(const std::string& path, bool loop) {
    if (!m_open) return false;
    // Resolved before the old track is halted, so an unknown path leaves it playing; a file that
    // fails to load leaves silence.
    const std::string file = m_resources.Resolve(path, {".ogg", ".wav", ".mp3"});
    if (file.empty()) return false;
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    m_music = Mix_LoadMUS(file.c_str());
    if (!m_music) return false;
    return Mix_PlayMusic(m_music, loop ? -1 : 1) == 0;
}

void SdlAudio::StopMusic() {
    if (!m_open) return;
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    // Cleared so that a later PlayMusic or the destructor does not free the track again.
    m_music = nullptr;
}

void SdlAudio::SetMusicVolume(float volume) {
    if (!m_open) return;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; input outside 0 to 1 is clamped.
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudio::PlayEffect(const std::string& path, float volume) {
    if (!m_open) return false;
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) {
        const std::string file = m_resources.Resolve(path, {".wav", ".ogg", ".mp3"});
        Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
        // A failed load is stored as null, so later plays of that path return false without
        // searching again.
        it = m_chunks.emplace(path, chunk).first;
    }
    if (!it->second) return false;
    // The volume belongs to this play, not to the clip: set on the channel before it starts, so a
    // copy of the same clip still sounding keeps its own volume.
    const int channel = Mix_GroupAvailable(-1);
    // No free channel is not a failure worth reporting: the effect is simply skipped.
    if (channel < 0) return true;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, it->second, 0);
    return true;
}

}  // namespace engine
