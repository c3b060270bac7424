#pragma once
// What the menus need of the application shell (fades, saving). They go to the shell's own services
// while it runs (QJCommonUI, QJGameMain); without the shell fades and saves complete at once. Tests
// install recorders through Get().

#include <functional>
#include <string>

class QJMenuShellSeam {
public:
    using Action = std::function<void()>;
    struct Hooks {
        std::function<void(float seconds, Action done)> fadeOut_All;  // to white
        std::function<void(float seconds)> fadeIn_All;
        std::function<void(std::function<void(bool)> done)> saveData;
        Action waitSavePacket;
        Action finishWaitSavePacket;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void FadeOut_All(float seconds, Action done);
    static void FadeIn_All(float seconds);
    static void SaveData(std::function<void(bool)> done);
    static void WaitSavePacket();
    static void FinishWaitSavePacket();
};
