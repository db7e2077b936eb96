#pragma once

#include "editor/wiring/Mediation.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::editor::test {

/// A scene root that gives the views below it their mediators, as the editor's root does.
struct MediatingRoot final : Component, IMediationHost {
    void ViewAwake(EditorView& view) override { binder->Attach(view, *this); }
    void ViewDestroyed(EditorView& view) override { binder->Detach(view); }
    MediationBinder* binder = nullptr;
};

}  // namespace hv::editor::test
