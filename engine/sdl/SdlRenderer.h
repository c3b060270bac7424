#pragma once
// Paints a frame's draw list with an SDL renderer: pictures from PNG/JPEG files (loaded once,
// released when asked and unused), drawn stand-ins for missing pictures (a rectangle in a colour made
// from the path, with the path written on it), filled and sliced pictures, lines and cached texts.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Paint(const DrawList& list, const Color& clear);
    // Frees the pictures not drawn in the last frame painted.
    void ReleaseUnused();
    SdlTextCache& Texts() { return m_texts; }
    size_t TextureCount() const { return m_textures.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long lastUsed = 0;
    };
    const Texture* texture(const std::string& file);
    void picture(const DrawCommand& c, const SDL_FRect& dst);
    void standIn(const DrawCommand& c, const SDL_FRect& dst);
    void filled(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int tw, int th);
    void sliced(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int tw, int th);
    void tiled(const DrawCommand& c, const SDL_FRect& dst, SDL_Texture* tex, int tw, int th);
    void line(const DrawList& list, const DrawCommand& c);
    SDL_FRect toSdl(const Rect& r) const;

    SDL_Renderer* m_renderer;
    SdlTextCache m_texts;
    std::unordered_map<std::string, Texture> m_textures;
    int m_height = 0;
    long long m_frame = 0;
};

}  // namespace engine
