#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace duskrun {

class ClipPlayer;
class Graphic;
class Image;

struct ColorSo {
    Color color;
};

/// One named look of a widget: `{.StatusName = "Done", .showOnActivate = {check}, .hideOnDeactivate = {check}}`.
struct UIStatus {
    struct ColorChange {
        Ref<Graphic> graphic;
        ColorSo color;
    };
    struct SpriteChange {
        Ref<Image> image;
        Sprite sprite;
    };
    struct AnimationChange {
        std::string state;
        Ref<ClipPlayer> animator;

        void Play() const;
    };

    std::string StatusName;
    std::vector<Ref<Node>> showOnActivate = {}, hideOnActivate = {};
    std::vector<ColorChange> colorChangeOnActivate = {};
    std::vector<SpriteChange> spriteChangeOnActivate = {};
    std::vector<AnimationChange> animationChangeOnActivate = {};
    std::vector<Ref<Node>> showOnDeactivate = {}, hideOnDeactivate = {};
    std::vector<ColorChange> colorChangeOnDeactivate = {};
    std::vector<SpriteChange> spriteChangeOnDeactivate = {};
    std::vector<AnimationChange> animationChangeOnDeactivate = {};

    void Activate() const;
    void Deactivate() const;
};

/// The looks that a widget switches between. An unknown name changes nothing; an index out of range throws.
class AutoUIStatus : public Component {
public:
    /// Activates the first status at the start.
    bool activateOnAwake = false;
    std::vector<UIStatus> statusList{{"Default"}};

    /// The index of the status that was activated last; -1 before the first.
    int CurrentStatus() const { return currentStatus_; }

    /// Deactivates the current status first, also when it is the same one.
    void ActivateStatus(int id);
    void ActivateStatus(std::string_view name);
    /// Deactivates the current status and this one. The current one still counts as current.
    void DeActivateStatus(int id);
    void DeActivateStatus(std::string_view name);

private:
    void OnStart() override;
    int IndexOf(std::string_view name) const;
    void DeactivateCurrent() const;

    int currentStatus_ = -1;
};

}  // namespace duskrun
