#pragma once

#include <optional>

namespace hv {
class SceneObject;
}

namespace hv::events {

/// A list that stands above a button at the foot of its window. While the button is hidden the list reaches down over
/// the button's place, so that no empty band is left under it; once the button shows again the list is as it was
/// laid out.
class ListOverButton {
public:
    void Fit(SceneObject* list, const SceneObject* button, bool buttonShown);

private:
    std::optional<float> _authoredBottom;
};

}  // namespace hv::events
