#pragma once

#include "ui/outgame/ui_home_manager.h"
#include "ui/outgame/unlock_manager.h"
#include "ui/theme/theme.h"

namespace duskrun {

class UI_FooterManager;
class UI_GetItems;
class UI_HeaderManager;

inline constexpr float kHeaderHeight = 150;
inline constexpr float kFooterHeight = 190;

// The frame: frame_view.cpp

/// The flying icons are made under `flightLayer`, which lies over the popups but under the items obtained.
UI_HeaderManager& BuildHeader(Node& safeArea, Node& flightLayer);
UI_FooterManager& BuildFooter(Node& safeArea, UnlockManager& unlocks);
/// The badge of a tab, hidden until its owner shows it.
Node& TabBadge(UI_FooterManager& footer, MenuType type);
Node& BuildSceneChangeCover(Node& overlay);

// The home menu: ui_home_manager_view.cpp

/// The home menu, and the places on it for the buttons of other screens.
struct HomeMenu {
    UI_HomeManager& manager;
    UnlockManager& unlocks;
    Node& leftColumn;
    Node& rightColumn;
    /// To the right of the start button.
    Node& besideStart;
};

/// A picture with a caption. It is out of sight until its rule has unlocked it.
struct HomeEntry {
    QXButton& button;
    /// Starts hidden.
    Node& badge;
};

HomeMenu BuildHomeMenu(Node& room, UnlockManager& unlocks);
/// Once the screens that they open are built.
void AddSideButtons(const HomeMenu& home);
HomeEntry AddHomeEntry(const HomeMenu& home, Node& place, const std::string& name, std::string_view icon,
                       std::string term, const UnlockRule* rule);

/// Makes the entry a home button of that class.
template <class T>
T& MakeHomeButton(const HomeMenu& home, QXButton& button) {
    T& homeButton = button.GetNode().Add<T>();
    button.onClick.Bind(homeButton, &T::PushButton);
    home.manager.homeButtons.push_back(homeButton);
    return homeButton;
}

// Its pages, for the room between the header and the footer: stage_pages_view.cpp

UI_StageSelect& BuildStageSelect(Node& room);
UI_StageReward& BuildChapterChests(Node& room, const UI_FooterManager& footer);

// The popups, for the whole screen: home_popups_view.cpp

/// A page without an address gets no button.
UI_Setting& BuildSettingsPopup(Node& overlay, std::string termsUrl, std::string privacyUrl);
UI_GetItems& BuildItemsPopup(Node& overlay);
void BuildUnlockPopup(Node& overlay, UnlockManager& unlocks);
void BuildRankUpPopup(Node& overlay);
void BuildResumePopup(Node& overlay);

}  // namespace duskrun
