#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace duskrun {
namespace {

/// Each in the order enter, stay, exit.
constexpr Hook kTriggerHooks[] = {Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
constexpr Hook kCollisionHooks[] = {Hook::CollisionEnter, Hook::CollisionStay, Hook::CollisionExit};

/// Below this many pairs a plain sort is as quick.
constexpr std::size_t kFewToSort = 256;
constexpr int kDigitBits = 8;
constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;

void Call(Component& component, Hook hook, const Collision& collision) {
    switch (hook) {
        case Hook::TriggerEnter: return component.OnTriggerEnter(collision.other);
        case Hook::TriggerStay: return component.OnTriggerStay(collision.other);
        case Hook::TriggerExit: return component.OnTriggerExit(collision.other);
        case Hook::CollisionEnter: return component.OnCollisionEnter(collision);
        case Hook::CollisionStay: return component.OnCollisionStay(collision);
        case Hook::CollisionExit: return component.OnCollisionExit(collision);
        default: return;
    }
}

}  // namespace

std::uint64_t ContactTracker::Key(const Collider& one, const Collider& other) {
    const auto [low, high] = std::minmax(one.ticket_, other.ticket_);
    return std::uint64_t{low} << 32 | high;
}

ContactTracker::Contact ContactTracker::Pair(Collider& one, Collider& other, int parts, bool trigger) {
    const bool inOrder = one.ticket_ < other.ticket_;
    return {Key(one, other), inOrder ? &one : &other, inOrder ? &other : &one, parts, trigger, false};
}

void ContactTracker::Add(Collider& one, Collider& other) {
    found_.push_back(Pair(one, other, 0, one.IsTrigger() || other.IsTrigger()));
}

void ContactTracker::NoteSolids(Collider& one, Collider& other, int parts) {
    // A solid keeps its ticket while it has parts in Box2D, so the end of a contact names the pair as its beginning
    // did, even when it comes from a collider that is being switched off.
    changes_.push_back(Pair(one, other, parts, false));
}

void ContactTracker::SortFound() {
    if (found_.size() < kFewToSort) {
        std::ranges::sort(found_, {}, &Contact::key);
    } else {
        // A crowd has thousands of pairs in every step. Sorting them a byte of the key at a time, and only by the
        // bytes in which keys differ, takes a few passes over them where comparing would take a dozen.
        std::uint64_t differing = 0;
        for (const Contact& contact : found_) differing |= contact.key ^ found_.front().key;
        spare_.resize(found_.size());
        for (int shift = 0; shift < 64; shift += kDigitBits) {
            if (((differing >> shift) & kDigitMask) == 0) continue;
            std::array<std::size_t, kDigitMask + 2> starts{};
            for (const Contact& contact : found_) ++starts[((contact.key >> shift) & kDigitMask) + 1];
            std::partial_sum(starts.begin(), starts.end(), starts.begin());
            for (const Contact& contact : found_) spare_[starts[(contact.key >> shift) & kDigitMask]++] = contact;
            std::swap(found_, spare_);
        }
    }
    found_.erase(std::ranges::unique(found_, {}, &Contact::key).begin(), found_.end());
}

void ContactTracker::Merge() {
    std::ranges::sort(changes_, {}, &Contact::key);
    spare_.clear();
    ended_.clear();
    // No pair has this key: the higher ticket of a pair is always the larger.
    constexpr std::uint64_t kPast = std::numeric_limits<std::uint64_t>::max();
    const auto keyAt = [](const std::vector<Contact>& list, std::size_t at) {
        return at < list.size() ? list[at].key : kPast;
    };
    std::size_t earlier = 0, change = 0, found = 0;
    std::uint64_t earlierKey = keyAt(contacts_, 0), changeKey = keyAt(changes_, 0), foundKey = keyAt(found_, 0);
    while (true) {
        const std::uint64_t key = std::min(earlierKey, std::min(changeKey, foundKey));
        if (key == kPast) break;
        Contact contact;
        if (earlierKey == key) {
            contact = contacts_[earlier];
            earlierKey = keyAt(contacts_, ++earlier);
        } else {
            contact = changeKey == key ? changes_[change] : found_[found];
            contact.parts = 0;
        }
        for (; changeKey == key; changeKey = keyAt(changes_, ++change)) contact.parts += changes_[change].parts;
        const bool overlapping = foundKey == key;
        if (overlapping) foundKey = keyAt(found_, ++found);
        if (contact.parts > 0 || overlapping) {
            spare_.push_back(contact);
        } else if (contact.open) {
            ended_.push_back(contact);
        }
    }
    std::swap(contacts_, spare_);
    changes_.clear();
    found_.clear();
}

void ContactTracker::Deliver() {
    SortFound();
    Merge();
    for (Contact& ended : ended_) {
        Close(ended);
        Tell(ended, Moment::Exit);
    }

    for (Contact& contact : contacts_) {
        const bool switchedOff = Key(*contact.first, *contact.second) != contact.key;
        if (switchedOff) continue;
        const Moment moment = contact.open ? Moment::Stay : Moment::Enter;
        if (!contact.open) Open(contact);
        Tell(contact, moment);
    }
}

bool ContactTracker::AreTouching(const Collider& one, const Collider& other) const {
    return std::ranges::binary_search(contacts_, Key(one, other), {}, &Contact::key);
}

void ContactTracker::EndContactsOf(Collider& collider) {
    for (Contact& contact : contacts_) {
        if (collider.contactCount_ == 0) return;
        if (!contact.open || (contact.first != &collider && contact.second != &collider)) continue;
        Close(contact);
        Tell(contact, Moment::Exit);
    }
}

void ContactTracker::Clear() {
    for (Contact& contact : contacts_) {
        if (contact.open) Close(contact);
        // Solids that still touch begin anew in the next step, as they would if they had just met.
        if (contact.parts > 0) changes_.push_back(contact);
    }
    contacts_.clear();
}

void ContactTracker::Open(Contact& contact) {
    contact.open = true;
    ++contact.first->contactCount_;
    ++contact.second->contactCount_;
}

void ContactTracker::Close(Contact& contact) {
    contact.open = false;
    --contact.first->contactCount_;
    --contact.second->contactCount_;
}

void ContactTracker::Tell(const Contact& contact, Moment moment) {
    const Hook hook = (contact.trigger ? kTriggerHooks : kCollisionHooks)[static_cast<int>(moment)];
    for (const Collision& side : {Collision{*contact.second, *contact.first}, {*contact.first, *contact.second}}) {
        Node& node = side.own.GetNode();
        // Most contacts reach nobody on one side or both, which the node's hook bits show.
        if (node.Has(hook)) TellNode(node, side, hook, moment);
        if (!Body::AnyHearsChildContacts()) continue;
        const Body* body = side.own.body_.Get();
        if (body && body->HearsChildContacts() && &body->GetNode() != &node && body->GetNode().Has(hook)) {
            TellNode(body->GetNode(), side, hook, moment);
        }
    }
}

void ContactTracker::TellNode(Node& node, const Collision& collision, Hook hook, Moment moment) {
    if (moment == Moment::Exit && node.IsDoomed()) return;
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        if (!node.ComponentHas(i, hook)) continue;
        Component& component = *node.Components()[i];
        if (moment != Moment::Exit && !component.IsActiveAndEnabled()) continue;
        component.Invoke([&] { Call(component, hook, collision); });
    }
}

}  // namespace duskrun
