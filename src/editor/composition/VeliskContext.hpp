#pragma once

#include "editor/wiring/Context.hpp"

namespace hv::editor {

/// The editor's container. Starting it registers the mapping tables in their fixed order, makes their bindings,
/// gives the views already under the root their mediators and raises `StartSignal`.
class VeliskContext final : public BaseVeliskContext {
public:
    ~VeliskContext() override;

    /// Raises `UpdateSignal`; the root calls it once a frame.
    void Update();
    /// Raises `DisposeSignal`, then ends every binding. Nothing of the context runs after it.
    void Dispose();

protected:
    void RaiseStartSignal() override;
    void RegisterMappings() override;

private:
    bool _disposed = false;
};

}  // namespace hv::editor
