#pragma once

#include "engine/core/event.h"

namespace duskrun {

/// A value that tells its subscribers what it is: once when they subscribe, then at every change.
template <class T>
class Reactive {
public:
    using Listener = typename Event<const T&>::Listener;

    Reactive() = default;
    explicit Reactive(T value) : value_(std::move(value)) {}

    const T& Get() const { return value_; }
    void Set(T value) {
        if (!(value == value_)) SetAndNotify(std::move(value));
    }
    /// Tells the subscribers even if the value is the same.
    void SetAndNotify(T value) {
        value_ = value;
        changed_.Raise(value);
    }

    ListenerId Subscribe(const Object* owner, Listener listener) {
        const ListenerId id = changed_.Add(owner, listener);
        listener(value_);
        return id;
    }
    void Unsubscribe(ListenerId id) { changed_.Remove(id); }

private:
    T value_{};
    Event<const T&> changed_;
};

}  // namespace duskrun
