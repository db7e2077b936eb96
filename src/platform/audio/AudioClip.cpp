/*
 * Finds sounds by name, checks that they are 16-bit mono PCM WAV files and gives out their samples
 * as floats. Find looks among the clips kept for the run before it reads the resources, and
 * FromWav does the checking. A clip keeps the whole file in shared data, and its samples are a
 * view into that file, so copies of a clip cost little.
 */
#include "platform/audio/AudioClip.hpp"

#include <fmt/core.h>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatChunkSize = 16;
constexpr uint32_t PcmFormat = 1;
constexpr uint32_t MaxSampleRate = 192000;
constexpr float FullScale = 32768;

PerRun<StringMap<AudioClip>> loadedClips;

// Goes from the last byte to the first: 0x44, 0xAC becomes 0xAC44, which is 44100. The cast to
// unsigned char keeps bytes from 0x80 up from being extended as negative numbers.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    uint32_t number = 0;
    for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// Nothing when the chunk is missing or cut off.
std::optional<std::string_view> FindChunk(std::string_view file, std::string_view id) {
    for (size_t offset = FileHeaderSize; offset + ChunkHeaderSize <= file.size();) {
        const size_t size = LittleEndian(file, offset + 4, 4);
        const std::string_view content = file.substr(offset + ChunkHeaderSize, size);
        // substr shortens what runs past the end, so a smaller size means a chunk that is cut off.
        if (content.size() < size) break;
        if (file.substr(offset, 4) == id) return content;
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        offset += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

/// 0 unless the format is 16-bit mono PCM.
int SampleRateOf(std::string_view format) {
    if (format.size() < FormatChunkSize) return 0;
    const uint32_t channels = LittleEndian(format, 2, 2);
    const uint32_t rate = LittleEndian(format, 4, 4);
    const uint32_t bits = LittleEndian(format, 14, 2);
    const bool fits = LittleEndian(format, 0, 2) == PcmFormat && channels == 1 && bits == 16 && rate <= MaxSampleRate;
    return fits ? static_cast<int>(rate) : 0;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    if (const auto known = loadedClips->find(name); known != loadedClips->end()) return known->second;
    std::optional<std::string> bytes = Resources::Read(ResourceKind::Sound, name);
    // A missing sound is not remembered, so the next call looks for it again.
    if (!bytes) return {};
    return loadedClips->emplace(name, FromWav(std::move(*bytes), name)).first->second;
}

std::pair<size_t, size_t> AudioClip::Kept() {
    size_t bytes = 0;
    for (const auto& [name, clip] : *loadedClips) bytes += clip._data->file.size();
    return {loadedClips->size(), bytes};
}

void AudioClip::ReleaseUnused() {
    // A count of one is the map's own hold. A voice in the mixer has its own copy of the clip, so
    // a sound that plays is kept.
    std::erase_if(*loadedClips, [](const auto& entry) { return entry.second._data.use_count() == 1; });
}

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip = Find(name);
    if (!clip) throw DataError(fmt::format("there is no sound \"{}\"", name));
    return clip;
}

AudioClip AudioClip::FromWav(std::string bytes, std::string_view path) {
    // The bytes move to their final place before any view of them is taken; a view of the string
    // from before the move could dangle.
    const auto data = std::make_shared<Data>(std::string(path), std::move(bytes));
    const auto samples = FindChunk(data->file, "data");
    data->rate = SampleRateOf(FindChunk(data->file, "fmt ").value_or(""));
    if (!data->file.starts_with("RIFF") || !samples || data->rate == 0)
        throw DataError(fmt::format("the sound \"{}\" is no WAV file of 16-bit mono samples", path));
    data->samples = *samples;
    AudioClip clip;
    clip._data = data;
    return clip;
}

float AudioClip::Sample(size_t index) const {
    // The cast to 16 bits restores the sign: 0xC000 is -16384 and gives -0.5. Full scale is 32768,
    // so -1 is reached but 1 is not.
    return static_cast<int16_t>(LittleEndian(_data->samples, index * BytesPerSample, BytesPerSample)) / FullScale;
}

void Codec<AudioClip>::Read(const Value& value, AudioClip& to, const ReadContext&) {
    to = value.IsNull() ? AudioClip() : AudioClip::Load(value.AsString());
}

Value Codec<AudioClip>::Write(const AudioClip& from, const WriteOptions&) {
    return from ? Value(from.Path()) : Value();
}

}  // namespace hv
