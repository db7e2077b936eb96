#include <gmock/gmock.h>

#include <set>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "platform/records/Value.hpp"
#include "platform/sheets/Spreadsheets.hpp"
#include "platform/storage/Files.hpp"
#include "standins/sheets/SheetBook.hpp"
#include "tests/editor/sheets/SheetsFixture.hpp"

namespace hv::editor::test {
namespace {

using Ravelstone::BatchRequestBody;
using Ravelstone::Qorm_Search;
using Ravelstone::SheetPtr;
using Ravelstone::SpreadsheetManager;
using Ravelstone::ValueRange;
using standins::SheetBook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// These serve as levels 1 and 2 of the flow. The sheet's first row holds the titles, so they
// belong in rows 2 and 3.
constexpr char G1[] = "11111111-1111-1111-1111-111111111111";
constexpr char G2[] = "22222222-2222-2222-2222-222222222222";

// Switches on the eight parts of a row that these tests exchange with the sheet. The keys are
// plain texts and have to match those that the service looks up.
OrderedMap<std::string, bool> AllProperties() {
    OrderedMap<std::string, bool> all;
    for (const char* key :
         {"Goals", "Moves", "Scores", "LevelAbility", "Version", "Date", "Difficulty", "UsedMechanics"})
        all[key] = true;
    return all;
}

// Only the identity, the moves and the ability differ between rows. The date has a time of day on
// purpose: the sheet keeps the day alone, and a pull must not take the lost 15:30 for a change.
LevelProgressionFlowDTO Row(const std::string& guid, int index, int moves, int ability) {
    LevelProgressionFlowDTO row;
    row.LevelGUID = guid;
    row.LevelIndex = index;
    row.Moves = moves;
    row.LevelAbilityBoostersToActivate = ability;
    row.StarsScore = {100, 200, 300};
    row.Goals = {{.ElementId = "Ball", .Count = 7}};
    row.Version = 3;
    row.Date = DateTime::Of({.year = 2026, .month = 3, .day = 5, .hour = 15, .minute = 30});
    row.Difficulty = LevelDifficulty::Hard;
    row.UsedMechanics = {"Ball", "Generators"};
    return row;
}

class SheetsServiceTest : public SheetsTest {
protected:
    IRuntimeSheetsService& Sheets() { return Context().Get<IRuntimeSheetsService>(); }

