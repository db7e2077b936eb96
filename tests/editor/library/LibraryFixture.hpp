#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/devtools/IFilePicker.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/users/AuthModel.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {

/// Answers at once: with the files or the folder set, or as cancelled without them.
class FakeFilePicker final : public devtools::IFilePicker {
public:
    void GetFiles(const std::string& startingDirectory, SelectFilesFunction callback,
                  const std::string& extension) override {
        asked.push_back("files " + extension);
        if (files)
            callback(devtools::FilePickerStatus::Successful, *files);
        else
            callback(devtools::FilePickerStatus::Cancelled, {});
    }
    void GetFolder(const std::string& startingDirectory, SelectFolderFunction callback) override {
        asked.push_back("folder");
        if (folder)
            callback(devtools::FilePickerStatus::Successful, *folder);
        else
            callback(devtools::FilePickerStatus::Cancelled, "");
    }

    std::optional<std::vector<std::string>> files;
    std::optional<std::string> folder;
    std::vector<std::string> asked;
};

/// The document's context with two game modes in its settings and a picker that the test answers for.
class LibraryTest : public DocumentTest {
protected:
    LibraryTest() {
        Context().InjectionBinder().Map<devtools::IFilePicker>().ToValue(
            std::shared_ptr<devtools::IFilePicker>(picker));
        LevelEditorConfigDTO& config = Context().Configs().config;
        config.LevelBlocks.LevelsInRegularBlock = 20;
        config.LevelBlocks.GameModes = {GameModeDTO{.NarrativeName = "Episode", .LinearProgressName = "Json"},
                                        GameModeDTO{.NarrativeName = "Hard", .LinearProgressName = "HardJson"}};
        SignIn(static_cast<int32_t>(AuthPermissions::All));
    }

    void SignIn(int32_t mask) {
        AuthModel& auth = Context().Get<AuthModel>();
        if (!auth.FindUserByGuid("designer-guid")) auth.AddUser(User("designer-guid", "designer"));
        auth.SetUserPermissions("designer-guid", mask);
        auth.SetActiveUser("designer-guid");
    }

    LevelsModel& Library() { return Context().Get<LevelsModel>(); }
    void Write(const std::string& path, std::string_view text) { files::WriteNow(persistent.Path() / path, text); }
    std::string Full(const std::string& path) const { return (persistent.Path() / path).string(); }
    /// Reads the library back from the device, as a start does.
    void Reload();
    /// A block of the game mode with that many levels, each with a working copy of `moves` moves.
    BlockPtr AddBlock(const std::optional<std::string>& mode, int levels, const std::string& name = "");
    /// Counts the dispatches of a signal from now on.
    template <class S>
    std::shared_ptr<int> Count() {
        auto count = std::make_shared<int>(0);
        Context().Signals().Get<S>().AddListener(&_listener, [count](auto&&...) { ++*count; });
        return count;
    }
    /// "description / result" of every report, failed or not.
    std::vector<std::string> AllReports();

    std::shared_ptr<FakeFilePicker> picker = std::make_shared<FakeFilePicker>();

private:
    Tracked _listener;
};

}  // namespace hv::editor::test
