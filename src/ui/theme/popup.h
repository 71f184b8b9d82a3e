#pragma once

#include "engine/tween/tween.h"
#include "ui/theme/buttons.h"

namespace duskrun::theme {

struct PopupOptions {
    /// A term. Without one there is no ribbon.
    std::string title;
    Vec2 size{940, 1000};
    Accent accent = Accent::Main;
    bool closeButton = true;
    /// The close button hides the popup by itself. Otherwise its `onClick` is yours to wire.
    bool closesItself = false;
};

/// A panel in the middle of a darkened screen, which pops in whenever its node is shown.
class Popup : public Component {
public:
    /// Put the content under this: the panel less its rim and its title.
    Ref<Node> body;
    Ref<RectTransform> panel;
    Ref<Image> dim;
    /// Absent when the options leave them out.
    Ref<Text> title;
    Ref<Button> closeButton;
    /// Pressed by a tap beside the panel. It does nothing until it is wired.
    Ref<QXButton> outside;

    void Open() { GetNode().SetActive(true); }
    void Close() { GetNode().SetActive(false); }

private:
    void OnEnable() override;

    Tween entrance_;
};

/// It fills its parent, and starts shown: add `.Hidden()` unless a node above it is what gets switched.
Placed<Popup> AddPopup(Node& parent, std::string name, const PopupOptions& options);

}  // namespace duskrun::theme
