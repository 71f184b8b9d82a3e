/*
 * Runs an element's steps so that a failure is logged and the other elements carry on. Only
 * exceptions derived from std::exception are held back.
 */
#include "framework/actions/action_element.h"

#include "framework/actions/action.h"

namespace duskrun {
namespace {

template <class Step>
void SkippingFailure(const ActionElement& element, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogWarning("{} was skipped: {}", element.MainTitle(), error.what());
    }
}

}  // namespace

Task<> ActionElement::TryCatch_Play(StateEventData& data, CancelToken ct) {
    // Stays empty if Play throws before it returns a task.
    Task<> task;
    SkippingFailure(*this, [&] { task = Play(data, ct); });
    return task;
}

void ActionElement::TryCatch_SetProvierOnAwake(QXAction& provider) {
    SkippingFailure(*this, [&] { SetProvierOnAwake(provider); });
}

void ActionElement::TryCatch_PostSingletonAwake() {
    SkippingFailure(*this, [&] { PostSingletonAwake(); });
}

std::string ActionElement::MainTitle() const {
    const std::string name = TypeName(typeid(*this));
    // Keeps what follows the last colon. Without a colon, npos + 1 wraps to 0 and the whole name
    // remains.
    return name.substr(name.rfind(':') + 1);
}

Color ActionElement::SubTitleColor() const {
    static constexpr std::array kColors{kActiveLabelColor, Color::White(), kWarningLabelColor, Color::Red()};
    // The mode is the index, so the order of the colours must follow its values; one past the end
    // throws.
    return kColors.at(static_cast<size_t>(TitleColorMode()));
}

}  // namespace duskrun
