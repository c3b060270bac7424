#pragma once
// A text file of timed inputs that plays a run without a person, in the window and headless. One
// command a line, from frame N on, in file order ('#' starts a comment):
//   120 tap Canvas/Title/Button_StartGame   a tap on the centre of an object (its scene path)
//   300 text ゲスト1                        typed text into the focused input field
//   310 back                                the back key
//   320 key return                          an editing key: return or backspace
//   900 quit                                ends the run
//   +45 tap Canvas/Menu/Button_Close         45 frames after the command before it acted
// A command waits past its frame until it can act (the object is on screen and takes the tap, an
// input field has the focus), so a script also plays when a server answers a few frames late. A
// "+N" frame keeps a player's pace after a wait of unknown length.

#include <string>
#include <vector>

namespace engine {

class World;

class InputScript {
public:
    struct Command {
        long long frame = 0;    // absolute, or frames after the previous command acted
        bool relative = false;  // written "+N"
        std::string kind;       // tap, text, back, key, quit
        std::string arg;
        int line = 0;
    };

    // False with a message naming the line on a malformed file.
    bool Parse(const std::string& text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);

    // Runs the commands due at this frame (before the world ticks it).
    void Apply(World& world, long long frame);
    bool Done() const { return m_next >= m_commands.size(); }
    const std::vector<Command>& Commands() const { return m_commands; }

private:
    bool run(World& world, const Command& c);

    std::vector<Command> m_commands;
    size_t m_next = 0;
    long long m_waitingSince = -1;
    long long m_lastActed = 0;  // the frame the previous command acted in
};

}  // namespace engine
