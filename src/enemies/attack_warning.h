#pragma once

#include <vector>

#include "data/enemy_tables.h"
#include "engine/scene/node.h"

namespace duskrun {

class E_controller;
class SpriteRenderer;

/// Shows what an elite or a boss is about to do, in time for the hero to get out of the way: a sign over its head, and
/// on the ground a lane for the dash or for each bullet. The lanes follow its aim until the attack starts.
class AttackWarning : public Component {
public:
    explicit AttackWarning(E_controller& enemy) : enemy_(enemy) {}

    /// The attack starts in so many seconds; only the last of them are shown.
    void Announce(const AttackUnitData& unit, float inSeconds);
    void Hide();
    bool IsShown() const { return opacity_ > 0; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void LayLanes();
    void AddLane(const char* picture, float degrees, Vec2 size);

    Ref<E_controller> enemy_;
    Ref<Node> look_;
    Ref<Node> aim_;
    Ref<SpriteRenderer> sign_;
    std::vector<Ref<SpriteRenderer>> lanes_;
    size_t lanesInUse_ = 0;
    /// The announced attack, until its lanes are laid.
    const AttackUnitData* coming_ = nullptr;
    bool fromMuzzle_ = false;
    float secondsLeft_ = 0;
    float leadSeconds_ = 0;
    float opacity_ = 0;
};

}  // namespace duskrun
