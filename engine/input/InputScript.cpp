#include "engine/input/InputScript.h"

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
#include "engine/ui/Text.h"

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
        const bool needsArg = c.kind == "tap" || c.kind == "text" || c.kind == "key" || c.kind == "expect" ||
                              c.kind == "gone" || c.kind == "match" || c.kind == "shot";
        if ((!needsArg && c.kind != "back" && c.kind != "quit" && c.kind != "close") ||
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
    if (c.kind == "tap") return touch(world, world.Find(c.arg));
    if (c.kind == "expect" || c.kind == "gone") {
        const Object* target = world.Find(c.arg);
        const bool shown = target != nullptr && target->ActiveInHierarchy();
        return shown == (c.kind == "expect");
    }
    if (c.kind == "match") {
        const size_t in = c.arg.find(kMatchIn);
        const Object* label = world.Find(c.arg.substr(0, in));
        Object* parent = world.Find(c.arg.substr(in + std::char_traits<char>::length(kMatchIn)));
        const Text* wanted = label && label->ActiveInHierarchy() ? label->GetComponent<Text>() : nullptr;
        if (!wanted || wanted->GetText().empty() || !parent || !parent->ActiveInHierarchy()) return false;
        for (Object* child : parent->Children()) {
            const Text* shown = child->ActiveInHierarchy() ? child->GetComponentInChildren<Text>() : nullptr;
            if (shown && shown->GetText() == wanted->GetText()) return touch(world, child);
        }
        return false;
    }
    if (c.kind == "shot") {
        Screenshot::RequestNamed(c.arg);
        return true;
    }
    if (c.kind == "close") {
        world.RequestClose();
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
    world.RequestQuit();
    return true;
}

namespace {
std::string Describe(const InputScript::Command& c) {
    return "input script line " + std::to_string(c.line) + ": " + c.kind + (c.arg.empty() ? "" : " " + c.arg);
}
}  // namespace

void InputScript::Apply(World& world, long long frame) {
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
            if (frame - due >= c.within && waited >= static_cast<double>(c.within) * m_frameSeconds) {
                // A step that never comes fails the run here rather than leaving it to hang.
                Log::Error(Describe(c) + " did not happen within " + std::to_string(c.within) + " frames");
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

bool InputScript::Finish() const {
    if (m_failed) return false;
    if (Done()) return true;
    Log::Error(Describe(m_commands[m_next]) + " never happened: the run ended first");
    return false;
}

}  // namespace engine
