/*
 * Builds a creature's node tree from its design: a shadow, a bullet point, and a rig with one
 * joint for each part. The designs and their clips come from a library that lives in the World and
 * is filled on first use. The tree and the clips meet through node names, so the joints must be
 * numbered as the design's list is.
 */
#include "battle/creature_model.h"

#include <unordered_map>

#include "battle/creature_design.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace duskrun {
namespace {

/// Each model's file is read once, and all creatures of a kind share its clips.
class CreatureLibrary : public System {
public:
    struct Kind {
        CreatureDesign design;
        std::vector<Clip> clips;
    };

    // The reference stays good while other kinds are added, because an unordered_map does not move
    // its elements.
    const Kind& Get(const std::string& address) {
        if (const auto known = kinds_.find(address); known != kinds_.end()) return known->second;
        // Reading comes before the map is touched, so a broken file throws without leaving an
        // empty entry behind.
        const CreatureDesign design = ReadCreatureDesign(address);
        return kinds_[address] = {design, MakeCreatureClips(design)};
    }

private:
    std::unordered_map<std::string, Kind> kinds_;
};

void AddShadow(Node& model, const CreatureDesign& design) {
    Node& node = model.AddChild("Shadow");
    node.SetLocalPosition({0, design.groundY});
    auto& shadow = node.Add<SpriteRenderer>(Sprite("fx/shadow"), SortingLayer::Shadows);
    shadow.ignoreGroup = true;
    // Scales the picture to the wanted width and keeps its proportions: a sprite of 4 by 2 with a
    // width of 6 becomes 6 by 3.
    shadow.size = shadow.sprite.WorldSize() * design.shadowWidth / shadow.sprite.WorldSize().x;
}

}  // namespace

void CreatureModel::Flash(Color color) {
    for (const Ref<SpriteRenderer>& part : parts) {
        // The alpha becomes the strength and the colour itself is made opaque, so that the alpha
        // does not count twice.
        part->flash = color.a;
        part->flashColor = color.WithAlpha(1);
    }
}

CreatureModel& BuildCreatureModel(Node& node, const std::string& address) {
    // Comes first, so that a broken file throws while the node is still untouched.
    const auto& [design, clips] = World::Get<CreatureLibrary>().Get(address);
    node.SetLocalScale(design.scale);
    node.Add<SortingGroup>().sortOffsetY = design.groundY * design.scale;
    AddShadow(node, design);

    auto& model = node.Add<CreatureModel>();
    model.radius = design.radius;
    model.offset = design.offset;
    model.bulletPoint = node.AddChild("BulletPoint");
    model.bulletPoint->SetLocalPosition(design.bulletPoint);

    Node& rig = node.AddChild(CreatureDesign::kRig);
    rig.SetLocalPosition({0, design.groundY});
    for (const CreatureDesign::Part& part : design.parts) {
        // The number of parts so far is this part's index in the design.
        Node& joint = rig.AddChild(CreatureDesign::PartName(model.parts.size()));
        // The design measures from the model's node, but the joint hangs from the rig. With the
        // ground at -1, a part at height 0.5 sits 1.5 above the rig.
        joint.SetLocalPosition(part.at - rig.LocalPosition());
        auto& picture = joint.Add<SpriteRenderer>(part.art);
        picture.flipX = part.mirror;
        model.parts.push_back(picture);
    }

    model.animator = node.Add<ClipPlayer>();
    // The clips go in before Play(), with "Move" first.
    for (const Clip& clip : clips) model.animator->Add(clip);
    model.animator->playOnEnable = true;
    model.animator->Play();
    return model;
}

}  // namespace duskrun
