#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "editor/wiring/Wiring.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// The spawn row's and the configurations' models, command tables and views over a small catalogue.
class PanelsContext final : public EditorTestContext {
public:
    PanelsContext();
    ~PanelsContext() override { TearDown(); }

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;
};

/// A panel's template made under a host that gives its views their mediators.
class PanelsTest : public testing::Test {
protected:
    ~PanelsTest() override;

    SceneObject& Show(const std::string& templateName);
    PanelsContext& Context() { return *_context; }
    /// The component of that class on the named node below the shown panel, or null.
    template <class T>
    T* Find(const std::string& path) {
        if (path == ".") return _shown ? _shown->GetComponent<T>() : nullptr;
        SceneObject* object = _shown ? _shown->Resolve(path) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }

    hv::test::TestRun run;

private:
    std::unique_ptr<PanelsContext> _context = std::make_unique<PanelsContext>();
    SceneObject* _host = nullptr;
    SceneObject* _shown = nullptr;
};

}  // namespace hv::editor::test
