/*
 * Turns pointer events into something a test can read: a click goes by message name to the
 * controller, which stores the sender's name and shows it in the title, while drags go straight to
 * the scroll view. The links between them are bound fields, and an event whose link is null is
 * dropped.
 */
#include "UiTestComponents.h"

#include "engine/TypeInfo.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

void UiTestButton::Bind(engine::Binder<UiTestButton>& b) {
    b.Field("m_Target", &UiTestButton::m_Target);
    b.Field("m_ScrollView", &UiTestButton::m_ScrollView);
}

void UiTestButton::OnPointerClick(const engine::PointerEvent&) {
    if (m_Target) m_Target->SendMessage("OnButtonClick", GetObject());
}

void UiTestButton::OnInitializePotentialDrag(const engine::PointerEvent& e) {
    if (m_ScrollView) m_ScrollView->OnInitializePotentialDrag(e);
}
void UiTestButton::OnBeginDrag(const engine::PointerEvent& e) {
    if (m_ScrollView) m_ScrollView->OnBeginDrag(e);
}
void UiTestButton::OnDrag(const engine::PointerEvent& e) {
    if (m_ScrollView) m_ScrollView->OnDrag(e);
}
void UiTestButton::OnEndDrag(const engine::PointerEvent& e) {
    if (m_ScrollView) m_ScrollView->OnEndDrag(e);
}

void UiTestController::Bind(engine::Binder<UiTestController>& b) {
    b.Field("m_Title", &UiTestController::m_Title);
    // The name must match the string OnPointerClick sends, or no click is recorded.
    b.Method("OnButtonClick", &UiTestController::OnButtonClick);
}

void UiTestController::OnButtonClick(engine::Object* sender) {
    // A null sender still adds an entry, so clicks.back() below has one to read.
    clicks.push_back(sender ? sender->Name() : std::string("(none)"));
    if (m_Title) m_Title->SetText("購入しました: " + clicks.back());
}

void RegisterUiTestComponents() {
    engine::RegisterUiComponents();
    engine::RegisterComponent<UiTestButton>();
    engine::RegisterComponent<UiTestController>();
}
