// The window backend on SDL's dummy video driver with the software renderer: the demo screen is
// painted, written as PNG and read back; texts are rendered once and again only when they change.

#ifdef ZB_HAS_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

#include "UiTestComponents.h"
#include "engine/PersistentData.h"
#include "engine/TestDriver.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Drives the real window backend without a display, captures frames to PNG and judges them by
// colour at chosen points, so the checks need no reference picture. The fixture starts the backend
// on the driver's world, loads the demo scene and steps once. Tests then change the world, call
// Present or Capture, and compare pixels or the renderer's text and texture counts. The reader
// struct turns a PNG into RGBA bytes and flips the rows, so rectangles from UiSystem can be used
// directly as pixel positions. The last part leaves the fixture and plays a generated WAV through
// the mixer.
struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            // RGBA32 puts the bytes in memory as r, g, b, a on either byte order, which At relies
            // on. A file that does not load leaves s null, so a test asserts on s before it reads
            // a pixel.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Pixels() {
        if (s) SDL_FreeSurface(s);
    }
    // (x, y) with y up from the bottom, as the engine counts.
    SDL_Color At(int x, int y) const {
        // Needs a loaded surface and 0 <= x < w, 0 <= y < h; nothing is clamped. With h = 640, y =
        // 0 reads row 639, the bottom one, and y = 639 reads row 0.
        const int row = s->h - 1 - y;
        // Rows are stepped by pitch, not by w * 4, because a surface may pad its rows.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument decides who wins: 0 keeps a video driver already set in the
        // environment, 1 forces the software renderer. Both have to be set before Start brings SDL
        // up.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // The component types have to be registered before LoadScene below can build objects from
        // them.
        RegisterUiTestComponents();
        SdlBackend::Config config;
        config.width = 360;
        config.height = 640;
        config.audio = false;
        backend = std::make_unique<SdlBackend>(config);
        ASSERT_TRUE(backend->Start(driver.GetWorld()));
        ASSERT_TRUE(driver.LoadScene("engine_ui_demo/Window"));
        driver.Step();
        folder = PersistentData::MakeTemporaryFolder();
    }
    void TearDown() override {
        // gtest runs TearDown even when an ASSERT in SetUp has failed, so the backend may not
        // exist yet here.
        if (backend) backend->Stop(driver.GetWorld());
        // The screen size is static and the 360 x 640 window has changed it; later tests in the
        // same process would otherwise lay out for this window.
        Screen::SetSize(720, 1280);
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Declared before the backend, so it is destroyed after it: the world outlives the backend
    // that was started on it.
    TestDriver driver;
    std::unique_ptr<SdlBackend> backend;
    std::string folder;
};

TEST_F(RenderTest, DemoScreenRendersToAPngThatIsNotBlank) {
    EXPECT_EQ(Screen::Width(), 360);
    const std::string file = folder + "/shot.png";
    ASSERT_TRUE(backend->Capture(driver.GetWorld(), file));
    Pixels px(file);
    ASSERT_NE(px.s, nullptr);
    EXPECT_EQ(px.s->w, 360);
    EXPECT_EQ(px.s->h, 640);
    std::set<uint32_t> colours;
    // Every fourth pixel both ways gives 90 x 160 = 14400 samples, plenty to tell a painted screen
    // from a blank one.
    for (int y = 0; y < px.s->h; y += 4)
        for (int x = 0; x < px.s->w; x += 4) {
            const SDL_Color c = px.At(x, y);
            // Alpha is left out of the key, so pixels that differ in nothing but alpha count as
            // one colour.
            colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 8u);

    // The coin picture from the data folder: gold at its centre (canvas scale 0.5 on this window).
    UiSystem::Layout(driver.GetWorld());
    const Rect coin = UiSystem::ScreenRectOf(driver.Find("Canvas/Window/Image_Coin"));
    const SDL_Color gold = px.At(static_cast<int>(coin.Center().x), static_cast<int>(coin.Center().y));
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 100);

    // The Japanese title: bright glyph pixels inside its rectangle.
    const Rect title = UiSystem::ScreenRectOf(driver.Find("Canvas/Window/Text_Title"));
    int bright = 0;
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.yMax()); ++y)
        for (int x = static_cast<int>(title.x); x < static_cast<int>(title.xMax()); ++x) {
            const SDL_Color c = px.At(x, y);
            // Blue is not tested, so a warm or yellowish white counts as bright too.
            if (c.r > 200 && c.g > 200) ++bright;
        }
    EXPECT_GT(bright, 50);
}

