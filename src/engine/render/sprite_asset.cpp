#include "engine/render/sprite_asset.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace duskrun {
namespace {

/// The root element's start tag, without its closing bracket.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos || svg.find("</svg>", end) == std::string_view::npos) {
        throw std::runtime_error("it is not a complete SVG document");
    }
    return svg.substr(start, end - start);
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        const std::size_t quote = at + opening.size();
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<std::array<float, N>> Numbers(std::string_view tag, std::string_view name) {
    const auto value = Attribute(tag, name);
    if (!value) return std::nullopt;

    std::string text(*value);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        if (!(stream >> number)) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, N));
    }
    return numbers;
}

/// The mask's longer side, in pixels: the picture's own, within these bounds. A small picture is often drawn larger
/// than itself, and a large one needs no finer mask to tell its ink from its margin under a finger.
constexpr float kSmallestMask = 64;
constexpr float kLargestMask = 128;

}  // namespace

SpriteAsset SpriteAsset::Parse(std::string address, std::string svg) {
    const std::string_view root = RootTag(svg);
    const auto width = Numbers<1>(root, "width");
    const auto height = Numbers<1>(root, "height");
    if (!width || !height || width->front() <= 0 || height->front() <= 0) {
        throw std::runtime_error("its root element needs a width and a height");
    }

    SpriteAsset asset;
    asset.size = {width->front(), height->front()};
    if (const auto pivot = Numbers<2>(root, "data-pivot")) asset.pivot = {(*pivot)[0], (*pivot)[1]};
    if (const auto slice = Numbers<4>(root, "data-slice")) {
        asset.border = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
    }
    asset.address = std::move(address);
    asset.svg = std::move(svg);
    return asset;
}

Bitmap SpriteAsset::Rasterise(float scale) const {
    if (svg.empty()) return {};

    // SDL_image would keep the aspect ratio and leave the last row or column partly empty, which shows as a seam
    // between tiles. A root element of our own stretches the picture over whole pixels instead.
    const std::string_view root = RootTag(svg);
    const Vec2 pixels = glm::max(glm::round(size * scale), Vec2(1));
    const std::string box(Attribute(root, "viewBox").value_or(fmt::format("0 0 {} {}", size.x, size.y)));
    const std::size_t rootEnd = root.data() + root.size() - svg.data();
    const std::string sized = fmt::format(R"({} width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})",
                                          root, pixels.x, pixels.y, box, std::string_view(svg).substr(rootEnd));

    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return bitmap;
}

const AlphaMask& SpriteAsset::Mask() {
    if (!mask) {
        const float longest = std::max(size.x, size.y);
        mask.emplace(longest > 0 ? Rasterise(std::clamp(longest, kSmallestMask, kLargestMask) / longest) : Bitmap());
    }
    return *mask;
}

}  // namespace duskrun