    // Turns a call with a callback into a plain one: `call` receives the callback, and frames run
    // until it has been called. The callback writes to this function's locals, which is why the
    // wait comes before the return. When the time limit passes, the test is marked as failed and
    // the rows come back empty.
    IRuntimeSheetsService::Rows Wait(const std::function<void(IRuntimeSheetsService::RowsDone)>& call,
                                     bool expectSuccess = true) {
        bool done = false;
        IRuntimeSheetsService::Rows result;
        call([&](bool success, const std::string& error, IRuntimeSheetsService::Rows rows) {
            EXPECT_EQ(success, expectSuccess) << error;
            result = std::move(rows);
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return result;
    }
    IRuntimeSheetsService::Rows Push(IRuntimeSheetsService::Rows rows, const OrderedMap<std::string, bool>& what) {
        return Wait([&](auto done) { Sheets().PushProgressionFlow(rows, what, nullptr, std::move(done)); });
    }
    // The rows are taken by value, so the caller's own stay as they were and can be compared with
    // those returned, which hold the sheet's values and a count of changes.
    IRuntimeSheetsService::Rows Pull(IRuntimeSheetsService::Rows rows, const OrderedMap<std::string, bool>& what) {
        return Wait([&](auto done) { Sheets().PullProgressionFlow(rows, what, nullptr, std::move(done)); });
    }
    /// The flow's cell of a level row and a column title, read afresh.
    std::string FlowCell(int sheetRow, const std::string& title) {
        // Only rows 1 to 3 are read, so `sheetRow` has to lie in that range; a row missing from
        // the answer makes at() throw.
        const auto rows = ReadRange(SheetBook::FlowSheet, "Flow!A1:BH3");
        const auto& titles = rows.at(0);
        const auto column = std::find(titles.begin(), titles.end(), title);
        EXPECT_NE(column, titles.end()) << title;
        const auto& line = rows.at(static_cast<size_t>(sheetRow - 1));
        const size_t at = static_cast<size_t>(column - titles.begin());
        // An answer leaves out the blanks at a row's end, so a column past the end of the line is
        // an empty cell and no error.
        return at < line.size() ? line[at] : std::string();
    }
};

TEST_F(SheetsServiceTest, TheTokenTravelsInAHeaderAndABatchIsAppliedInOrderWithItsNumbers) {
    // Recording starts before the first call, so that the request for the token is counted as
    // well.
    standIns->Listener().RecordRequests();
    SetCells(SheetBook::FlowSheet, {{"Flow!C2", "12"}, {"Flow!D2", "007"}, {"Flow!C2", "13"}, {"Flow!E2", ""}});
    const auto rows = ReadRange(SheetBook::FlowSheet, "Flow!A1:E3");
    ASSERT_GE(rows.size(), 2u);
    // The blank in column A is kept because filled cells follow it, while the blank written to E2
    // disappears: four texts for five columns.
    EXPECT_THAT(rows[1], ElementsAre("", "1", "13", "007")) << "later entries win; blanks at a row's end are left out";

    int tokens = 0;
    std::set<std::string> sent;
    for (const standins::ServerRequest& request : standIns->Listener().TakeRequests()) {
        // Requests for a token are counted and passed over here, since the checks below are for
        // requests that use one.
        if (request.path.ends_with("/oauth2/v4/token")) {
            ++tokens;
            continue;
        }
        // The token may travel in the header alone, not in the address as well.
        EXPECT_EQ(request.query.Find("access_token"), nullptr);
        const std::string* authorization = request.headers.Find("Authorization");
        ASSERT_NE(authorization, nullptr) << request.path;
        EXPECT_THAT(*authorization, testing::StartsWith("Bearer sheet-"));
        sent.insert(*authorization);
        if (request.method == "POST") {
            EXPECT_THAT(request.body, HasSubstr(R"("valueInputOption":1)"));
            // "12" is sent as a number, but "007" stays a text because turning it into 7 would
            // lose its zeros.
            EXPECT_THAT(request.body, HasSubstr(R"({"range":"Flow!C2","values":[[12]]})"));
            EXPECT_THAT(request.body, HasSubstr(R"({"range":"Flow!D2","values":[["007"]]})"))
                << "a leading zero keeps the text a text";
        } else {
            EXPECT_EQ(request.path, "/sheets/v4/spreadsheets/halvane-progression-flow/values/Flow!A1:E3");
        }
    }
    EXPECT_EQ(tokens, 1) << "one token serves both requests while it is valid";
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SheetsServiceTest, ATokenIsNoCounterRunsOutWhenItSaysAndIsThenRenewed) {
    const std::string range =
        standIns->Url() + "/sheets/v4/spreadsheets/" + SheetBook::FlowSheet + "/values/Flow!A1:B2";
    // Asks the server directly, past the client and the token it holds, so that any token can be
    // tried.
    const auto status = [&](const std::string& token) {
        std::optional<int> answered;
        Http::Send(
            {range, HttpMethod::GET, {{"Authorization", "Bearer " + token}}},
            Http::Handler(Liveness::Forever(), [&](const HttpResponse& response) { answered = response.status; }));
        EXPECT_TRUE(RunUntil([&] { return answered.has_value(); }));
        // Without an answer this gives 0, which matches neither of the codes expected below.
        return answered.value_or(0);
    };
    // Returns the token that the client really used. The last Authorization header wins, which is
    // that of the read itself, even when a renewal came before it.
    const auto tokenOfNextRead = [&] {
        standIns->Listener().RecordRequests();
        EXPECT_FALSE(ReadRange(SheetBook::FlowSheet, "Flow!A1:B2").empty());
        std::string token;
        for (const standins::ServerRequest& request : standIns->Listener().TakeRequests()) {
            if (const std::string* authorization = request.headers.Find("Authorization"))
                token = authorization->substr(std::string_view("Bearer ").size());
        }
        return token;
    };

    const std::string first = tokenOfNextRead();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(status(first), 200);
    // Simple counters, a token with another prefix, an empty one and the right one with a digit
    // added: only the exact text is accepted.
    for (const std::string& guess :
         std::vector<std::string>{"sheet-token-1", "sheet-token-2", "drive-token-1", "", first + "0"})
        EXPECT_EQ(status(guess), 401) << guess;

    Clock::Skip(std::chrono::minutes(59));
    EXPECT_EQ(status(first), 200) << "the hour of its expires_in has not passed";
    EXPECT_EQ(tokenOfNextRead(), first) << "nor has the client's";
    // 59 and 3 minutes make 62, just past the hour. The clock is moved on, so nothing waits.
    Clock::Skip(std::chrono::minutes(3));
    EXPECT_EQ(status(first), 401) << "the hour is over";
    const std::string renewed = tokenOfNextRead();
    EXPECT_NE(renewed, first) << "the client renews its token and reads on";
    EXPECT_EQ(status(renewed), 200);
}

TEST_F(SheetsServiceTest, FailedReadsAndBatchesAreToldToTheirCaller) {
    // Stands before the calls, because the error is logged while they run.
    const hv::test::ExpectLoggedError logged("Error loading data from google sheets");
    std::vector<std::string> heard;
    // The three calls fail in different places: an unknown spreadsheet answers 404, an unknown tab
    // in a known one 400, and the batch goes to the unknown spreadsheet again. Their callbacks may
    // come in any order, so the wait is for three entries and the comparison ignores the order.
    SpreadsheetManager::ReadAsync(Qorm_Search("no-such-sheet", "Flow"), nullptr,
                                  [&](bool success, const std::string& error, const SheetPtr& sheet) {
                                      heard.push_back(std::string(success ? "read" : "async failed: ") + error);
                                      EXPECT_EQ(sheet, nullptr);
                                  });
    SpreadsheetManager::Read(Qorm_Search(SheetBook::FlowSheet, "No Such Tab"),
                             [&](bool success, const std::string& error, const SheetPtr&) {
                                 heard.push_back(std::string(success ? "read" : "failed: ") + error);
                             });
    BatchRequestBody batch;
    batch.Add(ValueRange(std::string("x")));
    batch.data.back().range = "A1";
    batch.Send(Qorm_Search("no-such-sheet", "Flow"),
               [&](bool success, const std::string&) { heard.push_back(success ? "sent" : "not sent"); });
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre(HasSubstr("async failed: HTTP 404"), HasSubstr("failed: HTTP 400"),
                                                     "not sent"));
}

TEST_F(SheetsServiceTest, LoadingTheSheetsRebuildsTheShippedCatalogueWithItsPlacementRules) {
    bool done = false;
    Sheets().LoadAll(nullptr, [&](bool success, const std::string& error) {
        EXPECT_TRUE(success) << error;
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 60));
    int compared = 0;
    // The shipped files are the yardstick: each is looked up by its developer id in the catalogue
    // just built from the sheets, and compared field by field.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data() / "editor" / "ElementsMeta")) {
        const Value shipped = Value::ParseJson(files::Read(entry.path()));
        const ElementMetaPtr meta = Context().Catalogue().GetElementByDeveloperId(shipped["DeveloperId"].AsString());
        ASSERT_NE(meta, nullptr) << entry.path();
        EXPECT_EQ(meta->ToValue()["Size"], shipped["Size"]) << meta->DeveloperId();
        EXPECT_EQ(meta->GroupId(), shipped["GroupId"].AsString());
        EXPECT_EQ(meta->LayerId(), shipped["LayerId"].AsInt());
        EXPECT_EQ(meta->Dynamic(), shipped["Dynamic"].AsBool());
        EXPECT_EQ(meta->ColorChange(), shipped["ColorChange"].AsBool());
        EXPECT_EQ(meta->GradationsCount(), shipped["GradationsCount"].AsInt());
        EXPECT_EQ(meta->Variants(), shipped["Variants"].AsInt());
        for (const auto& [other, action] : shipped["Actions"].Members()) {
            // Entries of 0 and 2 are left out of the comparison, so this loop tells nothing about
            // them.
            if (action.AsInt() != 0 && action.AsInt() != 2)
                EXPECT_EQ(static_cast<int>(meta->GetActionWith(other)), action.AsInt())
                    << meta->DeveloperId() << " with " << other;
        }
        ++compared;
    }
    // Guards the loop itself: with an empty folder it would compare nothing and still pass.
    EXPECT_EQ(compared, 55);
}

TEST_F(SheetsServiceTest, WhenTheMatrixCannotBeReadNothingIsRegistered) {
    const hv::test::ExpectLoggedError logged("Cannot pull editor mechanics sheet");
    // Changed after the context is made but before the load, so the load has to read the
    // configuration when it runs.
    Context().Configs().config.EditorMechanicsSheet.SheetId = "no-such-sheet";
    bool done = false;
    Sheets().LoadAll(nullptr, [&](bool success, const std::string& error) {
        EXPECT_FALSE(success);
        EXPECT_THAT(error, HasSubstr("404"));
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 60));
    // The failure must leave the catalogue empty, not filled with a part of the elements.
    EXPECT_THAT(Context().Catalogue().GetAvailableElements(), IsEmpty());
}

TEST_F(SheetsServiceTest, PushWritesTheRowsAndAPullTakesBackOnlyWhatChangedInTheSheet) {
    IRuntimeSheetsService::Rows rows = {Row(G1, 1, 20, 100), Row(G2, 2, 30, 7)};
    // Has to come first: the GUIDs tie the rows to the levels. Index 1 goes to row 2 and index 2
    // to row 3, below the titles.
    Wait([&](auto done) { Sheets().PushLevelGUIDs(rows, nullptr, std::move(done)); });
    EXPECT_EQ(FlowCell(2, "GUID"), G1) << "a blank GUID cell beside the number is written";
    EXPECT_EQ(FlowCell(3, "GUID"), G2);

    // The catalogue names the mechanics' columns.
    bool loaded = false;
    Sheets().LoadAll(nullptr, [&](bool, const std::string&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }, 60));

