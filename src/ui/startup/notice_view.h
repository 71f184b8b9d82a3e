#pragma once

#include <string>

#include "ui/theme/popup.h"

namespace duskrun {

struct NoticeContent {
    /// The terms are this followed by "/Title", "/Message" and "/" with the button's name.
    std::string termGroup;
    std::string icon;
    std::string buttonName;
    theme::Accent accent = theme::Accent::Main;
};

struct NoticeView {
    theme::Popup& popup;
    theme::Button& button;
};

/// A hidden popup that says what is wrong, with a picture and one button.
NoticeView AddNotice(Node& screen, std::string name, const NoticeContent& content);

}  // namespace duskrun
