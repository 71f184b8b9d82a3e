#pragma once

#include <string>

#include "engine/ui/layout.h"
#include "ui/theme/labels.h"

namespace duskrun::theme {

/// What a button or a tab says. Any of it may be left out.
struct CaptionContent {
    std::string term;
    /// Shown when there is no term.
    std::string text;
    std::string icon;
    /// A smaller second line, such as a price.
    std::string subText;
};

/// Centres an icon, a label and a second line in its rectangle as one, whichever of them show something at the moment.
class Caption : public Layout {
public:
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Text> subLabel;
    /// 0: to suit the rectangle's height.
    float textSize = 0;

    void Arrange() override;
};

Placed<Caption> AddCaption(Node& parent, std::string name, const CaptionContent& content);

}  // namespace duskrun::theme
