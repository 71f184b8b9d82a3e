#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "ui/theme/placed.h"

namespace duskrun {

class QXGUIChart;
class Text;

/// Feeds the chart on its object one sample a frame.
class IQXGUIChartModule {
public:
    virtual ~IQXGUIChartModule() = default;

    virtual void BeforeUpdate(QXGUIChart& chart) = 0;
};

/// A developer's overlay that plots a few values over the last seconds of game time, a line for each colour.
/// It shows nothing while it has no samples.
class QXGUIChart : public Graphic {
public:
    struct Sample {
        double time;
        /// One for each colour. A line skips the samples that lack its value.
        std::vector<float> values;
    };

    std::string Title;
    /// Logs the newest sample every frame.
    bool DebugLog = false;
    bool HideAxisNumbers = false;
    float WatchDuration = 4;
    /// The values at the bottom and at the top.
    Vec2 MinMaxValue{0, 10};
    std::vector<Color> Colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
    float LineWidth = 1;
    /// Values grow downwards.
    bool InversedChart = false;
    std::deque<Sample> List;
    Ref<IQXGUIChartModule> Module;

    /// These three may be absent.
    Ref<Text> titleLabel, topLabel, bottomLabel;

    QXGUIChart() { blocksPointer = false; }

    void Add(float x, float y) { Add({x, y}); }
    void Add(float x, float y, float z) { Add({x, y, z}); }
    void Add(std::vector<float> values) { List.push_back({Time::Elapsed(), std::move(values)}); }
    void ResetData() { List.clear(); }
    void SetModule(IQXGUIChartModule& module) { Module = module; }

    /// The box, in the node's own space.
    Rect DrawRect() { return Box().LocalRect(); }
    /// Where in that space a value of this moment is drawn.
    Vec2 PointOf(double time, float value);

    void Draw(DrawList& list, float opacity) override;

private:
    void OnUpdate() override;
    void LogNewest() const;
    void ShowLabels() const;
};

/// A chart with its title and its axis numbers. It starts as 600 x 300.
theme::Placed<QXGUIChart> AddChart(Node& parent, std::string name);

}  // namespace duskrun
