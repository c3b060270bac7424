#pragma once
// One frame's drawing as plain commands in screen pixels (origin lower left, y up), in the order they
// are painted. The UI and world renderers fill it; the window backend paints it; headless runs may
// inspect it. The commands point at strings owned by the components that made them, so a list is
// valid until those components change or die: build it and paint it in the same frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

enum class DrawKind : uint8_t {
    Rect,     // a filled rectangle
    Picture,  // a picture (or its drawn stand-in when the file is missing)
    Text,     // one cached text
    Line,     // a polyline
    Outline,  // a rectangle's border
};

enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Rect rect;
    Color color;
    bool clipped = false;
    Rect clip;              // screen pixels; used when clipped
    float rotation = 0.0f;  // degrees anticlockwise about the rectangle's centre

    // Picture.
    const std::string* file = nullptr;  // empty or null: draw the stand-in
    const std::string* name = nullptr;  // the resource path, written on the stand-in
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool sliced = false;
    bool tiled = false;              // repeated at its own size (times scale)
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels of the picture
    bool flipX = false;

    // Text: the backend keeps the rendered text keyed by textId and redraws it only when the
    // version moves on.
    uint64_t textId = 0;
    uint64_t textVersion = 0;
    const void* textSource = nullptr;  // the Text component's TextLayout
    float scale = 1.0f;                // canvas scale factor (font pixels per canvas unit)

    // Line.
    int pointOffset = 0;  // into the list's point store: x0, y0, x1, y1, ... in screen pixels
    int pointCount = 0;
    float width = 1.0f;
};

class DrawList {
public:
    void Clear() {
        m_count = 0;
        m_pointCount = 0;
    }
    // A fresh command at the end; storage is kept between frames.
    DrawCommand& Add();
    size_t Size() const { return m_count; }
    const DrawCommand& operator[](size_t i) const { return m_commands[i]; }
    DrawCommand& At(size_t i) { return m_commands[i]; }
    // Drops the commands from n on (their line points stay stored until Clear).
    void Truncate(size_t n) {
        if (n < m_count) m_count = n;
    }
    // The rectangle a command covers on screen (a line's points with its width).
    Rect Bounds(const DrawCommand& c) const;
    size_t Count(DrawKind kind) const;

    // Line points are stored here so that lines built each frame need no storage of their own.
    // Returns the offset for DrawCommand::pointOffset.
    int StorePoints(const float* xy, int count);
    const float* Points(const DrawCommand& c) const { return m_points.data() + c.pointOffset; }

private:
    std::vector<DrawCommand> m_commands;
    size_t m_count = 0;
    std::vector<float> m_points;
    size_t m_pointCount = 0;
};

}  // namespace engine
