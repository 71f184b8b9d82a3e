/*
 * Edits one line of text and lets at most one field hold the keyboard. While focused, each update
 * reads the keys, then looks for presses elsewhere, then redraws the caret. All changes pass
 * through SetText and SetFocused, which do nothing when nothing changes and raise their events
 * last, when the field's own state is already up to date.
 */
#include "engine/ui/text_field.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/text/utf8.h"

namespace duskrun {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;

/// The one field that has the keyboard.
Ref<TextField> focusedField;

}  // namespace

// The length and digit limits hold only for typing; text set from code is taken as it is.
void TextField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    secondsSinceEdit_ = 0;
    Show();
    valueChanged.Raise(text_);
}

void TextField::SetFocused(bool focused) {
    if (focused == focused_) return;
    // The previous field lets go first, since doing so clears the shared reference and turns text
    // input off. Both are then set again for this field. The early return above keeps an unfocused
    // field from taking the keyboard away from another.
    if (focused && focusedField) focusedField->SetFocused(false);
    focusedField = focused ? this : nullptr;
    focused_ = focused;
    secondsSinceEdit_ = 0;
    Input::SetTextInputActive(focused);
    Show();
    if (!focused) editEnded.Raise(text_);
}

void TextField::OnStart() {
    // Typed tags should appear as typed.
    label_->style.rich = false;
    label_->style.wrap = false;
    caret_ = &AddBox(label_->GetNode(), "Caret").Add<Image>(Sprite(), label_->color);
    caret_->blocksPointer = false;
    Show();
}

void TextField::OnUpdate() {
    if (!focused_) return;
    secondsSinceEdit_ += Time::UnscaledDelta();
    ReadKeyboard();
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.phase != PointerPhase::Down) continue;
        if (PointerDispatcher::PressTarget(event.position) != &GetNode()) SetFocused(false);
    }
    Show();
}

// Judges against the text as edited so far in this update, so several characters that arrive
// together cannot pass the limit.
bool TextField::Accepts(const std::string& text, char32_t code) const {
    if (CountCodePoints(text) >= maxLength) return false;
    if (integerOnly) return (code >= U'0' && code <= U'9') || (code == U'-' && text.empty());
    return code >= U' ';
}

void TextField::ReadKeyboard() {
    std::string text = text_;
    for (std::string_view typed = Input::TypedText(); !typed.empty();) {
        const std::string_view before = typed;
        // The bytes that decoding removed are the character's own encoding: if 5 bytes were left
        // and 2 remain, the first 3 are appended.
        if (Accepts(text, TakeCodePoint(typed))) text += before.substr(0, before.size() - typed.size());
    }
    bool finished = false;
    for (const KeyEvent& event : Input::KeyEvents()) {
        if (event.down && event.key == Key::Backspace) DropLastCodePoint(text);
        finished |= event.down && (event.key == Key::Return || event.key == Key::Escape);
    }
    // Set once after all keys, so one update raises at most one change, and before the focus ends,
    // so that editEnded carries the final text.
    SetText(std::move(text));
    if (finished) SetFocused(false);
}

void TextField::Show() {
    if (label_) label_->SetText(text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (!caret_) return;

    // Lit in the first half of each blink. Edits and focus changes reset the clock, which keeps
    // the caret visible while typing.
    caret_->SetEnabled(focused_ && std::fmod(secondsSinceEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
    // The part of the text that lies beyond its anchor: a width of 100 with an anchor fraction of
    // 0.5 leaves 50.
    const float pastAnchor = label_->ContentSize().x * (1 - AnchorFraction(label_->style.align).x);
    caret_->Box()
        .Anchor(label_->style.align)
        .At(pastAnchor + kCaretWidth, 0)
        .Size(kCaretWidth, label_->FittedFontSize());
}

}  // namespace duskrun
