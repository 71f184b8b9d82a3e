#pragma once

#include <stdexcept>

namespace duskrun {

/// A save file holds something other than it should, or cannot be moved. The message never holds the password.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace duskrun
