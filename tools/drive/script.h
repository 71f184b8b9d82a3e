#pragma once

#include <iosfwd>

namespace duskrun {

class Driver;

/// Carries out a script: a command a line, with `#` for comments and double quotes around a name that has spaces.
/// What the commands print goes to `output`. Throws `DriveError` at the first line that fails, naming it.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace duskrun
