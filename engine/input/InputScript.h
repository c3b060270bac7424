#pragma once
// A text file of timed inputs that plays a run without a person, in the window and headless. One
// command a line, from frame N on, in file order ('#' starts a comment):
//   120 tap Canvas/Title/Button_StartGame   a tap on the centre of an object (its scene path)
//   300 text ゲスト1                        typed text into the focused input field
//   310 back                                the back key
//   320 key return                          an editing key: return or backspace
//   325 drag Canvas/Menu/Scroll_List 0 -300  a finger's drag from the object's centre, in pixels
//   326 scrollto Canvas/Menu/List/Row_09     drags the list holding the object until it is in view
//   330 expect Canvas/Menu/UI_Store          goes on once the object is active (a window is open)
//   340 gone Canvas/Menu/UI_Store            goes on once the object is missing or inactive
//   350 match Window/Area/Letter_0 in Window/Grid   taps the child of Window/Grid that reads what
//                                           Letter_0 reads (a player matching a label)
//   360 shot store-open                     a picture of the next frame, as FILE-store-open.png
//                                           beside the --screenshot FILE (ignored without one),
//                                           once no screen fade shows (engine/ui/ScreenFade.h)
//   890 close                               closes the window, as its close button (the game may
//                                           finish its work first)
//   900 quit                                ends the run at once
//   +45 tap Canvas/Menu/Button_Close         45 frames after the command before it acted
//   +45 within 20000 tap Canvas/Tab_2        waits up to 20000 frames instead of the default
// A path names the object as the player sees it: where objects on the way share a name (rows
// cloned from a template), the first active one.
// A tap is a player's touch: the finger goes down on the object's centre (the game's pointer
// position moves there) and lifts at the start of the next frame, so the game sees a finger on the
// screen for one frame; a button that would ignore it (disabled) is not tappable yet.
// A command waits past its frame until it can act (the object is on screen and takes the tap, an
// input field has the focus), so a script also plays when a server answers a few frames late. A
// "+N" frame keeps a player's pace after a wait of unknown length. The wait is bounded: a command
// that cannot act within its limit (kDefaultWithin frames unless the line says "within N") is
// logged as an error naming its line, and the run ends as a failed one. The limit is also kept in
// real time at the game's pace (N frames of 1/60 s, up to the default limit's half minute), so a
// run that steps faster than real time still gives a server as long to answer as a player's would.

#include <chrono>
#include <string>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class Object;
class World;

class InputScript {
public:
    struct Command {
        long long frame = 0;                // absolute, or frames after the previous command acted
        bool relative = false;              // written "+N"
        long long within = kDefaultWithin;  // frames it may wait past its frame
        std::string kind;  // tap, drag, scrollto, match, text, back, key, expect, gone, shot, close, quit
        std::string arg;
        float dx = 0.0f, dy = 0.0f;  // a drag's distance
        int line = 0;
    };

    // Half a minute at the game's pace: a server's answer or a window's fade, not a game's progress.
    static constexpr long long kDefaultWithin = 1800;

    // False with a message naming the line on a malformed file.
    bool Parse(const std::string& text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);

    // The real time one frame of a limit stands for (the run's fixed step); 0 counts frames only.
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }

    // Runs the commands due at this frame (before the world ticks it).
    void Apply(World& world, long long frame);
    bool Done() const { return m_next >= m_commands.size(); }
    // A command has waited past the default limit (it has a longer "within"): the game's own
    // progress, a climb of many minutes, not a server's answer or a fade. A window may draw less.
    bool WaitsLong() const { return m_waitingSince >= 0 && m_frame - m_waitingSince > kDefaultWithin; }
    // A command gave up waiting (its error is logged and the world asked to quit).
    bool Failed() const { return m_failed; }
    // At the end of a run: logs the command that never acted, if any; false then or when one
    // gave up, so the run does not pass for a good one.
    bool Finish(World& world) const;
    const std::vector<Command>& Commands() const { return m_commands; }

private:
    bool run(World& world, const Command& c);
    // Puts the finger down on the object when a tap there would land on it.
    bool touch(World& world, Object* target);

    std::vector<Command> m_commands;
    size_t m_next = 0;
    long long m_waitingSince = -1;
    long long m_frame = 0;  // the frame of the last Apply
    std::chrono::steady_clock::time_point m_waitingSinceReal;
    double m_frameSeconds = 1.0 / 60.0;
    long long m_lastActed = 0;  // the frame the previous command acted in
    bool m_fingerDown = false;  // a tap's finger, lifted at the next Apply
    Vec2 m_fingerAt;
    bool m_failed = false;
};

}  // namespace engine
