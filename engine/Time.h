#pragma once
// Frame time of a world: scaled and unscaled delta, time scale, time since start, frame count.

namespace engine {

class Time {
public:
    float DeltaTime() const { return m_delta; }
    float UnscaledDeltaTime() const { return m_unscaledDelta; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since the world started.
    double SinceStart() const { return m_time; }
    // Real (unscaled) seconds since the world started.
    double RealSinceStart() const { return m_realTime; }
    long long FrameCount() const { return m_frame; }

    // Called by the world at the start of each frame.
    void Advance(float unscaledDelta) {
        m_unscaledDelta = unscaledDelta;
        m_delta = unscaledDelta * m_timeScale;
        m_time += m_delta;
        m_realTime += m_unscaledDelta;
        ++m_frame;
    }

private:
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_timeScale = 1.0f;
    double m_time = 0.0;
    double m_realTime = 0.0;
    long long m_frame = 0;
};

}  // namespace engine
