/*
 * Exercises the map's progress and episode metadata together through a ProgressWorld, whose data
 * files a test can replace, break or remove. Progress enters by play, by ApplySaveDTO or by server
 * records, and is read back through the public queries. Changed data files take effect when
 * meta.EarlyInit() runs again, so each edit is followed by that call before anything is checked.
 * Level indexes start at 0 and run on across episodes in the order the player opened them, which
 * is why the length of one episode decides where the next one's levels stand.
 */
#include <gmock/gmock.h>

#include "tests/map/MapWorld.hpp"

namespace hv::map::test {
namespace {

using persistence::CompletedLevelDTO;

// Keeps the points in stored order and does not sort them, so a comparison with a literal list
// checks the order of the levels as well as their numbers.
std::vector<int> Indices(const MapEpisodeProgress& episode) {
    std::vector<int> indices;
    indices.reserve(episode.Points.size());
    for (const MapPointProgress& point : episode.Points) indices.push_back(point.LevelIndex);
    return indices;
}

TEST(MapProgress, AFreshGameOpensTheBuiltInEpisodeWithClosedPoints) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 4)});
    world.progress.CheckEmbeddedEpisodes();
    // The second call finds the episode already there and must add nothing; a repeat on every
    // start would otherwise lengthen the progress.
    world.progress.CheckEmbeddedEpisodes();

    const auto episodes = world.progress.Episodes();
    ASSERT_EQ(episodes.size(), 1u) << "it is opened once";
    EXPECT_EQ(episodes[0].OpenIndex, 1);
    EXPECT_EQ(Indices(episodes[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(episodes[0].Points[2].LevelNumber, 3);
    EXPECT_EQ(episodes[0].Points[2].LevelVisibleNumber, 3);
    EXPECT_FALSE(world.progress.IsEpisodeOpen("Amsterdam")) << "until its first point opens";
    // This gives 0 even though the episode does not count as open yet, so a 0 here does not prove
    // that level 0 can be played.
    EXPECT_EQ(world.progress.MaxOpenedLevelIndex(), 0);
}

TEST(MapProgress, ChoosingTheSecondOfferedEpisodeNumbersItsLevelsOnAndSurvivesARestart) {
    ProgressWorld world(
        {Episode("Amsterdam", 1, 20), Episode("Paris", 2, 40), Episode("Rome", 3, 40), Episode("Kyoto", 4, 40)});
    world.progress.CheckEmbeddedEpisodes();
    world.OpenFirstPointOfNewest();
    // Twenty wins use up Amsterdam's levels 0 to 19. Win() without an argument earns three stars,
    // which the total of 60 after the restart relies on.
    for (int level = 0; level < 20; ++level) world.Win();
    // The offer holds at most two episodes, taken in the order of the metadata. Kyoto waits until
    // one of the first two is chosen.
    ASSERT_EQ(world.progress.NextEpisodesIds(), (std::vector<std::string>{"Paris", "Rome"}));

    int opened = 0;
    // The handler must be added before OpenEpisode, which raises the event. If it never ran,
    // opened would stay 0 and the check after the call would fail.
    world.progress.OnEpisodeOpenedEvent.Add(&world.owner, [&](const std::string& id, int openIndex) {
        EXPECT_EQ(id, "Rome");
        opened = openIndex;
    });
    world.progress.OpenEpisode("Rome");
    // The open index follows the player's choices and not the order of the metadata: Rome is
    // described third but opened second, so it gets 2.
    EXPECT_EQ(opened, 2);
    const auto rome = world.progress.GetEpisodeById("Rome");
    // Amsterdam holds indexes 0 to 19, so Rome's first level gets index 20. The visible number is
    // the index plus one, 21, while LevelNumber starts again at 1 in each episode.
    EXPECT_EQ(rome.value().Points.front().LevelIndex, 20);
    EXPECT_EQ(rome.value().Points.front().LevelVisibleNumber, 21);
    EXPECT_EQ(rome.value().Points.front().LevelNumber, 1);
    EXPECT_EQ(world.progress.NextEpisodesIds(), (std::vector<std::string>{"Paris", "Kyoto"}))
        << "the offer is topped up to two again";

    ProgressWorld restarted(
        {Episode("Amsterdam", 1, 20), Episode("Paris", 2, 40), Episode("Rome", 3, 40), Episode("Kyoto", 4, 40)});
    // The save is the only thing that passes from one world to the other. The open index, the
    // stars and the offer must all follow from it and from the same metadata.
    restarted.progress.ApplySaveDTO(world.progress.GetSaveDTO());
    EXPECT_EQ(restarted.progress.GetEpisodeOpenIndex("Rome"), 2);
    EXPECT_EQ(restarted.progress.TotalStars(), 60);
    EXPECT_EQ(restarted.progress.NextEpisodesIds(), (std::vector<std::string>{"Paris", "Kyoto"}));
}

TEST(MapProgress, WithNothingLeftToOfferEveryLookAnnouncesTheLastEpisode) {
    ProgressWorld world({Episode("Amsterdam", 1, 2)});
    int announced = 0;
    // Subscribed ahead of CheckEmbeddedEpisodes, because that call looks for a next episode too.
    // Its announcement and those of the two direct calls make three: the event is raised at each
    // look and is not held back after the first.
    world.progress.OnLastEpisodeCompleted.Add(&world.owner, [&] { ++announced; });
    world.progress.CheckEmbeddedEpisodes();
    world.progress.NextEpisodesIds();
    world.progress.NextEpisodesIds();
    EXPECT_EQ(announced, 3);
}

TEST(MapProgress, AReportKeepsTheBestScoreButTakesTheStarsAsTheyCome) {
    ProgressWorld world({Episode("Amsterdam", 1, 3)});
    world.progress.CheckEmbeddedEpisodes();
    int passes = 0;
    world.progress.OnPointPassedEvent.Add(&world.owner, [&](int) { ++passes; });

    // This is a copy, so the changes below reach the progress only through ReportPoint.
    MapPointProgress point = world.progress.GetPoint(1).value();
    point.State = MapPointStates::Passed;
    point.Score = 900;
    point.StarsCount = 3;
    // Amsterdam's point at index 1 has level number 2. The 7 must not be stored, or a caller could
    // renumber the map by reporting a point.
    point.LevelNumber = 7;
    world.progress.ReportPoint(point);
    // The same point is reported again with a worse result. Of 900 and 100 the higher score stays,
    // but the stars go from 3 down to 1, since the latest count replaces the old one.
    point.Score = 100;
    point.StarsCount = 1;
    world.progress.ReportPoint(point);

    const auto stored = world.progress.GetPoint(1);
    EXPECT_EQ(stored.value().Score, 900);
    EXPECT_EQ(stored.value().StarsCount, 1);
    EXPECT_EQ(stored.value().LevelNumber, 2) << "the numbers are the progress's own";
    // Passing a level that was already passed raises the event again, so a handler cannot take it
    // as a sign of a first win.
    EXPECT_EQ(passes, 2);

    point.LevelIndex = 99;
    world.progress.ReportPoint(point);
    EXPECT_EQ(passes, 2) << "a level that no episode holds changes nothing";
}

TEST(MapProgress, RepeatedEpisodesAreDroppedAndAPointIsOpenedAgain) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3)});
    MapEpisodeProgress amsterdam{.Id = "Amsterdam", .AssetName = "Episode_Amsterdam", .OpenIndex = 1};
    // Every point in this save is Passed and none is Opened, which leaves the player without a
    // level to play until validation reopens one.
    for (int i = 0; i < 3; ++i)
        amsterdam.Points.push_back({.State = MapPointStates::Passed, .LevelNumber = i + 1, .LevelIndex = i});
    MapEpisodeProgress paris{.Id = "Paris", .AssetName = "", .OpenIndex = 2};
    paris.Points.push_back({.State = MapPointStates::Passed, .LevelIndex = 3, .StarsCount = 2});
    MapEpisodeProgress again = amsterdam;
    again.OpenIndex = 3;
    // The saved order is Amsterdam with open index 3, Paris with 2, Amsterdam with 1. Of the two
    // Amsterdam records the one with the lower open index is kept, and it keeps its place in the
    // list, so Paris comes first afterwards although it was opened second.
    world.progress.ApplySaveDTO(MapProgressSaveDTO{.Episodes = {again, paris, amsterdam}});
    // The metadata is loaded after the save is in place, because the loader also takes in the
    // episodes that the progress names. Validation then needs it to fill in Paris's asset name.
    world.meta.EarlyInit();

    world.progress.ValidateEpisodesProgress();
    const auto episodes = world.progress.Episodes();
    ASSERT_EQ(episodes.size(), 2u);
    EXPECT_EQ(episodes[0].Id, "Paris") << "the record with the lower open index stays where it stands";
    EXPECT_EQ(episodes[1].OpenIndex, 1);
    EXPECT_EQ(episodes[0].AssetName, "Episode_Paris") << "an empty asset name is filled from the metadata";
    // The furthest passed level, index 3 in Paris, is the one opened again. It was saved with 2
    // stars, and those are taken back so that the next win does not count on top of them.
    const auto opened = world.progress.MaxOpenedPoint();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->LevelIndex, 3);
    EXPECT_EQ(opened->StarsCount, 0);

    world.progress.ValidateEpisodesProgress();
    EXPECT_EQ(world.progress.Episodes().size(), 2u) << "a valid progress is left alone";
    // The second validation finds an opened point and changes nothing. The total is 0 because
    // Paris's two stars were the only ones in the save.
    EXPECT_EQ(world.progress.TotalStars(), 0);
}

