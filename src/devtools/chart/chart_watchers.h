#pragma once

#include <functional>

#include "devtools/chart/chart.h"

namespace duskrun {

/// A module that gives itself to the chart on its object.
class ChartWatcher : public Component, public IQXGUIChartModule {
    void OnCreate() final { GetComponent<QXGUIChart>()->SetModule(*this); }
};

/// Plots what a callback answers.
class QXGUIChart_Watch : public ChartWatcher {
public:
    /// All are called, and the last one's answer counts.
    std::vector<std::function<std::vector<float>()>> onUpdate;

    void BeforeUpdate(QXGUIChart& chart) override;
};

/// Plots x, y and z of an object's position, rotation or scale. In a plane only a rotation has a z of its own.
class QXGUIChart_WatchTransform : public ChartWatcher {
public:
    enum class EnMode { Position, Rotation360, RotationDivBy360, Scale };

    Ref<Node> WatchTarget;
    EnMode Mode = EnMode::Position;
    /// The scale is the world's either way.
    bool Local = false;

    void BeforeUpdate(QXGUIChart& chart) override;
};

}  // namespace duskrun
