#include "engine/audio/HeadlessAudioSink.h"

namespace engine {

bool HeadlessAudioSink::PlayMusic(const std::string& path, bool loop) {
    m_music = path;
    m_history.push_back({Kind::Music, path, m_musicVolume, loop});
    return true;
}

void HeadlessAudioSink::StopMusic() {
    m_history.push_back({Kind::StopMusic, m_music, 0.0f, false});
    m_music.clear();
}

bool HeadlessAudioSink::PlayEffect(const std::string& path, float volume) {
    m_history.push_back({Kind::Effect, path, volume, false});
    return true;
}

int HeadlessAudioSink::CountEffects(const std::string& path) const {
    int n = 0;
    for (const auto& p : m_history)
        if (p.kind == Kind::Effect && p.path == path) ++n;
    return n;
}

}  // namespace engine
