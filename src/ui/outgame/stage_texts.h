#pragma once

#include <fmt/format.h>

#include "engine/ui/localization.h"
#include "framework/helpers/texts.h"

namespace duskrun {

inline std::string StageName(int stage) {
    return Localization::Translate(fmt::format("500_Stage/StageName/{:03}", stage));
}

inline std::string StageInfo(int stage) {
    return Localization::Translate(fmt::format("500_Stage/StageName/info/{:03}", stage));
}

/// The term's text with the number in place of its "[A]".
inline std::string TranslateWith(std::string_view term, int number) {
    return ReplaceAll(Localization::Translate(term), "[A]", std::to_string(number));
}

}  // namespace duskrun
