#pragma once
// Rendered texts of the window backend, one entry per Text component: the text is laid out and drawn
// into textures once, and again only when the component's version, the wrap width or the pixel scale
// changes. Entries not drawn for a while are freed. Fonts: every font name the data uses is served
// by Noto Sans CJK JP (face 0 of the Debian collection), with IPA Gothic as a fallback.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Text;

class SdlTextCache {
public:
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Draws the text into rect (SDL pixels, y down) with the graphic colour; rotation in degrees.
    void Draw(const Text& text, uint64_t id, uint64_t version, const SDL_FRect& rect, float scale,
              const Color& color, float rotation);
    // A one-line label (stand-in names) in the upper-left corner of rect, cached by its content.
    void DrawLabel(std::string_view label, const SDL_FRect& rect, int pixelSize);
    // Frees entries not drawn in the last `frames` frames.
    void EndFrame(int frames = 600);

    float MeasureLine(std::string_view utf8, int pixelSize);
    bool HasFont() const { return !m_fontFile.empty(); }
    size_t RenderCount() const { return m_renders; }
    size_t EntryCount() const { return m_entries.size(); }

private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0, w = 0, h = 0;  // inside the block, pixels
        float ascent = 0;                  // of its font, to sit pieces of a line on one baseline
        Color color;
        bool tagged = false;  // a colour tag's colour, drawn as is (only the alpha fades with the text)
    };
    struct Entry {
        uint64_t version = 0;
        float wrapWidth = -1.0f;
        float scale = 0.0f;
        std::vector<Piece> pieces;
        float width = 0, height = 0;
        long long lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);
    void build(const Text& text, float wrapWidth, float scale, Entry& entry);
    void release(Entry& entry);

    SDL_Renderer* m_renderer;
    std::string m_fontFile;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<uint64_t, Entry> m_entries;
    std::unordered_map<uint64_t, Entry> m_labels;  // by hash of label and size
    long long m_frame = 0;
    size_t m_renders = 0;
};

}  // namespace engine
