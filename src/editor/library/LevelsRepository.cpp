/*
 * Keeps two maps of level documents, the working copies and the published copies, in step with
 * their JSON files. Init fills both maps from the manifests of their folders, and after that
 * saving, publishing and deleting change the map and the files together. Publishing takes its text
 * from the working copy map, so a level has to be saved or loaded before it can be published. A
 * GUID becomes part of a file name, so each path built from one goes through CombineInside before
 * a file is written or removed.
 */
#include "editor/library/LevelsRepository.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "platform/core/Console.hpp"

namespace hv::editor {
// Walks the path segment by segment, so only a whole ".." segment is refused: "a/../b" fails at
// its second segment, while "a..b/c" passes.
bool IsSafeManifestPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    if (!FileSystemUtils::CombineInside("", path)) return false;
    size_t start = 0;
    // A path that ends in a slash leaves start equal to the size for one last, empty segment;
    // start then becomes size + 1 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// Replaces the first "{0}" only: "level_{0}.json" with "12" gives "level_12.json". A format
// without the mark comes back unchanged, whatever the argument.
std::string FormatLevelFileName(const std::string& format, const std::string& argument) {
    std::string name = format;
    if (const size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, argument);
    return name;
}

namespace {
std::string FileName(const std::string& format, const std::string& argument) {
    return FormatLevelFileName(format, argument);
}
}  // namespace

std::optional<std::string> LevelsRepository::WorkingCopyPath(const ILevelEditorConfigsService& configs,
                                                             const Guid& guid) {
    const LevelEditorConfigDTO config = configs.GetLevelEditorConfig();
    return FileSystemUtils::CombineInside(config.WorkingCopyLevelsPath, FileName(config.NewLevelFileNameFormat, guid));
}

std::string LevelsRepository::OutsideError(const Guid& guid) {
    return "The level \"" + guid + "\" would name a file outside the editor's folders; nothing was written";
}

// Overwrites an earlier entry. A null level is stored as well, and a null entry means something
// else than a missing one to IsLevelDirty.
void LevelsRepository::Put(StoredLevels& levels, const Guid& guid, StoredLevel level) {
    levels[guid] = std::move(level);
}

void LevelsRepository::Init(Progress progress, std::function<void()> complete) {
    _workingCopyConfigs.clear();
    _publishedConfigs.clear();
    const LevelEditorConfigDTO config = _configService->GetLevelEditorConfig();
    LoadFolder(config.WorkingCopyLevelsPath, _workingCopyConfigs, progress);
    LoadFolder(config.PublishedLevelsPath, _publishedConfigs, progress);
    complete();
}

// The callbacks write to locals of this method by reference, so it relies on Load calling back
// before it returns. Without a readable manifest, or with an empty one, the map stays as it was.
void LevelsRepository::LoadFolder(const std::string& folder, StoredLevels& into, const Progress& progress) {
    ManifestDTO manifest;
    bool read = false;
    _local->Load(FileSystemUtils::CombinePath(folder, FileSystemUtils::DefaultManifestName),
                 [&](bool success, const std::string& error, const std::string& text) {
                     if (!success) return;
                     try {
                         manifest = FromJson<ManifestDTO>(text);
                         // Set only after parsing succeeded, so a manifest that throws halfway is
                         // not used.
                         read = true;
                     } catch (const std::exception& failure) {
                         Console::Warning("The manifest of {} cannot be read: {}", folder, failure.what());
                     }
                 });
    if (!read || !manifest.Files || manifest.Files->empty()) return;
    const size_t total = manifest.Files->size();
    size_t finished = 0;
    for (const FileDTO& file : *manifest.Files) {
        if (!IsSafeManifestPath(file.Path)) {
            Console::Error("The manifest of {} names a file outside its folder, which is left alone | {}", folder,
                           file.Path);
        } else {
            _local->Load(FileSystemUtils::CombineInside(folder, file.Path).value_or(""),
                         [&](bool success, const std::string& /*error*/, const std::string& text) {
                             if (!success) return;
                             // Stays null when parsing throws and is still put into the map, so
                             // the level is known to exist but to be unreadable.
                             StoredLevel level;
                             try {
                                 level = std::make_shared<const LevelConfigDTO>(LevelConfigDTO::FromJson(text));
                             } catch (const std::exception& failure) {
                                 Console::Error("{} | {} | {}", failure.what(), folder, file.Path);
                             }
                             std::string key = file.Path;
                             // The key is the path without ".json", so "abc.json" is found under
                             // "abc"; a subfolder in the path stays part of the key.
                             for (size_t at; (at = key.find(".json")) != std::string::npos;) key.erase(at, 5);
                             Put(into, key, std::move(level));
                         });
        }
        // Refused and unreadable files count too, so the percentage keeps moving.
        ++finished;
        // Whole percents.
        const size_t percent = finished * 100 / total;
        // With three files this reports 33 and 66; the last file reports nothing, as completion is
        // told by the callback of Init.
        if (finished < total && progress) progress("Load levels", static_cast<float>(percent));
    }
}

void LevelsRepository::SaveLevel(const Guid& guid, const LevelConfigDTO& document, Done callback) {
    std::string text;
    try {
        text = document.ToJson();
    } catch (const std::exception& failure) {
        // A document that cannot be written as JSON is still kept in memory, as a clone, and the
        // caller gets the error.
        Put(_workingCopyConfigs, guid, std::make_shared<const LevelConfigDTO>(document.Clone()));
        return callback(false, failure.what());
    }
    const std::optional<std::string> path = WorkingCopyPath(*_configService, guid);
    if (!path) return callback(false, OutsideError(guid));
    // Parsing the written text back gives a copy that shares nothing with the caller's document
    // and matches what a later load would read. It is in the map before the write, so a failed
    // write leaves memory newer than the file.
    Put(_workingCopyConfigs, guid, std::make_shared<const LevelConfigDTO>(LevelConfigDTO::FromJson(text)));
    _local->Save(*path, text, callback);
}

// Both target paths are worked out and checked before the published map changes, so a refused GUID
// or game mode leaves everything as it was.
void LevelsRepository::PublishLevel(const Guid& guid, const std::string& gameMode, int linearIndex, Done callback) {
    const StoredLevel working = GetWorkingCopyLevel(guid);
    if (!working) return callback(false, "The level " + guid + " has no working copy");
    const LevelEditorConfigDTO config = _configService->GetLevelEditorConfig();
    const std::optional<std::string> published =
        FileSystemUtils::CombineInside(config.PublishedLevelsPath, FileName(config.NewLevelFileNameFormat, guid));
    const std::optional<std::string> linear =
        FileSystemUtils::CombineInside(FileSystemUtils::CombinePath(config.PublishedLinearLevelsPath, gameMode),
                                       FileName(config.OldLevelFileNameFormat, std::to_string(linearIndex)));
    if (!published) return callback(false, OutsideError(guid));
    if (!linear) return callback(false, "The game mode \"" + gameMode + "\" names no folder of the published levels");
    // Both maps now share one immutable document, so IsLevelDirty answers false from the pointers
    // alone until the next save replaces the working copy.
    Put(_publishedConfigs, guid, working);
    const std::string text = working->ToJson();
    // The second write starts from the callback of the first, even when the first failed. The
    // caller hears once, with success only if both succeeded and with both error texts joined.
    // Path, text and callback are captured by value, so they outlast this call.
    _local->Save(*published, text,
                 [this, linear = *linear, text, callback](bool firstDone, const std::string& firstError) {
                     _local->Save(linear, text, [=](bool secondDone, const std::string& secondError) {
                         callback(firstDone && secondDone, firstError + secondError);
                     });
                 });
}

// Touches the working copy only; the published entry and its files stay. The map entry goes even
// when the path is refused.
void LevelsRepository::DeleteLevel(const Guid& guid) {
    _workingCopyConfigs.erase(guid);
    if (const std::optional<std::string> path = WorkingCopyPath(*_configService, guid))
        _local->RemoveFile(*path);
    else
        Console::Error("{}", OutsideError(guid));
}

// Null stands for an unknown GUID as well as for an unreadable file, so PublishLevel refuses both.
StoredLevel LevelsRepository::GetWorkingCopyLevel(const Guid& guid) const {
    const StoredLevel* level = _workingCopyConfigs.Find(guid);
    return level ? *level : nullptr;
}

// A level without a published entry is dirty, even when it has no working copy either. If either
// side is null there is nothing to compare, and the answer is false.
bool LevelsRepository::IsLevelDirty(const Guid& guid) const {
    const StoredLevel* published = _publishedConfigs.Find(guid);
    if (!published) return true;
    const StoredLevel* working = _workingCopyConfigs.Find(guid);
    if (!working || !*working || !*published) {
        Console::Error("The level {} cannot be compared with its published copy", guid);
        return false;
    }
    // Equal pointers spare the two conversions to JSON; otherwise the texts decide, so saving
    // unchanged content does not make a level dirty.
    return *working != *published && (*working)->ToJson() != (*published)->ToJson();
}

StoredLevels LevelsRepository::GetDirtyLevels() const {
    StoredLevels dirty;
    for (const auto& [guid, level] : _workingCopyConfigs) {
        // A working copy that could not be read is no document to publish.
        if (level && IsLevelDirty(guid)) dirty[guid] = level;
    }
    return dirty;
}

void LevelsRepository::Dispose() {
    _workingCopyConfigs.clear();
    _publishedConfigs.clear();
}

// Retain holds the command open until the completion callback releases it. The callback asks the
// life token first, because it may only touch the command while that is alive.
void InitLevelsRepositoryCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Levels"), 0.0F);
    _repository->Init([this](const std::string& status,
                             float percent) { Raise<ContiniousOperationProgressChangedSignal>(status, percent); },
                      [this, life = Life()] {
                          if (life.IsAlive()) Release();
                      });
}

}  // namespace hv::editor
