#pragma once

#include "ui/theme/labels.h"

namespace duskrun::theme {

/// A bar in a dark groove, with a label across it.
class Gauge : public Component {
public:
    /// Its `fillAmount` is the gauge's value, and its `color` the bar's.
    Ref<Image> fill;
    Ref<Text> label;

    float Value() const { return fill->fillAmount; }
    void SetValue(float fraction) { fill->fillAmount = Clamp01(fraction); }
    /// Fills it by that share and writes "3/10" on it.
    void SetProgress(long long current, long long goal);
};

/// It starts empty, as 600 x 48.
Placed<Gauge> AddGauge(Node& parent, std::string name, Color color = kSecond);

}  // namespace duskrun::theme