// Amsterdam holds levels 0 to 9 and has two info points; Paris follows with levels 10 to 15 once
// it is opened. A test starts with no episode in the progress unless it calls
// CheckEmbeddedEpisodes itself.
struct ServerProgress : testing::Test {
    ServerProgress() : world({Episode("Amsterdam", 1, 10, {2, 5}), Episode("Paris", 2, 6)}) {}

    // Makes one record for each index. LevelNumber carries the level's index across the whole map,
    // counted from 0, and not its number within the episode. The score is tied to the index, so
    // that index 3 gets 103 and a test can tell which record a stored score came from.
    static std::vector<CompletedLevelDTO> Records(std::initializer_list<int> indices, int episode = 1) {
        std::vector<CompletedLevelDTO> records;
        for (const int index : indices)
            records.push_back({.EpisodeID = episode, .LevelNumber = index, .BestScore = 100 + index, .StarsCount = 2});
        return records;
    }

    ProgressWorld world;
};

TEST_F(ServerProgress, LostLevelsComeBackPassedAndTheNextOneOpens) {
    // Level 2 is missing between 1 and 3. A level can only be reached by passing those before it,
    // so a gap below the highest record is taken as a loss and filled in.
    ASSERT_TRUE(world.progress.ConvertAndApplyServerProgress(Records({0, 1, 3})));

    const auto amsterdam = world.progress.GetEpisodeById("Amsterdam");
    ASSERT_TRUE(amsterdam);
    EXPECT_EQ(amsterdam->Points.size(), 10u) << "the episode is completed from its metadata";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(amsterdam->Points[i].State, MapPointStates::Passed) << i;
    // No record covers level 2, so its stars and its score are supplied by the progress. The
    // levels that have records carry 2 stars, which keeps the two kinds apart.
    EXPECT_EQ(amsterdam->Points[2].StarsCount, 3);
    EXPECT_EQ(amsterdam->Points[2].Score, 2233);
    EXPECT_EQ(amsterdam->Points[4].State, MapPointStates::Opened);
    EXPECT_EQ(amsterdam->Points[6].LevelNumber, 7);
    // Even a level that no record mentions is marked as synced, as this whole progress came from
    // the server and there is nothing to send back.
    EXPECT_TRUE(amsterdam->Points[9].SyncedWithServer);
    ASSERT_EQ(amsterdam->InfoPoints.size(), 2u);
    // With level 4 open the first info point lies behind the player and counts as passed; the
    // second is still ahead and stays closed.
    EXPECT_EQ(amsterdam->InfoPoints[0].State, MapInfoPointStates::Passed);
    EXPECT_EQ(amsterdam->InfoPoints[1].State, MapInfoPointStates::Closed);

    // Kept to compare the whole save as JSON. A second application that added an episode, opened a
    // further level or changed a score would show up here.
    const auto again = world.progress.GetSaveDTO();
    ASSERT_TRUE(world.progress.ConvertAndApplyServerProgress(Records({0, 1, 3})));
    EXPECT_EQ(ToJson(*world.progress.GetSaveDTO().As<MapProgressSaveDTO>()), ToJson(*again.As<MapProgressSaveDTO>()))
        << "applying the same records twice gives the same progress";
}

