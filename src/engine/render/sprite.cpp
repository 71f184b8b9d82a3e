/*
 * Resolves an address to a picture, loaded from its SVG file on first use, and answers queries
 * through a pointer into the cache. A handle without a picture gets its answers from a shared
 * blank one.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/sprite_asset.h"

namespace duskrun {
namespace {

std::filesystem::path FileOf(std::string_view address) { return Paths::Content() / fmt::format("art/{}.svg", address); }

SpriteAsset Load(std::string_view address) {
    const std::filesystem::path file = FileOf(address);
    // `std::system_error` derives from `std::runtime_error`, so it has to be caught first.
    try {
        return SpriteAsset::Parse(std::string(address), ReadFile(file));
    } catch (const std::system_error& error) {
        LogFault("Missing picture: {}", error.what());
    } catch (const std::runtime_error& error) {
        LogFault("Broken picture {}: {}", file.string(), error.what());
    }
    // The caller caches this blank result like any other, so a fault is logged once per address
    // and the file is not tried again.
    return {.address = std::string(address)};
}

const SpriteAsset& OrBlank(const SpriteAsset* asset) {
    static const SpriteAsset blank;
    return asset ? *asset : blank;
}

}  // namespace

Sprite::Sprite(std::string_view address) {
    // Pictures stay for the life of the program, which is what lets a handle be a bare pointer.
    static std::map<std::string, SpriteAsset, std::less<>> loaded;
    if (address.empty()) return;
    auto found = loaded.find(address);
    // Map entries stay where they are as others are added, so earlier handles remain valid.
    if (found == loaded.end()) found = loaded.emplace(address, Load(address)).first;
    asset_ = &found->second;
}

bool Sprite::Exists(std::string_view address) {
    // Passing an error code makes a failed query return false instead of throwing.
    std::error_code meansNo;
    return std::filesystem::is_regular_file(FileOf(address), meansNo);
}

const std::string& Sprite::Address() const { return OrBlank(asset_).address; }
Vec2 Sprite::Size() const { return OrBlank(asset_).size; }
Vec2 Sprite::Pivot() const { return OrBlank(asset_).pivot; }
SliceBorder Sprite::Border() const { return OrBlank(asset_).border; }
Bitmap Sprite::Rasterise(float scale) const { return OrBlank(asset_).Rasterise(scale); }
bool Sprite::ShowsAt(Vec2 fraction) const { return asset_ && asset_->Mask().ShowsAt(fraction); }

}  // namespace duskrun
