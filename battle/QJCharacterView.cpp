/*
 * Builds the figure by instantiating a whole unit template, copying one child of it under this
 * view and destroying the rest. Each SetCharacterImage clears the view first, so a template that
 * fails to load leaves it empty. The costume is put on last, since it needs the copied skeleton.
 */
#include "battle/QJCharacterView.h"

#include <string>

#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(QJCharacterView);

void QJCharacterView::Bind(engine::Binder<QJCharacterView>& b) {
    b.Field("m_SortingOrder", &QJCharacterView::m_SortingOrder);
}

void QJCharacterView::clearImage() {
    engine::World* w = GetWorld();
    // Copied by value, so the loop does not depend on a child list that destroying children may
    // change.
    const std::vector<engine::Object*> children = GetObject()->Children();
    for (engine::Object* child : children)
        w->Destroy(child);
}

engine::Object* QJCharacterView::getCharacterFromPrefab(std::string_view strPrefab) {
    engine::World* w = GetWorld();
    engine::TemplateRef t = w->GetResources().LoadTemplate(strPrefab);
    if (!t) {
        engine::Log::Error("LoadPrefab Failed : " + std::string(strPrefab));
        return nullptr;
    }
    // The template is built aside, its figure child copied under the view, and the rest dropped.
    engine::Object* model = w->Instantiate(*t, nullptr);
    if (!model) return nullptr;
    QJCharacter* unit = model->GetComponent<QJCharacter>();
    engine::Object* copy = nullptr;
    // Without a unit component or a figure the result is null, but the model below is still
    // dropped.
    if (unit && unit->m_Transform_Y_only_Character) {
        copy = w->Instantiate(*unit->m_Transform_Y_only_Character, GetObject());
        copy->SetLayerRecursively("UI");
        engine::Transform& tr = copy->GetTransform();
        // Resets the offset, rotation and scale the figure had in its template, so it sits at the
        // view's origin.
        tr.localPosition = {};
        tr.localRotationZ = 0.0f;
        tr.localScale = {1.0f, 1.0f, 1.0f};
        if (auto* skeleton = copy->GetComponentInChildren<engine::SkeletonAnimation>(true))
            skeleton->m_nSortingOrder = m_SortingOrder;
        if (engine::Object* click = copy->FindChild("PigClick")) w->DestroyImmediate(click);
    }
    // Must come after the copy, because the source figure belongs to the model.
    w->DestroyImmediate(model);
    return copy;
}

void QJCharacterView::SetCharacterImage(std::string_view strPrefab) {
    clearImage();
    getCharacterFromPrefab(strPrefab);
}

void QJCharacterView::SetCharacterImage(std::string_view strPrefab, uint32_t skinId) {
    clearImage();
    engine::Object* copy = getCharacterFromPrefab(strPrefab);
    if (!copy) return;
    auto* skeleton = copy->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!skeleton) return;
    std::string error;
    // Id 12 selects the skin "cos_12". A skin that cannot be set is logged and the figure stays in
    // view.
    if (!skeleton->State().SetSkin("cos_" + std::to_string(skinId), &error))
        engine::Log::Warning(std::to_string(skinId) + " character skin error : " + error);
}