TEST_F(ServerProgress, RecordsOfAnUnknownEpisodeChangeNothing) {
    // Gives the player a progress of their own first, so that the final comparison can show a
    // refused set of records leaving it untouched.
    world.progress.CheckEmbeddedEpisodes();
    const std::string before = ToJson(*world.progress.GetSaveDTO().As<MapProgressSaveDTO>());
    EXPECT_FALSE(world.progress.ConvertAndApplyServerProgress(Records({0, 1, 3}, 77)));
    // The two episodes hold 10 + 6 = 16 levels, with indexes 0 to 15, so index 30 fits nowhere.
    // One such record makes the whole set fail, including the levels that would fit.
    EXPECT_FALSE(world.progress.ConvertAndApplyServerProgress(Records({0, 1, 30})))
        << "more levels than the loaded episodes hold";
    EXPECT_EQ(ToJson(*world.progress.GetSaveDTO().As<MapProgressSaveDTO>()), before);
}

TEST_F(ServerProgress, UntrustedRecordsAreCleanedBeforeTheyCount) {
    // Three faults are mixed into good records: 9 stars on level 1, a second record for level 1,
    // and a negative level. None of them makes the set fail; each is put right or dropped.
    std::vector<CompletedLevelDTO> records = Records({0, 1, 2});
    records[1].StarsCount = 9;
    records.push_back({.EpisodeID = 1, .LevelNumber = 1, .BestScore = 5, .StarsCount = 1});
    records.push_back({.EpisodeID = 1, .LevelNumber = -4});
    ASSERT_TRUE(world.progress.ConvertAndApplyServerProgress(records));
    const auto point = world.progress.GetPoint(1);
    EXPECT_EQ(point.value().StarsCount, 3) << "stars are clamped, and the first record of a level holds";
    // The first record's score is 100 + 1 = 101. The later duplicate, with a score of 5 and one
    // star, replaces neither value.
    EXPECT_EQ(point.value().Score, 101);
    // The negative record does not disturb the count: levels 0 to 2 are passed and 3 opens.
    EXPECT_EQ(world.progress.MaxOpenedPoint()->LevelIndex, 3);
}

