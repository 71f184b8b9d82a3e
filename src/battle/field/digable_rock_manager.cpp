/*
 * Fills the field with the stage's rocks, then on each update wraps them around the hero, marks
 * the nearest one in reach as being dug and lets every rock run its own update. `Init` reads the
 * stage number and the templates, so both must be set before it runs. Rocks leave `list` through
 * `Remove`, which may be called while a loop is walking the list.
 */
#include "battle/field/digable_rock_manager.h"

#include "battle/field/digable_rock.h"
#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "engine/anim/particle_system.h"

namespace duskrun {
namespace {

// In world units. Distances are compared squared, so a rock exactly 5 away is out of reach.
constexpr float kDigReach = 5;

/// The jump that brings a rock this far from the hero round to his other side.
float WrapShift(float offset, float loop) {
    // With a loop of 45, an offset of 30 gives -45, which puts the rock 15 away on the other side.
    // At exactly half the loop it stays, so it cannot flip back and forth.
    if (offset < -loop / 2) return loop;
    return offset > loop / 2 ? -loop : 0;
}

}  // namespace

void DigableRockManager::Init() {
    const RockLayout layout(GameWatcher::Inst->stageNumber);
    for (const auto& [index, type] : layout.Cells()) {
        // Cells are numbered row by row: in a grid 10 wide, index 23 is column 3 of row 2.
        const Vec2Int cell{index % RockLayout::gridWidth, index / RockLayout::gridWidth};
        AddRock(type, Vec2(cell) * Vec2{cellWidth, cellHeight});
    }
}

DigableRock& DigableRockManager::AddRock(WallType type, Vec2 position) {
    return *list.emplace_back(Instantiate(TemplateOf(type), &GetNode(), position).GetComponent<DigableRock>());
}

const Template& DigableRockManager::TemplateOf(WallType type) const {
    switch (type) {
        case WallType::exp: return pf_expRock;
        case WallType::coin: return pf_coinRock;
        case WallType::heal: return pf_healRock;
        case WallType::hard: return pf_hard;
        default: return pf_normal;
    }
}

void DigableRockManager::OnUpdate() {
    Player_Manager& hero = *Player_Manager::Inst;
    const Vec2 heroPosition = hero.GetNode().Position();
    DigableRock* nearest = nullptr;
    float nearestDistance = kDigReach * kDigReach;
    for (const Ref<DigableRock>& rock : list) {
        Node& node = rock->GetNode();
        const Vec2 offset = node.Position() - heroPosition;
        const Vec2 shift{WrapShift(offset.x, LoopWidth), WrapShift(offset.y, LoopHeight)};
        if (shift != Vec2{0, 0}) node.SetPosition(node.Position() + shift);
        // Cleared on every rock first, so that after the loop at most one carries the mark.
        rock->digging = false;
        if (SqrLength(offset) < nearestDistance) {
            nearest = rock.Get();
            nearestDistance = SqrLength(offset);
        }
    }
    hero.Digging = nearest != nullptr;
    if (nearest) nearest->digging = true;

    // Backwards, since a rock that is dug out leaves the list.
    for (size_t i = list.size(); i-- > 0;) list[i]->ExUpdate();
}

void DigableRockManager::Remove(DigableRock& rock) {
    rubble->GetNode().SetPosition(rock.GetNode().Position());
    rubble->settings.color2 = rock.rubbleColor;
    for (const auto& part : rubble->GetNode().GetComponentsInChildren<ParticleSystem>())
        part->Emit(part->settings.burst);

    // A special rock can be removed with health left, so it is zeroed here to read as broken
    // either way.
    rock.currentHealth = 0;
    rock.GetNode().SetActive(false);
    std::erase(list, &rock);
}

void DigableRockManager::RemoveAllSpecialWalls() {
    // `Remove` erases from the list, and walking backwards keeps the indexes still to come valid.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->isSpecialRock) Remove(*list[i]);
    }
}

}  // namespace duskrun
