// Pictures decoded on helper threads: each sprite gets its own picture, whole and in the texture
// cache's format, whatever order the first frame asks for them in; nothing is held past a drop.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

using namespace platform;
using platform::render::PictureDecoder;

namespace {

struct Pictures : ::testing::Test {
    std::filesystem::path dir;
    std::vector<std::unique_ptr<Sprite>> sprites;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("brum-decoder-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        PictureDecoder::Stop();
        std::filesystem::remove_all(dir);
    }
    // A PNG of w × h whose pixels tell it apart from every other picture of the test.
    const Sprite* Picture(int id, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = px + y * s->pitch + x * 4;
                p[0] = uint8_t(x + id * 37), p[1] = uint8_t(y * 3 + id), p[2] = uint8_t(x ^ y), p[3] = uint8_t(255 - id);
            }
        const std::string file = (dir / ("p" + std::to_string(id) + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        return Add(file, w, h);
    }
    const Sprite* Add(const std::string& file, int w, int h) {
        sprites.push_back(std::make_unique<Sprite>("test/" + std::to_string(sprites.size()), file, w, h,
                                                   Vec2{0.5f, 0.5f}, 100.f, SpriteBorder{}, std::vector<uint8_t>{}, false));
        return sprites.back().get();
    }
};

// The picture as the texture cache reads it on its own (no helper involved).
bool SamePixels(SDL_Surface* got, const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    SDL_Surface* want = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(raw);
    bool same = got && want && got->format->format == SDL_PIXELFORMAT_RGBA32 && got->w == want->w && got->h == want->h;
    for (int y = 0; same && y < want->h; ++y)
        same = std::memcmp(static_cast<uint8_t*>(got->pixels) + y * got->pitch,
                           static_cast<uint8_t*>(want->pixels) + y * want->pitch, static_cast<size_t>(want->w) * 4) == 0;
    SDL_FreeSurface(want);
    return same;
}

TEST_F(Pictures, EverySpriteGetsItsOwnPictureInAnyOrderItIsAskedFor) {
    const struct {
        int w, h;
    } sizes[] = {{1920, 1080}, {1, 1}, {640, 340}, {3, 700}, {1040, 300}, {64, 64}, {900, 2}, {257, 129}};
    std::vector<const Sprite*> queued;
    PictureDecoder::Start(3);
    for (int i = 0; i < 8; ++i) queued.push_back(Picture(i, sizes[i].w, sizes[i].h));
    for (const Sprite* s : queued) PictureDecoder::Queue(s);
    PictureDecoder::Queue(queued[0]);  // asked twice: decoded once
    EXPECT_EQ(PictureDecoder::Held(), 8);
    // Backwards, so some are still queued (decoded right there) and some still decoding (waited for).
    for (int i = 7; i >= 0; --i) {
        SDL_Surface* got = render::TextureCache::LoadSurface(queued[i]);
        EXPECT_TRUE(SamePixels(got, queued[i]->file())) << "picture " << i;
        SDL_FreeSurface(got);
    }
    EXPECT_EQ(PictureDecoder::Held(), 0);
}

TEST_F(Pictures, UnreadableMissingOrUnqueuedPicturesAreLeftToTheCaller) {
    const Sprite* fine = Picture(1, 32, 32);
    const std::string junkFile = (dir / "junk.png").string();
    std::FILE* f = std::fopen(junkFile.c_str(), "wb");
    std::fputs("not a picture at all", f);
    std::fclose(f);
    const Sprite* junk = Add(junkFile, 32, 32);
    const Sprite* gone = Add((dir / "gone.png").string(), 32, 32);
    const Sprite* made = Sprite::Create("test/made-in-code", 2, 2, std::vector<uint8_t>(16, 200));

    EXPECT_EQ(PictureDecoder::Take(fine), nullptr);  // stopped: nothing taken, nothing held
    PictureDecoder::Queue(fine);
    EXPECT_EQ(PictureDecoder::Held(), 0);

    PictureDecoder::Start(2);
    for (const Sprite* s : {junk, gone, made}) PictureDecoder::Queue(s);
    EXPECT_EQ(PictureDecoder::Held(), 2);  // the code-made one has no file to decode
    EXPECT_EQ(PictureDecoder::Take(junk), nullptr);
    EXPECT_EQ(PictureDecoder::Take(gone), nullptr);
    EXPECT_EQ(PictureDecoder::Take(fine), nullptr);  // never queued: the caller reads it
    EXPECT_EQ(PictureDecoder::Held(), 0);
}

TEST_F(Pictures, PicturesAreTakenOnlyWhileArmedAndWhatIsNotTakenIsLetGo) {
    std::vector<const Sprite*> s;
    for (int i = 0; i < 6; ++i) s.push_back(Picture(i, 300, 200));
    PictureDecoder::Start(2);
    PictureDecoder::Queue(s[0]);
    PictureDecoder::Queue(s[1]);
    PictureDecoder::Arm(false);  // the screen's first frames are drawn
    PictureDecoder::Queue(s[2]);
    EXPECT_EQ(PictureDecoder::Held(), 2);
    SDL_Surface* first = PictureDecoder::Take(s[0]);
    EXPECT_TRUE(SamePixels(first, s[0]->file()));
    SDL_FreeSurface(first);
    // Decoding or done, the untaken one goes (one still decoding goes with the next drop).
    while (PictureDecoder::Held() > 0) PictureDecoder::DropUntaken();
    EXPECT_EQ(PictureDecoder::Take(s[1]), nullptr);

    PictureDecoder::Arm(true);  // the next screen builds
    for (int i = 3; i < 6; ++i) PictureDecoder::Queue(s[i]);
    EXPECT_EQ(PictureDecoder::Held(), 3);
    PictureDecoder::Stop();  // the window closes with pictures still queued or decoding
    EXPECT_EQ(PictureDecoder::Held(), 0);
    PictureDecoder::Queue(s[3]);
    EXPECT_EQ(PictureDecoder::Held(), 0);
}

TEST_F(Pictures, AScreenFullOfBigPicturesIsNotHeldAllAtOnce) {
    const Sprite* big[] = {Picture(1, 1920, 1080), Picture(2, 1920, 1080), Picture(3, 1920, 1080)};
    PictureDecoder::Start(2);
    for (const Sprite* s : big) PictureDecoder::Queue(s);
    EXPECT_EQ(PictureDecoder::Held(), 1);  // one 1080p picture, not a race's every layer
    SDL_FreeSurface(PictureDecoder::Take(big[0]));
    PictureDecoder::Queue(big[1]);  // taken pictures make room
    EXPECT_EQ(PictureDecoder::Held(), 1);
    EXPECT_EQ(PictureDecoder::Take(big[2]), nullptr);  // turned away: the caller decodes it
    SDL_Surface* second = render::TextureCache::LoadSurface(big[1]);
    EXPECT_TRUE(SamePixels(second, big[1]->file()));
    SDL_FreeSurface(second);
    EXPECT_EQ(PictureDecoder::Held(), 0);
}

TEST_F(Pictures, PicturesWithoutAlphaOrWithAPaletteReadAsRgba32) {
    // Ours are RGBA and read without a copy; any other PNG is turned into the same format.
    for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, SDL_BITSPERPIXEL(format), format);
        if (s->format->palette) {
            SDL_Color colours[2] = {{10, 20, 30, 255}, {200, 100, 50, 255}};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
        }
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        const std::string file = (dir / ("f" + std::to_string(format) + ".png")).string();
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        SDL_Surface* got = render::TextureCache::ReadPicture(file.c_str());
        ASSERT_NE(got, nullptr) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_RGBA32) << SDL_GetPixelFormatName(format);
        const auto* px = static_cast<const uint8_t*>(got->pixels) + got->pitch + 4;
        EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{200, 100, 50, 255}))
            << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(got);
    }
}

}  // namespace
