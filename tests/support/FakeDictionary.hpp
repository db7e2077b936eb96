#pragma once

#include <map>
#include <string>

#include "stubs/IServerDictionaryManager.hpp"

namespace hv::test {

/// The server's dictionary of numbers, kept in memory.
struct FakeDictionary : events::IServerDictionaryManagerStub {
    int Get(const std::string& key, int fallback) const override {
        const auto found = values.find(key);
        return found == values.end() ? fallback : found->second;
    }
    void Set(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

}  // namespace hv::test
