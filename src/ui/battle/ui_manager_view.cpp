#include "ui/battle/battle_views.h"
#include "ui/theme/theme.h"

namespace duskrun {

Node& AddModal(Node& modals, std::string name) {
    Node& modal = AddBox(modals, std::move(name)).Stretch();
    theme::AddDim(modal);
    modal.SetActive(false);
    return modal;
}

UI_Manager& BuildBattleUI(Node& node) {
    auto& hub = node.Add<UI_Manager>();
    BuildHud(hub);
    BuildScreenEffects(hub);

    // Where two are open at once, the later one lies on top and is answered first.
    Node& modals = theme::AddScreen(node, "Modals", kModalOrder);
    BuildLevelUp(hub, modals);
    BuildTreasure(hub, modals);
    BuildBriefings(hub, modals);
    BuildPause(hub, modals);
    BuildRevival(hub, modals);
    BuildResults(hub, modals);
    return hub;
}

}  // namespace duskrun
