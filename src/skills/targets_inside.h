#pragma once

#include <algorithm>
#include <vector>

#include "battle/damagable.h"
#include "engine/core/ref.h"

namespace duskrun {

/// Who stands in a lasting area, in the order they entered.
class TargetsInside {
public:
    void Add(IDamagable& target) { targets_.emplace_back(target); }
    /// Takes out one entry, and says whether there was one. An absent `target` is never listed.
    bool Remove(const Ref<IDamagable>& target) {
        const auto found = target ? std::ranges::find(targets_, target) : targets_.end();
        if (found == targets_.end()) return false;
        targets_.erase(found);
        return true;
    }
    void Clear() { targets_.clear(); }
    bool IsEmpty() const { return targets_.empty(); }

    /// Visits those who are inside now, whoever leaves meanwhile.
    template <class Visit>
    void ForEach(Visit visit) {
        visited_ = targets_;
        for (const Ref<IDamagable>& target : visited_) {
            if (target) visit(*target);
        }
    }

private:
    std::vector<Ref<IDamagable>> targets_;
    std::vector<Ref<IDamagable>> visited_;
};

}  // namespace duskrun
