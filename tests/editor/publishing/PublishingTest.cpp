#include <gmock/gmock.h>
#include "contracts/editor/LevelEditorBridge.hpp"

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/publishing/PublishTransfers.hpp"
#include "editor/publishing/PublishingCommands.hpp"
#include "editor/publishing/PublishingModel.hpp"
#include "editor/publishing/PublishingViews.hpp"
#include "editor/users/AuthModel.hpp"
#include "engine/config/LevelConfig.hpp"
#include "platform/core/Settings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/sheets/SheetsFixture.hpp"
#include "tests/editor/support/StoreFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Id(char c) { return std::string(8, c) + "-0000-0000-0000-000000000000"; }

class PublishingTest : public SheetsTest {
protected:
    PublishingTest() { Start(); }
    /// For a derived test that gives its own store first.
    explicit PublishingTest(bool /*later*/) {}

    void Start() {
        Settings::Set("editor.data-folder", data.Path().string());
        AuthModel& auth = Context().Get<AuthModel>();
        auth.AddUser(User("user-guid", "designer"));
        auth.SetUserPermissions("user-guid", static_cast<int32_t>(AuthPermissions::Publish));
        auth.SetActiveUser("user-guid");
        Tracked* owner = &_owner;
        Context().Signals().Get<ContiniousOperationCompletedSignal>().AddListener(owner, [this] { ++completed; });
    }

    /// Sandbox, two episode blocks and a block of another mode; a working copy for every level, one unreadable.
    void MakeLibrary() {
        LevelsModel& library = Context().Get<LevelsModel>();
        const auto block = [&](char id, const char* name, int order, std::optional<std::string> mode) {
            auto made = std::make_shared<BlockModel>(Id(id), name, order);
            made->GameMode = std::move(mode);
            library.AddBlock(made);
        };
        block('0', "Sandbox", 1, std::nullopt);
        block('1', "Episode_1", 2, "Episode");
        block('2', "Episode_2", 3, "Episode");
        block('3', "Daily_1", 4, "Daily");
        for (const auto& [level, blockId, order] : std::vector<std::tuple<char, char, int>>{{'a', '1', 1},
                                                                                            {'b', '1', 2},
                                                                                            {'c', '1', 3},
                                                                                            {'d', '2', 1},
                                                                                            {'e', '2', 2},
                                                                                            {'f', '2', 3},
                                                                                            {'s', '0', 1},
                                                                                            {'y', '3', 1}}) {
            library.AddLevel(std::make_shared<LevelModel>(Id(level), Id(blockId), order));
        }
        ILevelsRepository& repository = Context().Get<ILevelsRepository>();
        for (const char level : std::string("abcdesy")) {
            // A level of the campaign, with moves of its own.
            LevelConfigDTO document = LevelConfigDTO::FromJson(*Resources::Read(ResourceKind::Level, "Json/level_0"));
            document.Moves->Basic = 20 + level;
            repository.SaveLevel(Id(level), document,
                                 [](bool saved, const std::string& error) { ASSERT_TRUE(saved) << error; });
        }
        files::WriteNow(persistent.Path() / "WorkingCopy" / (Id('f') + ".json"), "not a level");
        UpdateManifest(Context().Get<ILocalStorageService>(), "WorkingCopy");
        // Every load of the repository tells the unreadable copy.
        unreadable.emplace("WorkingCopy");
        repository.Init(nullptr, [] {});
    }

    std::vector<Guid> Listed() {
        std::vector<Guid> guids;
        for (const PublishingLevel& level : Context().Get<PublishingModel>().Levels()) guids.push_back(level.LevelGUID);
        return guids;
    }

    void Prepare() {
        const int before = completed;
        Context().Raise<PrepareLevelsToPublishSignal>();
        ASSERT_TRUE(RunUntil([&] { return completed > before; }));
    }
    void Publish() {
        const int before = completed;
        Context().Raise<PublishSelectedLevelsSignal>();
        ASSERT_TRUE(RunUntil([&] { return completed > before; }));
    }

    ScratchFolder data;
    int completed = 0;
    std::optional<hv::test::ExpectLoggedError> unreadable;

private:
    Tracked _owner;
};