TEST(ServerProgressNumbers, AWhollyLostEpisodeTakesAFreeNumberAndEpisodesAreNumberedAsBuilt) {
    // This player chose B first (levels 0 to 9), then A; the server lost all of B.
    ProgressWorld world({Episode("A", 1, 10), Episode("B", 2, 10)});
    // A's own levels start at index 10, so ten levels must stand before them. Only B can fill
    // indexes 0 to 9, and it is put in front with every level passed.
    const std::vector<CompletedLevelDTO> records = {{.EpisodeID = 1, .LevelNumber = 10, .StarsCount = 1},
                                                    {.EpisodeID = 1, .LevelNumber = 11, .StarsCount = 1}};
    ASSERT_TRUE(world.progress.ConvertAndApplyServerProgress(records));

    const auto episodes = world.progress.Episodes();
    ASSERT_EQ(episodes.size(), 2u) << "the lost levels did not take A's number";
    EXPECT_EQ(episodes[0].Id, "B");
    EXPECT_EQ(episodes[0].OpenIndex, 1);
    EXPECT_EQ(episodes[1].Id, "A");
    EXPECT_EQ(episodes[1].OpenIndex, 2) << "numbered as built, not by open order";
    // Indexes 0 to 11 are passed, and the next one, 12, is the third level of A, whose levels run
    // from 10 to 19.
    EXPECT_EQ(world.progress.MaxOpenedPoint()->LevelIndex, 12);
}

TEST_F(ServerProgress, OnlyPassedPointsAreSentWithTheirEpisodesOpenOrder) {
    world.progress.CheckEmbeddedEpisodes();
    world.OpenFirstPointOfNewest();
    // Passes level 0 with two stars, which also opens level 1. The single record expected below
    // shows that an opened level is not sent.
    world.Win(2);
    const auto records = world.progress.GenerateServerProgress().value();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].EpisodeID, 1);
    EXPECT_EQ(records[0].LevelNumber, 0);
    EXPECT_EQ(records[0].StarsCount, 2);
    EXPECT_EQ(records[0].MaskedAttempts, "000000000000");
}

