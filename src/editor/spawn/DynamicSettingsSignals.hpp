#pragma once

#include <string>

#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// A spawn element type entered the spawn row: give it default settings unless it has some (developer id).
struct AddDynamicSettingSignal final : Signal<std::string> {};
/// A spawn element type left the spawn row: drop its settings (developer id).
struct RemoveDynamicSettingSignal final : Signal<std::string> {};
struct ChangeDynamicSettingPropertySignal final : Signal<DynamicSettingPropertyDTO> {};
struct DynamicSettingPropertyChangedSignal final : Signal<DynamicSettingPropertyDTO> {};
/// The set of ids with settings changed or was read again.
struct DynamicSettingsChangedSignal final : Signal<> {};

}  // namespace hv::editor
