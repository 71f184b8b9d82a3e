#pragma once

#include <map>
#include <string>
#include "framework/singleton.h"

namespace duskrun {

/// The store: chapter packs, gem packs, the daily sale and the passes. A product is granted on the press, and nothing
/// is charged. It survives scene changes.
class PurchaseManager : public SingletonComponent<PurchaseManager> {
public:
    /// "---" for a code that the catalogue does not hold.
    std::string GetPrice(const std::string& productId) const;
    void Purchase(const std::string& productId);
    /// Grants and shows what the code stands for, in one write of the save. False for a code that nothing holds.
    bool ProcessPurchase(const std::string& productCode);

private:
    void OnSingletonAwake() override { GetNode().KeepAcrossScenes(); }
    void OnSingletonDestroy() override { Log("destroy"); }
    void OnStart() override { InitializePurchasing(); }
    void InitializePurchasing();

    static bool GrantChapterPack(const std::string& code);
    static bool GrantPass(const std::string& code);
    static bool GrantGemPack(const std::string& code);
    static bool GrantSaleShelf(const std::string& code);
    static void PostPurchaseProcessing(const std::string& productCode);

    /// Price texts by product code.
    std::map<std::string, std::string> catalogue_;
};

}  // namespace duskrun