TEST(MapMeta, TheManifestAndTheOpenedEpisodesAreLoadedOnceEachAndUnsafeNamesAreRefused) {
    ProgressWorld world({Episode("A", 1, 10), Episode("B", 2, 12)});
    const MapEpisodeMeta c = Episode("C", 3, 15);
    // C's file is added to the data but not to the manifest. It is loaded only because the save
    // names it as an opened episode.
    world.data.files[MapConsts::EpisodesMetaRelativePath + c.AssetName] = ToJson(c);
    world.progress.ApplySaveDTO(MapProgressSaveDTO{.Episodes = {{.Id = "C", .AssetName = c.AssetName}}});
    world.meta.EarlyInit();
    // A second load must replace what the first one read. If it appended, the list would hold more
    // than the three episodes checked below.
    world.meta.EarlyInit();

    const auto episodes = world.meta.EpisodesMeta();
    ASSERT_EQ(episodes.size(), 3u);
    EXPECT_EQ(episodes[2].Id, "C");
    // Indexes run from 0 over 10 + 12 + 15 = 37 levels, so the last one is 36. C's levels count
    // although the manifest does not list it.
    EXPECT_EQ(world.meta.MaxLevelIndexInGame(), 36);
    EXPECT_FALSE(world.meta.GetEpisodeById("Z"));

    // One usable name stands among a path that climbs out of the folder, a path into a subfolder,
    // a file that does not exist and a file that does not decode. A bad entry is skipped and does
    // not stop the others from loading.
    world.data.files[std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest] =
        R"(["../../Config", "sub/A", "Episode_A", "Missing", "Broken"])";
    world.data.files[std::string(MapConsts::EpisodesMetaRelativePath) + "Broken"] = "{ not json";
    // Without the reset, C would still be an opened episode and would be loaded next to A.
    world.progress.Reset();
    world.meta.EarlyInit();
    ASSERT_EQ(world.meta.EpisodesMeta().size(), 1u) << "only the safe, readable file is loaded";
    EXPECT_EQ(world.meta.EpisodesMeta()[0].Id, "A");
    EXPECT_THAT(world.meta.MissingFiles(), testing::IsEmpty()) << "no one has opened the episodes left out";
}

