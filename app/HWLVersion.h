#pragma once
// The client version every request sends (form field "v") and the title shows.

struct HWLVersion {
    static constexpr const char* Version = "1.0.0";
};
