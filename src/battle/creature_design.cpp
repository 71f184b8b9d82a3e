/*
 * Reads a creature's JSON file into a CreatureDesign. ReadCreatureDesign finds and parses the
 * file, ReadDesign copies its fields with the help of two small readers, and a failure at any of
 * these steps surfaces as one exception that names the model.
 */
#include "battle/creature_design.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/files.h"
#include "engine/core/paths.h"

namespace duskrun {
namespace {

using nlohmann::json;

// In the order of their enumerations.
constexpr std::array<std::string_view, 7> kGaitNames{"hop", "walk", "float", "flap", "crawl", "stomp", "still"};
constexpr std::array<std::string_view, 4> kRoleNames{"body", "foot", "wing", "sway"};

// The place in the list becomes the enumerator's value: "stomp" is at 5, which is Gait::Stomp. A
// new enumerator therefore needs its name at the same place. A name that is not in the list
// throws.
template <class Enum>
Enum ReadName(const json& value, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, value.get<std::string>());
    if (found == names.end()) throw std::invalid_argument(value.dump() + " is neither a gait nor a role");
    return static_cast<Enum>(found - names.begin());
}

// Throws when there are fewer than two numbers; further ones are ignored.
Vec2 ReadPoint(const json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

// Apart from a part's "mirror", a field that is absent throws instead of falling back to the
// struct's default.
CreatureDesign ReadDesign(const json& file) {
    CreatureDesign design{.scale = file.at("scale"),
                          .radius = file.at("radius"),
                          .offset = ReadPoint(file.at("offset")),
                          .bulletPoint = ReadPoint(file.at("bulletPoint")),
                          .shadowWidth = file.at("shadow").at("width"),
                          .groundY = file.at("shadow").at("y"),
                          .gait = ReadName<CreatureDesign::Gait>(file.at("gait"), kGaitNames),
                          .parts = {}};
    // The order of the file is kept, since it decides both what is drawn in front and the index in
    // each part's name.
    for (const json& part : file.at("parts")) {
        design.parts.push_back({.art = Sprite(part.at("art").get<std::string>()),
                                .at = ReadPoint(part.at("at")),
                                .role = ReadName<CreatureDesign::Role>(part.at("role"), kRoleNames),
                                .mirror = part.value("mirror", false)});
    }
    return design;
}

}  // namespace

CreatureDesign ReadCreatureDesign(const std::string& address) {
    try {
        // The address "models/hero" stands for models/hero.json in the content folder.
        return ReadDesign(json::parse(ReadFile(Paths::Content() / (address + ".json"))));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the model \"{}\" cannot be read: {}", address, error.what()));
    }
}

}  // namespace duskrun
