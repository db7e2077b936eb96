#pragma once

#include <filesystem>
#include <string_view>

namespace hv {
class SceneObject;
}

namespace hv::drive {

/// Shows a template by itself, in place of the one shown before: UI on the kit's stage, anything else in front of a
/// camera. A template that has a camera is shown as it is.
SceneObject& ShowOnStage(std::string_view templateName);

void SaveScreenshot(const std::filesystem::path& file);

}  // namespace hv::drive