TEST(MapMeta, AnOpenedEpisodeWithoutMetadataKeepsItsProgressAndHoldsBackTheServersUntilItReturns) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3), Episode("Rome", 3, 3)});
    MapEpisodeProgress amsterdam{.Id = "Amsterdam", .AssetName = "Episode_Amsterdam", .OpenIndex = 1};
    amsterdam.Points.push_back({.State = MapPointStates::Passed, .LevelIndex = 0, .StarsCount = 3});
    MapEpisodeProgress paris{.Id = "Paris", .AssetName = "Episode_Paris", .OpenIndex = 2};
    paris.Points.push_back({.State = MapPointStates::Opened, .LevelIndex = 3});
    world.progress.ApplySaveDTO(MapProgressSaveDTO{.Episodes = {amsterdam, paris}});
    // Sets the starting point: with every description readable, the one passed level can be sent.
    // The cases below each take one description away.
    ASSERT_EQ(world.progress.GenerateServerProgress().value().size(), 1u);

    // An episode after the furthest opened numbers none of the levels passed.
    const std::string romeFile = MapConsts::EpisodesMetaRelativePath + std::string("Episode_Rome");
    world.data.files[romeFile] = "{";
    world.meta.EarlyInit();
    ASSERT_EQ(world.progress.GenerateServerProgress().value().size(), 1u);
    EXPECT_THAT(world.meta.MissingFiles(), testing::IsEmpty());

    const std::string parisFile = MapConsts::EpisodesMetaRelativePath + std::string("Episode_Paris");
    // Kept so that Paris can be put back after its case. Amsterdam's description must be the only
    // broken one in the case that follows.
    const std::string parisText = world.data.files[parisFile];
    world.data.files.erase(parisFile);
    world.meta.EarlyInit();
    // Paris has no passed level that could get lost, yet the result is empty and not a shorter
    // list. The caller has to treat that as "send nothing" and not as a progress with no levels.
    EXPECT_FALSE(world.progress.GenerateServerProgress()) << "an opened episode that cannot be shown holds it back too";
    world.data.files[parisFile] = parisText;

    world.data.files[MapConsts::EpisodesMetaRelativePath + std::string("Episode_Amsterdam")] = R"({"Id": "Amst)";
    world.meta.EarlyInit();
    ASSERT_FALSE(world.meta.GetEpisodeById("Amsterdam"));
    // The stars are added up from the saved points, so they remain even while the episode's
    // description cannot be read.
    EXPECT_EQ(world.progress.TotalStars(), 3);
    EXPECT_FALSE(world.progress.GenerateServerProgress())
        << "a whole progress without the level passed in Amsterdam would take it from the account";
    EXPECT_THAT(world.meta.MissingFiles(), testing::ElementsAre("Episode_Amsterdam"));

    // Levels that stand in Paris with Amsterdam not opened: their indexes count Amsterdam's levels, which are unknown.
    world.progress.ApplySaveDTO(MapProgressSaveDTO{.Episodes = {paris}});
    world.meta.EarlyInit();
    EXPECT_FALSE(world.progress.GenerateServerProgress()) << "Paris's levels cannot be numbered without Amsterdam's";

    // Here the manifest itself is the missing file and is reported under its own name. This holds
    // with a reset progress too, unlike an episode's file, which is reported only when the player
    // has opened that episode.
    world.data.files.erase(std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest);
    world.progress.Reset();
    world.meta.EarlyInit();
    EXPECT_THAT(world.meta.MissingFiles(), testing::ElementsAre(MapConsts::EpisodesManifest));
}

/// The game carries Amsterdam's and Paris's descriptions; Oslo's comes only by download.
TEST(MapMeta, ADownloadThatNamesAnotherCityThanTheGamesOwnCopyGivesWayToIt) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3), Episode("Oslo", 3, 3)});
    const std::string folder = MapConsts::EpisodesMetaRelativePath;
    const std::string manifest = folder + MapConsts::EpisodesManifest;
    // Gives the game its own copies of two descriptions. Oslo gets none, so nothing can stand in
    // for its download.
    for (const char* city : {"Amsterdam", "Paris"})
        world.data.builtIn[folder + "Episode_" + city] = world.data.files[folder + "Episode_" + city];
    world.data.builtIn[manifest] = R"(["Episode_Amsterdam", "Episode_Paris"])";
    // Makes a description that keeps the city's own asset name but carries another id, as a file
    // that was mixed up with another would.
    const auto namedAs = [](const char* city, const char* id) {
        MapEpisodeMeta meta = Episode(city, 1, 3);
        meta.Id = id;
        return ToJson(meta);
    };
    // Reloads before listing, so that each expectation below sees the files as they stand at that
    // moment.
    const auto ids = [&] {
        world.meta.EarlyInit();
        std::vector<std::string> loaded;
        for (const MapEpisodeMeta& meta : world.meta.EpisodesMeta()) loaded.push_back(meta.Id);
        return loaded;
    };
    world.data.files[folder + "Episode_Paris"] = namedAs("Paris", "Rome");
    // Oslo's description has no built-in copy to disagree with, so its id Bergen is accepted,
    // while Paris's claim to be Rome is turned down in favour of the built-in copy.
    world.data.files[folder + "Episode_Oslo"] = namedAs("Oslo", "Bergen");
    for (const std::string& amsterdam : {namedAs("Amsterdam", "Paris"), namedAs("Amsterdam", "")}) {
        world.data.files[folder + "Episode_Amsterdam"] = amsterdam;
        EXPECT_THAT(ids(), testing::ElementsAre("Amsterdam", "Paris", "Bergen")) << amsterdam;
        EXPECT_THAT(world.meta.MissingFiles(), testing::IsEmpty());
    }

    std::string numbered = namedAs("Amsterdam", "Amsterdam");
    // Turns the id from text into the bare number 7. The search includes the quotes, 11 characters
    // with the name, so it matches the id and not the asset name, where "Amsterdam" has no quote
    // in front of it.
    numbered.replace(numbered.find(R"("Amsterdam")"), 11, "7");
    world.data.files[folder + "Episode_Amsterdam"] = numbered;
    EXPECT_THAT(ids(), testing::ElementsAre("Amsterdam", "Paris", "Bergen")) << numbered;

    // A manifest that leaves out the first city, where every progress begins, gives way to the game's own.
    world.data.files[manifest] = R"(["Episode_Paris", "Episode_Oslo"])";
    // The built-in manifest replaces the downloaded one as a whole and the two are not merged. It
    // does not list Oslo, so Bergen disappears from the map.
    EXPECT_THAT(ids(), testing::ElementsAre("Amsterdam", "Paris"));
    world.data.files[manifest] = R"(["Episode_Oslo", "Episode_Paris", "Episode_Amsterdam"])";
    // Amsterdam has to be listed but need not come first: a manifest that holds it is followed in
    // its own order.
    EXPECT_THAT(ids(), testing::ElementsAre("Bergen", "Paris", "Amsterdam"));
}