TEST_F(PublishingTest, TickedEpisodeLevelsBecomeTheGamesLevelFilesAndTheRestStayListed) {
    MakeLibrary();
    Prepare();
    EXPECT_THAT(Listed(), ElementsAre(Id('a'), Id('b'), Id('c'), Id('d'), Id('e')))
        << "episode levels in the game's order; no sandbox, other mode or unreadable copy";

    Context().Raise<SelectPublishingLevelSignal>(Id('b'), true);
    Context().Raise<SelectPublishingLevelSignal>(Id('d'), true);
    Publish();
    EXPECT_THAT(Listed(), ElementsAre(Id('a'), Id('c'), Id('e')));
    EXPECT_THAT(Context().Failures(), testing::IsEmpty());

    // Linear files are numbered from 0 within the game mode: b is the second level, d the fourth.
    const std::string published = files::Read(persistent.Path() / "Published" / (Id('b') + ".json"));
    EXPECT_EQ(files::Read(persistent.Path() / "Linear" / "Json" / "level_1.json"), published);
    // They join the game's built-in levels, under the names the game reads them by, and the running game takes
    // them at once.
    const std::filesystem::path builtIn = data.Path() / "Json" / "level_3.level";
    ASSERT_TRUE(std::filesystem::exists(builtIn));
    EXPECT_EQ(files::Read(data.Path() / "Json" / "level_1.level"), published);
    EXPECT_EQ(Resources::Read(ResourceKind::Level, "Json/level_3"), files::Read(builtIn));
    const engine::LevelConfig played = engine::LevelConfig::Read(files::Read(builtIn));
    EXPECT_EQ(played.Moves.Basic, 20 + 'd') << "the game reads the published level";

    // Published levels are no longer changed; nothing else was.
    Prepare();
    EXPECT_THAT(Listed(), ElementsAre(Id('a'), Id('c'), Id('e')));
}

// The game tells a lesson only on a board that fits it; publishing says which level's lesson the new board loses.
TEST_F(PublishingTest, ALevelWhoseLessonNoLongerFitsItsBoardIsPublishedAndSaidSo) {
    MakeLibrary();
    std::vector<std::pair<int, int32_t>> asked;
    LevelEditorBridge::Instance().LessonMisfit = [&](int index, const std::string& json) {
        asked.emplace_back(index, LevelConfigDTO::FromJson(json).Moves->Basic);
        return index == 0 ? std::string("the lesson asks for a tap on cells 4:4, 4:5") : std::string();
    };
    Prepare();
    Context().Raise<SelectAllPublishingLevelsSignal>(true);
    Publish();
    LevelEditorBridge::Instance().LessonMisfit = nullptr;
    EXPECT_THAT(asked, testing::Contains(std::pair<int, int32_t>(0, 20 + 'a')));
    EXPECT_THAT(Context().Failures(),
                ElementsAre("Publish / Level 1: the lesson asks for a tap on cells 4:4, 4:5; players are not shown "
                            "that lesson"));
    EXPECT_TRUE(files::Exists(data.Path() / "Json" / "level_0.level")) << "the level is published all the same";
}

// A level without a goal could never be won: it is published, as ticked, and named one line a level, in the words
// with which the test play refuses it.
TEST_F(PublishingTest, ALevelThatNoPlayerCanWinIsPublishedAndNamed) {
    MakeLibrary();
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    const auto resave = [&](char level, const std::function<void(LevelConfigDTO&)>& change) {
        LevelConfigDTO document = *repository.GetWorkingCopyLevel(Id(level));
        change(document);
        repository.SaveLevel(Id(level), document,
                             [](bool saved, const std::string& error) { ASSERT_TRUE(saved) << error; });
    };
    resave('b', [](LevelConfigDTO& document) { document.Goals = std::vector<LevelGoalConfigDTO>{}; });
    // A new level left as it was made: random cubes and no goal.
    resave('d', [](LevelConfigDTO& document) { document = LevelFactory::CreateLevel(9, 9); });
    Prepare();
    Context().Raise<SelectAllPublishingLevelsSignal>(true);
    Publish();
    EXPECT_THAT(Context().Failures(), ElementsAre("Publish / Level 2: There is no any active goals!",
                                                  "Publish / Level 4: There is no any active goals!"));
    EXPECT_TRUE(Listed().empty());
    for (const char* level : {"level_1", "level_3"})
        EXPECT_TRUE(files::Exists(data.Path() / "Json" / (std::string(level) + ".level"))) << level;
}

