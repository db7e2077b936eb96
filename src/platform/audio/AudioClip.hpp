#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/records/Fields.hpp"

namespace hv {

/// A sound of one channel. A small value that shares its data; the default is no sound and tests false.
/// In a template it is its name.
class AudioClip {
public:
    AudioClip() = default;

    /// From the resources, in any letter case; no sound when there is none. A malformed file throws DataError.
    static AudioClip Find(std::string_view name);
    /// Throws DataError when there is none.
    static AudioClip Load(std::string_view name);
    /// The sounds kept since they were first found, and their bytes.
    static std::pair<size_t, size_t> Kept();
    /// Forgets the sounds that nothing else holds; a later `Find` reads them again.
    static void ReleaseUnused();
    /// From a WAV file of 16-bit mono samples. Throws DataError for anything else.
    static AudioClip FromWav(std::string bytes, std::string_view path);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The resource's name, and the last part of it.
    std::string_view Path() const { return _data ? std::string_view(_data->path) : std::string_view(); }
    std::string_view Name() const { return Path().substr(Path().rfind('/') + 1); }
    /// In seconds.
    float Length() const { return _data ? static_cast<float>(SampleCount()) / static_cast<float>(_data->rate) : 0; }

    int SampleRate() const { return _data ? _data->rate : 0; }
    size_t SampleCount() const { return _data ? _data->samples.size() / BytesPerSample : 0; }
    /// From -1 to 1; `index` must be below the count.
    float Sample(size_t index) const;

private:
    static constexpr size_t BytesPerSample = 2;

    struct Data {
        std::string path;
        std::string file;
        std::string_view samples;
        int rate = 0;
    };

    std::shared_ptr<const Data> _data;
};

HV_DECLARE_CODEC(AudioClip);

}  // namespace hv