/// The server files each level by its city's number: a download that numbers a city that the game carries anew would
/// file Paris's levels under the fifth city, so it gives way to the game's own copy; Oslo's, which only a download
/// brings, keeps its own.
TEST(MapMeta, ADownloadThatNumbersACityAnewGivesWayToTheGamesOwnCopy) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3), Episode("Oslo", 3, 3)});
    const std::string folder = MapConsts::EpisodesMetaRelativePath;
    for (const char* city : {"Amsterdam", "Paris"})
        world.data.builtIn[folder + "Episode_" + city] = world.data.files[folder + "Episode_" + city];
    world.data.files[folder + "Episode_Paris"] = ToJson(Episode("Paris", 5, 3));
    // Changes Oslo's number from 3 to 4. The 4 found below shows that a new number is refused only
    // where a built-in copy contradicts it.
    world.data.files[folder + "Episode_Oslo"] = ToJson(Episode("Oslo", 4, 3));
    world.meta.EarlyInit();
    std::vector<std::pair<std::string, int>> numbers;
    for (const MapEpisodeMeta& meta : world.meta.EpisodesMeta()) numbers.emplace_back(meta.Id, meta.OpenOrder);
    EXPECT_THAT(numbers, testing::ElementsAre(testing::Pair("Amsterdam", 1), testing::Pair("Paris", 2),
                                              testing::Pair("Oslo", 4)));
    EXPECT_THAT(world.meta.MissingFiles(), testing::IsEmpty());
}

/// A downloaded manifest that names a city twice: the city is read once, and the map ends where it ends.
TEST(MapMeta, ACityThatTheManifestNamesTwiceIsReadOnce) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3)});
    world.data.files[MapConsts::EpisodesMetaRelativePath + std::string(MapConsts::EpisodesManifest)] =
        R"(["Episode_Amsterdam", "Episode_Paris", "Episode_Amsterdam"])";
    world.meta.EarlyInit();
    std::vector<std::string> ids;
    for (const MapEpisodeMeta& meta : world.meta.EpisodesMeta()) ids.push_back(meta.Id);
    EXPECT_THAT(ids, testing::ElementsAre("Amsterdam", "Paris"));
    // Two episodes of three levels end at index 5. Counting Amsterdam twice would give 8, and the
    // map would promise levels that cannot be reached.
    EXPECT_EQ(world.meta.MaxLevelIndexInGame(), 5);
}

