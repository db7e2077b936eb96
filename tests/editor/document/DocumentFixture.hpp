#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// Settings as a test sets them.
class FixedConfigs final : public ILevelEditorConfigsService {
public:
    void Load(const std::function<void()>& done) override { done(); }
    LevelEditorConfigDTO GetLevelEditorConfig() const override { return config; }
    LevelEditorConfigDTO config;
};

/// The level chains, the library and the conversions over a scratch profile, with a small catalogue.
class DocumentContext final : public EditorTestContext {
public:
    explicit DocumentContext(const std::filesystem::path& persistent);
    ~DocumentContext() override { TearDown(); }

    std::vector<OperationReport> Reports() { return Get<OperationReportsModel>().Reports(); }
    /// "description / result" of every report that failed.
    std::vector<std::string> Failures();

    FixedConfigs& Configs() { return *_configs; }
    /// Adds a kind to the catalogue.
    void Catalogue(const std::string& id, int layer, ElementSize size = {1, 1});

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;

private:
    std::shared_ptr<FixedConfigs> _configs = std::make_shared<FixedConfigs>();
    std::shared_ptr<ElementsMetaService> _catalogue = std::make_shared<ElementsMetaService>();
    std::shared_ptr<LocalStorageService> _storage;
};

class DocumentTest : public testing::Test {
protected:
    DocumentTest();

    DocumentContext& Context() { return *context; }
    /// Lets the chains that wait for two seconds go on.
    void Wait();
    std::string Read(const std::string& path) const;
    bool Exists(const std::string& path) const;
    /// Puts a field element on its catalogue layer.
    void Place(FieldPoint at, const std::string& id, ElementColor color, int gradation = 1);
    /// Saves the open level and hands back its working copy as stored.
    std::string SaveOpenLevel();

    hv::test::TestRun run;
    ScratchFolder persistent;
    std::unique_ptr<DocumentContext> context;
};

}  // namespace hv::editor::test
