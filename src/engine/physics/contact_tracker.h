#pragma once

#include <cstdint>
#include <vector>

namespace duskrun {

class Collider;
class Node;
struct Collision;

/// Turns the pairs that touch in each step into enters, stays and exits, and tells both sides.
/// Exits come first; otherwise pairs are told in the order in which their colliders were switched on.
class ContactTracker {
public:
    /// Notes that the two touch in this step. Saying so twice does no harm.
    void Add(Collider& one, Collider& other);
    /// Compares the pairs noted since the last call with those before, and calls the hooks.
    void Deliver();

    bool AreTouching(const Collider& one, const Collider& other) const;
    /// The pairs that touched in the last step, solid and trigger alike.
    std::size_t TouchingCount() const { return contacts_.size(); }
    /// Ends the contacts of a collider at once, while it can still be named to the other side.
    void EndContactsOf(Collider& collider);
    /// Forgets every contact and tells nobody.
    void Clear();

private:
    enum class Moment : std::uint8_t { Enter, Stay, Exit };

    struct Contact {
        /// The tickets of both colliders, the lower one first.
        std::uint64_t key;
        Collider* first;
        Collider* second;
        bool trigger;
        /// The enter has been delivered and the exit has not.
        bool open;
    };

    static std::uint64_t Key(const Collider& one, const Collider& other);
    /// Sorts the pairs found by key, and drops the repeated ones.
    void SortFound();
    static void Open(Contact& contact);
    static void Close(Contact& contact);
    static void Tell(const Contact& contact, Moment moment);
    static void TellNode(Node& node, const Collision& collision, bool trigger, Moment moment);

    /// Both sorted by key once delivery begins.
    std::vector<Contact> contacts_;
    std::vector<Contact> found_;
    std::vector<Contact> spare_;
};

}  // namespace duskrun
