#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace duskrun {

/// Picks a number by a press or drag along its rectangle, from left to right. Disabled, it is only a gauge.
class Slider : public UiComponent, public PressHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Both optional: a bar whose fill amount shows the value, and a child that rides along the slider.
    Ref<Image> fill;
    Ref<RectTransform> handle;
    Event<float> valueChanged;

    float Value() const { return value_; }
    /// Keeps the value within the range, and raises `valueChanged` if it is a new one.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    float DragThreshold() const override { return 0; }

protected:
    void OnStart() override { SetValue(value_); }

private:
    void Follow(const Pointer& pointer);

    float value_ = 0;
};

}  // namespace duskrun
