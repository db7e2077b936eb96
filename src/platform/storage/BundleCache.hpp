#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// The version of a bundle: the MD5 of its file. All zeros stands for an unknown version.
class Hash128 {
public:
    /// Zero for anything but 32 hexadecimal digits.
    static Hash128 Parse(std::string_view text);
    static Hash128 Of(std::string_view content);

    /// 32 lower-case digits.
    const std::string& ToString() const { return _digits; }
    bool IsZero() const { return *this == Hash128(); }
    bool operator==(const Hash128&) const = default;

private:
    static constexpr size_t DigitCount = 32;

    std::string _digits = std::string(DigitCount, '0');
};

/// Downloaded bundles on disk. Each function takes a bundle's name, or an address that ends in it.
class BundleCache {
public:
    /// The cache needs no warming up; start-up code that waits for it goes straight on.
    static bool IsReady() { return true; }

    static bool IsVersionCached(std::string_view bundle, const Hash128& version);
    /// Nothing when it is not cached. A file that no longer has its hash is dropped.
    static std::optional<std::string> Read(std::string_view bundle, const Hash128& version);
    /// Keeps it under its own hash. A failure is only a warning: the bundle can be fetched again.
    static void Store(std::string_view bundle, std::string_view pack);

    static void ClearOtherVersions(std::string_view bundle, const Hash128& keep);
    static void ClearAllVersions(std::string_view bundle) { ClearOtherVersions(bundle, Hash128()); }
    static void Clear();
};

}  // namespace hv
