#pragma once
// The account type of the settings file (QJGameConfig) and of the login and account-binding
// requests, which are the lowest layer that needs it. The values are stored in the settings file.

#include <cstdint>

enum class eLoginType : int32_t {
    None = 0,
    GooglePlayGame = 1,
    AppleGameCenter = 2,
    FaceBook = 3,
    Guest = 4
};
