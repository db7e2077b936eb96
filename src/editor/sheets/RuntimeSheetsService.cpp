/*
 * Reads spreadsheet worksheets into the editor's element catalogue and level rows, and writes
 * level values back as batches of changed cells. Loading the catalogue chains two reads, and
 * elements are registered only after the second succeeds, because its rows and columns are
 * resolved through the catalogue. The flow methods share one pattern: read the progression sheet,
 * compare its cells with the levels handed in, then return the levels through the callback, for a
 * push after the batch has been sent. Levels are matched to sheet rows by GUID, except when the
 * GUIDs themselves are written, where the level number is the key. Work is asynchronous, so
 * callbacks own copies of what they need and stop silently once the service's life token has
 * ended.
 */
#include "editor/sheets/RuntimeSheetsService.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/sheets/SheetsParser.hpp"
#include "editor/sheets/SheetsSchema.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"

namespace hv::editor {
namespace {

using Ravelstone::BatchRequestBody;
using Ravelstone::Qorm_Cell;
using Ravelstone::Qorm_Search;
using Ravelstone::QormSpreadSheet;
using Ravelstone::RavelstoneUtilities;
using Ravelstone::SpreadsheetManager;
using Flow = SheetsSchema::ProgressionFlow;
using Property = LevelProgressionMappingProperty;

// ProgressPercent takes ints, so container sizes are narrowed in this one place.
float Percent(size_t done, size_t total) { return ProgressPercent(static_cast<int>(done), static_cast<int>(total)); }

// The sheet and worksheet come from the configuration, while the cell area is the same fixed one
// for every configured sheet.
Qorm_Search SearchOf(const SheetConfigDTO& sheet) {
    return Qorm_Search(sheet.SheetId, sheet.WorksheetName, RuntimeSheetsService::LeftTopCell,
                       RuntimeSheetsService::RightBottomCell);
}

/// The text of a cell that is there and not empty.
std::optional<std::string> Filled(QormSpreadSheet& sheet, const std::string& row, const std::string& column) {
    // At throws for an unknown row or column; that is folded into the same answer as an empty
    // cell, so callers treat both as nothing to take.
    try {
        const std::string& value = sheet.At(row, column).value;
        if (!value.empty()) return value;
    } catch (const std::out_of_range&) {
        // The sheet has no such row or column.
        return std::nullopt;
    }
    return std::nullopt;
}

// A cell that does not parse costs only a warning and yields no number, so one bad cell cannot
// stop the pull of the remaining levels. The `what` text serves only to name the value in that
// warning.
std::optional<int32_t> Number(const std::string& text, const std::string& what) {
    try {
        return GoogleSheetsParser::ParseInt(text);
    } catch (const std::exception& error) {
        Console::Warning("{} | {} ({})", error.what(), text, what);
        return std::nullopt;
    }
}

// Zero-padded day, month, year: 3 February 2024 becomes 03.02.2024. This is the order the pull
// expects when it parses the column, and the time of day is dropped.
std::string DateText(const DateTime& date) {
    const DateTime::Parts parts = date.Split();
    return fmt::format("{:02}.{:02}.{:04}", parts.day, parts.month, parts.year);
}

// Any value other than Hard and SuperHard is written as the default name, so a push always has a
// text for the cell.
std::string_view DifficultyName(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Hard: return SheetsSchema::LevelDifficulty::Hard;
        case LevelDifficulty::SuperHard: return SheetsSchema::LevelDifficulty::SuperHard;
        default: return SheetsSchema::LevelDifficulty::Default;
    }
}

}  // namespace

// Three orientation-specific ids share one title; any other id passes through unchanged. The push
// of used mechanics relies on this to find the column of an element, so "Space Rocket Vertical" is
// marked under "Space Rocket".
std::string RuntimeSheetsService::TrimRegularId(const std::string& id) {
    if (id == "Space Rocket Vertical" || id == "Space Rocket Horizontal" || id == "Space Rocket Horizontal Reverse")
        return "Space Rocket";
    return id;
}

