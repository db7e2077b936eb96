#include "editor/field/ElementsMetaService.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::editor {
namespace fs = std::filesystem;

bool IsSafeFileId(const std::string& id) {
    return !id.empty() && id != ".." && id.find('/') == std::string::npos && id.find('\\') == std::string::npos;
}

ElementMetaPtr ElementsMetaService::Index::Find(const std::string& key) const {
    const auto found = places.find(ToLowerAscii(key));
    return found == places.end() ? nullptr : records[found->second];
}

void ElementsMetaService::Index::Put(const std::string& key, const ElementMetaPtr& meta) {
    const std::string folded = ToLowerAscii(key);
    if (const auto found = places.find(folded); found != places.end()) {
        records[found->second] = meta;
        return;
    }
    places.emplace(folded, records.size());
    records.push_back(meta);
}

ElementMetaPtr ElementsMetaService::GetElementByDeveloperId(const std::string& developerId) const {
    return _byDeveloperId.Find(developerId);
}

ElementMetaPtr ElementsMetaService::GetElementByRegularId(const std::string& regularId) const {
    return _byRegularId.Find(regularId);
}

ElementMetaPtr ElementsMetaService::GetElementByLegend(const std::string& legend) const {
    return _byLegend.Find(legend);
}

std::vector<ElementMetaPtr> ElementsMetaService::GetAvailableElements() const { return _byDeveloperId.records; }

void ElementsMetaService::RegisterElement(ElementMetaPtr meta) {
    if (meta == nullptr) return;
    _byDeveloperId.Put(meta->DeveloperId(), meta);
    _byRegularId.Put(meta->RegularId(), meta);
    if (!meta->Legend().empty()) _byLegend.Put(meta->Legend(), meta);
    const auto group = std::ranges::find_if(
        _groups, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, meta->GroupId()); });
    if (group == _groups.end()) {
        _groups.emplace_back(meta->GroupId(), std::vector<ElementMetaPtr>{meta});
        return;
    }
    std::erase_if(group->second,
                  [&](const ElementMetaPtr& each) { return each->DeveloperId() == meta->DeveloperId(); });
    group->second.push_back(meta);
}

const std::vector<ElementMetaPtr>& ElementsMetaService::GetElementsByGroup(const std::string& groupId) const {
    static const std::vector<ElementMetaPtr> none;
    const auto group =
        std::ranges::find_if(_groups, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, groupId); });
    return group == _groups.end() ? none : group->second;
}

void ElementsMetaService::Dispose() {
    _byDeveloperId = {};
    _byRegularId = {};
    _byLegend = {};
    _groups.clear();
}

void ElementsMetaService::LoadAll(ProgressCallback progress, std::function<void()> completion) {
    Dispose();
    std::string error;
    if (!LoadLocal(progress) && !LoadEmbedded(progress, error)) {
        Console::Info("Loading meta failed: {}", error);
    }
    if (completion) completion();
}

bool ElementsMetaService::LoadLocal(const ProgressCallback& progress) {
    const fs::path folder = Folders::Persistent() / ElementMetaPath;
    std::vector<fs::path> found;
    std::error_code failure;
    if (fs::is_directory(folder, failure)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder, failure)) {
            if (entry.is_regular_file(failure) && entry.path().extension() == ".dat") found.push_back(entry.path());
        }
    }
    if (found.empty()) return false;
    std::ranges::sort(found);
    Console::Info("Trying load meta from local");
    for (size_t i = 0; i < found.size(); ++i) {
        try {
            if (const auto bytes = files::ReadIfExists(found[i])) {
                RegisterElement(std::make_shared<ElementMeta>(ElementMeta::FromValue(Value::ParseCbor(*bytes))));
            }
        } catch (const std::exception&) {
            // An unreadable record is skipped; the shipped copy does not stand in for a single kind.
        }
        const int done = static_cast<int>(i) + 1;
        if (progress && done < static_cast<int>(found.size())) {
            progress("Load local meta", ProgressPercent(done, static_cast<int>(found.size())));
        }
    }
    return true;
}

bool ElementsMetaService::LoadEmbedded(const ProgressCallback& progress, std::string& error) {
    const std::vector<std::string> names = Resources::List(ResourceKind::Config, ElementMetaPath + "/");
    if (names.empty()) {
        error = "No catalogue among the resources under " + ElementMetaPath;
        return false;
    }
    Console::Info("Trying load meta from embedded");
    for (size_t i = 0; i < names.size(); ++i) {
        try {
            const auto text = Resources::Read(ResourceKind::Config, names[i]);
            if (!text) throw DataError("missing " + names[i]);
            RegisterElement(std::make_shared<ElementMeta>(ElementMeta::FromValue(Value::ParseJson(*text))));
        } catch (const std::exception& failure) {
            Console::Info("Loading embedded meta failed: {}", failure.what());
        }
        const int done = static_cast<int>(i) + 1;
        if (progress && done < static_cast<int>(names.size())) {
            progress("Load embedded meta", ProgressPercent(done, static_cast<int>(names.size())));
        }
    }
    return true;
}

void ElementsMetaService::SaveAll(ProgressCallback progress, std::function<void()> completion) {
    const std::vector<ElementMetaPtr> records = GetAvailableElements();
    for (size_t i = 0; i < records.size(); ++i) {
        const ElementMeta& meta = *records[i];
        if (!IsSafeFileId(meta.DeveloperId())) {
            Console::Warning("Skipping the element \"{}\": its developer id cannot name a file", meta.DeveloperId());
        } else {
            try {
                const std::string relative = fmt::format(fmt::runtime(ElementMetaPathFormat), meta.DeveloperId());
                files::Write(Folders::Persistent() / relative, meta.ToValue().ToCbor());
            } catch (const std::exception& failure) {
                Console::Info("{}", failure.what());
            }
        }
        const int done = static_cast<int>(i) + 1;
        if (progress && done < static_cast<int>(records.size())) {
            progress("Save meta", ProgressPercent(done, static_cast<int>(records.size())));
        }
    }
    if (completion) completion();
}

}  // namespace hv::editor
