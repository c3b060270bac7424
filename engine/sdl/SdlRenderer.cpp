#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

SDL_Color ToSdl(const Color& c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

// Geometry scratch, kept between frames.
std::vector<SDL_Vertex>& Vertices() {
    static std::vector<SDL_Vertex> v;
    return v;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_texts(renderer) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [file, t] : m_textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_FRect SdlRenderer::toSdl(const Rect& r) const {
    return SDL_FRect{r.x, static_cast<float>(m_height) - r.y - r.h, r.w, r.h};
}

const SdlRenderer::Texture* SdlRenderer::texture(const std::string& file) {
    auto it = m_textures.find(file);
    if (it == m_textures.end()) {
        Texture t;
        if (SDL_Surface* s = IMG_Load(file.c_str())) {
            t.texture = SDL_CreateTextureFromSurface(m_renderer, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        if (!t.texture) Log::Warning("Picture: cannot load " + file + ": " + IMG_GetError());
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        it = m_textures.emplace(file, t).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::ReleaseUnused() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.lastUsed < m_frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::standIn(const DrawCommand& c, const SDL_FRect& dst) {
    const Color base = c.name ? Color::FromName(*c.name) : Color(0.5f, 0.5f, 0.5f, 1.0f);
    const Color col = base * c.color;
    SDL_SetRenderDrawColor(m_renderer, col.R8(), col.G8(), col.B8(), col.A8());
    if (c.filled) {
        // A stand-in shows its fill as the filled share of its rectangle.
        SDL_FRect part = dst;
        switch (c.fillMethod) {
            case FillMethod::Vertical:
                part.h = dst.h * c.fillAmount;
                if (c.fillOrigin == 0) part.y = dst.y + dst.h - part.h;
                break;
            default:
                part.w = dst.w * c.fillAmount;
                if (c.fillOrigin == 1) part.x = dst.x + dst.w - part.w;
                break;
        }
        SDL_RenderFillRectF(m_renderer, &part);
    } else {
        SDL_RenderFillRectF(m_renderer, &dst);
    }
    SDL_SetRenderDrawColor(m_renderer, 255, 255, 255, static_cast<Uint8>(col.A8() / 2));
    SDL_RenderDrawRectF(m_renderer, &dst);
    if (c.name && dst.w >= 24.0f && dst.h >= 12.0f) {
        // The last part of the path is the picture's name.
        const std::string& n = *c.name;
        const size_t slash = n.rfind('/');
        const std::string_view label =
            slash == std::string::npos ? std::string_view(n) : std::string_view(n).substr(slash + 1);
        m_texts.DrawLabel(label, dst, std::clamp(static_cast<int>(dst.h * 0.25f), 10, 14));
    }
}

void SdlRenderer::filled(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int, int) {
    const float a = c.fillAmount;
    const float u0 = c.uv.x, v0 = c.uv.y, uw = c.uv.w, vh = c.uv.h;
    if (c.fillMethod == FillMethod::Horizontal || c.fillMethod == FillMethod::Vertical) {
        SDL_FRect part = dst;
        float su0 = u0, sv0 = v0, suw = uw, svh = vh;
        if (c.fillMethod == FillMethod::Horizontal) {
            part.w = dst.w * a;
            suw = uw * a;
            if (c.fillOrigin == 1) {
                part.x = dst.x + dst.w - part.w;
                su0 = u0 + uw - suw;
            }
        } else {
            part.h = dst.h * a;
            svh = vh * a;
            // Texture v grows downwards; origin 0 is the bottom edge.
            if (c.fillOrigin == 0) {
                part.y = dst.y + dst.h - part.h;
                sv0 = v0 + vh - svh;
            }
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const SDL_Rect src{static_cast<int>(su0 * tw), static_cast<int>(sv0 * th),
                           std::max(1, static_cast<int>(suw * tw)), std::max(1, static_cast<int>(svh * th))};
        SDL_RenderCopyF(m_renderer, tex, &src, &part);
        return;
    }
    // Radial fills: a fan of triangles from the centre (Radial360), or from an edge midpoint
    // (Radial180) or a corner (Radial90), sweeping `a` of the full angle.
    float cx = 0.5f, cy = 0.5f, startDeg = 0.0f, sweepDeg = 360.0f;
    const int o = c.fillOrigin & 3;
    if (c.fillMethod == FillMethod::Radial360) {
        const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        startDeg = starts[o];
    } else if (c.fillMethod == FillMethod::Radial180) {
        sweepDeg = 180.0f;
        const float pts[4][3] = {
            {0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 270.0f}, {0.5f, 1.0f, 180.0f}, {1.0f, 0.5f, 90.0f}};
        cx = pts[o][0], cy = pts[o][1], startDeg = pts[o][2];
    } else {
        sweepDeg = 90.0f;
        const float pts[4][3] = {
            {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 270.0f}, {1.0f, 1.0f, 180.0f}, {1.0f, 0.0f, 90.0f}};
        cx = pts[o][0], cy = pts[o][1], startDeg = pts[o][2];
    }
    const float dir = c.fillClockwise ? -1.0f : 1.0f;
    if (c.fillMethod != FillMethod::Radial360 && c.fillClockwise) startDeg += sweepDeg;
    const int steps = std::max(2, static_cast<int>(std::ceil(48.0f * a * sweepDeg / 360.0f)) + 1);
    auto& v = Vertices();
    v.clear();
    const SDL_Color col = ToSdl(c.color);
    // Points on the rectangle, in unit space (y up), found by casting a ray from the centre.
    const auto edge = [&](float deg, float* ux, float* uy) {
        const float r = deg * kPi / 180.0f;
        const float dx = std::cos(r), dy = std::sin(r);
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1.0f - cx) / dx);
        if (dx < -1e-6f) t = std::min(t, -cx / dx);
        if (dy > 1e-6f) t = std::min(t, (1.0f - cy) / dy);
        if (dy < -1e-6f) t = std::min(t, -cy / dy);
        *ux = cx + dx * t;
        *uy = cy + dy * t;
    };
    const auto vertex = [&](float ux, float uy) {
        SDL_Vertex vx;
        vx.position = SDL_FPoint{dst.x + ux * dst.w, dst.y + (1.0f - uy) * dst.h};
        vx.color = col;
        vx.tex_coord = SDL_FPoint{u0 + ux * uw, v0 + (1.0f - uy) * vh};
        return vx;
    };
    const SDL_Vertex centre = vertex(cx, cy);
    float px, py;
    edge(startDeg, &px, &py);
    for (int i = 1; i < steps; ++i) {
        const float deg =
            startDeg + dir * sweepDeg * a * static_cast<float>(i) / static_cast<float>(steps - 1);
        float qx, qy;
        edge(deg, &qx, &qy);
        v.push_back(centre);
        v.push_back(vertex(px, py));
        v.push_back(vertex(qx, qy));
        px = qx;
        py = qy;
    }
    SDL_RenderGeometry(m_renderer, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlRenderer::sliced(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int tw, int th) {
    // Border in picture pixels: left, bottom, right, top; drawn at canvas scale.
    const float s = c.scale > 0.0f ? c.scale : 1.0f;
    const float l = c.border[0], b = c.border[1], r = c.border[2], t = c.border[3];
    const float dl = std::min(l * s, dst.w * 0.5f), dr = std::min(r * s, dst.w * 0.5f);
    const float dt = std::min(t * s, dst.h * 0.5f), db = std::min(b * s, dst.h * 0.5f);
    const float sx[4] = {0.0f, l, static_cast<float>(tw) - r, static_cast<float>(tw)};
    const float sy[4] = {0.0f, t, static_cast<float>(th) - b, static_cast<float>(th)};
    // The nine pieces meet on whole pixels, so no seam of the background shows between them at
    // a fractional scale.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + dl), std::round(dst.x + dst.w - dr),
                         std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + dt), std::round(dst.y + dst.h - db),
                         std::round(dst.y + dst.h)};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]),
                               static_cast<int>(sx[i + 1] - sx[i]), static_cast<int>(sy[j + 1] - sy[j])};
            const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w <= 0 || src.h <= 0 || d.w <= 0.0f || d.h <= 0.0f) continue;
            SDL_RenderCopyF(m_renderer, tex, &src, &d);
        }
    }
}

