/*
 * Checks that the level repository and the library's reader keep to their own folders and turn
 * away data that is broken or that names files elsewhere. The tests write files into the fixture's
 * persistent folder, run the repository's Init, the library's parser or the fixture's Reload over
 * them, and then look at the models, the reports and the files on disk. The files have to be there
 * before that call, since it is what reads them. The last test goes the other way and follows a
 * save out to the binary library and its JSON twin.
 */
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryFiles.hpp"
#include "platform/storage/Guid.hpp"
#include "tests/editor/library/LibraryFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RepositoryMendsTest : public LibraryTest {};

TEST_F(RepositoryMendsTest, AManifestCannotSteerALoadOutsideItsFolder) {
    // A path is judged part by part, not by two dots anywhere in it: a..b.json passes, while a
    // part that is just .. fails, even behind a folder, as sub/../../a.json ends one level above
    // the start.
    for (const auto& [path, safe] : {std::pair{"a.json", true},
                                     {"sub/a.json", true},
                                     {"a..b.json", true},
                                     {"", false},
                                     {"/etc/a.json", false},
                                     {"..", false},
                                     {".", false},
                                     {"../a.json", false},
                                     {"sub/../../a.json", false},
                                     {"sub\\a.json", false}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsSafeManifestPath(path), safe);
    }
    const LevelConfigDTO level = LevelFactory::CreateLevel(3, 3);
    const Guid inside = "0a000000-0000-0000-0000-000000000001";
    Write("WorkingCopy/" + inside + ".json", level.ToJson());
    // The same content as the level inside, so the count of one below comes from where the file
    // lies and not from what it holds.
    Write("Outside/0b000000-0000-0000-0000-000000000002.json", level.ToJson());
    Write("WorkingCopy/Manifest.json",
          R"({"Files":[{"Path":")" + inside +
              R"(.json"},{"Path":"../Outside/0b000000-0000-0000-0000-000000000002.json"}]})");
    // Stands before Init, because the refusal is logged while Init reads the manifest.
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
    // The text breaks off after the colon, so the file exists and is listed but does not parse as
    // JSON.
    Write("WorkingCopy/" + bad + ".json", "{\"FillElements\":");
    Write("WorkingCopy/Manifest.json", R"({"Files":[{"Path":")" + good + R"(.json"},{"Path":")" + bad + R"(.json"}]})");
    hv::test::ExpectLoggedError unreadable(bad + ".json");
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    repository.Init({}, [] {});
    // The unreadable level is still known by its GUID; it is the list of dirty levels that leaves
    // it out. Code that walks WorkingCopyLevels must therefore expect to meet it.
    EXPECT_TRUE(repository.WorkingCopyLevels().contains(bad));
    std::vector<Guid> dirty;
    for (const auto& [guid, level] : repository.GetDirtyLevels()) dirty.push_back(guid);
    EXPECT_THAT(dirty, ElementsAre(good));
    // Starts as true, so a callback that never comes fails the test just as a reported success
    // does.
    bool published = true;
    repository.PublishLevel(bad, "Json", 3, [&](bool success, const std::string&) { published = success; });
    EXPECT_FALSE(published);
    EXPECT_FALSE(Exists("Linear/Json/level_3.json"));
}

/// A library whose Sandbox holds one level known by `guid`.
LevelsConfigDTO LibraryWithLevel(const Guid& guid) {
    LevelsConfigDTO config = LevelBlocksFactory::CreateLevelsConfig(true);
    BlockLevelConfigDTO level;
    level.GUID = guid;
    // The level names its block here, by the GUID of the config's first block. The tests below
    // spoil either this entry or the block's own GUID.
    level.Changes.push_back({NewGuid(), config.Blocks[0].GUID, 1});
    config.Levels.push_back(level);
    return config;
}

TEST_F(RepositoryMendsTest, ALibraryIsReadOnlyWhenEveryLevelAndBlockIsKnownByAGuid) {
    const Guid good = NewGuid();
    // Each of these helpers starts from a library that can be read and spoils a single field, so a
    // refusal can be laid to that field.
    const auto withLink = [&](const std::string& link) {
        LevelsConfigDTO config = LibraryWithLevel(good);
        config.Levels[0].SymLinkGUID = link;
        return config;
    };
    const auto inBlock = [&](const std::string& block) {
        LevelsConfigDTO config = LibraryWithLevel(good);
        config.Levels[0].Changes[0].BlockGUID = block;
        return config;
    };
    const auto namedBlock = [&](const std::string& block) {
        LevelsConfigDTO config = LibraryWithLevel(good);
        config.Blocks[0].GUID = block;
        return config;
    };
    const std::string path = "../../../../../../../../../tmp/outer";
    // The block ending in g has the length and dashes of a GUID but a last digit that is not
    // hexadecimal. The name of a hundred x shows that a long value is quoted by its first 48
    // characters and three dots.
    for (const auto& [config, refusal] :
         {std::pair{LibraryWithLevel(path), "a level \"" + path + "\""},
          {LibraryWithLevel(""), "a level \"\""},
          {withLink("/etc/passwd"), "a linked level \"/etc/passwd\""},
          {inBlock("0a000000-0000-0000-0000-00000000000g"), "a block \"0a000000"},
          {namedBlock(std::string(100, 'x')), "a block \"" + std::string(48, 'x') + "...\""}}) {
        SCOPED_TRACE(refusal);
        try {
            (void)LevelsConfigDTO::FromBinary(config.ToBinary());
            ADD_FAILURE() << "read";
        } catch (const DataError& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(refusal));
        }
    }
    // The counterpart to the refusals: with a proper GUID as its link the same library reads back,
    // so setting the link is not itself the reason for a refusal.
    EXPECT_EQ(LevelsConfigDTO::FromBinary(withLink(NewGuid()).ToBinary()).Levels[0].GUID, good);
}