// Queues a write for the cell where a titled row and column cross, but only if it would change the
// sheet. The titles are turned into a reference first: column letters "C" and row number 7 give
// "C7".
void RuntimeSheetsService::AddToBatchOnChanged(BatchRequestBody& batch, QormSpreadSheet& sheet,
                                               const std::string& value, const std::string& rowTitle,
                                               const std::string& columnTitle) {
    // An unknown title is ignored without an error, so a level that has no row in the sheet adds
    // nothing to the batch.
    if (!sheet.rows.ContainsSecondaryKey(rowTitle) || !sheet.columns.ContainsSecondaryKey(columnTitle)) return;
    const std::string ref = sheet.columns.PrimaryOf(columnTitle) + std::to_string(sheet.rows.PrimaryOf(rowTitle));
    const auto cell = sheet.Cells.find(ref);
    // A cell that was read goes to the overload that compares the old text with the new.
    if (cell != sheet.Cells.end()) return AddToBatchOnChanged(batch, value, &cell->second);
    // A cell absent from the read counts as empty, so an empty value is no change. Any other value
    // needs its own range, since there is no cell object to build the update from.
    if (value.empty()) return;
    Ravelstone::ValueRange update(value);
    update.range = ref;
    batch.Add(std::move(update));
}

// A null cell is accepted and ignored. The comparison is on exact text, so "5" and "05" count as
// different.
void RuntimeSheetsService::AddToBatchOnChanged(BatchRequestBody& batch, const std::string& value, Qorm_Cell* cell) {
    if (cell && cell->value != value) batch.Add(cell->AddCellToBatchUpdate(value));
}

// Queues an empty value for the cells read in a span of columns, both ends included. The letters
// are converted to numbers so that the span can be counted through, past Z as well. Columns the
// sheet does not have are skipped, and row 1 is left untouched.
void RuntimeSheetsService::ClearCells(BatchRequestBody& batch, QormSpreadSheet& sheet, const std::string& firstColumn,
                                      const std::string& lastColumn) {
    const int last = RavelstoneUtilities::NumberFromExcelColumn(lastColumn);
    for (int number = RavelstoneUtilities::NumberFromExcelColumn(firstColumn); number <= last; ++number) {
        const std::string letters = RavelstoneUtilities::ExcelColumnFromNumber(number);
        if (!sheet.columns.ContainsPrimaryKey(letters)) continue;
        for (Qorm_Cell* cell : sheet.columns.GetValueFromPrimary(letters)) {
            if (cell->row != 1) batch.Add(cell->AddCellToBatchUpdate(""));
        }
    }
}

// The catalogue

void RuntimeSheetsService::LoadAll(Progress progressChanged, Done complete) {
    // Only starts the first read; the second is started from its callback, and `complete` travels
    // along the chain to whichever step ends it.
    PullDescriptionMechanics(progressChanged, complete);
}

