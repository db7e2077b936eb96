#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/document/ElementMeta.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// Status text and a whole-number percentage from 0 to 100.
using ProgressCallback = std::function<void(const std::string&, float)>;

/// The element catalogue: every kind that can be placed, looked up by developer id, regular id, legend or group.
/// Keys ignore letter case.
class IElementsMetaService : public virtual Injectable {
public:
    ~IElementsMetaService() override = default;

    virtual ElementMetaPtr GetElementByDeveloperId(const std::string& developerId) const = 0;
    virtual ElementMetaPtr GetElementByRegularId(const std::string& regularId) const = 0;
    virtual ElementMetaPtr GetElementByLegend(const std::string& legend) const = 0;
    /// A new list, in the order each developer id was first registered.
    virtual std::vector<ElementMetaPtr> GetAvailableElements() const = 0;
    virtual void RegisterElement(ElementMetaPtr meta) = 0;
    /// The group's own list, which later registrations change; an empty one for an unknown group.
    virtual const std::vector<ElementMetaPtr>& GetElementsByGroup(const std::string& groupId) const = 0;
    /// Empties the catalogue and reads it from the editor's files, or the shipped copy when there are none. The
    /// completion runs once.
    virtual void LoadAll(ProgressCallback progress, std::function<void()> completion) = 0;
    /// Writes every record to the editor's files. The completion runs once.
    virtual void SaveAll(ProgressCallback progress, std::function<void()> completion) = 0;
    virtual void Dispose() = 0;
};

/// done / total × 100, truncated to a whole number.
inline float ProgressPercent(int done, int total) {
    if (total <= 0) return 0;
    return static_cast<float>(static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f));
}

/// Whether a developer id may name a file: no folder separators and not "..".
inline bool IsSafeFileId(const std::string& id) {
    return !id.empty() && id != ".." && id.find('/') == std::string::npos && id.find('\\') == std::string::npos;
}

}  // namespace hv::editor
