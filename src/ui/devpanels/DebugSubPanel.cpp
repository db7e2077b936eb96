/*
 * A page's visibility is its scene object's active flag, nothing else.
 */
#include "ui/devpanels/DebugSubPanel.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

void DebugSubPanelView::Show() { Object().SetActive(true); }

void DebugSubPanelView::Hide() { Object().SetActive(false); }

}  // namespace hv::ui
