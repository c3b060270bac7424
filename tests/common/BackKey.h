#pragma once
// The device's back key in tests: one press, read in the next frame by the shell's back-key stack
// (QJBackButtonManager), where every open window keeps its close button.

#include <cstddef>

#include "app/QJBackButtonManager.h"
#include "engine/TestDriver.h"
#include "engine/input/Input.h"

namespace backkey {

// The close buttons on the stack now.
inline size_t Count() {
    const QJBackButtonManager* keys = QJBackButtonManager::Existing();
    return keys != nullptr ? keys->CountBackButtons() : 0;
}

// Presses the key once and runs the frame that reads it; false when no live close button was on
// the stack to take the press.
inline bool Press(engine::TestDriver& driver) {
    const QJBackButtonManager* keys = QJBackButtonManager::Existing();
    const bool bAny = keys != nullptr && keys->TopBackButton() != nullptr;
    engine::Input::InjectBackKey();
    driver.Step(1);
    // The key is kept by frame number, which the next test's world counts again from zero.
    engine::Input::Reset();
    return bAny;
}

}  // namespace backkey
