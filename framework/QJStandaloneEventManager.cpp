/*
 * Takes a cutscene from its table id to the report of its end. StartStandaloneEventMode has
 * startEvent find and instantiate the prefab, which leaves one handle to the instance and one to
 * its HWLEvent player. Update polls the player and reports once it has stopped. The instance
 * outlives that report and stays until EndStandaloneEventMode destroys it.
 */
#include "framework/QJStandaloneEventManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/HWLEvent.h"
#include "framework/ZBFrameworkHooks.h"

void QJStandaloneEventManager::Bind(engine::Binder<QJStandaloneEventManager>& b) {
    b.Field("m_GO_EventRoot", &QJStandaloneEventManager::m_GO_EventRoot);
    b.Method("onFinishedEventPlaying", &QJStandaloneEventManager::onFinishedEventPlaying);
}

void QJStandaloneEventManager::InitializeManager() { GetObject()->SetActive(false); }

void QJStandaloneEventManager::StartStandaloneEventMode(uint32_t uiEventId) {
    ZBFrameworkHooks& hooks = ZBFrameworkHooks::Get();
    if (hooks.CommonUIExists()) hooks.CancelAllMessageBox();
    // A cutscene still present stays until EndStandaloneEventMode tears it down.
    m_goCurrentEvent.Reset();
    // With the old player forgotten, Update cannot report its end on top of the one a failed start
    // reports below.
    m_currentEvent.Reset();

    if (!startEvent(uiEventId)) {
        // The caller goes on as if the cutscene had played.
        engine::Log::Error("StartStandaloneEventMode failed");
        // The delayed call sends a failed start through the same end report as a finished
        // cutscene. The string has to stay the name registered in Bind.
        Invoke("onFinishedEventPlaying", 0.6f);
        return;
    }
    hooks.StopBGM();
    GetObject()->SetActive(true);
}

bool QJStandaloneEventManager::startEvent(uint32_t uiEventId) {
    std::string prefabName;
    if (!ZBFrameworkHooks::Get().FindEventPrefabName(uiEventId, prefabName)) {
        engine::Log::Error("StartStandaloneEventMode EventTable not found : " + std::to_string(uiEventId));
        return false;
    }
    engine::World* world = GetWorld();
    const std::string path = "prefab/event/" + prefabName;
    // A missing world also yields a null source, so world is known to be set once the check below
    // has passed.
    engine::TemplateRef source = world ? world->GetResources().LoadTemplate(path) : nullptr;
    if (!source) {
        engine::Log::Error("StartStandaloneEventMode load failed : " + path);
        return false;
    }

    engine::Object* root = m_GO_EventRoot.Get();
    engine::Object* instance = world->Instantiate(*source, root);
    if (!instance) return false;
    // Stored before the player check: if the prefab has no HWLEvent the start fails, but
    // EndStandaloneEventMode can still destroy the instance.
    m_goCurrentEvent = engine::Handle<engine::Object>(instance);

    // Stretch the cutscene over the event root.
    engine::Transform& tr = instance->GetTransform();
    tr.localRotationZ = 0.0f;
    tr.localScale = {1.0f, 1.0f, 1.0f};
    engine::RectData& rect = instance->Rect();
    instance->SetHasRect(true);
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f, root ? root->Rect().anchoredPosition.z : 0.0f};

    HWLEvent* player = instance->GetComponent<HWLEvent>();
    if (!player) return false;
    m_currentEvent = engine::Handle<HWLEvent>(player);
    player->m_AutoStart = HWLEvent::eAutoStart::AutoStart;
    return true;
}

void QJStandaloneEventManager::EndStandaloneEventMode() {
    engine::World* world = GetWorld();
    if (engine::Object* instance = m_goCurrentEvent.Get(); instance && world) world->Destroy(instance);
    m_goCurrentEvent.Reset();
    m_currentEvent.Reset();
    if (world) world->GetResources().UnloadUnused();
    GetObject()->SetActive(false);
}

void QJStandaloneEventManager::PauseStandaloneEvent() { GetObject()->SetActive(false); }

void QJStandaloneEventManager::ResumeStandaloneEvent() {
    // Tests the instance, not the player, whose handle is already empty once the end has been
    // reported.
    if (m_goCurrentEvent) GetObject()->SetActive(true);
}

void QJStandaloneEventManager::Update(float) {
    HWLEvent* player = m_currentEvent.Get();
    // A player that is not yet initialised counts as unfinished; otherwise one that has not begun
    // to play would be reported as ended.
    if (!player || !player->IsInitialized() || player->IsPlaying()) return;
    // Reported once: the player is forgotten as soon as its end has gone out.
    m_currentEvent.Reset();
    onFinishedEventPlaying();
}

void QJStandaloneEventManager::onFinishedEventPlaying() {
    ZBFrameworkHooks& hooks = ZBFrameworkHooks::Get();
    // GameMain takes precedence when the title exists too; with neither present, nothing is told.
    if (hooks.GameMainExists()) {
        hooks.GameMainEndStandaloneEvent();
    } else if (hooks.TitleExists()) {
        hooks.TitleEndStandaloneEvent();
    }
}

ENGINE_REGISTER_COMPONENT(QJStandaloneEventManager);
