#pragma once

#include "platform/device/SystemLanguage.hpp"

namespace hv {
class ProfileInUse;
class SceneObject;
}  // namespace hv

namespace hv::game {

/// The language of the game that holds the profile: the one stored in its settings, else the device's, else English.
/// Reads the profile and writes nothing there.
SystemLanguage LanguageOfTheProfile(const ProfileInUse& inUse);

/// Says in a window, in that language, that another game is playing on the profile, in the confirmation that the
/// start shows its failures in; its button quits. Shown before anything of the game starts, in a run whose folders are
/// its scratch ones, so that nothing of the profile is touched. Gives the window.
SceneObject& ShowProfileInUse(const ProfileInUse& inUse);

}  // namespace hv::game
