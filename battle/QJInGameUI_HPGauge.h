#pragma once
// The HP bar over a unit, hidden at full HP; taken from the object pool under its battle's gauge
// holder. A boss's fill also drives the dungeon overlay's boss bar.

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
class QJCharacter;

class QJInGameUI_HPGauge : public engine::Component {
public:
    engine::Object* m_GO_Images = nullptr;
    engine::Image* m_Image_Gauge = nullptr;

    static void Bind(engine::Binder<QJInGameUI_HPGauge>& b);
    void Start() override;

    void InitializeHPGauge(QJCharacter* owner);
    float GetY() const { return m_fY; }
    void OnHPChanged();
    void OnUpdatePosition();
    float Fill() const { return m_fFill; }
    bool Shown() const;

private:
    void InitializeGauge();

    QJCharacter* m_Owner = nullptr;
    float m_fY = 60.0f;
    float m_fFill = 1.0f;
};
