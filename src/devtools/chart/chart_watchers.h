#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "devtools/chart/chart.h"
#include "engine/core/event.h"

namespace duskrun {

/// A module that gives itself to the chart on its object.
class ChartWatcher : public Component, public IQXGUIChartModule {
    void OnCreate() final { GetComponent<QXGUIChart>()->SetModule(*this); }
};

/// Plots what a callback answers.
class QXGUIChart_Watch : public ChartWatcher {
public:
    using Callback = std::function<std::vector<float>()>;

    /// The callbacks asked each frame. All are called, in the order they were added, and the last one's answer
    /// counts. One may add or remove callbacks while they are being called; that counts from the next frame.
    class Callbacks {
    public:
        ListenerId Add(Callback callback) {
            entries_.push_back({++lastId_, std::move(callback)});
            return lastId_;
        }
        void Remove(ListenerId id) {
            std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
        }
        bool empty() const { return entries_.empty(); }
        /// The last answer, or nothing when there is no callback.
        std::optional<std::vector<float>> Call() const;

    private:
        std::vector<std::pair<ListenerId, Callback>> entries_;
        ListenerId lastId_ = 0;
    };

    Callbacks onUpdate;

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