    Push(rows, AllProperties());
    // An ability of 100 is written as "NO", other values as their number. The parser turns "NO"
    // back into 100, so the value survives the round trip.
    EXPECT_EQ(FlowCell(2, "LA\nCounter"), "NO");
    EXPECT_EQ(FlowCell(3, "LA\nCounter"), "7");
    EXPECT_EQ(FlowCell(2, "Moves"), "20");
    EXPECT_EQ(FlowCell(2, "Date"), "05.03.2026");
    EXPECT_EQ(FlowCell(2, "Hard Level"), "Hard");
    EXPECT_EQ(FlowCell(2, "Star 3"), "300");
    EXPECT_EQ(FlowCell(2, "Goal1"), "7");
    EXPECT_EQ(FlowCell(2, "Ball"), "1");
    EXPECT_EQ(FlowCell(2, "Generators"), "1");

    // Without the mechanics, their columns are left as they are.
    OrderedMap<std::string, bool> movesOnly = {{"Moves", true}, {"UsedMechanics", false}};
    // The list is emptied so that a push which did touch the mechanics would have reason to clear
    // the "1" under "Ball".
    rows[0].UsedMechanics.clear();
    Push(rows, movesOnly);
    EXPECT_EQ(FlowCell(2, "Ball"), "1");

