/*
 * Keeps one preview object under the component's own object, created on enable and destroyed with
 * the component.
 */
#include "framework/QJEventTest.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"

void QJEventTest::OnEnable() {
    engine::Log::Info("QJEventTest OnEnable");
    // Disabling leaves the root in place, so a later enable finds the handle set and does not add
    // a second one.
    if (m_GO_PreviewRoot) return;
    engine::World* world = GetWorld();
    if (!world) return;
    engine::Object* preview = world->CreateObject("PreviewRoot", GetObject());
    preview->SetLayer(GetObject()->Layer());
    preview->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    preview->SetHasRect(true);
    engine::RectData& rect = preview->Rect();
    // Anchors on opposite parent corners with a zero sizeDelta give exactly the parent's size: 800
    // by 600 under an 800 by 600 parent.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    m_GO_PreviewRoot = engine::Handle<engine::Object>(preview);
    setChildDontSave(preview);
}

void QJEventTest::OnDestroy() {
    engine::Log::Info("QJEventTest OnDestroy");
    engine::World* world = GetWorld();
    if (engine::Object* preview = m_GO_PreviewRoot.Get(); preview && world) world->DestroyImmediate(preview);
    m_GO_PreviewRoot.Reset();
}

void QJEventTest::setChildDontSave(engine::Object* parent) {
    if (!parent) return;
    for (engine::Object* child : parent->Children())
        setChildDontSave(child);
}

ENGINE_REGISTER_COMPONENT(QJEventTest);
