/*
 * Puts the developer tools into the scenes as they load. The options sit on a node that outlives
 * scene changes, while the screens with their buttons and popups are built anew at each load of
 * the battle or the home scene. Each tools screen also gets a capture button on a layer of its
 * own.
 */
#include "devtools/cheats/cheat_views.h"

#include "devtools/cheats/capture_tool.h"
#include "devtools/cheats/debug_console.h"
#include "devtools/cheats/debug_options.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "services/scene_names.h"
#include "ui/theme/theme.h"

namespace duskrun {

using namespace theme;

namespace {

constexpr int kToolsOrder = 800;
constexpr Vec2 kToolButtonSize{130, 84};
constexpr float kFirstToolButtonY = -120;

/// Leaves the button out of the picture, since it lies over the left edge of the tools' popups.
Task<> CaptureWithoutButton(CaptureTool& tool, Ref<Node> button) {
    button->SetActive(false);
    // This only starts the capture, which itself waits for the end of the frame; by then the
    // button is already hidden.
    tool.Caputure();
    co_await EndOfFrame();
    // Waiting one frame more keeps the button from coming back before the picture has been taken.
    co_await NextFrame();
    // The button may have gone with its scene during the wait, so the reference is tested again.
    if (button) button->SetActive(true);
}

Node& AddToolsScreen() {
    Node& screen = AddScreen("DeveloperTools", kToolsOrder);
    auto& tool = screen.Add<CaptureTool>();
    // Over every tool's popup, so that the popups too can be captured.
    Node& layer = AddScreen(screen, "CaptureButton", kToolsOrder + 1);
    Button& shot = AddToolButton(layer, "Capture", "Shot", 0);
    shot.onClick.Bind([&tool, button = Ref<Node>(shot.GetNode())] { CaptureWithoutButton(tool, button); });
    return screen;
}

}  // namespace

void InstallDeveloperTools() {
    Node& keeper = Node::Create("DebugOptions");
    keeper.KeepAcrossScenes();
    DebugOptions& options = keeper.Add<DebugOptions>();

    // The handler stays useful for the whole run because its owner, the options, is on the kept
    // node; choices made in the console therefore survive a change of scene.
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
    // Each place lies one button height below the one before: place 2 gives -120 - 84 * 2 = -288.
    Button& button = AddButton(screen, std::move(name), Accent::Plain, {.text = std::move(text)})
                         .Anchor(Anchor::Left)
                         .At(8, kFirstToolButtonY - kToolButtonSize.y * static_cast<float>(place))
                         .Size(kToolButtonSize);
    button.caption->textSize = kMinTextSize;
    button.GetNode().SetSiblingIndex(0);  // under every tool's popup
    return button;
}

}  // namespace duskrun
