#pragma once

#include <vector>
#include "framework/singleton.h"

namespace duskrun {

/// A badge that shows its icon while its rule holds.
class UI_NotificationBase : public Component {
public:
    Ref<Node> notificationIconObj;

    virtual bool IsNotificationActivate() = 0;
    void RefreshNotificationIcon() { notificationIconObj->SetActive(IsNotificationActivate()); }

private:
    void OnStart() override;
};

/// Lit while something in the shop can be had for free.
class UI_NotificationShop : public UI_NotificationBase {
public:
    bool IsNotificationActivate() override;
};

/// Asks the home scene's badges for their state every few seconds.
class UI_IconNotificationManager : public SingletonComponent<UI_IconNotificationManager> {
public:
    float checkTime = 5;
    std::vector<Ref<UI_NotificationBase>> ui_Notifications;

    void Refresh();

private:
    void OnSingletonAwake() override {}
    void OnStart() override { Refresh(); }
    void OnUpdate() override;

    float time = 0;
};

}  // namespace duskrun
