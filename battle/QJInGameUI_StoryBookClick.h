#pragma once
// The bobbing story-piece marker of the dungeon strip; a tap takes the stage's story piece.

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Object;
}

class QJInGameUI_StoryBookClick : public engine::Component {
public:
    engine::Object* m_RT_ImageStory = nullptr;

    static void Bind(engine::Binder<QJInGameUI_StoryBookClick>& b);
    void Awake() override;
    void Update(float dt) override;

    void ShowStoryPiece();
    void HideStoryPiece();
    void OnButtonClick(engine::Object* sender);
};
