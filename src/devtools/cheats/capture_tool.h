#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

/// Saves the screen as a PNG file, named for the device's time, in a folder "Capture" beside the data folder.
class CaptureTool : public Component {
public:
    void Caputure() { LoadScreenshot(); }

private:
    Task<> LoadScreenshot();
};

}  // namespace duskrun
