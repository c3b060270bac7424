/*
 * Keeps a text's styled runs in step with its public fields, measures them and queues the text for
 * drawing. The fields can be written directly, so a write parses nothing: Runs and Version call
 * refresh, which compares the fields with copies from the last parse and parses again only on a
 * difference. Draw hands over an id, a version and a pointer back to the text instead of the
 * characters.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

namespace {
uint64_t g_nextTextId = 1;
}

Text::Text() : m_id(g_nextTextId++) { m_Color = Color::Black(); }

void Text::Bind(Binder<Text>& b) {
    b.Base<Graphic>();
    b.Field("m_strText", &Text::m_strText);
    b.Field("m_strFont", &Text::m_strFont);
    b.Field("m_nFontSize", &Text::m_nFontSize);
    b.Field("m_nAlignment", &Text::m_nAlignment);
    b.Field("m_fLineSpacing", &Text::m_fLineSpacing);
    b.Field("m_bRichText", &Text::m_bRichText);
    b.Field("m_bWrap", &Text::m_bWrap);
}

void Text::SetText(std::string_view text) {
    if (m_strText != text) m_strText.assign(text);
}

void Text::SetPlainText(std::string_view text) {
    SetText(text);
    m_bRichText = false;
}

void Text::refresh() const {
    // The flag forces the first parse, when the fields could already equal the initial copies.
    // Colour, alignment and wrapping are not compared, as the runs do not depend on them.
    if (m_parsed && m_seenText == m_strText && m_seenFont == m_strFont && m_seenSize == m_nFontSize &&
        m_seenSpacing == m_fLineSpacing && m_seenRich == m_bRichText)
        return;
    m_parsed = true;
    m_seenText = m_strText;
    m_seenFont = m_strFont;
    m_seenSize = m_nFontSize;
    m_seenSpacing = m_fLineSpacing;
    m_seenRich = m_bRichText;
    ++m_version;
    if (m_bRichText) {
        // Run colours are kept relative to white; the graphic colour multiplies them when drawn, except
        // inside a colour tag, whose colour stands (only the alpha follows the graphic).
        RichText::Parse(m_strText, Color::White(), m_nFontSize, &m_runs);
    } else {
        m_runs.resize(m_strText.empty() ? 0 : 1);
        if (!m_runs.empty()) m_runs[0] = RichTextRun{m_strText, Color::White(), m_nFontSize};
    }
}

const std::vector<RichTextRun>& Text::Runs() const {
    refresh();
    return m_runs;
}

std::string Text::VisibleText() const {
    std::string s;
    for (const auto& r : Runs())
        s += r.text;
    return s;
}

uint64_t Text::Version() const {
    refresh();
    return m_version;
}

float Text::PreferredWidth() const {
    float best = 0.0f;
    float line = 0.0f;
    // A line can span several runs, so its width carries over from one to the next: a run "ab"
    // followed by a run of "c", a newline and "d" measures ab and c together, then d alone.
    for (const auto& run : Runs()) {
        std::string_view t = run.text;
        for (;;) {
            const size_t nl = t.find('\n');
            line += TextMetrics::LineWidth(t.substr(0, nl), m_strFont, run.size);
            if (nl == std::string_view::npos) break;
            best = std::max(best, line);
            line = 0.0f;
            t.remove_prefix(nl + 1);
        }
    }
    return std::max(best, line);
}

float Text::PreferredHeight() const {
    int lines = 1;
    // Starting from the text's own size means a smaller size tag never lowers the height.
    int biggest = m_nFontSize;
    for (const auto& run : Runs()) {
        lines += static_cast<int>(std::count(run.text.begin(), run.text.end(), '\n'));
        biggest = std::max(biggest, run.size);
    }
    if (m_strText.empty()) return 0.0f;
    // The first line has its full height and spacing scales the others: two lines at size 20 with
    // spacing 1.5 give 25 * 2.5 = 62.5.
    return TextMetrics::LineHeight(biggest) * (1.0f + (lines - 1) * m_fLineSpacing);
}

void Text::Draw(DrawList& list, const Rect& r, float canvasScale) const {
    if (m_strText.empty() || m_nFontSize <= 0) return;
    DrawCommand& c = list.Add();
    c.kind = DrawKind::Text;
    c.rect = r;
    c.color = m_Color;
    c.textId = m_id;
    c.textVersion = Version();
    c.textSource = this;
    c.scale = canvasScale;
    if (const Object* o = GetObject()) c.rotation = o->GetTransform().localRotationZ;
}

}  // namespace engine
