/*
 * Shows one template at a time and saves the drawn picture as a PNG. The root of the present show
 * is kept for the run, so the next show can destroy it together with whatever was put around the
 * object.
 */
#include "tools/drive/Stage.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv::drive {
namespace {

constexpr Color WorldBackground = Color::FromRgb(0x24437c);

struct StageState {
    StageState() { Resources::MountAllBundles(); }

    Handle<SceneObject> root;
};

PerRun<StageState> stage;

/// Returns the root of what now holds the object.
SceneObject& Surround(SceneObject& object) {
    // The object is still inactive when it gets here, so the search has to include inactive ones.
    if (object.GetComponentInChildren<Camera>(Inactive::Include)) return object;
    if (object.FindRectTransform()) {
        SceneObject& root = Template::Load("kit/Stage").Instantiate();
        object.SetParent(&root.GetComponentInChildren<Canvas>()->Object(), Keep::Local);
        return root;
    }
    SceneObject& root = SceneObject::Create("Stage");
    root.AddComponent<Camera>().background = WorldBackground;
    object.SetParent(&root, Keep::Local);
    return root;
}

}  // namespace

SceneObject& ShowOnStage(std::string_view templateName) {
    Handle<SceneObject>& root = stage->root;
    // Loading comes before the old root is destroyed: if it throws, the earlier show stays. The
    // object wakes only once it has its surroundings.
    SceneObject& object = Template::Load(templateName).InstantiateInactive();
    if (root) root->DestroyImmediate();
    root = Surround(object);
    object.SetActive(true);
    Layout::Flush();
    return object;
}

void SaveScreenshot(const std::filesystem::path& file) {
    Layout::Flush();
    files::Write(std::filesystem::absolute(file), Graphics::Screenshot().EncodePng());
}

}  // namespace hv::drive
