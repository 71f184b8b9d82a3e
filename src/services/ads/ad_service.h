#pragma once

#include <string>

namespace duskrun {

enum class AdFormat { Interstitial, Rewarded };

enum class AdNotification {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    RewardReceived
};

/// Hears from the advertising service, on the main loop.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdServiceInitialized() = 0;
    virtual void OnAdNotification(AdFormat format, AdNotification notification) = 0;
};

/// What the game needs of an advertising service.
class AdService {
public:
    virtual ~AdService() = default;

    /// The listener must outlive the service.
    virtual void Initialize(AdListener& listener) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    /// Prepares a hidden banner at the bottom centre of the screen, on a transparent background.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
};

}  // namespace duskrun