/// Oslo's and Bergen's descriptions come only by download and take the ids of Paris, which the game carries, and of
/// Oslo: a second city of one id could never be opened, and is left out rather than lengthen the map.
TEST(MapMeta, ADownloadedCityThatTakesAnothersIdIsLeftOut) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3)});
    const std::string folder = MapConsts::EpisodesMetaRelativePath;
    for (const char* city : {"Amsterdam", "Paris"})
        world.data.builtIn[folder + "Episode_" + city] = world.data.files[folder + "Episode_" + city];
    MapEpisodeMeta oslo = Episode("Oslo", 3, 3);
    // Only the id changes; the asset name stays Episode_Oslo. That is why the result is compared
    // by asset name, as the ids alone could not show which of the two files was taken.
    oslo.Id = "Paris";
    MapEpisodeMeta bergen = Episode("Bergen", 4, 3);
    world.data.files[folder + "Episode_Oslo"] = ToJson(oslo);
    world.data.files[folder + "Episode_Bergen"] = ToJson(bergen);
    MapEpisodeMeta trondheim = Episode("Trondheim", 5, 3);
    trondheim.Id = "Bergen";
    world.data.files[folder + "Episode_Trondheim"] = ToJson(trondheim);
    // Oslo's file is listed before Paris and still loses the id, because the game's own copy of
    // Paris has the first claim. Between Bergen and Trondheim, which are both downloads, the one
    // listed first keeps the id Bergen.
    world.data.files[folder + std::string(MapConsts::EpisodesManifest)] =
        R"(["Episode_Oslo", "Episode_Amsterdam", "Episode_Paris", "Episode_Bergen", "Episode_Trondheim"])";
    world.meta.EarlyInit();
    std::vector<std::string> assets;
    for (const MapEpisodeMeta& meta : world.meta.EpisodesMeta()) assets.push_back(meta.AssetName);
    EXPECT_THAT(assets, testing::ElementsAre("Episode_Amsterdam", "Episode_Paris", "Episode_Bergen"));
    // Three episodes of three levels are left, with indexes 0 to 8. The two files left out add
    // nothing.
    EXPECT_EQ(world.meta.MaxLevelIndexInGame(), 8);
    EXPECT_THAT(world.meta.MissingFiles(), testing::IsEmpty());
}

/// The account's levels, Amsterdam's three and one of Paris, brought in while Amsterdam's description is not loaded:
/// the level counts that place them are unknown, and they wait rather than land in Paris.
TEST(MapMeta, TheServersLevelsAreNotPlacedWhileAnEpisodeUpToThemHasNoDescription) {
    ProgressWorld world({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3)});
    world.progress.CheckEmbeddedEpisodes();
    world.OpenFirstPointOfNewest();
    // Passes level 0, so that the player has something of their own that a wrong placement could
    // overwrite.
    world.Win();
    std::vector<CompletedLevelDTO> records;
    for (const int index : {0, 1, 2, 3})
        records.push_back(
            {.EpisodeID = index < 3 ? 1 : 2, .LevelNumber = index, .BestScore = 500 + index, .StarsCount = 2});

    world.data.files[MapConsts::EpisodesMetaRelativePath + std::string("Episode_Amsterdam")] = R"({"Id": "Amst)";
    world.meta.EarlyInit();
    const std::string before = ToJson(*world.progress.GetSaveDTO().As<MapProgressSaveDTO>());
    EXPECT_FALSE(world.progress.ConvertAndApplyServerProgress(records));
    EXPECT_FALSE(world.progress.ConvertAndApplyKnownServerProgress(records));
    // Drops Amsterdam's three records and keeps index 3 alone. The set no longer mentions
    // Amsterdam, but whether index 3 belongs to Paris still depends on how many levels Amsterdam
    // has.
    std::vector<CompletedLevelDTO> parisOnly(records.begin() + 3, records.end());
    EXPECT_FALSE(world.progress.ConvertAndApplyKnownServerProgress(parisOnly));
    EXPECT_EQ(ToJson(*world.progress.GetSaveDTO().As<MapProgressSaveDTO>()), before) << "the player's own levels stay";

    // Writes both descriptions anew, which repairs Amsterdam's. The same records that were refused
    // above can now be placed, so a caller may simply try again later.
    world.Write({Episode("Amsterdam", 1, 3), Episode("Paris", 2, 3)});
    world.meta.EarlyInit();
    ASSERT_TRUE(world.progress.ConvertAndApplyKnownServerProgress(records));
    EXPECT_EQ(Indices(world.progress.GetEpisodeById("Amsterdam").value()), (std::vector<int>{0, 1, 2}));
    // Index 3 is the first level after Amsterdam's three, and its score is 500 + 3. Both show that
    // the record landed in Paris at the right place.
    EXPECT_EQ(world.progress.GetPoint(3).value().Score, 503);
    EXPECT_EQ(world.progress.GetEpisodeByLevelIndex(3)->Id, "Paris");
}

}  // namespace
}  // namespace hv::map::test
