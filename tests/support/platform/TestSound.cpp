/*
 * Assembles a mono 16-bit PCM WAV file in memory, as nested chunks that each carry an id, a length
 * and their content.
 */
#include "tests/support/platform/TestSound.hpp"

#include "platform/audio/Mixer.hpp"

namespace hv::test {
namespace {

std::string LittleEndian(size_t number, int size) {
    std::string bytes;
    // The lowest byte comes first: 258 in two bytes is 2, 1.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& content) {
    return id + LittleEndian(content.size(), 4) + content;
}

}  // namespace

std::string SteadyWav(float seconds, float level) {
    const std::string monoPcm = LittleEndian(1, 2) + LittleEndian(1, 2);
    // The second rate is in bytes per second, at two bytes a sample.
    const std::string rates = LittleEndian(Mixer::SampleRate, 4) + LittleEndian(size_t{2} * Mixer::SampleRate, 4);
    const std::string sampleSize = LittleEndian(2, 2) + LittleEndian(16, 2);
    // A level of 0.5 gives 16383, as the cast drops the fraction.
    const std::string sample = LittleEndian(static_cast<size_t>(level * INT16_MAX), 2);
    std::string samples;
    for (int i = 0; i < seconds * Mixer::SampleRate; ++i) samples += sample;
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", monoPcm + rates + sampleSize) + Chunk("data", samples));
}

}  // namespace hv::test
