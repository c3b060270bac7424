#pragma once
// Work that finishes in a later frame (a web request, a picture download, a background load).
// The world polls every started operation once per frame on the main thread and runs its
// completion there.

#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return m_done; }
    virtual float Progress() const { return m_done ? 1.0f : 0.0f; }

    // Called once per frame until it returns true.
    virtual bool Poll() = 0;
    void MarkDone() { m_done = true; }

private:
    bool m_done = false;
};

}  // namespace engine
