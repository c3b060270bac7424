/*
 * Turns play and stop requests into history entries and reports success for every play, so Audio
 * logs no failure while this sink is active.
 */
#include "engine/audio/HeadlessAudioSink.h"

#include <cstddef>
#include <utility>

namespace engine {

// At 10000 entries the oldest 5000 go before the new one is added, leaving 5001; CountEffects sees
// only what remains.
void HeadlessAudioSink::record(Played p) {
    // Forget the older half at once rather than one entry per request.
    if (m_history.size() >= kMaxHistory)
        m_history.erase(m_history.begin(), m_history.begin() + static_cast<std::ptrdiff_t>(kMaxHistory / 2));
    m_history.push_back(std::move(p));
}

bool HeadlessAudioSink::PlayMusic(const std::string& path, bool loop) {
    m_music = path;
    // Stores the volume at this moment; a fade-in started by Audio is therefore recorded at 0.
    record({Kind::Music, path, m_musicVolume, loop});
    return true;
}

void HeadlessAudioSink::StopMusic() {
    // Recorded before the clear so that the entry names the stopped track.
    record({Kind::StopMusic, m_music, 0.0f, false});
    m_music.clear();
}

bool HeadlessAudioSink::PlayEffect(const std::string& path, float volume) {
    record({Kind::Effect, path, volume, false});
    return true;
}

int HeadlessAudioSink::CountEffects(const std::string& path) const {
    int n = 0;
    for (const auto& p : m_history)
        if (p.kind == Kind::Effect && p.path == path) ++n;
    return n;
}

}  // namespace engine
