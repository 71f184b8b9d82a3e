#pragma once

#include <set>

#include "services/ads/ad_service.h"

namespace duskrun {

/// An advertising service without a network and without pictures: ads load at once, and showing one pays out.
class LocalAdService : public AdService {
public:
    bool failsToLoad = false;
    bool failsToDisplay = false;

    void Initialize(AdListener& adListener) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId) override;

private:
    void Notify(AdFormat format, AdNotification notification);

    AdListener* listener_ = nullptr;
    std::set<AdFormat> loaded_;
};

}  // namespace duskrun
