#include <benchmark/benchmark.h>

#include "drive/home_setup.h"
#include "drive/scene_search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/scroll_view.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/economy/equipment/ui_equip_manager.h"

namespace duskrun {
namespace {

constexpr int kPieces = 500;

/// The equipment menu of a player with a full bag. Each measurement includes the frame that follows, without drawing.
class FullBag {
public:
    explicit FullBag(std::function<void(PlayerSaveData&)> alsoEdit = {}) {
        SetPrintedLogLevel(LogLevel::Warning);
        EnterHome(driver, {.edit = [&](PlayerSaveData& player) {
                      Fill(player);
                      if (alsoEdit) alsoEdit(player);
                  }});
        menu = FindObjectOfType<UI_EquipManager>(true);
    }

    static void Fill(PlayerSaveData& player) {
        SharedList<S_EquipItemData>& pieces = player.S_EquipItemDatas;
        pieces.clear();
        for (int id = 0; id < kPieces; ++id) {
            const int part = id % kEquipPartCount;
            AddRecord(pieces, {.id = id, .itemId = part * 100 + 1 + id / 6 % 3, .part = part, .level = 1 + id % 10});
        }
    }
    void Open() {
        UIOutGameManager::Inst->MainMenuChange(MenuType::equip);
        driver.Step();
    }

    Driver driver{{.settings = {.scene = kHomeScene}}};
    Ref<UI_EquipManager> menu;
};

void OpenFullBagFirstTime(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state) bag.Open();
}
BENCHMARK(OpenFullBagFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScrollFullBag(benchmark::State& state) {
    FullBag bag;
    bag.Open();
    bag.driver.Wait(1);
    bag.menu->mScrollRect->ScrollTo(bag.menu->mScrollRect->ScrollSize(), 10);
    for (auto _ : state) bag.driver.Step();
}
BENCHMARK(ScrollFullBag)->Iterations(600)->Unit(benchmark::kMillisecond);

void SortFullBag(benchmark::State& state) {
    FullBag bag;
    bag.Open();
    for (auto _ : state) {
        bag.menu->PushSortButton_EquipItem_UISort();
        bag.driver.Step();
    }
}
BENCHMARK(SortFullBag)->Iterations(30)->Unit(benchmark::kMillisecond);

void MergeFullBag(benchmark::State& state) {
    FullBag bag;
    bag.Open();
    bag.menu->PushMergeButton_MergeUIActivate();
    bag.driver.Wait(1);
    for (auto _ : state) {
        bag.menu->mUI_EquipItemMergeManager->PushMergeAll();
        bag.driver.Step();
    }
}
BENCHMARK(MergeFullBag)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The hit test of one pointer event over the menu with a full bag, every piece with stars, on the star of the first
/// cell, which stands out past the cell: on its ink (0), and in its transparent corner (1), where it reads the star's
/// mask and goes on to what lies behind. `graphics` counts those shown, which it goes through from the top.
void HitTestFullBag(benchmark::State& state) {
    FullBag bag([](PlayerSaveData& player) {
        for (const auto& piece : player.S_EquipItemDatas) piece->starLevel = 1 + piece->id % 3;
    });
    bag.Open();
    bag.driver.Wait(1);
    Node& star = bag.driver.Find("Cell0/Body/Stars/Star");
    ScreenCentre(star);  // settles the layouts
    const Rect rect = RectTransform::Of(star).WorldRect();
    const Vec2 point = state.range(0) == 0 ? rect.Center() : rect.min + rect.Size() * 0.95f;
    PointerDispatcher::HitTest(point);  // the star's mask is made at the first
    state.counters["graphics"] = static_cast<double>(Canvas::ShownGraphics().size());
    for (auto _ : state) benchmark::DoNotOptimize(PointerDispatcher::HitTest(point));
}
BENCHMARK(HitTestFullBag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duskrun
