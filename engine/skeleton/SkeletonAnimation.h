#pragma once
// The skeleton component of a figure: loads its model by resource path, wears the initial skin,
// plays the initial animation, and advances every frame on the world's scaled time. The battle units
// and the wait mascot drive it through State(). In the window it is drawn as a stand-in figure: each
// slot that shows an attachment is a coloured shape in its slot's colour times the tint.

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/WorldDrawable.h"
#include "engine/skeleton/SkeletonState.h"

namespace engine {

class SkeletonAnimation : public Component, public WorldDrawable {
public:
    std::string m_strSkeleton;  // resource path of the model
    std::string m_strInitialSkin;
    std::string m_strAnimationName;
    bool m_bLoop = true;
    float m_fTimeScale = 1.0f;
    int m_nSortingOrder = 0;
    float m_fScale = 0.01f;  // world units per model unit

    static void Bind(Binder<SkeletonAnimation>& b);

    SkeletonState& State() { return m_state; }
    const SkeletonState& State() const { return m_state; }
    bool IsLoaded() const { return m_state.HasData(); }
    // Loads the model now (Awake does it for models set in the scene).
    bool Load(std::string_view path);

    void Awake() override;
    void Update(float dt) override;

    // The stand-in figure with its feet at a screen point, sx and sy pixels per model unit.
    void DrawFigure(DrawList& list, Vec2 feet, float sx, float sy) const;

    const Component* AsComponent() const override { return this; }
    int SortingOrder() const override { return m_nSortingOrder; }
    void DrawWorld(DrawList& list, const Camera& camera) const override;

private:
    void applyInitial();

    SkeletonState m_state;
};

}  // namespace engine
