#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace duskrun {

using ListenerId = int;

/// Calls its listeners in the order they were added. Those added or removed during a call count from the next one.
/// An error ends only the listener that threw it.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that cannot be outlived by the event. Otherwise name its owner.
    ListenerId Add(Listener listener) { return Insert({std::move(listener), std::nullopt, false}); }
    /// The listener falls silent when its owner is destroyed.
    ListenerId Add(const Object* owner, Listener listener) { return Insert({std::move(listener), owner->Id(), false}); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(Owner* owner, Method method) {
        return Add(owner, Listener([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Wiring by the code that builds a scene, which `RemoveAll` spares.
    void Bind(Listener listener) { Insert({std::move(listener), std::nullopt, true}); }
    void Bind(const Object& owner, Listener listener) { Insert({std::move(listener), owner.Id(), true}); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Bind(Owner& owner, Method method) {
        Bind(owner, Listener([&owner, method](Args... args) { (owner.*method)(args...); }));
    }

    void Remove(ListenerId id) {
        EraseIf([id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAll() {
        EraseIf([](const Entry& entry) { return !entry.bound; });
    }
    bool HasListeners() const { return entries_ && !std::ranges::all_of(*entries_, &Entry::IsOrphan); }

    void Raise(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.IsOrphan()) Guarded("event listener", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        std::optional<ObjectId> owner;
        bool bound = false;
        ListenerId id = 0;

        bool IsOrphan() const { return owner && !owner->IsAlive(); }
    };

    /// The list, copied first if a call in progress is still walking it.
    std::vector<Entry>& Editable() {
        if (!entries_) entries_ = std::make_shared<std::vector<Entry>>();
        if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        return *entries_;
    }

    template <class Predicate>
    void EraseIf(Predicate predicate) {
        if (entries_) std::erase_if(Editable(), predicate);
    }

    ListenerId Insert(Entry entry) {
        EraseIf([](const Entry& old) { return old.IsOrphan(); });
        entry.id = ++lastId_;
        Editable().push_back(std::move(entry));
        return lastId_;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace duskrun
