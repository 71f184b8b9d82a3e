#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace duskrun {

/// Shows one of a few options. A click opens the list of them, over everything else; a click anywhere closes it.
/// The rows are as large as the dropdown and lettered like its caption, and are named "Option 0", "Option 1"...
class Dropdown : public UiComponent, public PressHandler {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    /// The picture behind the list and behind the chosen row, and its tint for each.
    Sprite listSprite;
    Color listColor = Color::Hex(0x463873);
    Color chosenColor = Color::Hex(0x6654A6);
    Event<int> valueChanged;

    /// The index of the chosen option.
    int Value() const { return value_; }
    /// Keeps the index within the options, and raises `valueChanged` if it is a new one.
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();

    void OnPointerClick(const Pointer&) override { Open(); }

protected:
    void OnStart() override { SetValue(value_); }
    void OnDisable() override { Close(); }

private:
    void AddRow(RectTransform& list, int index);

    int value_ = 0;
    Ref<Node> list_;
};

}  // namespace duskrun
