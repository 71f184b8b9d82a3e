#pragma once

#include <functional>

#include "persistence/store/save_file.h"

namespace duskrun {

/// Reads from a file what must be in it, and throws when that fails.
using SaveCheck = std::function<void(SaveFile&)>;

/// Leaves `file` holding the best copy there is: itself, else its backup, else nothing. A copy that fails the check
/// is renamed aside, never deleted. Whatever goes wrong is logged and not thrown.
void RecoverSaveFile(SaveFile& file, const SaveCheck& check);

}  // namespace duskrun