// First half of the catalogue load: turns the description rows into a local list of elements and
// hands it to PullEditorMechanics. Nothing is registered here, so a failure in either read leaves
// the catalogue as it was.
void RuntimeSheetsService::PullDescriptionMechanics(const Progress& progress, const Done& complete) {
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    SpreadsheetManager::ReadAsync(
        SearchOf(config.DescriptionMechanicsSheet),
        [progress](const std::string&, float percent) {
            if (progress) progress("Parse Description Mechanics", percent);
        },
        [this, life = _life.Life(), progress, complete](bool success, const std::string& error, const Sheet& sheet) {
            // The token must be tested before `this` is used, as the answer may arrive after the
            // service is gone. In that case the chain ends and `complete` is not called.
            if (!life.IsAlive()) return;
            if (!success) {
                Console::Error("Cannot pull description mechanics sheet: {}", error);
                return complete(false, "Cannot pull description mechanics sheet: " + error);
            }
            // The rows become entries of the catalogue only once the placement matrix has been read too.
            GoogleSheetsParser parser;
            std::vector<ElementMetaPtr> elements;
            for (const std::string& row : sheet->rows.SecondaryKeys()) {
                if (!parser.IsKeyValid(row)) continue;
                const std::string developerId = parser.ParseDeveloperId(*sheet, row);
                // The developer id is the key for removing duplicates below and for the actions
                // between elements, so a row without one cannot be used.
                if (developerId.empty()) {
                    Console::Warning("{} doesn't have DeveloperId. Element will be skipped.", row);
                    continue;
                }
                auto meta = std::make_shared<ElementMeta>(
                    parser.TrimRegularId(row), developerId, parser.ParseSize(*sheet, row),
                    parser.ParseLegend(*sheet, row), parser.ParseTarget(*sheet, row),
                    parser.ParseTargetCount(*sheet, row), parser.ParseDynamic(*sheet, row),
                    parser.ParseLayerId(*sheet, row), parser.ParseGroupId(*sheet, row),
                    parser.ParseColorChange(*sheet, row), parser.ParseGradations(*sheet, row),
                    parser.ParseInitialGradation(*sheet, row), parser.ParseVariants(*sheet, row));
                // Only elements marked as changing colour are given this list; the others keep
                // what they were constructed with.
                if (meta->ColorChange()) {
                    meta->SetAvailableColors({ElementColor::Rnd, ElementColor::Blue, ElementColor::Green,
                                              ElementColor::Orange, ElementColor::Purple, ElementColor::Red,
                                              ElementColor::Yellow});
                }
                // The last row with a given developer id wins and takes its place at the end of
                // the list. Rows with ids a, b, a leave b followed by the second a.
                std::erase_if(elements, [&](const ElementMetaPtr& e) { return e->DeveloperId() == developerId; });
                elements.push_back(std::move(meta));
            }
            PullEditorMechanics(std::move(elements), progress, complete);
        });
}

// Second half of the catalogue load: registers the elements, then reads the matrix whose rows act
// on its columns. The element list is moved into the callback, which owns it until the answer
// comes.
void RuntimeSheetsService::PullEditorMechanics(std::vector<ElementMetaPtr> elements, const Progress& progress,
                                               const Done& complete) {
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    SpreadsheetManager::ReadAsync(
        SearchOf(config.EditorMechanicsSheet),
        [progress](const std::string&, float percent) {
            if (progress) progress("Parse \nEditor Mechanics", percent);
        },
        [this, life = _life.Life(), elements = std::move(elements), progress, complete](
            bool success, const std::string& error, const Sheet& sheet) {
            if (!life.IsAlive()) return;
            if (!success) {
                Console::Error("Cannot pull editor mechanics sheet: {}", error);
                return complete(false, "Cannot pull editor mechanics sheet: " + error);
            }
            // Registration has to come before the matrix is walked, because both row and column
            // titles are looked up in the catalogue below.
            for (size_t i = 0; i < elements.size(); ++i) {
                _elements->RegisterElement(elements[i]);
                if (progress) progress("Pull Description Mechanics", Percent(i + 1, elements.size()));
            }
            GoogleSheetsParser parser;
            const std::vector<std::string> rowTitles = sheet->rows.SecondaryKeys();
            const std::vector<std::string> columnTitles = sheet->columns.SecondaryKeys();
            for (const std::string& row : rowTitles) {
                if (!parser.IsKeyValid(row)) continue;
                const std::string r = parser.TrimRegularId(row);
                std::vector<ElementMetaPtr> targets;
                // A title names either one element or a whole group, and a single element takes
                // precedence. A group row applies its actions to each member, and a title matching
                // neither gives an empty list and is passed over.
                if (ElementMetaPtr element = _elements->GetElementByRegularId(r)) {
                    targets.push_back(std::move(element));
                } else {
                    targets = _elements->GetElementsByGroup(r);
                }
                for (size_t t = 0; t < targets.size(); ++t) {
                    std::vector<std::pair<std::string, FieldAction>> pairs;
                    for (const std::string& column : columnTitles) {
                        if (!parser.IsKeyValid(column)) continue;
                        // The trimmed title is only for the catalogue lookup; ParseAction gets the
                        // untrimmed row and column, which are the keys the sheet itself uses.
                        const std::string c = parser.TrimRegularId(column);
                        if (const ElementMetaPtr other = _elements->GetElementByRegularId(c)) {
                            pairs.push_back(parser.ParseAction(*sheet, row, column, other->DeveloperId()));
                        } else {
                            // A group column is spread over its members: a row group of 2 elements
                            // against a column group of 3 gives each of the 2 elements 3 actions,
                            // all read from the same cell.
                            for (const ElementMetaPtr& member : _elements->GetElementsByGroup(c))
                                pairs.push_back(parser.ParseAction(*sheet, row, column, member->DeveloperId()));
                        }
                    }
                    for (const auto& [id, action] : pairs) targets[t]->AddAction(id, action);
                    // The count covers the targets of the current row only, so the reported
                    // progress starts again with each row.
                    if (progress) progress("Pull Editor Mechanics", Percent(t + 1, targets.size()));
                }
            }
            complete(true, "");
        });
}

