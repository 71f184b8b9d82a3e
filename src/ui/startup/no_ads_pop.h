#pragma once

namespace duskrun {

class AdManager;

/// Gives the manager the popup that says no ad is ready. It lives as long as the manager, over every scene's screens.
void BuildNoAdsPop(AdManager& ads);

}  // namespace duskrun