TEST_F(RenderTest, TextsAreRenderedOnceAndAgainOnlyWhenChanged) {
    backend->Present(driver.GetWorld());
    SdlTextCache& texts = backend->Renderer()->Texts();
    ASSERT_TRUE(texts.HasFont());
    // The count after the first frame is the baseline. The comparisons below are relative to it,
    // so adding a text to the demo scene does not break them.
    const size_t first = texts.RenderCount();
    EXPECT_GE(first, 3u);  // title, row name, price (plus stand-in labels)
    for (int i = 0; i < 10; ++i) {
        driver.Step();
        backend->Present(driver.GetWorld());
    }
    EXPECT_EQ(texts.RenderCount(), first);
    // A colour change is free; a text change renders that one text once.
    auto* title = driver.Get<Text>("Canvas/Window/Text_Title");
    title->SetColor(Color(1, 0, 0, 1));
    backend->Present(driver.GetWorld());
    EXPECT_EQ(texts.RenderCount(), first);
    // Two frames follow on purpose: the first has to render the new string, the second has to find
    // it in the cache. Rendering on both would give first + 2.
    title->SetText("タイムスリップ");
    backend->Present(driver.GetWorld());
    backend->Present(driver.GetWorld());
    EXPECT_EQ(texts.RenderCount(), first + 1);
}

TEST_F(RenderTest, FilledPicturesShowTheirShare) {
    // Over the demo screen: a fresh canvas on top with big coins filled in different ways.
    World& w = driver.GetWorld();
    Object* canvas = w.CreateObject("Canvas_Top");
    // A sorting order of 100 is meant to put this canvas above the demo screen, whose pixels would
    // otherwise cover the coins.
    canvas->AddComponent<Canvas>()->m_nSortingOrder = 100;
    const PictureAsset coin = w.GetResources().LoadPicture("engine_ui_demo/pictures/coin");
    struct Case {
        int method, origin;
        bool clockwise;
        float amount;
        // Both points lie 0.2 of the side away from the centre, one on either side of the half-way
        // edge, so a slightly soft edge does not matter. The first case fills from the left: x =
        // 0.3 is gold, x = 0.7 is not.
        Vec2 filledAt, emptyAt;  // unit points in the coin's square (y up)
    };
    const Case cases[] = {
        {static_cast<int>(FillMethod::Horizontal), 0, true, 0.5f, {0.3f, 0.5f}, {0.7f, 0.5f}},
        {static_cast<int>(FillMethod::Vertical), 1, true, 0.5f, {0.5f, 0.7f}, {0.5f, 0.3f}},
        // From the top, clockwise, half way round: the right half.
        {static_cast<int>(FillMethod::Radial360), 2, true, 0.5f, {0.7f, 0.5f}, {0.3f, 0.5f}},
        {static_cast<int>(FillMethod::Radial360), 2, false, 0.5f, {0.3f, 0.5f}, {0.7f, 0.5f}},
    };
    std::vector<Object*> made;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Object* o = w.CreateObject("Coin", canvas);
        o->SetHasRect(true);
        o->Rect().sizeDelta = {300, 300};
        // Lays the four coins out in a 2 x 2 grid. Centres are 360 units apart across and 600
        // down, so coins of 300 leave gaps of 60 and 300 and no sample point falls on a neighbour.
        o->Rect().anchoredPosition = {i % 2 == 0 ? -180.0f : 180.0f, i < 2 ? 300.0f : -300.0f, 0};
        auto* img = o->AddComponent<Image>();
        img->SetSprite(coin);
        img->m_nType = Image::Filled;
        img->m_nFillMethod = cases[i].method;
        img->m_nFillOrigin = cases[i].origin;
        img->m_bFillClockwise = cases[i].clockwise;
        img->SetFillAmount(cases[i].amount);
        made.push_back(o);
    }
    const std::string file = folder + "/fills.png";
    // One capture holds all four coins. Their rectangles are read afterwards, from the objects
    // kept in made.
    ASSERT_TRUE(backend->Capture(w, file));
    Pixels px(file);
    ASSERT_NE(px.s, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Rect r = UiSystem::ScreenRectOf(made[i]);
        // Turns a unit point into a pixel: u.x = 0.3 in a rectangle 150 px wide lies 45 px from
        // its left edge. Both sides count y upwards, so no flip is needed here.
        const auto at = [&](Vec2 u) {
            return px.At(static_cast<int>(r.x + u.x * r.w), static_cast<int>(r.y + u.y * r.h));
        };
        const SDL_Color filled = at(cases[i].filledAt);
        const SDL_Color empty = at(cases[i].emptyAt);
        EXPECT_GT(filled.r, 200);
        EXPECT_GT(filled.g, 150);
        // The demo screen shows through the unfilled part, so its exact colour is not fixed; it
        // just must not be gold.
        EXPECT_FALSE(empty.r > 200 && empty.g > 150 && empty.b < 100);  // not the coin's gold
    }
}

