#pragma once
// Components that react to a completed tap or click on their object (a press and release on it)
// implement this; the input system and the test driver deliver clicks through it.

namespace engine {

class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    virtual void OnClick() = 0;
    // False while a tap would do nothing (a disabled button): a replay's tap waits for it.
    virtual bool TakesClicks() const { return true; }
};

}  // namespace engine
