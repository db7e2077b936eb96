/*
 * Serves data files to the code under test from two in-memory maps that a test fills by name. The
 * text reads start at LoadData, which looks in `files`; JSON then goes through ReadJson, which
 * parses it and hands the value to the caller's reader. A DataError from parsing or from the
 * reader counts as a refusal, and the reads that have a fallback then try `builtIn`. Saves and
 * binary loads report failure, and deletions do nothing.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::test {

/// Data files by name, and a configuration.
struct FakeLocalData : persistence::ILocalDataManager {
    const persistence::ConfigJson& Config() const override { return config; }
    persistence::ConfigJson& EditableConfig() override { return config; }
    // There is no object to return a reference to, so a test that gets here stops at once.
    const persistence::AppData& AppData() const override { throw std::logic_error("no AppData here"); }
    std::optional<std::string> LoadBinaryData(const std::string&, bool) override { return std::nullopt; }
    bool SaveData(const std::string&, std::string_view, bool, persistence::SaveDone) override { return false; }
    bool SaveBinaryData(const std::string&, std::string_view) override { return false; }
    void DeleteFile(const std::string&) override {}
    bool FileExists(const std::string&) const override { return false; }
    void AddText(std::ostream&, std::string_view) override {}
    void DeleteAllFilesLoadedFromCDN() override {}
    void DeleteProgress() override {}
    void RenameProgress() override {}
    void ReadConfig(const std::string& path, const Reader& read) override {
        // The result is dropped and `builtIn` is not tried, so an absent or refused file goes
        // unnoticed by the caller.
        ReadJson(LoadData(path, false, false), read);
    }
    /// The downloaded copy, or the built-in one when that is absent or refused.
    bool ReadData(const std::string& nameFile, const Reader& read) override {
        // The reader can run twice: if it throws DataError halfway through the first copy, what it
        // already changed is still there for the second.
        return ReadJson(LoadData(nameFile, false, false), read) || ReadBuiltInData(nameFile, read);
    }
    bool ReadBuiltInData(const std::string& nameFile, const Reader& read) override {
        const auto found = builtIn.find(nameFile);
        return found != builtIn.end() && ReadJson(found->second, read);
    }
    bool ReadTextOverridenByCDN(const std::string& nameFile, const TextReader& read) override {
        const auto take = [&](const std::string& text) {
            if (text.empty()) return false;
            try {
                read(text);
                return true;
            } catch (const DataError&) {
                return false;
            }
        };
        if (take(LoadData(nameFile, false, false))) return true;
        const auto found = builtIn.find(nameFile);
        return found != builtIn.end() && take(found->second);
    }
    persistence::SaveRecord ReadBinary(std::string, bool (*)(const persistence::SaveRecord&)) override { return {}; }
    std::string LoadData(const std::string& nameFile, bool, bool) override {
        const auto found = files.find(nameFile);
        // An absent file and an empty one look the same to callers, which refuse empty text before
        // the reader runs.
        return found == files.end() ? std::string() : found->second;
    }
    bool ReadJson(std::string_view json, const Reader& read) override {
        if (json.empty()) return false;
        try {
            read(Value::ParseJson(json));
            return true;
        } catch (const DataError&) {
            // Other exception types pass through to the test.
            return false;
        }
    }

    std::map<std::string, std::string> files;
    /// The copies that the game carries, for what compares a download with them.
    std::map<std::string, std::string> builtIn;
    persistence::ConfigJson config;
};

}  // namespace hv::test
