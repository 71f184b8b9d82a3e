#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace duskrun {

class Wait;

/// Thrown by a cancelled wait. A task that ends with it ends quietly.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

/// Tells a wait when to give up. A default token is never cancelled.
class CancelToken {
public:
    bool IsCancelled() const { return state_ && state_->cancelled; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }
    /// Tokens of the same source are equal.
    bool operator==(const CancelToken&) const = default;

private:
    friend class CancelSource;
    friend class Wait;

    struct State {
        bool cancelled = false;
        std::vector<Wait*> waits;
    };
    std::shared_ptr<State> state_;
};

/// Cancels the waits that hold its token. Destroying or replacing it cancels nothing. Copies are the same source.
class CancelSource {
public:
    CancelSource() { token_.state_ = std::make_shared<CancelToken::State>(); }

    CancelToken Token() const { return token_; }
    bool IsCancelled() const { return token_.IsCancelled(); }
    /// The waiting tasks resume inside this call, and may destroy or replace this source.
    void Cancel();
    /// Becomes a fresh source, cancels the old one, and answers the fresh token.
    CancelToken Restart();

private:
    CancelToken token_;
};

}  // namespace duskrun
