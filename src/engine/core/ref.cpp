/*
 * Keeps the table of lives that tells a Ref whether its object still exists. A new Object takes a
 * free slot and copies that slot's generation into its id. Ending the life raises the number, so
 * earlier ids stop matching, even once the slot is used again.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace duskrun {
namespace {

constexpr std::uint32_t kNeverAlive = 1;

struct Lives {
    std::vector<std::uint32_t> generations{kNeverAlive};
    std::vector<std::uint32_t> freeSlots;
};

Lives& AllLives() {
    static auto* lives = new Lives;  // never freed: static references are tested until the very end
    return *lives;
}

}  // namespace

// Points at a constant first, so that a default Ref tests as absent even before any object is
// made.
constinit const std::uint32_t* ObjectId::generations = &kNeverAlive;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view prefix : {"duskrun::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    }
    return name;
}

Object::Object() {
    Lives& lives = AllLives();
    if (lives.freeSlots.empty()) {
        lives.freeSlots.push_back(static_cast<std::uint32_t>(lives.generations.size()));
        lives.generations.push_back(0);
        // Growing the vector may move its storage.
        ObjectId::generations = lives.generations.data();
    }
    id_ = {lives.freeSlots.back(), lives.generations[lives.freeSlots.back()]};
    lives.freeSlots.pop_back();
}

Object::~Object() { EndLife(); }

void Object::EndLife() {
    // The destructor may follow an earlier call, and the slot must not be freed twice.
    if (!IsAlive()) return;
    ++AllLives().generations[id_.slot];
    AllLives().freeSlots.push_back(id_.slot);
}

void ThrowAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the asterisk that ends a pointer type's name.
    name.pop_back();
    throw AbsentError("used an absent " + name);
}

}  // namespace duskrun
