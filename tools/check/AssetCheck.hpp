#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hv::check {

/// Loads every resource whose name starts with `prefix`, and gives one line for each that is faulty.
/// Templates are built with all their references but never switched on, so no game has to be running.
std::vector<std::string> FindAssetFaults(std::string_view prefix = {});

/// One line for each text that a source file under `sources`, or a template or episode whose name starts with
/// `prefix`, looks up and a language lacks: a literal key passed to `Localize`, the key of a `LocalizedLabel` or of the
/// account overlay's `UiTextLocalizer`, a city's name, its sights' facts and their postcards' titles. Every language
/// must have it, except where the texts are told in English everywhere. A key passed to `LocalizeCount` or
/// `TranslateCount` needs, beside its plain text, each form other than "other" that the language's numbers take.
std::vector<std::string> FindMissingTexts(const std::filesystem::path& sources, std::string_view prefix = {});

}  // namespace hv::check
