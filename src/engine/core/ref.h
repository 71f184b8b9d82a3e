#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace duskrun {

/// The class's name without its namespace.
std::string TypeName(const std::type_info& type);

/// Thrown when a `Ref` to nothing, or to something destroyed, is used.
class AbsentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one life of one object: a slot of the table of lives, and how often that slot had been used before.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

    /// The current generation of every slot. Slot 0 is never alive.
    static const std::uint32_t* generations;
};

/// The base of whatever a `Ref` can point to: nodes and components. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// False once it is destroyed, which only a task that outlasts it can see.
    bool IsAlive() const { return id_.IsAlive(); }
    /// Whether it stays when the scene is unloaded.
    virtual bool SurvivesLoads() const { return false; }

protected:
    /// Makes every `Ref` to this object absent.
    void EndLife();

private:
    ObjectId id_;
};

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A weak reference: it tests as absent once its object is destroyed, and using it then throws `AbsentError`.
/// `T` may be only declared where the `Ref` is a field, and may be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer object) : object_(object), id_(object ? IdOf(*object) : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object, ObjectId id) : object_(object), id_(id) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : object_(other.Get()), id_(other.Id()) {}

    /// Null when absent.
    T* Get() const { return id_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.IsAlive(); }
    T* operator->() const {
        if (!id_.IsAlive()) ThrowAbsent(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }
    ObjectId Id() const { return id_; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static ObjectId IdOf(const U& object) {
        if constexpr (std::derived_from<U, Object>) {
            return static_cast<const Object&>(object).Id();
        } else {
            return dynamic_cast<const Object&>(object).Id();
        }
    }

    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace duskrun