// A level's GUID names its files: one that climbs out of the editor's folders reaches nothing there, wherever it
// came in, and the library that holds it is refused before it is used.
TEST_F(RepositoryMendsTest, AGuidThatIsAPathReachesNoFileOutsideTheEditorsFolders) {
    // Put behind the folder of working copies as a file name, this gives
    // WorkingCopy/../Outside/victim.json, which is the file written next.
    const Guid climbing = "../Outside/victim";
    Write("Outside/victim.json", "kept");
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();

    // The device's library: kept aside as unreadable, and its level is not offered.
    Write("Blocks/LevelsConfig.dat", LibraryWithLevel(climbing).ToBinary());
    Reload();
    EXPECT_THAT(Context().Failures(), ElementsAre(HasSubstr("names a level \"../Outside/victim\", which is no GUID")));
    EXPECT_EQ(Library().FindLevel(climbing), nullptr);
    EXPECT_TRUE(Exists("Blocks/LevelsConfig.dat.bad"));

    // Replacement's twin: refused before a file is asked for.
    Write("Blocks/LevelBlocksDump.json", LibraryWithLevel(climbing).ToJson());
    // The picker would hand over a file if it were asked, so an empty list of questions means that
    // the command stopped earlier, not that the pick was cancelled.
    picker->files = std::vector<std::string>{Full("Outside/victim.json")};
    Context().Raise<RequestReplaceLevelsSignal>();
    EXPECT_THAT(picker->asked, testing::IsEmpty());
    EXPECT_THAT(Context().Failures().back(), HasSubstr("Replace Levels / Level Blocks file not loaded. "));

    // Whatever holds such a GUID all the same: no write, no removal, no export of the file outside.
    bool saved = true;
    std::string error;
    repository.SaveLevel(climbing, LevelFactory::CreateLevel(3, 3), [&](bool success, const std::string& why) {
        saved = success;
        error = why;
    });
    EXPECT_FALSE(saved);
    EXPECT_THAT(error, HasSubstr("outside the editor's folders"));
    EXPECT_EQ(repository.GetWorkingCopyLevel(climbing), nullptr);
    {
        // DeleteLevel is given no callback here, so its refusal is looked for in the log. The
        // scope ties the expectation to this one call.
        hv::test::ExpectLoggedError refused("outside the editor's folders");
        repository.DeleteLevel(climbing);
    }
    const BlockPtr block = AddBlock("Episode", 0);
    // Goes straight into the model, past the parser that refuses such a GUID, so that the export
    // has to turn it away by itself.
    Library().AddLevel(std::make_shared<LevelModel>(climbing, block->GUID, 1));
    std::filesystem::create_directories(persistent.Path() / "Out");
    picker->folder = Full("Out");
    Context().Raise<RequestExportLevelsSignal>();
    Context().Raise<SelectExportLevelSignal>(climbing, true);
    Context().Raise<ExportLevelsSignal>();
    EXPECT_THAT(Context().Failures().back(), HasSubstr("Export Levels / The level \"../Outside/victim\" would name"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(persistent.Path() / "Out"), {}), 0);
    // Read at the very end, after the save, the removal and the export have each had their chance
    // to touch the file.
    EXPECT_EQ(Read("Outside/victim.json"), "kept");
}

TEST_F(RepositoryMendsTest, EveryWriteOfTheDevicesLibraryRewritesItsTwin) {
    Reload();
    // Written after Reload, so that whatever the load may have left there is overwritten and a
    // fresh twin can come from the save alone.
    Write("Blocks/LevelBlocksDump.json", "stale");
    LevelsConfigDTO config = LevelBlocksFactory::CreateLevelsConfig(true);
    config.Blocks[0].Name = "Renamed";
    bool saved = false;
    Context().Get<ILevelBlocksService>().SaveLocalConfig(config,
                                                         [&](bool success, const std::string&) { saved = success; });
    EXPECT_TRUE(saved);
    // The twin keeps a block's name under the key n, so the text is searched for in that short
    // form.
    EXPECT_THAT(Read("Blocks/LevelBlocksDump.json"), HasSubstr("\"n\":\"Renamed\""));
    EXPECT_EQ(LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat")).Blocks[0].Name, "Renamed");
}

}  // namespace
}  // namespace hv::editor::test
