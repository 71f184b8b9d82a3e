#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace duskrun {

/// One line of a script, read word by word. A word that is missing or of the wrong kind throws `DriveError`.
class ScriptLine {
public:
    explicit ScriptLine(const std::string& text) : words_(text) {}

    /// Nothing is left but perhaps a comment.
    bool AtEnd();
    bool AtNumber();

    std::string Word();
    float Number();
    int WholeNumber();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    Vec2 Point();
    /// Such as "+3h", "-90s", "+45m" or "+2d".
    TimeSpan Span();

private:
    std::istringstream words_;
};

}  // namespace duskrun
