#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Strings.hpp"
#include "platform/records/Fields.hpp"

namespace hv {

/// One name or a list of them, as after "include".
std::vector<std::string> NamesIn(const Value& value);

/// Reads the files of the clips folder, each once.
class ClipFileCache {
public:
    /// Throws DataError for a file that is missing, malformed or includes itself.
    template <class T>
    std::shared_ptr<const T> Get(std::string_view name, std::shared_ptr<const T> (*parse)(const Value&)) {
        return std::static_pointer_cast<const T>(GetErased(name, parse));
    }

private:
    using Erased = std::shared_ptr<const void>;

    Erased GetErased(std::string_view name, const std::function<Erased(const Value&)>& parse);

    /// Null while the file is being read.
    StringMap<Erased> _files;
};

}  // namespace hv
