#pragma once

#include <string_view>

#include "platform/core/Console.hpp"
#include "platform/scene/SceneObject.hpp"

// A plug-in sends its messages to one object of a kind, found by its name.
namespace hv::backoffice {

/// Makes `self` the receiver of its kind when there is none yet; a second object of the kind says so and destroys
/// itself.
template <class T>
void ClaimSoleReceiver(Handle<T>& receiver, T& self, std::string_view kind) {
    if (!receiver) {
        receiver = &self;
        return;
    }
    if (receiver.Get() == &self) return;
    Console::Info("[{}][Awake] Warning! Duplicate object for {}!", kind, kind);
    self.Object().Destroy();
}

/// Lets the receiver go when it was `self`.
template <class T>
void ReleaseSoleReceiver(Handle<T>& receiver, T& self) {
    if (receiver.Get() == &self) receiver = nullptr;
}

}  // namespace hv::backoffice
