#pragma once
// The attribution service: not wired up in this build, so every event is dropped.

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

class QJAdjust : public engine::Component {
public:
    static QJAdjust* Instance;
    void TrackEvent(const std::string&) {}
    bool IsEnabled() const { return m_bEnabled; }
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    static void Bind(engine::Binder<QJAdjust>&) {}

private:
    bool m_bEnabled = false;
};
