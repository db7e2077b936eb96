/*
 * Ties the life of the editor's context to a scene component and passes views and frames on to it
 * while it exists.
 */
#include "editor/composition/LevelEditorContextRoot.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv::editor {

HV_COMPONENT(LevelEditorContextRoot);

void LevelEditorContextRoot::Awake() {
    // A second wake keeps the running context instead of replacing it.
    if (_context) return;
    _context = std::make_unique<VeliskContext>();
    _context->Start(&Object());
}

void LevelEditorContextRoot::Update() {
    if (_context) _context->Update();
}

void LevelEditorContextRoot::OnDestroy() {
    // Moving the context out first makes the member null, so calls from views destroyed during the
    // clearing are ignored.
    const std::unique_ptr<VeliskContext> context = std::move(_context);
    if (!context) return;
    // The views go first, with their mediators; then the context hears that it ends.
    context->Mediation().Clear();
    context->Dispose();
}

void LevelEditorContextRoot::ViewAwake(EditorView& view) {
    if (_context) _context->ViewAwake(view);
}

void LevelEditorContextRoot::ViewDestroyed(EditorView& view) {
    if (_context) _context->ViewDestroyed(view);
}

}  // namespace hv::editor
