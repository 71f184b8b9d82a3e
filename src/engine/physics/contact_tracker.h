#pragma once

#include <cstdint>
#include <vector>

namespace duskrun {

class Collider;
class Node;
enum class Hook : std::uint16_t;
struct Collision;

/// Turns the pairs that touch in each step into enters, stays and exits, and tells both sides.
/// Exits come first; otherwise pairs are told in the order in which their colliders were switched on.
///
/// The pairs with a trigger are named afresh in every step. Solids are named only when they begin or cease to
/// touch, and stay touching in between: most of a crowd's pairs last for many steps.
class ContactTracker {
public:
    /// Notes that the two overlap in this step, and one of them is a trigger. Saying so twice does no harm.
    void Add(Collider& one, Collider& other);
    /// Notes that a part of one solid has begun to touch a part of the other, or ceased to. Two solids touch while
    /// any of their parts do.
    void BeginSolids(Collider& one, Collider& other) { NoteSolids(one, other, 1); }
    void EndSolids(Collider& one, Collider& other) { NoteSolids(one, other, -1); }
    /// Compares the pairs noted since the last call with those before, and calls the hooks.
    void Deliver();

    bool AreTouching(const Collider& one, const Collider& other) const;
    /// The pairs that touched in the last step, solid and trigger alike.
    std::size_t TouchingCount() const { return contacts_.size(); }
    /// Ends the contacts of a collider at once, while it can still be named to the other side.
    void EndContactsOf(Collider& collider);
    /// Forgets every contact and tells nobody. Solids that still touch begin again in the next step.
    void Clear();

private:
    enum class Moment : std::uint8_t { Enter, Stay, Exit };

    struct Contact {
        /// The tickets of both colliders, the lower one first.
        std::uint64_t key;
        Collider* first;
        Collider* second;
        /// How many parts of the two solids touch; for a change, how many began less how many ceased.
        int parts;
        bool trigger;
        /// The enter has been delivered and the exit has not.
        bool open;
    };

    static std::uint64_t Key(const Collider& one, const Collider& other);
    static Contact Pair(Collider& one, Collider& other, int parts, bool trigger);
    void NoteSolids(Collider& one, Collider& other, int parts);
    /// Sorts the pairs found by key, and drops the repeated ones.
    void SortFound();
    /// Makes the pairs of this step out of those of the last, the solids' changes and the pairs found; those that
    /// end and had been told of go to `ended_`.
    void Merge();
    static void Open(Contact& contact);
    static void Close(Contact& contact);
    static void Tell(const Contact& contact, Moment moment);
    /// Calls the hook on the node's components, which hear it.
    static void TellNode(Node& node, const Collision& collision, Hook hook, Moment moment);

    /// All sorted by key once delivery begins.
    std::vector<Contact> contacts_;
    std::vector<Contact> found_;
    std::vector<Contact> changes_;
    std::vector<Contact> ended_;
    std::vector<Contact> spare_;
};

}  // namespace duskrun
