/*
 * Gives the editor's tests a context composed over scratch folders, with a plain folder as its
 * remote store. The context binds its storage and library services first and then starts with the
 * editor's own models, views and commands. The remote store calls back before its methods return,
 * so a test need not wait for an answer, and it fails reads and writes while it is set
 * unreachable. EditorTest makes the context when it is first asked for, shows templates below a
 * host that passes their views to it, and takes the host down before the context.
 */
#include "tests/editor/composition/EditorFixture.hpp"

#include <gmock/gmock.h>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/composition/LevelBlocksCommandsMapping.hpp"
#include "editor/composition/LevelCommandsMapping.hpp"
#include "editor/composition/LifeCycleCommandsMapping.hpp"
#include "editor/composition/ModelsMapping.hpp"
#include "editor/composition/PupUpsCommandsMapping.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/sheets/RuntimeSheetsService.hpp"
#include "editor/users/AuthCommandsMapping.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/Files.hpp"

namespace hv::editor::test {
namespace {

// Binds the two services that the constructor of ComposedContext does not.
struct ScratchServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override;
};

}  // namespace

ComposedContext::ComposedContext(const std::filesystem::path& persistent, const std::filesystem::path& shipped,
                                 const std::filesystem::path& remoteFolder)
    : _storage(std::make_shared<LocalStorageService>(persistent, shipped)),
      remote(std::make_shared<FolderRemoteStorage>(remoteFolder)) {
    // Bound under the interface while the context keeps the concrete pointer. For the remote
    // store, this lets a test reach its switches and counters through the same object that the
    // editor uses.
    InjectionBinder().Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(_storage));
    InjectionBinder().Map<IRemoteStorageService>().ToValue(std::shared_ptr<IRemoteStorageService>(remote));
    InjectionBinder().Map<ILevelEditorConfigsService>().ToSingleton<LevelEditorConfigsService>();
    InjectionBinder().Map<ILevelBlocksService>().ToSingleton<LevelBlocksService>();
    InjectionBinder().Map<IRuntimeSheetsService>().ToSingleton<RuntimeSheetsService>();
    InjectionBinder().Map<ILevelsRepository>().ToSingleton<LevelsRepository>();
    // Comes last, so that whatever starts with the context finds the storage and services already
    // bound.
    Start(nullptr);
}

void ScratchServices::Map() {
    injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>();
    injectionBinder.Map<ISpriteService>().ToSingleton<SpriteService>();
}

void ComposedContext::RegisterMappings() {
    RegisterModelsMapping<ModelsMapping>();
    RegisterServicesMapping<ScratchServices>();
    RegisterViewsMapping<ViewsMapping>();
    RegisterCommandsMapping<LifeCycleCommandsMapping>();
    RegisterCommandsMapping<LevelBlocksCommandsMapping>();
    RegisterCommandsMapping<LevelCommandsMapping>();
    RegisterCommandsMapping<PupUpsCommandsMapping>();
    RegisterCommandsMapping<AuthCommandsMapping>();
}

// Joins the two parts with a slash, as in "Save level / Saved".
std::string ComposedContext::LastReport() {
    const std::vector<OperationReport> reports = Reports();
    if (reports.empty()) return "none";
    return reports.back().Description + " / " + reports.back().Result;
}

void FolderRemoteStorage::LoadAtMost(const std::string& remotePath, size_t largest, TextLoaded callback) {
    const std::optional<std::string> text = reachable ? files::ReadIfExists(_folder / remotePath) : std::nullopt;
    if (!text) return callback(false, reachable ? "Not found: No such file" : "Unreachable", "");
    // The limit itself is allowed: with a limit of 10, a file of 10 bytes is handed over and one
    // of 11 is refused.
    if (text->size() > largest) return callback(false, "Too large: the file is larger than it may be", "");
    callback(true, "", *text);
}

// Does not look whether the file is there already, unlike Create, which refuses a name that is
// taken.
void FolderRemoteStorage::Upload(const std::string& remotePath, const std::string& data, Done callback) {
    if (!reachable) return callback(false, "Unreachable");
    files::WriteNow(_folder / remotePath, data);
    callback(true, "");
}

void FolderRemoteStorage::LoadTexture(const std::string& remotePath, TextureLoaded callback) {
    // Counted before anything can fail, so attempts on a missing file or an unreachable store
    // count too.
    ++textureReads;
    const std::optional<std::string> bytes = reachable ? files::ReadIfExists(_folder / remotePath) : std::nullopt;
    if (!bytes) return callback(false, reachable ? "Not found: No such file" : "Unreachable", nullptr);
    try {
        callback(true, "", Texture::Decode(*bytes, remotePath));
    } catch (const std::exception& error) {
        // Bytes that cannot be decoded become a failed answer with the decoder's message, so the
        // caller sees the same kind of failure as for a missing file.
        callback(false, error.what(), nullptr);
    }
}

void FolderRemoteStorage::Delete(const std::string& remotePath, Done callback) {
    std::filesystem::remove(_folder / remotePath);
    callback(true, "");
}

void FolderRemoteStorage::Create(const std::string& remotePath, const std::string& data, Done callback) {
    if (!reachable) return callback(false, "Unreachable");
    if (std::filesystem::exists(_folder / remotePath)) return callback(false, "Exists: the name is taken");
    files::WriteNow(_folder / remotePath, data);
    callback(true, "");
}

void FolderRemoteStorage::Rename(const std::string& remotePath, const std::string& newPath, Done callback) {
    if (!reachable) return callback(false, "Unreachable");
    if (!std::filesystem::exists(_folder / remotePath)) return callback(false, "Not found: No such file");
    // The rename of the standard library may replace an existing file without a word, so a taken
    // name has to be refused here. The old name is checked first: if it is missing, the answer is
    // "Not found" even when the new name is taken. Renaming a file to its own name answers
    // "Exists".
    if (std::filesystem::exists(_folder / newPath)) return callback(false, "Exists: the name is taken");
    std::filesystem::rename(_folder / remotePath, _folder / newPath);
    callback(true, "");
}

EditorTest::~EditorTest() { Reopen(); }

void EditorTest::Reopen() {
    // The host's views report their destruction to the context through a raw pointer, so the host
    // must go while the context is alive. Clearing _host as well makes the next Show build a new
    // host for the new context.
    if (_host) std::exchange(_host, nullptr)->DestroyImmediate();
    _context.reset();
}

SceneObject& EditorTest::Show(const std::string& templateName) {
    if (!_host) {
        _host = &SceneObject::Create("EditorHost");
        // The context is set before any template is instantiated below the host. Views that woke
        // under a host without one would get no mediator.
        _host->AddComponent<ViewHost>().context = &Context();
    }
    return Template::Load(templateName).Instantiate(_host);
}

void EditorTest::Write(const std::filesystem::path& file, std::string_view text) { files::WriteNow(file, text); }

}  // namespace hv::editor::test
