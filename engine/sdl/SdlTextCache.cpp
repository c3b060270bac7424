#include "engine/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "engine/ui/LineBreak.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
};

bool FileExists(const char* f) { return std::ifstream(f).good(); }

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    for (const char* f : kFontFiles) {
        if (FileExists(f)) {
            m_fontFile = f;
            break;
        }
    }
    if (m_fontFile.empty())
        Log::Error("Text: no Japanese font found (install fonts-noto-cjk); texts are not drawn");
}

SdlTextCache::~SdlTextCache() {
    for (auto& [id, e] : m_entries)
        release(e);
    for (auto& [k, e] : m_labels)
        release(e);
    for (auto& [size, f] : m_fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* SdlTextCache::font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = m_fonts.find(pixelSize);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = m_fontFile.empty() ? nullptr : TTF_OpenFontIndex(m_fontFile.c_str(), pixelSize, 0);
    if (!f && !m_fontFile.empty()) Log::Error(std::string("Text: cannot open font: ") + TTF_GetError());
    m_fonts.emplace(pixelSize, f);
    return f;
}

float SdlTextCache::MeasureLine(std::string_view utf8, int pixelSize) {
    TTF_Font* f = font(pixelSize);
    if (!f || utf8.empty()) return TextMetrics::Estimate(utf8, pixelSize);
    int w = 0, h = 0;
    const std::string s(utf8);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return TextMetrics::Estimate(utf8, pixelSize);
    return static_cast<float>(w);
}

void SdlTextCache::release(Entry& e) {
    for (auto& p : e.pieces)
        if (p.texture) SDL_DestroyTexture(p.texture);
    e.pieces.clear();
}

void SdlTextCache::build(const Text& text, float wrapWidth, float scale, Entry& e) {
    release(e);
    ++m_renders;
    const auto& runs = text.Runs();
    const float spacing = text.m_fLineSpacing;
    struct Line {
        float width = 0, height = 0;
        size_t first = 0;
    };
    std::vector<Line> lines(1);
    float x = 0.0f;
    const auto newLine = [&](int pixelSize) {
        if (lines.back().height == 0.0f) lines.back().height = TextMetrics::LineHeight(pixelSize);
        lines.push_back(Line{0, 0, e.pieces.size()});
        x = 0.0f;
    };
    const auto emit = [&](std::string_view piece, const RichTextRun& run, int px) {
        TTF_Font* f = font(px);
        if (!f || piece.empty()) return;
        const std::string s(piece);
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surf) return;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(m_renderer, surf);
        Piece p;
        p.texture = tex;
        p.x = x;
        p.w = static_cast<float>(surf->w);
        p.h = static_cast<float>(surf->h);
        p.color = run.color;
        p.tagged = run.tagged;
        p.ascent = static_cast<float>(TTF_FontAscent(f));
        SDL_FreeSurface(surf);
        if (!tex) return;
        e.pieces.push_back(p);
        x += p.w;
        lines.back().width = x;
        lines.back().height = std::max(lines.back().height, p.h);
    };
    for (const auto& run : runs) {
        const int px = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        std::string_view rest = run.text;
        while (!rest.empty()) {
            const size_t nl = rest.find('\n');
            std::string_view seg = rest.substr(0, nl);
            const bool endsParagraph = nl != std::string_view::npos || &run == &runs.back();
            while (!seg.empty()) {
                const size_t cut = LineBreakCut(seg, x, wrapWidth, endsParagraph,
                                                [&](std::string_view t) { return MeasureLine(t, px); });
                std::string_view piece = seg.substr(0, cut);
                // The spaces a line ends with at a wrap hang past its end unseen: they take no width.
                while (cut < seg.size() && !piece.empty()) {
                    if (piece.back() == ' ')
                        piece.remove_suffix(1);
                    else if (piece.ends_with("\u3000"))
                        piece.remove_suffix(3);
                    else
                        break;
                }
                if (!piece.empty()) emit(piece, run, px);
                seg.remove_prefix(cut);
                if (!seg.empty()) newLine(px);
            }
            if (nl == std::string_view::npos) break;
            newLine(px);
            rest.remove_prefix(nl + 1);
        }
    }
    // Stack the lines; line spacing stretches the distance between baselines.
    float y = 0.0f;
    e.width = 0.0f;
    for (size_t li = 0; li < lines.size(); ++li) {
        const size_t end = li + 1 < lines.size() ? lines[li + 1].first : e.pieces.size();
        float ascent = 0.0f;
        for (size_t pi = lines[li].first; pi < end; ++pi)
            ascent = std::max(ascent, e.pieces[pi].ascent);
        for (size_t pi = lines[li].first; pi < end; ++pi)
            e.pieces[pi].y = y + ascent - e.pieces[pi].ascent;
        e.width = std::max(e.width, lines[li].width);
        const float h = lines[li].height;
        y += li + 1 < lines.size() ? h * spacing : h;
    }
    e.height = y;
    // Keep each line's width with its pieces for alignment: store line offsets in x as is; the
    // alignment below shifts whole lines by their own width.
    for (size_t li = 0; li < lines.size(); ++li) {
        const size_t end = li + 1 < lines.size() ? lines[li + 1].first : e.pieces.size();
        const float shift = e.width - lines[li].width;
        const int a = text.m_nAlignment % 3;
        const float dx = a == 1 ? shift * 0.5f : a == 2 ? shift : 0.0f;
        for (size_t pi = lines[li].first; pi < end; ++pi)
            e.pieces[pi].x += dx;
    }
}