// The progression flow

Qorm_Search RuntimeSheetsService::FlowSearch() const {
    // The configuration is asked on each call, so a changed sheet id applies from the next pull or
    // push.
    return SearchOf(_configs->GetLevelEditorConfig().ProgressionFlowSheet);
}

// Common read for the flow methods. The life check sits here, so the callbacks passed in may use
// `this` without testing it again, but they are not called at all once the service is gone.
void RuntimeSheetsService::ReadFlow(const Progress& progress,
                                    std::function<void(bool, const std::string&, Sheet)> then) {
    SpreadsheetManager::ReadAsync(
        FlowSearch(), progress,
        [life = _life.Life(), then = std::move(then)](bool success, const std::string& error, Sheet sheet) {
            if (life.IsAlive()) then(success, error, std::move(sheet));
        });
}

// Copies the selected properties from the sheet into the levels and counts in Changes how many
// values differed. The callback is mutable because it edits its own copy of the rows and then
// moves them out to `done`, also when the read fails.
void RuntimeSheetsService::PullProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                                               Progress progressChanged, RowsDone done) {
    ReadFlow(progressChanged, [levels = std::move(levels), properties = propertiesToUpdate, progressChanged, done](
                                  bool success, const std::string& error, Sheet sheet) mutable {
        if (!success) {
            Console::Error("Cannot pull progression flow sheet: {}", error);
            return done(false, "Cannot pull progression flow sheet: " + error, std::move(levels));
        }
        const auto report = [&](float percent) {
            if (progressChanged) progressChanged("Pull Flow", percent);
        };
        const auto available = [&](const char* key) { return Property::PropertyAvailable(properties, key); };
        report(0);
        GoogleSheetsParser parser;
        std::string problems;
        for (size_t i = 0; i < levels.size(); ++i) {
            LevelProgressionFlowDTO& level = levels[i];
            const std::string& key = level.LevelGUID;
            // A level without a row, and an empty cell, leave the level's values as they are.
            int changes = 0;
            // Takes one number from the sheet and counts it only if it differs: with Moves at 20,
            // a cell of "25" sets 25 and adds one change, while "20" adds none. In the level
            // ability column the word "NO" stands for 100, mirroring what the push writes.
            const auto take = [&](const char* column, int32_t& value, const char* what) {
                const std::optional<std::string> text = Filled(*sheet, key, column);
                if (!text) return;
                std::optional<int32_t> number =
                    std::string_view(column) == Flow::LevelAbilityCounter && *text == "NO" ? 100 : Number(*text, what);
                if (number && *number != value) {
                    value = *number;
                    ++changes;
                }
            };
            if (sheet->rows.ContainsSecondaryKey(key)) {
                if (available(Property::Date)) {
                    if (const std::optional<std::string> text = Filled(*sheet, key, Flow::Date)) {
                        const std::optional<DateTime> date = GoogleSheetsParser::ParseDayMonthYear(*text);
                        if (!date) Console::Warning("String was not recognized as a valid DateTime. |{}", *text);
                        // The sheet keeps the day only: a time of day is no change.
                        if (date && date->Date() != level.Date.Date()) {
                            level.Date = *date;
                            ++changes;
                        }
                    }
                }
                if (available(Property::Version)) take(Flow::Version, level.Version, "version");
                if (available(Property::Difficulty)) {
                    // The cell is tested first so that an empty one keeps the level's difficulty
                    // instead of going through the parser.
                    if (Filled(*sheet, key, Flow::Difficulty)) {
                        const LevelDifficulty difficulty = parser.ParseDifficulty(*sheet, key);
                        if (difficulty != level.Difficulty) {
                            level.Difficulty = difficulty;
                            ++changes;
                        }
                    }
                }
                if (available(Property::LevelAbility))
                    take(Flow::LevelAbilityCounter, level.LevelAbilityBoostersToActivate, "level ability");
                if (available(Property::Moves)) take(Flow::Moves, level.Moves, "moves");
                bool failed = false;
                if (available(Property::Scores)) {
                    // The three scores are written by index, so a shorter list is reported
                    // instead. The other properties of that level are still taken.
                    if (level.StarsScore.size() < 3) {
                        problems += "The level " + key + " has no three star scores. ";
                        failed = true;
                    } else {
                        take(Flow::Star1Score, level.StarsScore[0], "star 1");
                        take(Flow::Star2Score, level.StarsScore[1], "star 2");
                        take(Flow::Star3Score, level.StarsScore[2], "star 3");
                    }
                }
                if (available(Property::Goals)) {
                    // The sheet never adds or removes goals; it only updates counts that exist on
                    // both sides. A level with two goals reads Goal1 and Goal2, and one with six
                    // reads the first four.
                    const size_t shared = std::min<size_t>(4, level.Goals.size());
                    for (size_t g = 0; g < shared; ++g) {
                        const std::string column = "Goal" + std::to_string(g + 1);
                        take(column.c_str(), level.Goals[g].Count, "goal");
                    }
                }
                // A level that failed its score check keeps its earlier Changes count, as does a
                // level with no row in the sheet.
                if (!failed) level.Changes = changes;
            }
            report(Percent(i + 1, levels.size()));
        }
        report(100);
        if (!problems.empty()) Console::Error("{}", problems);
        // One problem makes the whole result false, yet all rows are handed back with the values
        // that were taken.
        done(problems.empty(), problems, std::move(levels));
    });
}

