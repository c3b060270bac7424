#pragma once
// A per-frame countdown: set it, tick it with the frame time, and it reports the frame it ran out.

namespace engine {

class Countdown {
public:
    void Start(float seconds) {
        m_left = seconds;
        m_running = true;
    }
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }
    float Left() const { return m_running ? m_left : 0.0f; }
    // True once, on the tick that takes it to zero or below.
    bool Tick(float dt) {
        if (!m_running) return false;
        m_left -= dt;
        if (m_left > 0.0f) return false;
        m_running = false;
        return true;
    }

private:
    float m_left = 0.0f;
    bool m_running = false;
};

}  // namespace engine
