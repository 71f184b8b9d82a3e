#pragma once

#include "engine/ui/text_field.h"
#include "support/battle_test.h"

namespace duskrun {

/// Works the controls of a developer popup, scrolling to each first.
class CheatTest : public BattleTest {
protected:
    void Press(const std::string& name) {
        driver->ScrollTo(name);
        driver->Tap(name);
    }
    void Enter(const std::string& field, std::string text) {
        driver->Find(field).GetComponent<TextField>()->SetText("");
        Press(field);
        driver->Type(std::move(text));
        driver->PressKey(Key::Return);
    }
};

}  // namespace duskrun
