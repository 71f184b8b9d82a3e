#pragma once

#include <string_view>

#include "engine/scene/node.h"

// What only editing tools give a meaning to. In the game all of it is inert.

namespace duskrun {

/// Says whether a template is to be stored switched on or off.
class QXKeeper_Template : public Component {
public:
    virtual bool ActiveOnSave() const = 0;
};

/// The same for an object of a scene.
class QXKeeper_SceneObj : public Component {
public:
    virtual bool ActiveOnSave() const = 0;
};

template <class Keeper, bool kActive>
class KeeperOf final : public Keeper {
public:
    bool ActiveOnSave() const override { return kActive; }
};

using QXKeeper_Template_Active = KeeperOf<QXKeeper_Template, true>;
using QXKeeper_Template_Inactive = KeeperOf<QXKeeper_Template, false>;
using QXKeeper_SceneObj_Active = KeeperOf<QXKeeper_SceneObj, true>;
using QXKeeper_SceneObj_Inactive = KeeperOf<QXKeeper_SceneObj, false>;

class MouseButtonTimescaleChanger : public Component {};

/// An editor's dialogs: nothing is shown, and every question is answered yes.
namespace EDITOR_ONLY::Dialog {

inline void Error(std::string_view /*message*/, std::string_view /*personResponsible*/) {}
inline void Display(std::string_view /*message*/) {}
inline void Display(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/) {}
inline bool Confirm(std::string_view /*message*/, std::string_view /*ok*/, std::string_view /*cancel*/) { return true; }
inline bool ConfirmWithTitle(std::string_view /*title*/, std::string_view message, std::string_view ok,
                             std::string_view cancel) {
    return Confirm(message, ok, cancel);
}

}  // namespace EDITOR_ONLY::Dialog

namespace EDITOR_ONLY::Common {

inline void MoveJustBelow(Component& /*component*/, bool /*record*/) {}

}  // namespace EDITOR_ONLY::Common
}  // namespace duskrun
