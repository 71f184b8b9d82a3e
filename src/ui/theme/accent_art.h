#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "ui/theme/palette.h"

namespace duskrun::theme {

/// The address of a picture that comes in every accent, such as "ui/button_main".
inline std::string AccentArt(std::string_view picture, Accent accent) {
    constexpr std::string_view kNames[] = {"main", "second", "danger", "plain"};
    return fmt::format("ui/{}_{}", picture, kNames[static_cast<int>(accent)]);
}

}  // namespace duskrun::theme
