#pragma once

#include <memory>

#include "editor/composition/VeliskContext.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/scene/Component.hpp"

namespace hv::editor {

/// The editor's scene root: it makes the editor's context when it wakes, forwards every frame to it and disposes it
/// when it is destroyed. Everything of the editor lives as long as this component.
class LevelEditorContextRoot final : public Component, public IMediationHost {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ViewAwake(EditorView& view) override;
    void ViewDestroyed(EditorView& view) override;

    /// Null before the root wakes and after it is destroyed.
    VeliskContext* Context() const { return _context.get(); }

    static void Describe(Fields<LevelEditorContextRoot>& /*fields*/) {}

private:
    std::unique_ptr<VeliskContext> _context;
};

}  // namespace hv::editor