TEST_F(RenderTest, ColourTagsShowTheirColourOnADarkTextAndFadeWithIt) {
    World& w = driver.GetWorld();
    Object* canvas = w.CreateObject("Canvas_Top");
    canvas->AddComponent<Canvas>()->m_nSortingOrder = 100;
    std::vector<Object*> made;
    // The two texts differ in alpha and in height on the screen: the opaque one goes up by 300,
    // the faded one down by 300. At 200 units high their rectangles stay apart, so each count
    // belongs to one text.
    for (const float alpha : {1.0f, 0.0f}) {
        Object* o = w.CreateObject("Text_Tagged", canvas);
        o->SetHasRect(true);
        o->Rect().sizeDelta = {600, 200};
        o->Rect().anchoredPosition = {0, alpha > 0.0f ? 300.0f : -300.0f, 0};
        auto* t = o->AddComponent<Text>();
        // Dark grey makes a wrong mix visible: a red of 255 multiplied by 0.2 would come out as
        // 51, far below the 200 that redPixels asks for.
        t->SetColor(Color(0.2f, 0.2f, 0.2f, alpha));
        t->m_nFontSize = 120;
        // The squares are solid glyphs, which give large areas of full colour instead of thin,
        // blended strokes. The tag's own alpha is FF, so hiding the second text depends on the
        // text's alpha being applied as well.
        t->SetText("<color=#FF0000FF>\u25A0\u25A0\u25A0</color>");
        made.push_back(o);
    }
    const std::string file = folder + "/tags.png";
    ASSERT_TRUE(backend->Capture(w, file));
    Pixels px(file);
    ASSERT_NE(px.s, nullptr);
    const auto redPixels = [&](Object* o) {
        const Rect r = UiSystem::ScreenRectOf(o);
        int red = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const SDL_Color c = px.At(x, y);
                if (c.r > 200 && c.g < 80 && c.b < 80) ++red;
            }
        return red;
    };
    EXPECT_GT(redPixels(made[0]), 100);  // red, not the text's dark grey times red
    EXPECT_EQ(redPixels(made[1]), 0);    // a text faded out hides its tagged runs too
}

