#pragma once

#include <string>
#include <vector>

namespace duskrun {

class Tour;

struct TourArea {
    std::string name;
    void (*visit)(Tour&);
};

/// The areas in the order of the tour.
std::vector<TourArea> TourAreas();

/// The common enemies of the enemy table, those that the waves send and that drop no item of their own, in table
/// order. A crowd takes them in turn, so that it shows every kind.
std::vector<int> CommonKinds();

// Each area has a source file of its own in this folder.
void TourLaunch(Tour& tour);
void TourCheats(Tour& tour);
void TourHome(Tour& tour);
void TourEquipment(Tour& tour);
void TourShop(Tour& tour);
void TourGoals(Tour& tour);
void TourBattle(Tour& tour);
void TourField(Tour& tour);
void TourEnemies(Tour& tour);
void TourSkills(Tour& tour);
void TourZones(Tour& tour);
void TourOlderSkills(Tour& tour);
void TourSheets(Tour& tour);
void TourPrototypes(Tour& tour);

}  // namespace duskrun
