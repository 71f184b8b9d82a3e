#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace duskrun {

/// One line that the player types into. A press gives it the keyboard; Return, Escape or a press elsewhere ends that.
class TextField : public UiComponent, public PressHandler {
public:
    /// `label` shows what is typed.
    explicit TextField(Text& label) : label_(label) {}

    /// Optional; active while the field is empty and not being edited.
    Ref<Node> placeholder;
    /// Takes only digits, and a minus sign in front of them.
    bool integerOnly = false;
    int maxLength = 32;
    Event<const std::string&> valueChanged;
    Event<const std::string&> editEnded;

    const std::string& GetText() const { return text_; }
    /// Raises `valueChanged` if this is a change.
    void SetText(std::string text);

    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    void OnPointerDown(const Pointer&) override { SetFocused(true); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }

private:
    bool Accepts(const std::string& text, char32_t code) const;
    void ReadKeyboard();
    void Show();

    Ref<Text> label_;
    std::string text_;
    bool focused_ = false;
    float secondsSinceEdit_ = 0;
    Ref<Image> caret_;
};

}  // namespace duskrun
