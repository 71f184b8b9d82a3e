/*
 * Photographs the prototype scene, with its bow in use, and then the demo scenes, in a launch
 * each.
 */
#include "devtools/demos/demo_scenes.h"
#include "devtools/prototype/ninja.h"
#include "devtools/prototype/prototype_scene.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"

namespace duskrun {

void TourPrototypes(Tour& tour) {
    Driver& driver = tour.Launch(kPrototypeScene);
    tour.Shot("rooftops");
    prototype::ninja::Instance()->GetNode().SetPosition({14, 1.6f});
    driver.Move({700, 900});
    driver.PressKey(Key::Digit1);
    driver.Wait(1);
    driver.TapAt({900, 780});
    tour.Shot("bow", 0.1f);
    for (const char* scene : kDemoScenes) {
        tour.Launch(scene);
        // The scene's name also names the picture, so it must be unique and fit for a file name.
        tour.Shot(scene);
    }
}

}  // namespace duskrun
