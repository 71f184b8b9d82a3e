#include <algorithm>
#include <filesystem>

#include "app/scenes.h"
#include "battle/creature_model.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/theme/palette.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

constexpr int kCreatureColumns = 6;
constexpr float kColumnWidth = 4.2f, kRowHeight = 6;
constexpr float kLargestRadius = 1.5f;
/// Of the column's width, what the widest creature may take.
constexpr float kCellFill = 0.94f;
constexpr int kIconColumns = 12;
/// An icon is 40 pixels wide on a phone 540 pixels wide: the smallest that it must read at.
constexpr float kIconCell = 90, kIconSize = 80;

/// The addresses of the files in this folder of the content, below it, in name order.
std::vector<std::string> AddressesIn(const std::string& folder, const std::string& extension) {
    const fs::path root = Paths::Content() / folder;
    std::vector<std::string> addresses;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != extension) continue;
        fs::path address = fs::relative(entry.path(), Paths::Content() / (folder == "models" ? "" : "art"));
        addresses.push_back(address.replace_extension().generic_string());
    }
    std::ranges::sort(addresses);
    return addresses;
}

/// How wide the drawn parts of the model are, and by how far their middle lies right of `cell`, before scaling.
Vec2 PartsWidth(const CreatureModel& model, Vec2 cell) {
    float left = cell.x, right = cell.x;
    for (const auto& part : model.parts) {
        const Rect bounds = part->WorldBounds();
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.max.x);
    }
    return {right - left, (left + right) / 2 - cell.x};
}

/// Every creature on the first stage's ground, the large ones shrunk to fit their cell.
void VisitCreatures(Tour& tour) {
    tour.Launch(kBlankScene);
    const std::vector<std::string> models = AddressesIn("models", ".json");
    const int rows = (static_cast<int>(models.size()) + kCreatureColumns - 1) / kCreatureColumns;
    // The columns fill the width, however tall the screen.
    Camera& camera = *Camera::Main();
    const float width = camera.ViewRect().max.x - camera.ViewRect().min.x;
    camera.size *= kColumnWidth * kCreatureColumns / width;
    auto& ground = Node::Create("Ground").Add<SpriteRenderer>(Sprite("ground/field_0"), SortingLayer::Ground);
    ground.drawMode = SpriteDrawMode::Tiled;
    ground.size = Vec2(200);

    for (size_t index = 0; index < models.size(); ++index) {
        const int column = static_cast<int>(index) % kCreatureColumns;
        const int row = static_cast<int>(index) / kCreatureColumns;
        const Vec2 cell{kColumnWidth * (static_cast<float>(column) + 0.5f - kCreatureColumns / 2.0f),
                        kRowHeight * (static_cast<float>(rows) / 2 - static_cast<float>(row) - 0.5f)};
        Node& creature = Node::Create(models[index]);
        creature.SetPosition(cell);
        const CreatureModel& model = BuildCreatureModel(creature, models[index]);
        // Wings, tails and weapons reach past the body's circle: the drawn parts must fit the cell's width too.
        const Vec2 span = PartsWidth(model, cell);
        const float scale = std::min({1.0f, kLargestRadius / model.radius, kColumnWidth * kCellFill / span.x});
        creature.SetLocalScale(scale);
        creature.SetPosition({cell.x - span.y * scale, cell.y});
    }
    tour.Shot("creatures", 0.4f);
}

/// Every icon at its smallest, on a panel.
void VisitIcons(Tour& tour) {
    tour.Launch(kBlankScene);
    Node& screen = Node::Create("Icons");
    Canvas::AddTo(screen);
    AddBox(screen, "Panel").Anchor(Anchor::Center).Size(1080, 4000).Add<Image>(Sprite(), theme::kPanel);
    const std::vector<std::string> icons = AddressesIn("art/icons", ".svg");
    for (size_t index = 0; index < icons.size(); ++index) {
        const float column = static_cast<float>(static_cast<int>(index) % kIconColumns);
        const float row = static_cast<float>(static_cast<int>(index) / kIconColumns);
        AddBox(screen, icons[index])
            .Anchor(Anchor::TopLeft)
            .At(kIconCell * column + (kIconCell - kIconSize) / 2, -60 - kIconCell * row)
            .Size(kIconSize, kIconSize)
            .Add<Image>(Sprite(icons[index]))
            .mode = ImageMode::KeepAspect;
    }
    tour.Shot("icons", 0.1f);
}

}  // namespace

void TourSheets(Tour& tour) {
    VisitCreatures(tour);
    VisitIcons(tour);
}

}  // namespace duskrun
