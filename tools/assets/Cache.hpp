#pragma once

#include <functional>

#include "tools/assets/Files.hpp"

namespace hv::pipeline {

/// Results of slow work, kept by a hash of everything that went into them and shared between build folders.
class Cache {
public:
    /// `toolVersion` changes with the pipeline's own code, which makes every older entry unreachable.
    Cache(fs::path folder, std::string toolVersion);

    std::string KeyOf(std::string_view inputs) const;

    /// What `make` gave for this key, now or in an earlier run.
    std::string Get(const std::string& key, const std::function<std::string()>& make) const;

    /// Drops the entries that no build has asked for in a month.
    void Prune() const;

private:
    fs::path _folder;
    std::string _toolVersion;
};

}  // namespace hv::pipeline
