/*
 * Fills and reads back the library that the tests work on. Blocks and levels go straight into the
 * model, a level's content goes through the repository, and a reload empties the model and runs
 * the load command again.
 */
#include "tests/editor/library/LibraryFixture.hpp"

#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor::test {

void LibraryTest::Reload() {
    Library().Dispose();
    struct ReloadSignal final : Signal<> {};
    // ReloadSignal is the same type at a second call, so the earlier binding goes before the
    // command is bound again.
    Context().Commands().Unbind<ReloadSignal>();
    Context().Commands().Bind<ReloadSignal>().To<LoadLocalLevelBlocksCommand>();
    Context().Raise<ReloadSignal>();
}

BlockPtr LibraryTest::AddBlock(const std::optional<std::string>& mode, int levels, const std::string& name) {
    auto block =
        std::make_shared<BlockModel>(NewGuid(), name.empty() ? mode.value_or("") : name, Library().BlocksCount() + 1);
    block->GameMode = mode;
    Library().AddBlock(block);
    for (int order = 1; order <= levels; ++order) {
        auto level = std::make_shared<LevelModel>(NewGuid(), block->GUID, order);
        Library().AddLevel(level);
        Context().Get<ILevelsRepository>().SaveLevel(level->LevelGUID, LevelFactory::CreateLevel(3, 3),
                                                     [](bool, const std::string&) {});
    }
    return block;
}

std::vector<std::string> LibraryTest::AllReports() {
    std::vector<std::string> lines;
    for (const OperationReport& report : Context().Reports())
        lines.push_back(report.Description + " / " + report.Result);
    return lines;
}

}  // namespace hv::editor::test
