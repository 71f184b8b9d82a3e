#pragma once

#include <string>
#include <vector>

#include "skills/attack_object.h"

namespace duskrun {

/// The objects that a controller has made, in that order. It grows whenever none is free.
class AttackPool {
public:
    /// The first sleeping object that was made from this template, or else a new one.
    AttackObject& Take(const std::string& address, Node& parent);
    /// The same, but null when none sleeps.
    AttackObject* FirstAsleep(const std::string& address) const;
    AttackObject& Make(const std::string& address, Node& parent);
    void ForceAllToSleep();
    /// Lets go of every object. Those that live finish their life, and none is taken again.
    void Forget() { entries_.clear(); }

    int Count() const { return static_cast<int>(entries_.size()); }
    AttackObject& At(int index) const { return *entries_.at(static_cast<size_t>(index)).object; }
    /// Null when all sleep.
    AttackObject* FirstAwake() const;

private:
    struct Entry {
        Ref<AttackObject> object;
        std::string address;
    };

    std::vector<Entry> entries_;
};

}  // namespace duskrun
