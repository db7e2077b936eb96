#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/base/LocalStorageService.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/remote/IStorageSyncService.hpp"
#include "editor/wiring/Wiring.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/editor/document/DocumentFixture.hpp"
#include "tests/editor/support/EditorTestContext.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {

/// The sheets, the progression flow, publishing and the settings sync over a scratch profile, a scratch copy of the
/// built-in data folder and a remote store given by the test.
class SheetsContext final : public EditorTestContext {
public:
    /// Without a remote store, the editor's own over SFTP; without a sync, the editor's own over the remote store.
    SheetsContext(const std::filesystem::path& persistent, std::shared_ptr<IRemoteStorageService> remote,
                  std::shared_ptr<IStorageSyncService> sync);
    ~SheetsContext() override { TearDown(); }

    /// "description / result" of every report, failed ones first marked "FAILED ".
    std::vector<std::string> Reports();
    std::vector<std::string> Failures();

    FixedConfigs& Configs() { return *_configs; }
    IElementsMetaService& Catalogue() { return Get<IElementsMetaService>(); }

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override;

private:
    std::shared_ptr<FixedConfigs> _configs = std::make_shared<FixedConfigs>();
    std::shared_ptr<LocalStorageService> _storage;
    std::shared_ptr<IRemoteStorageService> _remote;
};

/// A run with the stand-in servers on loopback, pointed at by the setting `server`.
class SheetsTest : public testing::Test {
protected:
    SheetsTest();
    ~SheetsTest() override;

    SheetsContext& Context();
    /// Runs frames until the condition holds; false after the time limit.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Reads a range of a spreadsheet through the client, as rows of texts.
    std::vector<std::vector<std::string>> ReadRange(const std::string& sheet, const std::string& range);
    /// Sets single cells ("Flow!G5" = "12") through a batch update.
    void SetCells(const std::string& sheet, const std::vector<std::pair<std::string, std::string>>& cells);

    hv::test::TestRun run;
    ScratchFolder persistent;
    ScratchFolder servers;
    std::unique_ptr<standins::StandInServers> standIns;
    std::shared_ptr<IRemoteStorageService> remote;
    /// Finds every folder in step with the store, unless a test gives another before the context is made.
    std::shared_ptr<IStorageSyncService> sync;

private:
    std::unique_ptr<SheetsContext> _context;
};

}  // namespace hv::editor::test
