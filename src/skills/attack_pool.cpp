/*
 * Hands out attack objects by template address and reuses those that sleep, so a new one is built
 * only when no match is free. An object that destroys itself leaves an empty entry behind until
 * the next Make sweeps it out, which is why the searches and ForceAllToSleep test each reference
 * first.
 */
#include "skills/attack_pool.h"

#include "engine/scene/template.h"

namespace duskrun {

AttackObject& AttackPool::Take(const std::string& address, Node& parent) {
    AttackObject* asleep = FirstAsleep(address);
    return asleep ? *asleep : Make(address, parent);
}

AttackObject* AttackPool::FirstAsleep(const std::string& address) const {
    for (const auto& [object, madeFrom] : entries_) {
        if (object && object->isReusable && madeFrom == address) return object.Get();
    }
    return nullptr;
}

AttackObject& AttackPool::Make(const std::string& address, Node& parent) {
    // Some kinds destroy themselves instead of sleeping.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });

    Node& root = Instantiate(Templates::Get(address), &parent);
    AttackObject& object = *root.GetComponentInChildren<AttackObject>(true);
    // The attack may sit below the template's top node, so root is set to the whole new instance.
    object.root = root;
    entries_.push_back({object, address});
    return object;
}

void AttackPool::ForceAllToSleep() {
    for (const Entry& entry : entries_) {
        if (entry.object) entry.object->ObjectEndToSleep_Force();
    }
}

AttackObject* AttackPool::FirstAwake() const {
    for (const Entry& entry : entries_) {
        if (entry.object && !entry.object->isReusable) return entry.object.Get();
    }
    return nullptr;
}

}  // namespace duskrun