// Reads the sheet first so that only differing cells are queued, then sends the queue as one
// batch. The levels themselves are not changed and are returned once the send has answered.
void RuntimeSheetsService::PushProgressionFlow(Rows levels, const OrderedMap<std::string, bool>& propertiesToUpdate,
                                               Progress progressChanged, RowsDone done) {
    const int goalsMaxCount = _configs->GetLevelEditorConfig().GoalsMaxCount;
    // The search is fixed before the read and reused for the send, so both address the same
    // worksheet even if the configuration changes in between.
    const Qorm_Search search = FlowSearch();
    ReadFlow(progressChanged, [this, search, goalsMaxCount, levels = std::move(levels), properties = propertiesToUpdate,
                               progressChanged, done](bool success, const std::string& error, Sheet sheet) mutable {
        if (!success) {
            Console::Error("Cannot push progression flow sheet: {}", error);
            return done(false, "Cannot push progression flow sheet: " + error, std::move(levels));
        }
        const auto report = [&](float percent) {
            if (progressChanged) progressChanged("Push Flow", percent);
        };
        const auto available = [&](const char* key) { return Property::PropertyAvailable(properties, key); };
        report(0);
        auto batch = std::make_shared<BatchRequestBody>();
        // Every column in the span must exist before anything is cleared. A single gap ends the
        // push here, before the send, so the sheet is left as it was.
        if (available(Property::UsedMechanics)) {
            const int last = RavelstoneUtilities::NumberFromExcelColumn(LastMechanicsColumn);
            for (int n = RavelstoneUtilities::NumberFromExcelColumn(FirstMechanicsColumn); n <= last; ++n) {
                if (!sheet->columns.ContainsPrimaryKey(RavelstoneUtilities::ExcelColumnFromNumber(n))) {
                    const std::string problem = "The progression flow sheet has no mechanics columns from " +
                                                std::string(FirstMechanicsColumn) + " to " + LastMechanicsColumn;
                    Console::Error("{}", problem);
                    return done(false, problem, std::move(levels));
                }
            }
            ClearCells(*batch, *sheet, FirstMechanicsColumn, LastMechanicsColumn);
        }
        std::string problems;
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelProgressionFlowDTO& level = levels[i];
            const std::string& key = level.LevelGUID;
            // Rows are found by the level's GUID, which is why a sheet needs its GUIDs in place
            // before its levels can be pushed.
            const auto put = [&](const std::string& column, const std::string& value) {
                AddToBatchOnChanged(*batch, *sheet, value, key, column);
            };
            if (available(Property::Date)) put(Flow::Date, DateText(level.Date));
            if (available(Property::Version)) put(Flow::Version, std::to_string(level.Version));
            if (available(Property::Difficulty)) put(Flow::Difficulty, std::string(DifficultyName(level.Difficulty)));
            if (available(Property::LevelAbility)) {
                const int32_t ability = level.LevelAbilityBoostersToActivate;
                // The value 100 is shown as "NO", and the pull turns it back into 100.
                put(Flow::LevelAbilityCounter, ability == 100 ? "NO" : std::to_string(ability));
            }
            if (available(Property::Moves)) put(Flow::Moves, std::to_string(level.Moves));
            if (available(Property::Scores)) {
                if (level.StarsScore.size() < 3) {
                    problems += "The level " + key + " has no three star scores. ";
                } else {
                    put(Flow::Star1Score, std::to_string(level.StarsScore[0]));
                    put(Flow::Star2Score, std::to_string(level.StarsScore[1]));
                    put(Flow::Star3Score, std::to_string(level.StarsScore[2]));
                }
            }
            if (available(Property::Goals)) {
                std::vector<std::string> legends;
                // Goal columns beyond the level's own goals are given an empty text, which blanks
                // counts left from an earlier push. With a maximum of 4 and two goals, Goal3 and
                // Goal4 are emptied if they held something.
                for (int g = 1; g <= goalsMaxCount; ++g) {
                    const size_t at = static_cast<size_t>(g - 1);
                    put("Goal" + std::to_string(g),
                        at < level.Goals.size() ? std::to_string(level.Goals[at].Count) : std::string());
                }
                // Collects each legend once, in the order of the goals, skipping elements that are
                // unknown or have none. Legends A, B, A are written as "A; B".
                for (const GoalDTO& goal : level.Goals) {
                    const ElementMetaPtr element = _elements->GetElementByDeveloperId(goal.ElementId);
                    if (element && !element->Legend().empty() &&
                        std::find(legends.begin(), legends.end(), element->Legend()) == legends.end())
                        legends.push_back(element->Legend());
                }
                std::string joined;
                for (const std::string& legend : legends) joined += (joined.empty() ? "" : "; ") + legend;
                put(Flow::GoalsLegend, joined);
            }
            if (available(Property::UsedMechanics)) {
                for (const std::string& mechanic : level.UsedMechanics) {
                    std::string title = mechanic;
                    // "Generators" is itself a column title and has no catalogue lookup. Other
                    // entries are developer ids, which must be turned into a regular id and
                    // trimmed to match a title.
                    if (mechanic != "Generators") {
                        const ElementMetaPtr element = _elements->GetElementByDeveloperId(mechanic);
                        if (!element) continue;
                        title = TrimRegularId(element->RegularId());
                    }
                    if (sheet->columns.ContainsSecondaryKey(title)) put(title, "1");
                }
            }
            report(Percent(i + 1, levels.size()));
        }
        if (!problems.empty()) Console::Error("{}", problems);
        report(60);
        // The batch is sent even when some levels had problems, so the valid values still reach
        // the sheet. Capturing the shared pointer keeps the batch alive until the answer arrives.
        batch->Send(search, [life = _life.Life(), batch, problems, levels = std::move(levels), done](
                                bool sent, const std::string& sendError) mutable {
            if (!life.IsAlive()) return;
            // Success needs both a completed send and no problems. If the send failed, its error
            // is reported in place of the collected problems.
            const bool ok = sent && problems.empty();
            done(ok, sent ? problems : sendError, std::move(levels));
        });
    });
}

