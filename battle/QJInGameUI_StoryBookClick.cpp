/*
 * Keeps a story-piece marker hidden until it is asked for, swings its image up and down, and on a
 * click has the game data take the current stage's piece before hiding again.
 */
#include "battle/QJInGameUI_StoryBookClick.h"

#include <cmath>
#include <numbers>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_StoryBookClick);

void QJInGameUI_StoryBookClick::Bind(engine::Binder<QJInGameUI_StoryBookClick>& b) {
    b.Field("m_RT_ImageStory", &QJInGameUI_StoryBookClick::m_RT_ImageStory);
    b.Method("OnButtonClick", &QJInGameUI_StoryBookClick::OnButtonClick);
}

void QJInGameUI_StoryBookClick::Awake() { GetObject()->SetActive(false); }

void QJInGameUI_StoryBookClick::Update(float) {
    if (m_RT_ImageStory == nullptr) return;
    const double t = GetWorld()->GetTime().SinceStart();
    // One swing lasts one second, so only the fraction of the time matters: at 12.25 s frac is
    // 0.25 and y is 15, at 12.75 s y is -15.
    const double frac = t - std::floor(t);
    m_RT_ImageStory->Rect().anchoredPosition = {
        0.0f, static_cast<float>(15.0 * std::sin(2.0 * std::numbers::pi * frac)), 0.0f};
}

void QJInGameUI_StoryBookClick::ShowStoryPiece() { GetObject()->SetActive(true); }
void QJInGameUI_StoryBookClick::HideStoryPiece() { GetObject()->SetActive(false); }

void QJInGameUI_StoryBookClick::OnButtonClick(engine::Object*) {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->TakeCurrentStageStoryPiece();
    HideStoryPiece();
}
