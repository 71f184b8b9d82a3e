#pragma once

#include <map>

#include "devtools/cheats/console_member.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace duskrun {

class CheatSheet;
class DebugOptions;

/// Lists the debug options by category over the screen that it is on. A key or a button opens it.
class DebugConsole : public Component {
public:
    static constexpr Key kKey = Key::F1;

    void Build(DebugOptions& options);

private:
    void OnUpdate() override;

    void AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Action& action);
    void AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Number& number);
    void AddControl(CheatSheet& sheet, const ConsoleMember& member, const ConsoleMember::Words& words);
    void Toggle();
    void RefreshAll();

    Ref<Node> popup_;
    /// By member name: shows that member's value again.
    std::map<std::string, std::function<void()>> refreshers_;
};

}  // namespace duskrun
