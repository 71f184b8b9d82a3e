#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace duskrun {

class ClipPlayer;
class SpriteRenderer;

/// The picture of the hero or of an enemy: the parts and the shadow that a file in content/models lists, moving in the
/// creature's gait. It faces left; a negative x scale on its node turns it round.
class CreatureModel : public Component {
public:
    /// The clip of winding up and shooting, and the clip of charging.
    static constexpr const char* kShotClip = "bullet";
    static constexpr const char* kDashClip = "tackle";
    /// The shot leaves this far through its clip.
    static constexpr float kShotMoment = 0.8f;

    /// The circle of its body, before the node's scale. It only measures: the model has no collider.
    float radius = 0;
    Vec2 offset{0, 0};
    /// Every part, without the shadow.
    std::vector<Ref<SpriteRenderer>> parts;
    Ref<Node> bulletPoint;
    /// On the model's own node. It loops "Move" from the start, and also has "Idle", "Attack" and the two clips above.
    Ref<ClipPlayer> animator;

    /// Covers the parts with a colour, as strongly as its alpha says. A clear colour ends the flash.
    void Flash(Color color);
};

/// Makes `node` the model at an address such as "models/hero". Throws when its file is missing or broken.
CreatureModel& BuildCreatureModel(Node& node, const std::string& address);

}  // namespace duskrun
