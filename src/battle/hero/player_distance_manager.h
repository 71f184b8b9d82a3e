/*
 * Keeps a list of enemies up to date from the trigger's enter and exit events, in the order they
 * came in.
 */
#pragma once

#include <algorithm>

#include "enemies/e_controller.h"
#include "engine/physics/collider.h"

namespace duskrun {

/// Lists the enemies inside the trigger of its node.
class Player_DistanceManager : public Component {
public:
    std::vector<Ref<E_controller>> list_areaInEnemy;

private:
    void OnTriggerEnter(Collider& other) override {
        if (const auto enemy = other.GetComponent<E_controller>()) list_areaInEnemy.push_back(enemy);
    }
    void OnTriggerExit(Collider& other) override {
        // A collider without an E_controller finds nothing here, because only enemies that passed
        // the test on entry are listed.
        const auto listed = std::ranges::find(list_areaInEnemy, other.GetComponent<E_controller>());
        if (listed != list_areaInEnemy.end()) list_areaInEnemy.erase(listed);
    }
};

}  // namespace duskrun