    // A designer changes one cell and empties another: only the changed value comes back.
    SetCells(SheetBook::FlowSheet, {{"Flow!G3", "35"}, {"Flow!G2", ""}});
    // Confirms that column G is the one titled "Moves", on which the edits above depend.
    ASSERT_EQ(FlowCell(3, "Moves"), "35");
    const IRuntimeSheetsService::Rows pulled = Pull(rows, AllProperties());
    ASSERT_EQ(pulled.size(), 2u);
    // The first row also lost its mechanics above while the sheet still shows them, so a pull does
    // not count that difference either.
    EXPECT_EQ(pulled[0].Changes, 0) << "an emptied cell and a date with a time of day are no change";
    EXPECT_EQ(pulled[0].Moves, 20);
    EXPECT_EQ(pulled[0].LevelAbilityBoostersToActivate, 100) << "\"NO\" is read back as 100";
    EXPECT_EQ(pulled[1].Changes, 1);
    EXPECT_EQ(pulled[1].Moves, 35);

    // A level without a row keeps every value.
    const IRuntimeSheetsService::Rows stranger =
        Pull({Row("33333333-3333-3333-3333-333333333333", 3, 9, 9)}, AllProperties());
    EXPECT_EQ(stranger.at(0).Changes, 0);
    EXPECT_EQ(stranger.at(0).Moves, 9);
}

TEST_F(SheetsServiceTest, TheRandomiserShufflesARunOfRowsIntoAnotherColumnAndTellsTheOutcome) {
    std::vector<std::pair<bool, std::string>> heard;
    Tracked owner;
    Context().Signals().Get<SheetRandomizedSignal>().AddListener(
        &owner, [&](bool success, const std::string& error) { heard.emplace_back(success, error); });
    // The first row counts and the last does not: B10 to B19 hold 9 to 18, which makes ten values.
    // They are written from row 2 on, so they land in P2 to P11 and not beside their source.
    Context().Raise<RandomizeSheetSignal>(RandomizeSheetDTO{"Flow", "B", "P", 10, 20});
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_TRUE(heard[0].first) << heard[0].second;
    const auto rows = ReadRange(SheetBook::FlowSheet, "Flow!A1:P12");
    // The order is random, so the values are compared as a multiset, which still notices one that
    // is lost or doubled. P is the 16th column, hence index 15; a shorter row has nothing there.
    std::multiset<std::string> written;
    for (size_t row = 1; row <= 10; ++row) written.insert(rows.at(row).size() >= 16 ? rows[row][15] : "");
    EXPECT_EQ(written, (std::multiset<std::string>{"9", "10", "11", "12", "13", "14", "15", "16", "17", "18"}));
    EXPECT_LT(rows.at(11).size(), 16u) << "row 12 is not written";

    heard.clear();
    // From 5 up to but without 5 is an empty run. It is refused during the raise itself, so no
    // frames are needed before the check.
    Context().Raise<RandomizeSheetSignal>(RandomizeSheetDTO{"Flow", "B", "P", 5, 5});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].first);

    // A batch that the service refuses is told as such, never as a success.
    heard.clear();
    Context().Raise<RandomizeSheetSignal>(RandomizeSheetDTO{"Flow", "B", "ABCD", 10, 12});
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_FALSE(heard[0].first);
    EXPECT_THAT(heard[0].second, HasSubstr("400"));
}

