#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/ClickTarget.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenFade.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// A command that cannot act for this long is reported once (it keeps waiting).
constexpr long long kReportAfterFrames = 600;
constexpr const char* kMatchIn = " in ";

// A shot's name becomes part of a file name: letters, digits, '-' and '_' only.
bool IsShotName(const std::string& name) {
    if (name.empty()) return false;
    for (const char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_') return false;
    return true;
}

Object* FindShownBelow(Object* o, std::string_view rest) {
    if (rest.empty()) return o->ActiveInHierarchy() ? o : nullptr;
    const size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    const std::string_view after =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    for (Object* child : o->Children())
        if (child->Name() == step)
            if (Object* found = FindShownBelow(child, after)) return found;
    return nullptr;
}

// "PATH DX DY" (the path may hold spaces): the distance off the end of the argument.
bool SplitDrag(InputScript::Command& c) {
    std::string s = c.arg;
    float d[2] = {0.0f, 0.0f};
    for (int k = 1; k >= 0; --k) {
        const size_t end = s.find_last_not_of(" \t");
        const size_t cut = end == std::string::npos ? end : s.find_last_of(" \t", end);
        if (cut == std::string::npos) return false;
        const std::string word = s.substr(cut + 1, end - cut);
        size_t used = 0;
        try {
            d[k] = std::stof(word, &used);
        } catch (const std::exception&) {
            return false;
        }
        if (used != word.size()) return false;
        s.resize(cut);
    }
    const size_t end = s.find_last_not_of(" \t");
    if (end == std::string::npos) return false;
    c.arg = s.substr(0, end + 1);
    c.dx = d[0];
    c.dy = d[1];
    return true;
}

// The object a replay's path names as the player sees it: where several objects on the way share
// a name (rows cloned from a template keep the template's name), the first one that is active;
// without one, the path's first object (shown or not).
Object* FindShown(const World& world, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Object* root : world.AllRoots())
        if (root->Name() == first)
            if (Object* found = FindShownBelow(root, rest)) return found;
    return world.Find(path);
}
}  // namespace

bool InputScript::Parse(const std::string& text, std::string& error) {
    m_commands.clear();
    m_next = 0;
    m_lastActed = 0;
    m_waitingSince = -1;
    m_failed = false;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    long long last = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line.substr(start));
        Command c;
        c.line = number;
        if (words.peek() == '+') {
            words.get();
            c.relative = true;
        }
        if (!(words >> c.frame) || c.frame < 0 || !(words >> c.kind)) {
            error = "input script line " + std::to_string(number) + ": expected '<frame> <command> ...'";
            return false;
        }
        if (c.kind == "within" && (!(words >> c.within) || c.within < 0 || !(words >> c.kind))) {
            error = "input script line " + std::to_string(number) +
                    ": expected '<frame> within <frames> <command> ...'";
            return false;
        }
        std::string rest;
        std::getline(words, rest);
        const size_t a = rest.find_first_not_of(" \t");
        c.arg = a == std::string::npos ? std::string() : rest.substr(a);
        if (c.kind == "drag" && !SplitDrag(c)) {
            error = "input script line " + std::to_string(number) + ": expected 'drag <path> <dx> <dy>'";
            return false;
        }
        const bool needsArg = c.kind == "tap" || c.kind == "drag" || c.kind == "scrollto" ||
                              c.kind == "text" || c.kind == "key" || c.kind == "expect" || c.kind == "gone" ||
                              c.kind == "match" || c.kind == "shot";
        if ((!needsArg && c.kind != "back" && c.kind != "close" && c.kind != "quit") ||
            (needsArg && c.arg.empty()) || (c.kind == "key" && c.arg != "return" && c.arg != "backspace") ||
            (c.kind == "match" && c.arg.find(kMatchIn) == std::string::npos) ||
            (c.kind == "shot" && !IsShotName(c.arg))) {
            error = "input script line " + std::to_string(number) + ": unknown command '" + c.kind + " " +
                    c.arg + "'";
            return false;
        }
        if (!c.relative && c.frame < last) {
            error = "input script line " + std::to_string(number) + ": frames must not go back";
            return false;
        }
        if (!c.relative) last = c.frame;
        m_commands.push_back(std::move(c));
    }
    return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::ostringstream all;
    all << file.rdbuf();
    return Parse(all.str(), error);
}

