#pragma once

#include <stdexcept>

namespace duskrun {

/// A table that cannot be read. The message names the place and the bad value.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace duskrun
