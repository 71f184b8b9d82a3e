#pragma once

#include "framework/singleton.h"

namespace duskrun {

/// The rank and the wallet, along the top of the home scene.
class UI_HeaderManager : public SingletonComponent<UI_HeaderManager> {
public:
    /// Redraws every value from the save.
    void Initialize();

private:
    void OnSingletonAwake() override {}
};

}  // namespace duskrun
