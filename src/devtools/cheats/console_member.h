#pragma once

#include <functional>
#include <limits>
#include <string>
#include <variant>

namespace duskrun {

/// One line of the developer console: a button, or a value that can be edited.
struct ConsoleMember {
    using Action = std::function<void()>;
    struct Number {
        std::function<int()> get;
        std::function<void(int)> set;
        int min = std::numeric_limits<int>::min();
        int max = std::numeric_limits<int>::max();
    };
    struct Words {
        std::function<std::string()> get;
        std::function<void(std::string)> set;
    };

    std::string name;
    std::string displayName;
    std::string category;
    /// Within a category, lower comes first.
    int sort = 0;
    std::variant<Action, Number, Words> control;
};

}  // namespace duskrun
