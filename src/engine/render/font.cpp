#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/atlas.h"

namespace duskrun {
namespace {

constexpr const char* kBoldFile = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
constexpr const char* kHeavyFile = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";

/// Metrics are read at this size, where rounding to pixels no longer matters.
constexpr int kMeasuringSize = 1000;
constexpr int kSmallestRasterSize = 8;
constexpr int kLargestRasterSize = 256;
/// Small glyphs are rasterised larger than they are drawn, so that they stay crisp at fractional positions.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampledSize = 48;
constexpr float kSizesPerOctave = 2;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

[[noreturn]] void CannotOpen(const char* file) {
    throw std::runtime_error(fmt::format("Cannot open the font {}; install the package fonts-mplus.", file));
}

[[noreturn]] void NotAFile(const char* file) {
    throw std::runtime_error(fmt::format(
        "The font {} is not a file but a pipe, a device or a folder; reinstall the package fonts-mplus.", file));
}

/// The file to read the font from, when it is a regular file or a link to one. Opening a pipe waits for a writer, for
/// good, and some devices act on being opened: neither is opened at all.
SDL_RWops* OpenRegularFile(const char* file) {
    std::error_code missing;
    const std::filesystem::file_type type = std::filesystem::status(file, missing).type();
    if (!missing && type != std::filesystem::file_type::regular) NotAFile(file);
    const int descriptor = open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) CannotOpen(file);
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {  // what the name held a moment ago may be gone
        close(descriptor);
        NotAFile(file);
    }
    std::FILE* stream = fdopen(descriptor, "rb");
    if (!stream) {
        close(descriptor);
        CannotOpen(file);
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (!source) {
        std::fclose(stream);
        CannotOpen(file);
    }
    return source;
}

FontHandle Open(const char* file) {
    if (!TTF_WasInit()) TTF_Init();
    FontHandle font(TTF_OpenFontRW(OpenRegularFile(file), 1, kMeasuringSize), &TTF_CloseFont);
    if (!font) CannotOpen(file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Sizes come in steps, so that text which grows or shrinks does not fill the atlas.
int SteppedRasterSize(float drawnPixels);

int RasterSize(float drawnPixels) {
    // A text asks for each of its glyphs at one size.
    static float lastDrawnPixels = std::numeric_limits<float>::quiet_NaN();
    static int lastSize = 0;
    if (drawnPixels == lastDrawnPixels) return lastSize;
    lastDrawnPixels = drawnPixels;
    lastSize = SteppedRasterSize(drawnPixels);
    return lastSize;
}

int SteppedRasterSize(float drawnPixels) {
    const float wanted = std::max(drawnPixels, std::min(drawnPixels, kLargestOversampledSize) * kOversampling);
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave);
    return static_cast<int>(std::clamp<float>(std::round(stepped), kSmallestRasterSize, kLargestRasterSize));
}

Bitmap RenderGlyph(TTF_Font* font, char32_t character, int size, int outline) {
    TTF_SetFontSize(font, size);
    TTF_SetFontOutline(font, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(font);
    Bitmap glyph = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    glyph.origin = Vec2(std::max(0, -left), std::max(ascent, top));

    if (outline > 0 && !glyph.IsEmpty()) {
        TTF_SetFontOutline(font, outline);
        const Vec2 origin = glyph.origin + Vec2(outline);
        glyph = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
        glyph.origin = origin;
    }
    glyph = glyph.Trimmed();
    glyph.Whiten();
    return glyph;
}

}  // namespace

/// The font file, opened twice: changing the size for drawing would throw away what measuring has cached.
struct Font::Face {
    FontHandle measuring;
    FontHandle drawing;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(FontWeight weight) {
    const char* file = weight == FontWeight::Heavy ? kHeavyFile : kBoldFile;
    face_ = std::make_unique<Face>(Open(file), Open(file), std::unordered_map<char32_t, float>{});
}

Font::~Font() = default;

std::vector<std::string> Font::Files() { return {kBoldFile, kHeavyFile}; }

void Font::CheckFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) Open(file.c_str());
}

Font& Font::Get(FontWeight weight) {
    static Font bold(FontWeight::Bold);
    static Font heavy(FontWeight::Heavy);
    return weight == FontWeight::Heavy ? heavy : bold;
}

bool Font::HasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(face_->measuring.get(), character) != 0; }

float Font::Advance(char32_t character, float size) const {
    const auto [cached, isNew] = face_->advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        cached->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return cached->second * size;
}

float Font::Ascent(float size) const { return size * TTF_FontAscent(face_->measuring.get()) / kMeasuringSize; }

float Font::Descent(float size) const { return size * -TTF_FontDescent(face_->measuring.get()) / kMeasuringSize; }

float Font::CapHeight(float size) const {
    int top = 0;
    TTF_GlyphMetrics32(face_->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    return size * top / kMeasuringSize;
}

Glyph Font::Rasterise(char32_t character, float size, float outline, float pixelsPerUnit) {
    if (!(size * pixelsPerUnit > 0)) return {};
    const int rasterSize = RasterSize(size * pixelsPerUnit);
    const float unitsPerTexel = size / rasterSize;
    const int rasterOutline = outline > 0 ? std::clamp<int>(std::lround(outline / unitsPerTexel), 1, rasterSize) : 0;

    const std::uint64_t variant = std::uint64_t{character} << 32 | rasterSize << 16 | rasterOutline;
    const Atlas::Entry& entry = Atlas::Shared().Get(
        {this, variant}, [&] { return RenderGlyph(face_->drawing.get(), character, rasterSize, rasterOutline); });

    const Vec2 bottomLeft(-entry.origin.x, entry.origin.y - entry.size.y);
    return {entry.region, Rect{bottomLeft * unitsPerTexel, (bottomLeft + entry.size) * unitsPerTexel}};
}

}  // namespace duskrun
