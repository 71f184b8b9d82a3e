#pragma once

#include "ui/theme/labels.h"

namespace duskrun::theme {

/// A banner with folded ends that carries a title.
class Ribbon : public Component {
public:
    Ref<Image> cloth;
    Ref<Text> label;

    void SetAccent(Accent accent);
};

/// It starts as 720 x 130.
Placed<Ribbon> AddRibbon(Node& parent, std::string name, std::string term, Accent accent = Accent::Main);

/// A thin line with a small diamond, between two sections. It starts 800 wide.
Placed<Image> AddDivider(Node& parent, std::string name = "Divider");

/// The pulsing red "!" of something new, already on its parent's top-right corner. Show and hide its node.
Placed<Image> AddBadge(Node& parent, std::string name = "Badge");

/// A small coloured plate with a word on it, such as "NEW" or "-50%".
class Tag : public Component {
public:
    Ref<Image> plate;
    Ref<Text> label;
};

/// It starts as 160 x 54. For a text that is no term, leave the term empty and set `label`.
Placed<Tag> AddTag(Node& parent, std::string name, std::string term, Color color = kDanger);

/// Slowly turning rays of light with a glow, to lie behind a reward. They start as 700 x 700. Like a glow they take no
/// presses, even on a button.
Placed<Image> AddRays(Node& parent, std::string name = "Rays", Color color = kGold);
/// A soft round light. It starts as 400 x 400. It takes no presses, even on a button: it lies around the button and is
/// no part of it.
Placed<Image> AddGlow(Node& parent, std::string name = "Glow", Color color = kGold);

/// The dusk sky behind a menu. It fills its parent and keeps the pointer from what lies under it.
Placed<Graphic> AddBackdrop(Node& parent, std::string name = "Backdrop");
/// Darkens the whole screen, notch and all, and keeps the pointer from what lies under it.
Placed<Image> AddDim(Node& parent, std::string name = "Dim");

}  // namespace duskrun::theme