// Goes through the cells of the Level column instead of the levels, so sheet rows without a
// matching level are left alone, and a number that occurs twice in the sheet gets the GUID in both
// rows.
void RuntimeSheetsService::PushLevelGUIDs(Rows levels, Progress progressChanged, RowsDone done) {
    const Qorm_Search search = FlowSearch();
    ReadFlow(progressChanged, [this, search, levels = std::move(levels), progressChanged, done](
                                  bool success, const std::string& error, const Sheet& sheet) mutable {
        if (!success) {
            Console::Error("Cannot push progression flow sheet: {}", error);
            return done(false, "Cannot push progression flow sheet: " + error, std::move(levels));
        }
        const auto report = [&](float percent) {
            if (progressChanged) progressChanged("Push Flow", percent);
        };
        report(0);
        // Both titles are needed: Level supplies the rows to match and GUID the column to write
        // to.
        if (!sheet->columns.ContainsSecondaryKey(Flow::Level) || !sheet->columns.ContainsSecondaryKey(Flow::GUID)) {
            const std::string problem = "The progression flow sheet has no columns \"Level\" and \"GUID\"";
            Console::Error("{}", problem);
            return done(false, problem, std::move(levels));
        }
        const std::string guidColumn = sheet->columns.PrimaryOf(Flow::GUID);
        auto batch = std::make_shared<BatchRequestBody>();
        const std::vector<Qorm_Cell*> cells = sheet->columns.GetValueFromSecondary(Flow::Level);
        for (size_t i = 0; i < cells.size(); ++i) {
            report(Percent(i, cells.size()));
            // The index is compared as text, so the heading of the column matches no level. If
            // several levels share an index, the first one is used.
            const auto level = std::find_if(levels.begin(), levels.end(), [&](const LevelProgressionFlowDTO& row) {
                return std::to_string(row.LevelIndex) == cells[i]->value;
            });
            if (level == levels.end()) continue;
            // Joins the GUID column's letters to the row of the matched Level cell: column B and
            // row 12 give "B12".
            const std::string ref = guidColumn + std::to_string(cells[i]->row);
            const auto guid = sheet->Cells.find(ref);
            if (guid != sheet->Cells.end()) {
                AddToBatchOnChanged(*batch, level->LevelGUID, &guid->second);
            } else {
                // A GUID cell left blank is not in the answer, and is written all the same.
                Ravelstone::ValueRange update(level->LevelGUID);
                update.range = ref;
                batch->Add(std::move(update));
            }
        }
        report(60);
        batch->Send(search, [life = _life.Life(), batch, levels = std::move(levels), done](
                                bool sent, const std::string& sendError) mutable {
            if (life.IsAlive()) done(sent, sendError, std::move(levels));
        });
    });
}