namespace {
// A finger's drag from one point to another, in steps, as a player's.
void DragBetween(World& world, Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    PointerInput::Down(world, from, 0);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        PointerInput::Move(world, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, 0);
    }
    PointerInput::Up(world, to, 0);
}

// True once the object's centre lies well inside the list that holds it (or it is in no list);
// until then one drag of at most 40% of the list's size towards it, one a frame, as a player
// scrolls to find a row. Works at any screen shape, unlike a drag by a fixed distance.
bool ScrollTowards(World& world, Object* target) {
    if (target == nullptr || !target->ActiveInHierarchy()) return false;
    const ScrollView* view = target->GetComponentInParent<ScrollView>();
    if (view == nullptr) return true;
    UiSystem::Layout(world);
    const Rect port = UiSystem::ScreenRectOf(view->GetObject());
    const Vec2 at = UiSystem::ScreenRectOf(target).Center();
    const Rect inner{port.x + port.w * 0.1f, port.y + port.h * 0.1f, port.w * 0.8f, port.h * 0.8f};
    if (inner.Contains(at)) return true;
    if (view->IsDragging()) return false;
    const Vec2 from = port.Center();
    const auto step = [](float want, float most) {
        return want < -most ? -most : (want > most ? most : want);
    };
    const Vec2 to{from.x + (view->m_bHorizontal ? step(from.x - at.x, port.w * 0.4f) : 0.0f),
                  from.y + (view->m_bVertical ? step(from.y - at.y, port.h * 0.4f) : 0.0f)};
    DragBetween(world, from, to);
    return false;
}
}  // namespace

bool InputScript::touch(World& world, Object* target) {
    Vec2 at;
    if (!target || !target->ActiveInHierarchy() || !PointerInput::TapPoint(world, target, &at)) return false;
    // A button that would ignore the tap (disabled for now) is not tappable yet.
    if (const Object* handler = PointerInput::HandlerAt(world, at))
        for (const auto& component : handler->Components())
            if (const auto* click = dynamic_cast<const ClickTarget*>(component.get());
                click && !click->TakesClicks())
                return false;
    Input::InjectPointerDown(at);
    m_fingerDown = true;
    m_fingerAt = at;
    return true;
}

bool InputScript::run(World& world, const Command& c) {
    if (c.kind == "tap") return touch(world, FindShown(world, c.arg));
    if (c.kind == "scrollto") return ScrollTowards(world, FindShown(world, c.arg));
    if (c.kind == "drag") {
        // From the object's centre, where the object itself or something inside it takes the press
        // (a list's row under the finger hands the drag to the list).
        Object* target = FindShown(world, c.arg);
        if (target == nullptr || !target->ActiveInHierarchy()) return false;
        UiSystem::Layout(world);
        const Vec2 from = UiSystem::ScreenRectOf(target).Center();
        Object* taker = PointerInput::HandlerAt(world, from);
        if (taker == nullptr || !(taker->IsChildOf(target) || target->IsChildOf(taker))) return false;
        DragBetween(world, from, {from.x + c.dx, from.y + c.dy});
        return true;
    }
    if (c.kind == "expect" || c.kind == "gone") {
        const Object* target = FindShown(world, c.arg);
        const bool shown = target != nullptr && target->ActiveInHierarchy();
        return shown == (c.kind == "expect");
    }
    if (c.kind == "match") {
        const size_t in = c.arg.find(kMatchIn);
        const Object* label = FindShown(world, c.arg.substr(0, in));
        Object* parent = FindShown(world, c.arg.substr(in + std::char_traits<char>::length(kMatchIn)));
        const Text* wanted = label && label->ActiveInHierarchy() ? label->GetComponent<Text>() : nullptr;
        if (!wanted || wanted->GetText().empty() || !parent || !parent->ActiveInHierarchy()) return false;
        for (Object* child : parent->Children()) {
            const Text* shown = child->ActiveInHierarchy() ? child->GetComponentInChildren<Text>() : nullptr;
            if (shown && shown->GetText() == wanted->GetText()) return touch(world, child);
        }
        return false;
    }
    if (c.kind == "shot") {
        // A picture of a screen half faded in or out shows neither screen: it waits for the fade.
        if (ScreenFade::Showing(world) != nullptr) return false;
        Screenshot::RequestNamed(c.arg);
        return true;
    }
    if (c.kind == "text") {
        if (!InputField::Focused()) return false;
        Input::InjectText(c.arg);
        return true;
    }
    if (c.kind == "key") {
        if (!InputField::Focused()) return false;
        Input::InjectKey(c.arg == "return" ? Input::Key::Return : Input::Key::Backspace);
        return true;
    }
    if (c.kind == "back") {
        Input::InjectBackKey();
        return true;
    }
    if (c.kind == "close") {
        world.RequestClose();
        return true;
    }
    world.RequestQuit();
    return true;
}

