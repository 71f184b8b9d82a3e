#pragma once

namespace duskrun {

struct Settings;

/// Everything between runs: the header, the footer, its five menus, and the popups over them.
void BuildHomeScene(const Settings& settings);

}  // namespace duskrun
