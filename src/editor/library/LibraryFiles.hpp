#pragma once

#include <set>
#include <string>
#include <vector>

#include "editor/document/LevelConfigDTO.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::devtools {
class IFilePicker;
}

namespace hv::editor {

class ILevelEditorConfigsService;
class ILevelsRepository;
class ILocalStorageService;

/// What the import pop-up offers and what the next import makes.
class ImportLevelsModel final : public virtual Injectable {
public:
    void Dispose() {
        AvailableModes.clear();
        SelectedMode.clear();
        LevelsInBlockCount = 40;
    }

    std::vector<std::string> AvailableModes;
    std::string SelectedMode;
    int32_t LevelsInBlockCount = 40;
};

/// The levels that the next export copies.
class ExportLevelsModel final : public virtual Injectable {
public:
    void Dispose() { SelectedLevels.clear(); }

    std::set<Guid> SelectedLevels;
};

struct RequestImportLinearLevelsSignal final : Signal<> {};
struct ImportLinearLevelsRequestedSignal final : Signal<> {};
struct SelectImportLevelsModeSignal final : Signal<std::string> {};
struct ImportLevelsModeChangedSignal final : Signal<std::string> {};
struct ChangeImportLevelsLevelsInBlockCountSignal final : Signal<int32_t> {};
struct ImportLevelsLevelsInBlockCountChangedSignal final : Signal<int32_t> {};
struct ImportLinearLevelsSignal final : Signal<> {};

struct RequestExportLevelsSignal final : Signal<> {};
struct ExportLevelsRequestedSignal final : Signal<> {};
struct SelectExportLevelSignal final : Signal<Guid, bool> {};
struct SelectAllExportLevelsSignal final : Signal<bool> {};
struct ExportLevelSelectedSignal final : Signal<Guid, bool> {};
struct ExportLevelsSignal final : Signal<> {};
struct RequestReplaceLevelsSignal final : Signal<> {};

/// A chosen level file read as a document; the error text instead when it cannot be read, does not parse or has
/// no field or moves.
struct ReadLevelFile {
    std::optional<LevelConfigDTO> Document;
    std::string Error;
};
ReadLevelFile ReadLevelDocument(ILocalStorageService& local, const std::string& path);

/// Fills the import pop-up from the settings. Without any game mode it reports and stops.
class RequestImportLinearLevelsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ImportLevelsModel> _model{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

class SelectImportLevelsModeCommand final : public Command<std::string> {
public:
    void Execute(std::string mode) override;

private:
    Inject<ImportLevelsModel> _model{this};
};

class ChangeImportLevelsLevelsInBlockCountCommand final : public Command<int32_t> {
public:
    void Execute(int32_t count) override;

private:
    Inject<ImportLevelsModel> _model{this};
};

/// Lets the designer pick level files and makes new blocks of them, in the order of the numbers in their names.
/// A file that cannot be read as a level, or whose working copy cannot be written, is reported; the rest go on.
class ImportLinearLevelsCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Import(std::vector<std::string> paths);

    Inject<ImportLevelsModel> _model{this};
    Inject<LevelsModel> _levels{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<devtools::IFilePicker> _picker{this};
};

class RequestExportLevelsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<ExportLevelsModel> _model{this};
};

class SelectExportLevelCommand final : public Command<Guid, bool> {
public:
    void Execute(Guid guid, bool included) override;

private:
    Inject<ExportLevelsModel> _model{this};
};

class SelectAllExportLevelsCommand final : public Command<bool> {
public:
    void Execute(bool included) override;

private:
    Inject<ExportLevelsModel> _model{this};
    Inject<LevelsModel> _levels{this};
};

/// Copies the chosen levels' working copies into a picked folder, each named by its level index. Levels of the
/// CDN block are skipped; a missing working copy is reported.
class ExportLevelsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<ExportLevelsModel> _model{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
    Inject<devtools::IFilePicker> _picker{this};
};

/// Overwrites levels' working copies with picked level files, each file's number naming a block and a level
/// through the library's JSON twin.
class ReplaceLevelsCommand final : public Command<> {
public:
    static constexpr const char* FilesExtension = ".json";
    static constexpr int LevelsInFirstEpisode = 20;
    static constexpr int LevelsInEpisode = 40;

    /// The block number and the level number, both from 1, that a file number names.
    static std::pair<int, int> MapFileNumber(int number);

    void Execute() override;

private:
    void Replace(std::vector<std::string> paths, const LevelsConfigDTO& dump);
    void DispatchFail(const std::string& message);

    Inject<ILevelsRepository> _repository{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
    Inject<devtools::IFilePicker> _picker{this};
};

}  // namespace hv::editor
