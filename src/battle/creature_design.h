#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// What a file in content/models says, in world units.
struct CreatureDesign {
    enum class Gait { Hop, Walk, Float, Flap, Crawl, Stomp, Still };
    enum class Role { Body, Foot, Wing, Sway };

    struct Part {
        Sprite art;
        /// Where the picture's pivot goes.
        Vec2 at{0, 0};
        Role role = Role::Body;
        bool mirror = false;
    };

    /// The node that carries the parts. It stands on the ground, so that a squash keeps the feet down.
    static constexpr const char* kRig = "Rig";

    float scale = 1;
    float radius = 0;
    Vec2 offset{0, 0};
    Vec2 bulletPoint{0, 0};
    float shadowWidth = 0;
    float groundY = 0;
    Gait gait = Gait::Still;
    /// From back to front.
    std::vector<Part> parts;

    static std::string PartName(size_t index) { return "Part" + std::to_string(index); }
};

/// Throws, naming the address, when the file is missing or broken.
CreatureDesign ReadCreatureDesign(const std::string& address);

/// Every clip of such a creature, "Move" first.
std::vector<Clip> MakeCreatureClips(const CreatureDesign& design);

}  // namespace duskrun