void SdlRenderer::tiled(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int tw, int th) {
    const float s = c.scale > 0.0f ? c.scale : 1.0f;
    const float w = static_cast<float>(tw) * s, h = static_cast<float>(th) * s;
    if (!(w >= 1.0f) || !(h >= 1.0f)) return;
    if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) || !std::isfinite(dst.h))
        return;
    // Only the tiles inside the window are copied: a rectangle far bigger than the screen (broken
    // scene data) must not cost a copy per tile it covers.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const double bottom = static_cast<double>(dst.y) + dst.h;  // SDL y of the rectangle's bottom edge
    const double cols = std::ceil(static_cast<double>(dst.w) / w),
                 rows = std::ceil(static_cast<double>(dst.h) / h);
    const double i0 = std::max(0.0, std::floor(-static_cast<double>(dst.x) / w));
    const double i1 = std::min(cols, std::ceil((outW - static_cast<double>(dst.x)) / w));
    const double j0 = std::max(0.0, std::floor((bottom - outH) / h));
    const double j1 = std::min(rows, std::ceil(bottom / h));
    // Rows from the bottom edge up, columns from the left; the last ones cut to fit.
    for (double j = j0; j < j1; ++j) {
        const float y = static_cast<float>(j * h);
        const float ph = std::min(h, dst.h - y);
        for (double i = i0; i < i1; ++i) {
            const float x = static_cast<float>(i * w);
            const float pw = std::min(w, dst.w - x);
            const SDL_Rect src{0, static_cast<int>(static_cast<float>(th) * (1.0f - ph / h)),
                               std::max(1, static_cast<int>(static_cast<float>(tw) * pw / w)),
                               std::max(1, static_cast<int>(static_cast<float>(th) * ph / h))};
            const SDL_FRect d{dst.x + x, static_cast<float>(bottom - y - ph), pw, ph};
            SDL_RenderCopyF(m_renderer, tex, &src, &d);
        }
    }
}

