#pragma once
// Development aid for the cutscene authoring tool: a preview root stretched over its object, made
// when the component is switched on and removed with it. Nothing in the game creates it.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

class QJEventTest : public engine::Component {
public:
    engine::Handle<engine::Object> m_GO_PreviewRoot;

    void OnEnable() override;
    void OnDestroy() override;
    // Marks every descendant, depth first, as never saved with the scene (the tool's concern; our
    // scenes are never written back, so nothing is marked here).
    static void setChildDontSave(engine::Object* parent);

    static void Bind(engine::Binder<QJEventTest>& b) {
        b.Field("m_GO_PreviewRoot", &QJEventTest::m_GO_PreviewRoot);
    }
};
