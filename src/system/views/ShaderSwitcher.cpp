/*
 * Greys out or restores the graphics under an object. Switch gathers them anew each time it does
 * its work, so it keeps no list that could go stale, and the collector passes one setting on to
 * several switchers.
 */
#include "system/views/ShaderSwitcher.hpp"

#include <algorithm>

#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Graphic.hpp"

namespace hv::system {

HV_COMPONENT(ShaderSwitcher);
HV_COMPONENT(ShaderSwitcherCollector);

namespace {

/// How grey a switched-off graphic is drawn.
constexpr float Grey = 1;

void CollectGraphics(SceneObject& object, std::vector<Graphic*>& graphics) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) graphics.push_back(graphic);
    for (SceneObject* child : object.Children()) {
        // An inactive child is skipped with all that lies below it, so it keeps its old look if it
        // is activated later.
        if (child->ActiveSelf()) CollectGraphics(*child, graphics);
    }
}

}  // namespace

void ShaderSwitcher::Describe(Fields<ShaderSwitcher>& f) {
    f("immunableObjects", &ShaderSwitcher::_immunableObjects);
    f("isDisable", &ShaderSwitcher::_isDisable);
}

void ShaderSwitcher::Switch(bool isDisable, bool force) {
    // A repeated state does nothing unless forced. Force is needed to reach graphics that were
    // added or activated since the last switch.
    if (isDisable == _isDisable && !force) return;
    _isDisable = isDisable;
    std::vector<Graphic*> graphics;
    CollectGraphics(Object(), graphics);
    for (Graphic* graphic : graphics) {
        // Immunity covers the listed object alone: graphics on its children are still greyed
        // unless they are listed too.
        const bool immune = std::ranges::any_of(
            _immunableObjects, [&](const Handle<SceneObject>& object) { return object.Get() == &graphic->Object(); });
        if (!immune) graphic->grey = isDisable ? Grey : 0;
    }
}

void ShaderSwitcherCollector::Describe(Fields<ShaderSwitcherCollector>& f) {
    f("shaderSwitchers", &ShaderSwitcherCollector::ShaderSwitchers);
}

void ShaderSwitcherCollector::Set(bool value) {
    for (const Handle<ShaderSwitcher>& switcher : ShaderSwitchers) {
        // The sense is inverted: true here means enabled, while Switch takes whether to disable.
        // Nothing is forced, so a switcher already in that state does no work.
        if (switcher) switcher->Switch(!value);
    }
}

}  // namespace hv::system