TEST_F(SheetsServiceTest, APullFromTheToolSavesOnlyChangedEpisodeLevelsAndShowsTheOpenOneAgainOnce) {
    LevelsModel& library = Context().Get<LevelsModel>();
    auto episode = std::make_shared<BlockModel>("eeeeeeee-0000-0000-0000-000000000000", "Episode_1", 1);
    // The game mode sets the two blocks apart: a pull takes in the levels of this one and passes
    // over the sandbox.
    episode->GameMode = "Episode";
    auto sandbox = std::make_shared<BlockModel>("ssssssss-0000-0000-0000-000000000000", "Sandbox", 2);
    library.AddBlock(episode);
    library.AddBlock(sandbox);
    constexpr char Loose[] = "44444444-4444-4444-4444-444444444444";
    constexpr char Broken[] = "55555555-5555-5555-5555-555555555555";
    library.AddLevel(std::make_shared<LevelModel>(G1, episode->GUID, 1));
    library.AddLevel(std::make_shared<LevelModel>(G2, episode->GUID, 2));
    library.AddLevel(std::make_shared<LevelModel>(Broken, episode->GUID, 3));
    library.AddLevel(std::make_shared<LevelModel>(Loose, sandbox->GUID, 1));
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    for (const char* guid : {G1, G2, Loose}) {
        LevelConfigDTO document = LevelConfigDTO::FromJson(R"({"Moves":{"Basic":10},"StarsScores":[1,2,3]})");
        repository.SaveLevel(guid, document, [](bool saved, const std::string& error) { ASSERT_TRUE(saved) << error; });
    }
    // Written past the repository, which would only store a proper level, and then entered in the
    // manifest before the repository is initialised again.
    files::WriteNow(persistent.Path() / "WorkingCopy" / (std::string(Broken) + ".json"), "not a level");
    UpdateManifest(Context().Get<ILocalStorageService>(), "WorkingCopy");
    {
        const hv::test::ExpectLoggedError unreadable("WorkingCopy");
        repository.Init(nullptr, [] {});
    }
    // The level stays in the library without a document, so the pulls below meet a level that they
    // cannot change or save.
    ASSERT_EQ(repository.GetWorkingCopyLevel(Broken), nullptr);
    Context().Get<LevelProgressionMappingModel>().SetProperty("Moves", true);
    // Level 2 is the open one, so a change to it has to be shown.
    Context().Get<ActiveLevelModel>().LevelGUID = G2;
    int reloads = 0;
    int completed = 0;
    Tracked owner;
    Context().Signals().Get<LoadLevelSignal>().AddListener(&owner, [&](const Guid&) { ++reloads; });
    Context().Signals().Get<ContiniousOperationCompletedSignal>().AddListener(&owner, [&] { ++completed; });

    // The first pull writes the GUIDs; then level 2's moves change in the sheet.
    Context().Raise<PullProgressionFlowSignal>();
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
    // Row 2 gets the 10 that level 1 already has, row 3 a new value for level 2, row 4 belongs to
    // the unreadable level 3, and no episode level has the index for row 5. Only level 2 may
    // change.
    SetCells(SheetBook::FlowSheet, {{"Flow!G2", "10"}, {"Flow!G3", "25"}, {"Flow!G4", "99"}, {"Flow!G5", "99"}});
    Context().Raise<PullProgressionFlowSignal>();
    ASSERT_TRUE(RunUntil([&] { return completed == 2; }));

    // Each pull pushes the GUIDs first, which makes two reports. The pull itself adds none when it
    // succeeds.
    EXPECT_THAT(Context().Reports(),
                ElementsAre("Push GUIDS to Sheet / Successful", "Push GUIDS to Sheet / Successful"));
    EXPECT_THAT(Context().Failures(), testing::IsEmpty()) << "the pushes of the GUIDs went through";
    const struct {
        Guid level;
        int moves;
        const char* why;
    } pulled[] = {{G2, 25, "the sheet's moves"}, {G1, 10, "unchanged"}, {Loose, 10, "sandbox levels have no row"}};
    for (const auto& [level, moves, why] : pulled) {
        const StoredLevel stored = repository.GetWorkingCopyLevel(level);
        ASSERT_TRUE(stored && stored->Moves) << why;
        EXPECT_EQ(stored->Moves->Basic, moves) << why;
    }
    // Counted over both pulls, so the first one, which changed nothing, must not have shown the
    // level again.
    EXPECT_EQ(reloads, 1) << "the open level changed: it is shown afresh once";

    // A level that cannot be written is reported.
    std::filesystem::remove_all(persistent.Path() / "WorkingCopy");
    files::WriteNow(persistent.Path() / "WorkingCopy", "a file where the folder should be");
    const hv::test::ExpectLoggedError manifest("cannot be written");
    // Differs from the 25 saved before, so there is a change to save and the save is attempted.
    SetCells(SheetBook::FlowSheet, {{"Flow!G3", "40"}});
    Context().Raise<PullProgressionFlowSignal>();
    // The operation is still declared completed when a save fails; otherwise this wait would run
    // out.
    ASSERT_TRUE(RunUntil([&] { return completed == 3; }));
    // One failure, for level 2: the unchanged level 1 is not saved at all and so cannot fail.
    ASSERT_EQ(Context().Failures().size(), 1u);
    EXPECT_THAT(Context().Failures()[0], HasSubstr(std::string("Pull Level Progression Mapping / ") + G2));
}

}  // namespace
}  // namespace hv::editor::test
