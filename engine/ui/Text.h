#pragma once
// A text on a canvas: font by name, size, colour, alignment, line spacing and the rich-text tags
// <color=#RRGGBBAA> and <size=N>. Texts that come from other players are set plain (SetPlainText),
// so their tags show as typed. The drawn form is cached by the backend and redrawn only when the
// text, font, size, spacing or richness changes (colour changes are free).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Graphic {
public:
    enum eAlignment {
        UpperLeft = 0,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string m_strText;
    std::string m_strFont = "LocalizedFont";
    int m_nFontSize = 14;
    int m_nAlignment = UpperLeft;
    float m_fLineSpacing = 1.0f;
    bool m_bRichText = true;
    bool m_bWrap = true;  // break lines at the rectangle's width

    Text();
    static void Bind(Binder<Text>& b);

    const std::string& GetText() const { return m_strText; }
    void SetText(std::string_view text);
    // Sets the text and turns tag parsing off.
    void SetPlainText(std::string_view text);
    void SetFontSize(int size) { m_nFontSize = size; }
    void SetFont(std::string_view font) { m_strFont.assign(font); }
    void SetAlignment(int a) { m_nAlignment = a; }
    void SetLineSpacing(float s) { m_fLineSpacing = s; }

    // The styled runs and lines (split at '\n') of the current text.
    const std::vector<RichTextRun>& Runs() const;
    // The text without its tags, as a player reads it.
    std::string VisibleText() const;
    // Width of the widest line and height of all lines, in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    uint64_t TextId() const { return m_id; }
    // Moves on every change that needs the text drawn again.
    uint64_t Version() const;

    void Draw(DrawList& list, const Rect& screenRect, float canvasScale) const override;

private:
    void refresh() const;

    uint64_t m_id;
    mutable uint64_t m_version = 0;
    mutable bool m_parsed = false;
    mutable std::string m_seenText;
    mutable std::string m_seenFont;
    mutable int m_seenSize = 0;
    mutable float m_seenSpacing = 0.0f;
    mutable bool m_seenRich = true;
    mutable std::vector<RichTextRun> m_runs;
};

}  // namespace engine
