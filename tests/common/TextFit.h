#pragma once
// Where a text's lines land as the window draws them, for layout tests: the text broken at its
// rectangle's width by the game's line-breaking rules and measured with the layout's metrics (the
// headless estimate), at the size its window is drawn at. Screen pixels, from the last layout pass.

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/LineBreak.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace textfit {

struct Ink {
    bool drawn = false;  // the text was in the last layout pass
    engine::Rect rect;   // the text's rectangle
    engine::Rect ink;    // the box its lines fill, placed in the rectangle by its alignment
    int lines = 0;
};

inline Ink InkOf(const engine::Object* o) {
    Ink r;
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    if (!t) return r;
    const engine::UiSystem::Node* node = nullptr;
    for (const engine::UiSystem::Node& n : engine::UiSystem::Nodes())
        if (n.graphic == t) node = &n;
    if (!node || !(node->drawScale > 0.0f)) return r;
    r.drawn = true;
    r.rect = node->screen;
    const float s = node->drawScale;
    const float width = node->screen.w / s;  // in the text's own units
    const int size = t->m_nFontSize;
    const auto measure = [&](std::string_view piece) {
        return engine::TextMetrics::LineWidth(piece, t->m_strFont, size);
    };
    float widest = 0.0f;
    const std::string text = t->VisibleText();
    std::string_view rest = text;
    while (true) {
        const size_t nl = rest.find('\n');
        std::string_view seg = rest.substr(0, nl);
        do {
            const size_t cut =
                t->m_bWrap ? engine::LineBreakCut(seg, 0.0f, width, true, measure) : seg.size();
            const size_t take = std::max<size_t>(cut, 1);
            widest = std::max(widest, measure(seg.substr(0, std::min(take, seg.size()))));
            seg.remove_prefix(std::min(take, seg.size()));
            ++r.lines;
        } while (!seg.empty());
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    const float h = engine::TextMetrics::LineHeight(size) * (1.0f + (r.lines - 1) * t->m_fLineSpacing) * s;
    const float w = widest * s;
    // Alignment: the column by a % 3 (left, centre, right), the row by a / 3 (top, middle, bottom);
    // screen y grows upwards here as in the canvas.
    const int col = t->m_nAlignment % 3, row = t->m_nAlignment / 3;
    const float x = r.rect.x + (col == 1 ? (r.rect.w - w) * 0.5f : col == 2 ? r.rect.w - w : 0.0f);
    const float top = r.rect.y + r.rect.h;
    const float y = row == 0 ? top - h : row == 1 ? r.rect.y + (r.rect.h - h) * 0.5f : r.rect.y;
    r.ink = engine::Rect(x, y, w, h);
    return r;
}

inline bool Inside(const engine::Rect& in, const engine::Rect& out, float slack = 0.5f) {
    return in.x >= out.x - slack && in.y >= out.y - slack && in.xMax() <= out.xMax() + slack &&
           in.yMax() <= out.yMax() + slack;
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

inline std::string Describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
    return s.str();
}

// Empty when the text's lines fill no more than its rectangle, else what overflows.
inline std::string Overflow(const engine::Object* o) {
    const Ink k = InkOf(o);
    if (!k.drawn) return "not drawn";
    if (Inside(k.ink, k.rect)) return {};
    return std::to_string(k.lines) + " lines " + Describe(k.ink) + " out of " + Describe(k.rect);
}

}  // namespace textfit