void SdlTextCache::Draw(const Text& text, uint64_t id, uint64_t version, const SDL_FRect& rect, float scale,
                        const Color& color, float rotation) {
    Entry& e = m_entries[id];
    const float wrap = text.m_bWrap ? rect.w : -1.0f;
    if (e.version != version || std::fabs(e.wrapWidth - wrap) > 0.5f || e.scale != scale) {
        build(text, wrap, scale, e);
        e.version = version;
        e.wrapWidth = wrap;
        e.scale = scale;
    }
    e.lastUsed = m_frame;
    const int a = text.m_nAlignment;
    const int col = a % 3;
    const int row = a / 3;
    const float ox = rect.x + (col == 1 ? (rect.w - e.width) * 0.5f : col == 2 ? rect.w - e.width : 0.0f);
    const float oy = rect.y + (row == 1 ? (rect.h - e.height) * 0.5f : row == 2 ? rect.h - e.height : 0.0f);
    const SDL_FPoint centre{rect.x + rect.w * 0.5f - ox, rect.y + rect.h * 0.5f - oy};
    for (const Piece& p : e.pieces) {
        const Color c =
            p.tagged ? Color(p.color.r, p.color.g, p.color.b, p.color.a * color.a) : p.color * color;
        SDL_SetTextureColorMod(p.texture, c.R8(), c.G8(), c.B8());
        SDL_SetTextureAlphaMod(p.texture, c.A8());
        const SDL_FRect dst{ox + p.x, oy + p.y, p.w, p.h};
        if (rotation != 0.0f) {
            const SDL_FPoint pc{centre.x - p.x, centre.y - p.y};
            SDL_RenderCopyExF(m_renderer, p.texture, nullptr, &dst, -rotation, &pc, SDL_FLIP_NONE);
        } else {
            SDL_RenderCopyF(m_renderer, p.texture, nullptr, &dst);
        }
    }
}

void SdlTextCache::DrawLabel(std::string_view label, const SDL_FRect& rect, int pixelSize) {
    const uint64_t key = std::hash<std::string_view>()(label) * 1000003u + static_cast<uint64_t>(pixelSize);
    auto it = m_labels.find(key);
    if (it == m_labels.end()) {
        Entry e;
        TTF_Font* f = font(pixelSize);
        if (f && !label.empty()) {
            const std::string s(label);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
                Piece p;
                p.texture = SDL_CreateTextureFromSurface(m_renderer, surf);
                p.w = static_cast<float>(surf->w);
                p.h = static_cast<float>(surf->h);
                SDL_FreeSurface(surf);
                if (p.texture) e.pieces.push_back(p);
                ++m_renders;
            }
        }
        it = m_labels.emplace(key, std::move(e)).first;
    }
    Entry& e = it->second;
    e.lastUsed = m_frame;
    for (const Piece& p : e.pieces) {
        // In the corner, shrunk to fit, so the widgets drawn over the stand-in stay readable.
        const float k = p.w > rect.w - 4.0f && p.w > 0.0f ? std::max(0.0f, rect.w - 4.0f) / p.w : 1.0f;
        const SDL_FRect dst{rect.x + 2.0f, rect.y + 1.0f, p.w * k, p.h * k};
        SDL_SetTextureColorMod(p.texture, 20, 20, 20);
        SDL_SetTextureAlphaMod(p.texture, 160);
        SDL_RenderCopyF(m_renderer, p.texture, nullptr, &dst);
    }
}

void SdlTextCache::EndFrame(int frames) {
    ++m_frame;
    // Checked now and then, not every frame.
    if (m_frame % 120 != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > frames) {
            release(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        if (m_frame - it->second.lastUsed > frames) {
            release(it->second);
            it = m_labels.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
