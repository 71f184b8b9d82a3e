#pragma once

#include <string>
#include <string_view>

namespace duskrun {

/// The text with `value` in place of every `placeholder`, such as the "[A]" of a translation.
inline std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace duskrun
