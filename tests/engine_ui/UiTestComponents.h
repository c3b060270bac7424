#pragma once
// Small stand-ins for the framework's button and a screen controller, so the widget tests can
// build a screen from data without the framework: the button calls "OnButtonClick" on its target
// with itself and passes drags on to its scroll list, as the real button does.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerHandler.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

class UiTestButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Object* m_Target = nullptr;
    engine::ScrollView* m_ScrollView = nullptr;
    int downs = 0;
    int ups = 0;
    int enters = 0;
    int exits = 0;

    static void Bind(engine::Binder<UiTestButton>& b);
    void OnPointerDown(const engine::PointerEvent&) override { ++downs; }
    void OnPointerUp(const engine::PointerEvent&) override { ++ups; }
    void OnPointerEnter(const engine::PointerEvent&) override { ++enters; }
    void OnPointerExit(const engine::PointerEvent&) override { ++exits; }
    void OnPointerClick(const engine::PointerEvent&) override;
    void OnInitializePotentialDrag(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    bool WantsDrag() const override { return m_ScrollView != nullptr; }
};

class UiTestController : public engine::Component {
public:
    engine::Text* m_Title = nullptr;
    std::vector<std::string> clicks;

    static void Bind(engine::Binder<UiTestController>& b);
    void OnButtonClick(engine::Object* sender);
};

void RegisterUiTestComponents();