// Copies the source cells in random order into the destination column. The arguments are checked
// before any read, and `done` is then called directly with the reason.
void RuntimeSheetsService::RandomizeSheet(const RandomizeSheetDTO& request, Done done) {
    // MaxIndex is exclusive, so equal bounds would mean no rows at all.
    if (request.MaxIndex <= request.MinIndex) return done(false, "The last row must lie above the first one");
    if (request.SourceColumn.empty() || request.DestColumn.empty() || request.WorksheetName.empty())
        return done(false, "The worksheet and both columns must be given");
    // The column is joined to a row number later, so a digit in it would change the row: "B1" with
    // row 5 would read as B15.
    for (const std::string* column : {&request.SourceColumn, &request.DestColumn}) {
        if (!std::all_of(column->begin(), column->end(), [](unsigned char c) { return std::isalpha(c); }))
            return done(false, "A column is named by letters, such as B");
    }
    // Only this area is read, so a source cell outside A1 to Z1000 is not found and ends the
    // request as an empty cell.
    Qorm_Search search(_configs->GetLevelEditorConfig().ProgressionFlowSheet.SheetId, request.WorksheetName, "A1",
                       "Z1000");
    SpreadsheetManager::Read(search, [search, request, done, life = _life.Life()](
                                         bool success, const std::string& error, const Sheet& sheet) {
        if (!life.IsAlive()) return;
        if (!success) return done(false, error);
        // Holds its data by value because it may run now or later from the sheet's ready event,
        // which is also why it tests the life token again.
        const auto shuffle = [search, request, done, life](const Sheet& sheet) {
            if (!life.IsAlive()) return;
            // Lists the source row numbers: MinIndex 2 and MaxIndex 5 give 2, 3, 4. Shuffling this
            // list, instead of drawing rows at random, uses each source row exactly once.
            std::vector<int> rows(static_cast<size_t>(request.MaxIndex - request.MinIndex));
            std::iota(rows.begin(), rows.end(), request.MinIndex);
            // Seeded from the low 32 bits of the clock's ticks, so the order varies between runs
            // and is not meant to be repeatable.
            std::mt19937 random(static_cast<uint32_t>(Clock::UtcNow().Ticks));
            std::shuffle(rows.begin(), rows.end(), random);
            auto batch = std::make_shared<BatchRequestBody>();
            for (size_t k = 0; k < rows.size(); ++k) {
                const std::string source = request.SourceColumn + std::to_string(rows[k]);
                const auto cell = sheet->Cells.find(source);
                // One missing source cell abandons the whole request before the send, so the
                // destination is never partly filled.
                if (cell == sheet->Cells.end()) return done(false, "The cell " + source + " is empty");
                Ravelstone::ValueRange update(cell->second.value);
                // Writing starts at row 2 whatever MinIndex is. Rows shuffled to 4, 2, 3 put the
                // value of row 4 into row 2, that of row 2 into row 3 and that of row 3 into row
                // 4.
                update.range = request.DestColumn + std::to_string(k + 2);
                batch->Add(std::move(update));
            }
            batch->Send(search, [life, batch, done](bool sent, const std::string& sendError) {
                if (life.IsAlive()) done(sent, sendError);
            });
        };
        if (sheet->IsReady) return shuffle(sheet);
        // The handler is stored in the sheet's own event, so a shared pointer here would make the
        // sheet keep itself alive. The weak one is locked when the event fires, and nothing
        // happens if the sheet is gone.
        sheet->OnReadyEvent.Add([weak = std::weak_ptr(sheet), shuffle] {
            if (const Sheet built = weak.lock()) shuffle(built);
        });
    });
}

}  // namespace hv::editor
