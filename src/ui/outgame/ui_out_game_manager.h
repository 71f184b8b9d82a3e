#pragma once

#include <string>
#include <vector>
#include "engine/task/task.h"
#include "framework/singleton.h"

namespace duskrun {

class UI_FooterManager;
class UI_HeaderManager;

/// The menus behind the footer's tabs. Analytics is told these names as they are spelled.
enum class MenuType { shop = 0, equip = 1, home = 2, challenge = 3, Talent = 4, none = 999 };

/// A menu that a tab of the footer shows.
class UIFooterChangeManagerBase : public Component {
public:
    MenuType menuType = MenuType::none;

    /// Builds or redraws the screen, each time it is shown.
    virtual void Initialize() = 0;
    /// Shows and initializes the menu if it is this one, and hides it otherwise.
    bool TryShow(MenuType type);
};

/// The frame of the home scene: the header, the footer, and between them one menu at a time.
class UIOutGameManager : public SingletonComponent<UIOutGameManager> {
public:
    using MenuType = duskrun::MenuType;

    Ref<UI_FooterManager> mUI_FooterManager;
    Ref<UI_HeaderManager> mUI_HeaderManager;
    Ref<Node> sceneChangeCover;
    std::vector<Ref<UIFooterChangeManagerBase>> UIFooterChangeManagers;
    MenuType currentMenuType = MenuType::home;
    /// The menu that a temporary hide will bring back.
    MenuType temporarilyMenu = MenuType::none;

    /// Leaves the footer's tabs as they are. `none` hides every menu.
    void MainMenuChange(MenuType type);
    void ReInitialize() { MainMenuChange(currentMenuType); }
    void TemporarilyHideAllMenu(bool hide);
    Task<> SceneChange(std::string sceneName);
    void LanguageLoadSet();
    Task<> CheckObtainMonthlyPassLoginBonusItem();

private:
    void OnSingletonAwake() override;
    void OnStart() override;
};

}  // namespace duskrun
