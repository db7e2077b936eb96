// Whatever a file or the spreadsheet service hands the level editor, each reader gives a record or a DataError, what
// it read is written back unchanged, and a read table answers every question that the editor asks of it. The first
// byte picks the reader.
#include <cstdlib>

#include "editor/base/FolderManifest.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/LevelConfigDTO.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/remote/BinaryRecord.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/sheets/SheetsParser.hpp"
#include "platform/core/Console.hpp"

namespace {

using namespace hv;
using namespace hv::editor;
using Ravelstone::QormSpreadSheet;
using Ravelstone::ValueRange;

/// Whether a reader takes what the fuzzer made. A DataError is how a reader refuses bad input, which is no finding.
template <class Read>
bool Accepted(const Read& read) {
    try {
        read();
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// A level document, as it is opened: read, written and read again to the same text.
void ReadLevel(std::string_view text) {
    const LevelConfigDTO level = LevelConfigDTO::FromJson(text);
    const std::string written = level.ToJson();
    if (LevelConfigDTO::FromJson(written).ToJson() != written) std::abort();
    if (level.Clone().ToJson() != written) std::abort();
    if (!level.FillElements) return;
    for (int x = 0; x < level.Rows(); ++x) {
        const auto& row = (*level.FillElements)[x];
        for (int y = 0; y < static_cast<int>(row.size()); ++y)
            LevelConfigExtensions::GetDeep(*level.FillElements, {x, y});
    }
}

/// The library's entries become the editor's models, which give the same entries back.
void OpenLibrary(const LevelsConfigDTO& library) {
    for (const BlockConfigDTO& block : library.Blocks) {
        Accepted([&] {
            if (ToJson(BlockModel(block).GenerateConfigDTO()) != ToJson(block)) std::abort();
        });
    }
    for (const BlockLevelConfigDTO& level : library.Levels) {
        Accepted([&] {
            if (ToJson(LevelModel(level).GenerateConfigDTO()) != ToJson(level)) std::abort();
        });
    }
}

void ReadLibrary(std::string_view bytes) {
    const LevelsConfigDTO library = LevelsConfigDTO::FromBinary(bytes);
    if (LevelsConfigDTO::FromBinary(library.ToBinary()).ToJson() != library.ToJson()) std::abort();
    OpenLibrary(library);
}

void ReadJsonFiles(std::string_view text) {
    const auto attempt = [&]<class T>(T*) {
        Accepted([&] {
            const std::string written = ToJson(FromJson<T>(text));
            if (ToJson(FromJson<T>(written)) != written) std::abort();
        });
    };
    attempt(static_cast<ManifestDTO*>(nullptr));
    attempt(static_cast<LocalChangesManifestDTO*>(nullptr));
    attempt(static_cast<LevelEditorConfigDTO*>(nullptr));
    Accepted([&] { OpenLibrary(FromJson<LevelsConfigDTO>(text)); });
    Accepted([&] { BinaryRecord<RemoteLockDTO>::Read(text); });
}

/// The questions of the catalogue's and the progression flow's reads, for every row and column title.
void ReadSheet(std::string_view text) {
    Ravelstone::Qorm_SpreadsheetResponce answer;
    answer.valueRange = ValueRange::FromJson(text);
    QormSpreadSheet sheet;
    sheet.CreateSheet(answer, "A", 1);
    GoogleSheetsParser parser;
    const std::vector<std::string> columns = sheet.columns.SecondaryKeys();
    for (const std::string& row : sheet.rows.SecondaryKeys()) {
        if (!parser.IsKeyValid(row)) continue;
        parser.TrimRegularId(row);
        parser.ParseDeveloperId(sheet, row);
        parser.ParseSize(sheet, row);
        parser.ParseLegend(sheet, row);
        parser.ParseTarget(sheet, row);
        parser.ParseTargetCount(sheet, row);
        parser.ParseDynamic(sheet, row);
        parser.ParseLayerId(sheet, row);
        parser.ParseGroupId(sheet, row);
        parser.ParseColorChange(sheet, row);
        parser.ParseGradations(sheet, row);
        parser.ParseInitialGradation(sheet, row);
        parser.ParseVariants(sheet, row);
        parser.ParseScores(sheet, row);
        parser.ParseGoalsLegend(sheet, row);
        parser.ParseMoves(sheet, row);
        parser.ParseVersion(sheet, row);
        parser.ParseDate(sheet, row);
        parser.ParseLevelAbility(sheet, row);
        parser.ParseGoalCount(sheet, row);
        parser.ParseDifficulty(sheet, row);
        for (const std::string& column : columns) {
            if (!parser.IsKeyValid(column)) continue;
            parser.ParseAction(sheet, row, column, "fuzz");
            parser.ParseStarScore(sheet, row, column);
        }
    }
}

}  // namespace

// The readers say on the console what they skip; that is no finding, and would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::SetEcho(Console::Echo::Nothing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Accepted([&] {
        switch (data[0] % 4) {
            case 0: ReadLevel(text); break;
            case 1: ReadLibrary(text); break;
            case 2: ReadJsonFiles(text); break;
            default: ReadSheet(text); break;
        }
    });
    return 0;
}
