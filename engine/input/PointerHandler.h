#pragma once
// Components that take pointer events implement this. The input system sends down, up, enter and
// exit to the handler object under the pointer; click only when the pointer is released over the
// object it went down on and no drag has begun; drag events to the nearest object (from the one
// pressed up to the canvas) whose handler WantsDrag.

#include "engine/input/PointerEvent.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual bool WantsDrag() const { return false; }
};

}  // namespace engine
