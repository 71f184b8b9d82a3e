#pragma once

#include "engine/task/task.h"
#include "framework/actions/state_event.h"
#include "framework/provider.h"

namespace duskrun {

class QXAction;

/// One unit of work in a `QXAction`.
class ActionElement : public IController<QXAction> {
public:
    enum class ColorMode { Normal, Info, Warning, Error };

    bool enabled = true;

    /// Starts the work; the task ends when it is done.
    virtual Task<> Play(StateEventData& data, CancelToken ct) = 0;
    /// The same, but a failure to start gives a task that is done already.
    Task<> TryCatch_Play(StateEventData& data, CancelToken ct);
    void TryCatch_SetProvierOnAwake(QXAction& provider);
    void TryCatch_PostSingletonAwake();
    void OnSingletonAwake(QXAction&) override {}

    // How tools label the element.
    std::string MainTitle() const;
    virtual std::string_view SubTitle() const { return ""; }
    virtual ColorMode TitleColorMode() const = 0;
    Color SubTitleColor() const;
};

/// The colours that mark elements and steps in tools.
inline constexpr Color kActiveLabelColor{0, 1, 0, 1};
inline constexpr Color kWarningLabelColor{1, 235 / 255.0f, 4 / 255.0f, 1};

}  // namespace duskrun
