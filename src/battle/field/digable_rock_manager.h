#pragma once

#include <vector>

#include "battle/field/rock_layout.h"
#include "framework/singleton.h"

namespace duskrun {

class DigableRock;
class ParticleSystem;

/// The field's rocks. They stand on a grid that wraps around the hero, so that the field never runs out of them, and
/// the hero digs the nearest one in reach by himself.
class DigableRockManager : public SingletonComponent<DigableRockManager> {
public:
    using WallType = RockLayout::WallType;

    static constexpr float cellWidth = 4.5f;
    static constexpr float cellHeight = 3.5f;
    static constexpr float LoopWidth = cellWidth * RockLayout::gridWidth;
    static constexpr float LoopHeight = cellHeight * RockLayout::gridHeight;

    /// The rocks that still stand.
    std::vector<Ref<DigableRock>> list;
    Template pf_normal, pf_expRock, pf_coinRock, pf_healRock, pf_hard;
    /// Plays wherever a rock breaks.
    Ref<ParticleSystem> rubble;

    /// Lays out this floor's rocks.
    void Init();
    DigableRock& AddRock(WallType type, Vec2 position);
    /// Takes a rock off the field, in a burst of rubble.
    void Remove(DigableRock& rock);
    void RemoveAllSpecialWalls();

private:
    void OnSingletonAwake() override {}
    void OnUpdate() override;

    const Template& TemplateOf(WallType type) const;
};

DigableRockManager& BuildRocks(Node& node);

}  // namespace duskrun
