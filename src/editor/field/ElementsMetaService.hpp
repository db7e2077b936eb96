#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/IElementsMetaService.hpp"

namespace hv::editor {

/// The catalogue, held while the editor is open. The editor's own copy lies in the persistent folder as one binary
/// record per kind; the copy that ships with the game is one JSON record per kind among its read-only files.
class ElementsMetaService final : public IElementsMetaService {
public:
    ElementMetaPtr GetElementByDeveloperId(const std::string& developerId) const override;
    ElementMetaPtr GetElementByRegularId(const std::string& regularId) const override;
    ElementMetaPtr GetElementByLegend(const std::string& legend) const override;
    std::vector<ElementMetaPtr> GetAvailableElements() const override;
    void RegisterElement(ElementMetaPtr meta) override;
    const std::vector<ElementMetaPtr>& GetElementsByGroup(const std::string& groupId) const override;
    void LoadAll(ProgressCallback progress, std::function<void()> completion) override;
    void SaveAll(ProgressCallback progress, std::function<void()> completion) override;
    void Dispose() override;

private:
    struct Index {
        ElementMetaPtr Find(const std::string& key) const;
        /// Replaces a record under the key, keeping its place.
        void Put(const std::string& key, const ElementMetaPtr& meta);

        std::unordered_map<std::string, size_t> places;
        std::vector<ElementMetaPtr> records;
    };

    struct LoadRun;

    void ReadFiles(const std::shared_ptr<LoadRun>& run, bool embedded, const std::vector<std::string>& files);

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _storage{this};
    Index _byDeveloperId;
    Index _byRegularId;
    Index _byLegend;
    std::vector<std::pair<std::string, std::vector<ElementMetaPtr>>> _groups;
};

}  // namespace hv::editor
