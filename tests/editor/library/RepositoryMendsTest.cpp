#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "tests/editor/library/LibraryFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RepositoryMendsTest : public LibraryTest {};

TEST_F(RepositoryMendsTest, AManifestCannotSteerALoadOutsideItsFolder) {
    for (const auto& [path, safe] : {std::pair{"a.json", true},
                                     {"sub/a.json", true},
                                     {"a..b.json", true},
                                     {"", false},
                                     {"/etc/a.json", false},
                                     {"..", false},
                                     {"../a.json", false},
                                     {"sub/../../a.json", false},
                                     {"sub\\a.json", false}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsSafeManifestPath(path), safe);
    }
    const LevelConfigDTO level = LevelFactory::CreateLevel(3, 3);
    const Guid inside = "0a000000-0000-0000-0000-000000000001";
    Write("WorkingCopy/" + inside + ".json", level.ToJson());
    Write("Outside/0b000000-0000-0000-0000-000000000002.json", level.ToJson());
    Write("WorkingCopy/Manifest.json",
          R"({"Files":[{"Path":")" + inside +
              R"(.json"},{"Path":"../Outside/0b000000-0000-0000-0000-000000000002.json"}]})");
    hv::test::ExpectLoggedError refused("outside its folder");
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    repository.Init({}, [] {});
    EXPECT_EQ(repository.WorkingCopyLevels().size(), 1U);
    EXPECT_NE(repository.GetWorkingCopyLevel(inside), nullptr);
}

TEST_F(RepositoryMendsTest, AWorkingCopyThatCouldNotBeReadIsNeverOfferedForPublishing) {
    const Guid good = "0a000000-0000-0000-0000-000000000001";
    const Guid bad = "0c000000-0000-0000-0000-000000000003";
    Write("WorkingCopy/" + good + ".json", LevelFactory::CreateLevel(3, 3).ToJson());
    Write("WorkingCopy/" + bad + ".json", "{\"FillElements\":");
    Write("WorkingCopy/Manifest.json", R"({"Files":[{"Path":")" + good + R"(.json"},{"Path":")" + bad + R"(.json"}]})");
    hv::test::ExpectLoggedError unreadable(bad + ".json");
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    repository.Init({}, [] {});
    EXPECT_TRUE(repository.WorkingCopyLevels().contains(bad));
    std::vector<Guid> dirty;
    for (const auto& [guid, level] : repository.GetDirtyLevels()) dirty.push_back(guid);
    EXPECT_THAT(dirty, ElementsAre(good));
    bool published = true;
    repository.PublishLevel(bad, "Json", 3, [&](bool success, const std::string&) { published = success; });
    EXPECT_FALSE(published);
    EXPECT_FALSE(Exists("Linear/Json/level_3.json"));
}

TEST_F(RepositoryMendsTest, EveryWriteOfTheDevicesLibraryRewritesItsTwin) {
    Reload();
    Write("Blocks/LevelBlocksDump.json", "stale");
    LevelsConfigDTO config = LevelBlocksFactory::CreateLevelsConfig(true);
    config.Blocks[0].Name = "Renamed";
    bool saved = false;
    Context().Get<ILevelBlocksService>().SaveLocalConfig(config,
                                                         [&](bool success, const std::string&) { saved = success; });
    EXPECT_TRUE(saved);
    EXPECT_THAT(Read("Blocks/LevelBlocksDump.json"), HasSubstr("\"n\":\"Renamed\""));
    EXPECT_EQ(LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat")).Blocks[0].Name, "Renamed");
}

}  // namespace
}  // namespace hv::editor::test
