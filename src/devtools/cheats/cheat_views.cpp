#include "devtools/cheats/cheat_views.h"

#include "devtools/cheats/capture_tool.h"
#include "devtools/cheats/debug_console.h"
#include "devtools/cheats/debug_options.h"
#include "engine/scene/world.h"
#include "services/scene_names.h"
#include "ui/theme/theme.h"

namespace duskrun {

using namespace theme;

namespace {

constexpr int kToolsOrder = 800;
constexpr Vec2 kToolButtonSize{130, 84};
constexpr float kFirstToolButtonY = -120;

Node& AddToolsScreen() {
    Node& screen = AddScreen("DeveloperTools", kToolsOrder);
    AddToolButton(screen, "Capture", "Shot", 0).onClick.Bind(screen.Add<CaptureTool>(), &CaptureTool::Caputure);
    return screen;
}

}  // namespace

void InstallDeveloperTools() {
    Node& keeper = Node::Create("DebugOptions");
    keeper.KeepAcrossScenes();
    DebugOptions& options = keeper.Add<DebugOptions>();

    World::Current().sceneLoaded.Add(&options, [&options](const std::string& scene) {
        World::Current().Build([&] {
            if (scene == kBattleScene) BuildDebugPanel(AddToolsScreen());
            if (scene == kHomeScene) {
                Node& screen = AddToolsScreen();
                BuildItemGetter(screen);
                screen.Add<DebugConsole>().Build(options);
            }
        });
    });
}

Button& AddToolButton(Node& screen, std::string name, std::string text, int place) {
    Button& button = AddButton(screen, std::move(name), Accent::Plain, {.text = std::move(text)})
                         .Anchor(Anchor::Left)
                         .At(8, kFirstToolButtonY - kToolButtonSize.y * static_cast<float>(place))
                         .Size(kToolButtonSize);
    button.caption->textSize = kMinTextSize;
    button.GetNode().SetSiblingIndex(0);  // under every tool's popup
    return button;
}

}  // namespace duskrun
