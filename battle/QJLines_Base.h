#pragma once
// One speech balloon channel: it alternates on random timers between hidden and showing a line
// that its subclass chooses (speaker, kind of line, text). The dungeon can hold a channel back
// ("wait") until it hides or resumes the lines.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"

namespace engine {
class Image;
class Object;
class Random;
class Text;
}  // namespace engine
class QJCharacter;

class QJLines_Base {
public:
    enum class eLineState : int { Wait = 0, Show = 1, ForceShow = 2 };

    // The balloon placed in the scene.
    struct cLineObj {
        engine::Object* m_GO_line = nullptr;
        engine::Image* m_Image_profile = nullptr;
        engine::Text* m_Text_line = nullptr;
        // The balloon as the scene lays it out, read once (the balloon's width follows its line
        // later): its widest size, its left edge (the tail's side) and the room beside the text
        // (the face and the margins). 0 wide: a balloon that does not follow its line.
        float m_fMaxWidth = 0.0f;
        float m_fLeft = 0.0f;
        float m_fTextRoom = 0.0f;
        void MeasureBalloon();
        static void Bind(engine::Binder<cLineObj>& b);
    };

    virtual ~QJLines_Base() = default;

    void Initialize(const cLineObj& lineObj);
    void ResetLine();
    void OnTick(float dt);
    void OnDungeon_HideLine() { hideLine(); }
    void OnDungeon_ResumeLine() { hideLine(); }
    void OnDungeon_WaitLine() { m_bWaitNextLine = true; }

    eLineState State() const { return m_state; }
    float Time() const { return m_fTime; }
    bool IsWaitNextLine() const { return m_bWaitNextLine; }
    const std::string& LastText() const { return m_strLastText; }
    const QJCharacter* LastSpeaker() const { return m_lastSpeaker; }

    // A weighted draw over the kinds with a weight above 0; kind 0 on a shortfall.
    static int choiceType(const std::vector<float>& aTypeRatio, engine::Random& random);

protected:
    virtual void initialize_Sub() {}
    virtual void reset_Sub() {}
    // Chooses speaker and text; true when a line was set.
    virtual bool makeNewLine() = 0;

    void hideLine();
    void showLine();
    void setFaceID(QJCharacter* unit);
    void setLinesText(std::string_view text);
    void showBalloon(bool bShow);
    void fitBalloon();
    static engine::Random& rand();

    cLineObj m_lineObj;
    eLineState m_state = eLineState::Wait;
    float m_fTime = 0.0f;
    bool m_bWaitNextLine = false;
    std::string m_strLastText;
    const QJCharacter* m_lastSpeaker = nullptr;
};