TEST_F(PublishingTest, NothingChangedOrNothingTickedIsReported) {
    Prepare();
    EXPECT_THAT(Context().Failures(), ElementsAre("Publishing / There is no any dirty levels!"));
    Publish();
    EXPECT_THAT(Context().Failures(), ElementsAre("Publishing / There is no any dirty levels!",
                                                  "Publish / Configs to publish are not selected"));
}

TEST_F(PublishingTest, ALevelWhoseGameModeHasNoLinearFolderIsReportedAndStays) {
    MakeLibrary();
    Context().Configs().config.LevelBlocks.GameModes = {{.NarrativeName = "Daily", .LinearProgressName = "Daily"}};
    Prepare();
    Context().Raise<SelectAllPublishingLevelsSignal>(true);
    Context().Raise<SelectPublishingLevelSignal>(Id('a'), false);
    Publish();
    EXPECT_EQ(Listed().size(), 5u);
    ASSERT_EQ(Context().Failures().size(), 4u);
    EXPECT_THAT(Context().Failures()[0], HasSubstr("has no linear folder"));
    EXPECT_FALSE(std::filesystem::exists(persistent.Path() / "Published" / (Id('b') + ".json")));
}

/// The real store: the editor's SFTP client and sync against the system's SSH server on loopback.
class PublishingToStoreTest : public PublishingTest {
protected:
    PublishingToStoreTest() : PublishingTest(true) {
        remote = nullptr;
        sync = nullptr;
        for (const char* folder : {"Published", "Linear", "Linear/Json", "WorkingCopy"})
            std::filesystem::create_directories(server.Root() / folder);
        Start();
        Context().Configs().config.SMTP = StoreSettings(server);
    }

    hv::test::SftpServer server;
};

TEST_F(PublishingToStoreTest, PublishedLevelsReachTheStoreAndAnotherDevicePullsThemIntoItsDataFolder) {
    MakeLibrary();
    Prepare();
    Context().Raise<SelectPublishingLevelSignal>(Id('b'), true);
    Publish();
    EXPECT_THAT(Context().Failures(), testing::IsEmpty());
    const std::string published = files::Read(persistent.Path() / "Linear" / "Json" / "level_1.json");
    ASSERT_TRUE(std::filesystem::exists(server.Root() / "Linear" / "Json" / "level_1.json"));
    EXPECT_EQ(files::Read(server.Root() / "Linear" / "Json" / "level_1.json"), published);
    EXPECT_EQ(files::Read(server.Root() / "Published" / (Id('b') + ".json")), published);

    // Another device: its own profile and settings, and an empty data folder.
    ScratchFolder otherData;
    Settings::Set("editor.data-folder", otherData.Path().string());
    files::WriteNow(Folders::Persistent() / "LevelEditorConfig.json", ToJson(Context().Configs().config));
    std::optional<std::pair<bool, std::string>> outcome;
    std::vector<std::string> steps;
    PublishUtils::PullPublishedLevelsToStreamingAssets(
        [&](const std::string& text, float) { steps.push_back(text); },
        [&](bool success, const std::string& error) { outcome.emplace(success, error); });
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
    EXPECT_TRUE(outcome->first) << outcome->second;
    EXPECT_THAT(steps, ElementsAre("Load editor config", "Request changed files", "Resolve changed files",
                                   "Collect files to copy"));
    EXPECT_EQ(files::Read(otherData.Path() / "Json" / "level_1.level"), published);
}

