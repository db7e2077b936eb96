#pragma once

#include <memory>

#include "contracts/ui/WindowData.hpp"

namespace hv {
class IInjector;
class SceneObject;
}  // namespace hv

namespace hv::ui {

class BaseHudMediator;

/// The column of event icons in a level window's body. The map owns its class, so it is found by name; a window
/// without the column, or a program without the class, binds nothing.
class WindowIconColumn {
public:
    void Bind(IInjector& injector, SceneObject& windowRoot, WindowId source, WindowDataPtr sourceData);
    void Unbind();

private:
    std::shared_ptr<BaseHudMediator> _mediator;
};

}  // namespace hv::ui