namespace {
std::string Describe(const InputScript::Command& c) {
    return "input script line " + std::to_string(c.line) + ": " + c.kind + (c.arg.empty() ? "" : " " + c.arg);
}

// Why a path's object cannot act: the deepest part of the path that exists, and what it holds, so a
// replay's author sees the name the scene uses.
std::string WhereThePathEnds(World& world, const std::string& path) {
    Object* target = FindShown(world, path);
    if (target != nullptr) {
        if (!target->ActiveInHierarchy()) return "; it is there but inactive";
        UiSystem::Layout(world);
        const Vec2 centre = UiSystem::ScreenRectOf(target).Center();
        const Object* taker = PointerInput::HandlerAt(world, centre);
        return "; it is there but " + (taker != nullptr ? taker->Path() : std::string("nothing")) +
               " takes a tap at its centre (" + std::to_string(static_cast<int>(centre.x)) + ", " +
               std::to_string(static_cast<int>(centre.y)) + ")";
    }
    for (size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
        const Object* parent = world.Find(path.substr(0, cut));
        if (parent == nullptr) continue;
        std::string names;
        for (const Object* child : parent->Children())
            names += (names.empty() ? "" : ", ") + child->Name() + (child->ActiveSelf() ? "" : " (inactive)");
        return "; " + path.substr(0, cut) + " holds " + (names.empty() ? "nothing" : names);
    }
    return "; no part of the path exists";
}
// A shot that waited in vain names the fade that never went.
std::string StillFading(const World& world, const InputScript::Command& c) {
    const Graphic* fade = c.kind == "shot" ? ScreenFade::Showing(world) : nullptr;
    return fade != nullptr ? "; the screen fade " + fade->GetObject()->Path() + " still shows"
                           : std::string();
}
}  // namespace

void InputScript::Apply(World& world, long long frame) {
    m_frame = frame;
    if (m_fingerDown) {
        m_fingerDown = false;
        Input::InjectPointerUp(m_fingerAt);
    }
    while (!m_failed && m_next < m_commands.size()) {
        const Command& c = m_commands[m_next];
        const long long due = c.relative ? m_lastActed + c.frame : c.frame;
        if (due > frame) return;
        if (!run(world, c)) {
            const auto now = std::chrono::steady_clock::now();
            if (m_waitingSince < 0) {
                m_waitingSince = frame;
                m_waitingSinceReal = now;
            }
            const double waited = std::chrono::duration<double>(now - m_waitingSinceReal).count();
            // Real time at the game's pace, up to the default limit's: enough for a server's answer in
            // a run stepping faster than real time; a long wait for the game's own progress is frames.
            const double floor = static_cast<double>(std::min(c.within, kDefaultWithin)) * m_frameSeconds;
            if (frame - due >= c.within && waited >= floor) {
                // A step that never comes fails the run here rather than leaving it to hang.
                const bool byPath =
                    c.kind == "tap" || c.kind == "drag" || c.kind == "scrollto" || c.kind == "expect";
                Log::Error(Describe(c) + " did not happen within " + std::to_string(c.within) + " frames" +
                           (byPath ? WhereThePathEnds(world, c.arg) : std::string()) + StillFading(world, c));
                m_failed = true;
                world.RequestQuit();
            } else if (frame - m_waitingSince == kReportAfterFrames) {
                Log::Warning(Describe(c) + " still waiting");
            }
            return;
        }
        Log::Info("input script: frame " + std::to_string(frame) + " " + c.kind + " " + c.arg);
        m_waitingSince = -1;
        m_lastActed = frame;
        ++m_next;
        // One tap per frame, so the screen it opens is laid out before the next one.
        if (c.kind == "tap" || c.kind == "match") return;
    }
}

bool InputScript::Finish(World& world) const {
    if (m_failed) return false;
    if (Done()) return true;
    const Command& c = m_commands[m_next];
    const bool byPath = c.kind == "tap" || c.kind == "drag" || c.kind == "scrollto" || c.kind == "expect";
    Log::Error(Describe(c) + " never happened: the run ended first" +
               (byPath ? WhereThePathEnds(world, c.arg) : std::string()));
    return false;
}

}  // namespace engine
