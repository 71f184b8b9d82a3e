#pragma once

#include "engine/scene/node.h"
#include "framework/audio/clip_so.h"

namespace duskrun {

/// Plays a sound asset each time its object appears.
class QXAudio2D_AutoPlay : public Component {
public:
    const QXAudio2D_ClipSO* SO = nullptr;

private:
    void OnEnable() override {
        if (SO) SO->Play();
    }
};

}  // namespace duskrun