void SdlRenderer::picture(const DrawCommand& c, const SDL_FRect& dst) {
    const Texture* t = (c.file && !c.file->empty()) ? texture(*c.file) : nullptr;
    if (!t) {
        standIn(c, dst);
        return;
    }
    SDL_SetTextureColorMod(t->texture, c.color.R8(), c.color.G8(), c.color.B8());
    SDL_SetTextureAlphaMod(t->texture, c.color.A8());
    if (c.filled) {
        filled(c, dst, t->texture, t->w, t->h);
    } else if (c.sliced) {
        sliced(c, dst, t->texture, t->w, t->h);
    } else if (c.tiled) {
        tiled(c, dst, t->texture, t->w, t->h);
    } else {
        const SDL_Rect src{static_cast<int>(c.uv.x * t->w), static_cast<int>((1.0f - c.uv.y - c.uv.h) * t->h),
                           std::max(1, static_cast<int>(c.uv.w * t->w)),
                           std::max(1, static_cast<int>(c.uv.h * t->h))};
        const bool full = c.uv == Rect(0.0f, 0.0f, 1.0f, 1.0f);
        if (c.rotation != 0.0f || c.flipX) {
            SDL_RenderCopyExF(m_renderer, t->texture, full ? nullptr : &src, &dst, -c.rotation, nullptr,
                              c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        } else {
            SDL_RenderCopyF(m_renderer, t->texture, full ? nullptr : &src, &dst);
        }
    }
}

void SdlRenderer::line(const DrawList& list, const DrawCommand& c) {
    const float* p = list.Points(c);
    const SDL_Color col = ToSdl(c.color);
    auto& v = Vertices();
    v.clear();
    const float hw = c.width * 0.5f;
    for (int i = 0; i + 1 < c.pointCount; ++i) {
        const float x0 = p[i * 2], y0 = static_cast<float>(m_height) - p[i * 2 + 1];
        const float x1 = p[i * 2 + 2], y1 = static_cast<float>(m_height) - p[i * 2 + 3];
        const float dx = x1 - x0, dy = y1 - y0;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0.0f) continue;
        const float nx = -dy / len * hw, ny = dx / len * hw;
        const SDL_FPoint q[4] = {
            {x0 + nx, y0 + ny}, {x0 - nx, y0 - ny}, {x1 - nx, y1 - ny}, {x1 + nx, y1 + ny}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        for (int k : idx)
            v.push_back(SDL_Vertex{q[k], col, SDL_FPoint{0, 0}});
    }
    if (!v.empty()) SDL_RenderGeometry(m_renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlRenderer::Paint(const DrawList& list, const Color& clear) {
    int w = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &m_height);
    ++m_frame;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear.R8(), clear.G8(), clear.B8(), 255);
    SDL_RenderClear(m_renderer);
    bool clipping = false;
    for (size_t i = 0; i < list.Size(); ++i) {
        const DrawCommand& c = list[i];
        if (c.clipped) {
            const SDL_FRect f = toSdl(c.clip);
            const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                             static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
            SDL_RenderSetClipRect(m_renderer, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            clipping = false;
        }
        const SDL_FRect dst = toSdl(c.rect);
        switch (c.kind) {
            case DrawKind::Rect:
                SDL_SetRenderDrawColor(m_renderer, c.color.R8(), c.color.G8(), c.color.B8(), c.color.A8());
                SDL_RenderFillRectF(m_renderer, &dst);
                break;
            case DrawKind::Outline:
                SDL_SetRenderDrawColor(m_renderer, c.color.R8(), c.color.G8(), c.color.B8(), c.color.A8());
                SDL_RenderDrawRectF(m_renderer, &dst);
                break;
            case DrawKind::Picture:
                picture(c, dst);
                break;
            case DrawKind::Text:
                if (c.textSource)
                    m_texts.Draw(*static_cast<const Text*>(c.textSource), c.textId, c.textVersion, dst,
                                 c.scale, c.color, c.rotation);
                break;
            case DrawKind::Line:
                line(list, c);
                break;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_texts.EndFrame();
}

}  // namespace engine