// A linear level on the store cut short, its manifest entry made to match, as a broken upload or a hand edit leaves
// it: publishing another level must neither take it into the device's linear copies nor into the game's levels.
TEST_F(PublishingToStoreTest, ADamagedLevelOnTheStoreIsRefusedAndTheGameKeepsItsOwn) {
    MakeLibrary();
    Prepare();
    Context().Raise<SelectPublishingLevelSignal>(Id('a'), true);
    Publish();
    ASSERT_THAT(Context().Failures(), testing::IsEmpty());
    const std::string good = files::Read(server.Root() / "Linear" / "Json" / "level_0.json");
    const std::string cut = good.substr(0, std::min<size_t>(5000, good.size() / 2));
    files::WriteNow(server.Root() / "Linear" / "Json" / "level_0.json", cut);
    files::WriteNow(
        server.Root() / "Linear" / "Manifest.json",
        ToJson(ManifestDTO{1, std::vector<FileDTO>{{"Json/level_0.json", FileSystemUtils::GetHashFromString(cut),
                                                    static_cast<int64_t>(cut.size())}}}));
    // A device whose linear copies are gone, as a designer's who has not published yet; its game plays level 1.
    std::filesystem::remove_all(persistent.Path() / "Linear");
    ASSERT_EQ(Resources::Read(ResourceKind::Level, "Json/level_0"), good);

    Prepare();
    Context().Raise<SelectPublishingLevelSignal>(Id('b'), true);
    Publish();

    const std::vector<std::string> failures = Context().Failures();
    ASSERT_FALSE(failures.empty());
    for (const std::string& failure : failures) {
        EXPECT_THAT(failure, HasSubstr("\"Linear/Json/level_0.json\" on the store was not taken"));
        EXPECT_THAT(failure, HasSubstr("no level the game can read"));
    }
    EXPECT_FALSE(std::filesystem::exists(persistent.Path() / "Linear" / "Json" / "level_0.json"));
    EXPECT_EQ(files::Read(data.Path() / "Json" / "level_0.level"), good);
    EXPECT_EQ(Resources::Read(ResourceKind::Level, "Json/level_0"), good);
    // The rest went as ever: level 2 reached the store and the game, and the store's copy waits for a mend.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Json" / "level_1.level"));
    EXPECT_TRUE(std::filesystem::exists(server.Root() / "Linear" / "Json" / "level_1.json"));
    EXPECT_EQ(files::Read(server.Root() / "Linear" / "Json" / "level_0.json"), cut);
}

// The last gate before the game: a linear copy on the device that is no level is not put among the game's levels.
TEST_F(PublishingTest, ALinearCopyThatIsNoLevelNeverReplacesTheGamesLevel) {
    MakeLibrary();
    Prepare();
    Context().Raise<SelectPublishingLevelSignal>(Id('b'), true);
    files::WriteNow(persistent.Path() / "Linear" / "Json" / "level_4.json", R"({"FillElements": [[)");
    Publish();
    EXPECT_THAT(Context().Failures(),
                ElementsAre(testing::AllOf(HasSubstr("level_4.json was not put among the game's levels"),
                                           HasSubstr("no level the game can read"))));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Json" / "level_4.level"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Json" / "level_1.level"));
}

TEST_F(PublishingTest, ThePopUpShowsARowPerLevelAndItsTicksDoNotEchoBack) {
    MakeLibrary();
    SceneObject& host = SceneObject::Create("EditorHost");
    host.AddComponent<ViewHost>().context = &Context();
    SceneObject& popUp = Template::Load("LevelEditor/Publishing/PublishingPopUp").Instantiate(&host);
    int requests = 0;
    Tracked owner;
    Context().Signals().Get<SelectPublishingLevelSignal>().AddListener(&owner, [&](const Guid&, bool) { ++requests; });

    Prepare();
    UIPublishingPopUpView* view = popUp.GetComponent<UIPublishingPopUpView>();
    ASSERT_EQ(view->Rows().size(), 5u);
    EXPECT_EQ(view->Rows()[0]->Title(), "Episode_1 Level 1:1");
    EXPECT_EQ(view->Rows()[4]->Title(), "Episode_2 Level 2:5");

    Context().Raise<SelectAllPublishingLevelsSignal>(true);
    EXPECT_TRUE(view->Rows()[3]->IsTicked());
    EXPECT_EQ(requests, 0) << "a tick set by the model is not asked for again";
    host.DestroyImmediate();
}

// The settings' publish button is the editor's publish button: its view has its mediator, and a click, which every
// handler of the button hears, still asks for the levels to publish.
TEST_F(PublishingTest, ThePublishButtonIsTheEditorsSelectablePublishButton) {
    MakeLibrary();
    SceneObject& host = SceneObject::Create("EditorHost");
    host.AddComponent<ViewHost>().context = &Context();
    SceneObject& settings = Template::Load("LevelEditor/Publishing/PublishSettings").Instantiate(&host);
    SceneObject* button = settings.Find("Publish");
    ASSERT_NE(button, nullptr);
    const UIPublishButtonView* view = button->GetComponent<UIPublishButtonView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(Context().Mediation().MediatorOf(*view), nullptr);

    const int before = completed;
    for (IClickHandler* handler : button->GetComponents<IClickHandler>()) handler->OnPointerClick(PointerEvent{});
    ASSERT_TRUE(RunUntil([&] { return completed > before; }));
    EXPECT_EQ(Listed().size(), 5u);
    host.DestroyImmediate();
}

}  // namespace
}  // namespace hv::editor::test
