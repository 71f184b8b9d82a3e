#pragma once

#include "engine/platform/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task/task.h"

namespace duskrun::prototype {

/// Sets the prototype's frame rate, shows each listed sprite once out of sight, and then removes its object.
class GameManagement : public Component {
public:
    std::vector<Sprite> preloadSprites;

private:
    static constexpr int kFrameRate = 101;
    static constexpr float kOutOfSight = -1000;

    void OnCreate() override {
        Engine::Current().SetTargetFrameRate(kFrameRate);
        Preload();
    }

    Routine Preload() {
        for (const Sprite sprite : preloadSprites) {
            const Ref<Node> holder = Node::Create("preloadObjects");
            holder->SetPosition(Vec2(kOutOfSight));
            holder->Add<SpriteRenderer>(sprite);
            co_await EndOfFrame();
            co_await NextPhysicsStep();
            holder->Destroy();
        }
        Log("sprites preloaded");
        co_await NextPhysicsStep();
        co_await EndOfFrame();
        GetNode().Destroy();
    }
};

}  // namespace duskrun::prototype
