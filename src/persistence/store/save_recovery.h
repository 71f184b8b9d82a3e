#pragma once

#include <functional>

#include "persistence/store/save_file.h"

namespace duskrun {

/// Reads from a file what must be in it, and throws when that fails.
using SaveCheck = std::function<void(SaveFile&)>;

/// Leaves `file` holding the best copy there is: itself, else its backup, each as it passes `check`; where neither
/// does, the first that passes `lastResort`, which the reader is to mend; else nothing. A copy that is not used is
/// renamed aside, never deleted. Whatever goes wrong is logged and not thrown.
void RecoverSaveFile(SaveFile& file, const SaveCheck& check, const SaveCheck& lastResort = {});

}  // namespace duskrun