TEST_F(RenderTest, TiledPictureOfAbsurdSizeDrawsWithoutSpinning) {
    World& w = driver.GetWorld();
    Object* canvas = w.CreateObject("Canvas_Top");
    canvas->AddComponent<Canvas>()->m_nSortingOrder = 100;
    const PictureAsset coin = w.GetResources().LoadPicture("engine_ui_demo/pictures/coin");
    // A million units is huge but countable, while infinity divided by a tile's size is still
    // infinity and gives no tile count at all. Both pictures go into the same frame.
    for (const float size : {1.0e6f, std::numeric_limits<float>::infinity()}) {
        Object* o = w.CreateObject("Tiles", canvas);
        o->SetHasRect(true);
        o->Rect().sizeDelta = {size, size};
        auto* img = o->AddComponent<Image>();
        img->SetSprite(coin);
        img->m_nType = Image::Tiled;
    }
    // Before the guard this frame copied a tile per coin-sized cell of a million-unit square (and
    // never ended on the endless one).
    EXPECT_TRUE(backend->Capture(w, folder + "/tiles.png"));
}

TEST_F(RenderTest, PicturesNothingDrawsAreReleasedOnRequest) {
    backend->Present(driver.GetWorld());
    const size_t before = backend->Renderer()->TextureCount();
    ASSERT_GE(before, 1u);  // the coin
    driver.Find("Canvas/Window/Image_Coin")->SetActive(false);
    // This frame is drawn without the coin before the release is asked for, so the coin is then a
    // picture that nothing draws.
    backend->Present(driver.GetWorld());
    EXPECT_EQ(backend->Renderer()->TextureCount(), before);  // kept until asked
    PictureCache::ReleaseUnused();
    backend->Present(driver.GetWorld());
    // Exactly one fewer: the coin goes, and textures still in use must survive the release.
    EXPECT_EQ(backend->Renderer()->TextureCount(), before - 1);
}

}  // namespace

namespace {

// A mono 16-bit WAV of silence, enough for the mixer to load and play.
void WriteWav(const std::string& file) {
    // 2205 samples at 22050 a second last 0.1 s: short, yet long enough for two plays to overlap.
    const uint32_t samples = 2205;
    std::string b = "RIFF";
    const auto u32 = [&](uint32_t v) {
        // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
        // order: 4446 (0x115E) is written as 5E 11 00 00.
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&](uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    // The RIFF size counts what follows this field: 36 header bytes plus 2205 * 2 = 4410 of sound,
    // 4446 in all. The rate fields below have to agree too: 22050 samples of 2 bytes make 44100
    // bytes a second.
    u32(36 + samples * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    b += "data";
    u32(samples * 2);
    b.append(samples * 2, '\0');
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The length comes from size(), since the string is full of zero bytes that would end a C
    // string early.
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

TEST(SdlAudioTest, MixerPlaysClipsByPathOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = PersistentData::MakeTemporaryFolder();
    std::filesystem::create_directories(dir + "/Sound");
    WriteWav(dir + "/Sound/click.wav");
    // Clips are named relative to this folder and without their extension: "Sound/click" finds
    // Sound/click.wav.
    Resources resources(dir);
    SdlAudio audio(resources);
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.PlayEffect("Sound/click", 0.5f));
    EXPECT_TRUE(audio.PlayEffect("Sound/click", 1.0f));  // loaded once, kept
    // Two copies of one clip sound at once, each at the volume it was played with.
    std::multiset<int> volumes;
    // An argument of -1 asks without changing anything, here for the number of channels and below
    // for the volumes.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch))
            volumes.insert(Mix_VolumeChunk(Mix_GetChunk(ch), -1) * Mix_Volume(ch, -1) / MIX_MAX_VOLUME);
    // The loudness heard is chunk volume times channel volume over 128, so the check holds
    // whichever of the two carries it: 128 * 64 / 128 = 64. A volume kept on the shared chunk
    // alone would make both copies equally loud. The multiset ignores channel order yet keeps
    // duplicates.
    EXPECT_EQ(volumes, (std::multiset<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
    EXPECT_FALSE(audio.PlayEffect("Sound/missing", 1.0f));
    EXPECT_TRUE(audio.PlayMusic("Sound/click", true));
    audio.SetMusicVolume(0.5f);
    audio.StopMusic();
    EXPECT_FALSE(audio.PlayMusic("../etc/passwd", false));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

#endif  // ZB_HAS_SDL
