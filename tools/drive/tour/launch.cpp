#include "drive/tour.h"
#include "drive/tour/areas.h"

namespace duskrun {

void TourLaunch(Tour& tour) {
    tour.Launch();
    tour.Shot("first_screen", 0);
}

}  // namespace duskrun
