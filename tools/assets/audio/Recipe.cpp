/*
 * Renders a sound recipe to samples and packs samples as a WAV file. RenderRecipe takes the shared
 * fields, mixes the notes of each voice into one buffer, then adds reverb, folds the tail into the
 * loop and levels the result, in that order. Fields are removed from the JSON as they are read, so
 * whatever remains is reported as unknown. Times become sample positions through SamplesIn, which
 * also bounds them.
 */
#include "tools/assets/audio/Recipe.hpp"
#include "tools/assets/Bytes.hpp"
#include "tools/assets/Strings.hpp"

#include <cmath>

namespace hv::pipeline {
namespace {

constexpr double CommonLoudness = 0.14;
// Caps the gain in Level, which keeps a sound with sharp peaks below its wanted loudness rather
// than letting it clip.
constexpr double HighestPeak = 0.8;
constexpr double LongestSeconds = 300;
constexpr double ReverbTailSeconds = 1.2;
constexpr float Inaudible = 0.001f;

std::size_t SamplesIn(double seconds) {
    // Written as a negation so that NaN fails too. A tempo of 0 makes the beat infinite, and a
    // loop of 0 beats then becomes NaN and is rejected here.
    if (!(seconds >= 0 && seconds <= LongestSeconds)) {
        throw SourceError("a time of {} s is out of range", seconds);
    }
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Call it only after every TakeField on the same object, since a field not yet taken counts as
// unknown.
void RejectLeftovers(const Json& settings) {
    if (!settings.empty()) {
        throw SourceError("unknown field \"{}\"", settings.begin().key());
    }
}

/// The notation has no sharps or flats, and transposes along the scale, so everything stays in C major.
double Hertz(const std::string& note, int shift) {
    constexpr std::string_view Letters = "CDEFGAB";
    constexpr int Semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (note.size() != 2 || Letters.find(note[0]) == Letters.npos || !std::isdigit(note[1])) {
        throw SourceError("\"{}\" is not a note of C major, such as C5", note);
    }
    // Counts scale steps from C0, and anything lower is raised to C0. A4 is 5 + 7 * 4 = 33, which
    // is octave 4, step 5, and so 440 Hz. C5 is 35, and with a shift of -2 it lands on the same
    // A4.
    const int degree = std::max(0, static_cast<int>(Letters.find(note[0])) + 7 * (note[1] - '0') + shift);
    constexpr int ConcertA = 4 * 12 + 9;
    const int octave = degree / 7;
    return 440 * std::exp2((octave * 12 + Semitones[degree % 7] - ConcertA) / 12.0);
}

void MixInto(Samples& mix, std::size_t start, const Samples& note, double gain) {
    // Grows the mix when the note reaches past its end, filling any gap with silence, and never
    // shortens it.
    mix.resize(std::max(mix.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) {
        mix[start + i] += static_cast<float>(note[i] * gain);
    }
}

Json WithPreset(Json voice, const Json& instruments) {
    const auto name = TakeField<std::string>(voice, "instrument", "");
    if (name.empty()) {
        return voice;
    }
    if (!instruments.contains(name)) {
        throw SourceError("unknown instrument \"{}\"", name);
    }
    Json merged = instruments[name];
    // The voice's own fields win over the preset's. An "instrument" field inside a preset is not
    // followed and ends up as an unknown field.
    merged.update(voice);
    return merged;
}

/// The words of a voice's "notes", which may be one text or a list of bars.
std::vector<std::string> TakeScore(Json& voice) {
    std::string score;
    for (const Json& bar : TakeField(voice, "notes", Json("C5"))) {
        // The space keeps the last word of one bar apart from the first word of the next.
        score += bar.get<std::string>() + " ";
    }
    return Split(score, " |");
}

/// `beat` is the length in seconds of the unit that the voice's times are in.
void PlayVoice(Json voice, double beat, Samples& mix) {
    // The instrument takes its fields first; the rest of the voice is taken below, up to the check
    // for leftovers.
    const Instrument instrument(voice);
    const auto score = TakeScore(voice);
    const double step = TakeField(voice, "step", 0.1) * beat;
    const double hold = TakeField(voice, "hold", 1.0);
    // In seconds, unlike "step" and "at", which are scaled by the beat.
    const double strum = TakeField(voice, "strum", 0.0);
    const double gain = TakeField(voice, "gain", 1.0);
    const int shift = TakeField(voice, "shift", 0);
    const int repeat = TakeField(voice, "repeat", 1);
    double time = TakeField(voice, "at", 0.0) * beat;
    RejectLeftovers(voice);

    unsigned seed = 0;
    for (int round = 0; round < repeat; ++round) {
        for (const auto& word : score) {
            const auto parts = Split(word, ":");
            // With a beat of 0.5 s and a step of 0.5, "C5+E5:2" lasts 0.25 * 2 = 0.5 s.
            const double length = step * At(word, [&] { return parts.size() > 1 ? std::stod(parts[1]) : 1; });
            double start = time;
            for (const auto& note : Split(parts.at(0), "+-")) {
                const double held = double(SamplesIn(length * hold)) / SampleRate;
                // Each note gets a new seed, so repeated noise differs within a voice yet is the
                // same on every run.
                MixInto(mix, SamplesIn(start), instrument.Play(Hertz(note, shift), held, ++seed), gain);
                start += strum;
            }
            // The next word starts one length later, whatever the hold and strum, so a hold above
            // 1 overlaps it.
            time += length;
        }
    }
}

/// A small room: damped echoes side by side, smeared by two all-pass stages.
void AddReverb(Samples& mix, double amount) {
    // Delays in samples, about 30 to 45 ms. They are primes, so the echoes seldom coincide and no
    // single pitch stands out.
    constexpr std::size_t Echoes[] = {1327, 1559, 1787, 1999};
    constexpr std::size_t Smears[] = {227, 557};
    constexpr float Feedback = 0.76f;
    constexpr float Brightness = 0.55f;
    // Room for about 26 trips through the longest echo, after which the feedback has left less
    // than a thousandth.
    mix.resize(mix.size() + SamplesIn(ReverbTailSeconds));
    Samples wet;
    for (const std::size_t delay : Echoes) {
        Samples echo(mix.size());
        float damped = 0;
        for (std::size_t i = delay; i < mix.size(); ++i) {
            damped = std::lerp(damped, echo[i - delay], Brightness);
            echo[i] = mix[i - delay] + Feedback * damped;
        }
        MixInto(wet, 0, echo, 1.0 / std::size(Echoes));
    }
    for (const std::size_t delay : Smears) {
        // The all-pass needs the unchanged input at i while wet is being overwritten. Skipping the
        // first samples loses nothing, as the shortest echo leaves wet silent for longer than
        // either delay.
        const Samples input = wet;
        for (std::size_t i = delay; i < wet.size(); ++i) {
            wet[i] = input[i - delay] + (wet[i - delay] - input[i]) / 2;
        }
    }
    MixInto(mix, 0, wet, amount);
}

/// What rings on past the end sounds over the beginning, so that the loop joins without a click.
void FoldIntoLoop(Samples& mix, std::size_t length) {
    // The length must not be 0. With a length of 100, sample 230 is added to sample 30. A mix
    // shorter than the loop is padded with silence.
    for (std::size_t i = length; i < mix.size(); ++i) {
        mix[i % length] += mix[i];
    }
    mix.resize(length);
}

void Level(Samples& mix, double decibels) {
    const double loudness = Loudness(mix);
    // Guards the division below, and also stops an empty mix before minmax, which needs at least
    // one element.
    if (!(loudness > 0)) {
        throw SourceError("the sound is silent");
    }
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double wanted = CommonLoudness * std::pow(10, decibels / 20) / loudness;
    const double gain = std::min(wanted, HighestPeak / std::max(-lowest, highest));
    for (float& sample : mix) {
        sample *= static_cast<float>(gain);
    }
}

}  // namespace

Samples RenderRecipe(Json recipe, const Json& instruments) {
    const double beat = 60 / TakeField(recipe, "tempo", 60.0);
    const std::size_t loop = SamplesIn(TakeField(recipe, "loop", 0.0) * beat);
    const double reverb = TakeField(recipe, "reverb", 0.0);
    const double level = TakeField(recipe, "level", 0.0);
    Json voices = TakeField(recipe, "voices", Json());
    if (voices.is_null()) {
        // A recipe without "voices" is itself the only voice. The exchange leaves an empty object
        // behind, so the check below passes and PlayVoice judges the remaining fields.
        voices = Json::array({std::exchange(recipe, Json::object())});
    }
    RejectLeftovers(recipe);

    Samples mix;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        At(fmt::format("voice {}", i + 1), [&] { PlayVoice(WithPreset(voices[i], instruments), beat, mix); });
    }
    if (reverb > 0) {
        AddReverb(mix, reverb);
    }
    if (loop > 0) {
        FoldIntoLoop(mix, loop);
    }
    Level(mix, level);
    // Runs after levelling, so the threshold applies to the final volume. A loop is left alone
    // because its length is its timing.
    while (loop == 0 && mix.size() > 1 && std::abs(mix[mix.size() - 2]) < Inaudible) {
        mix.pop_back();
    }
    return mix;
}

double Loudness(const Samples& samples) {
    constexpr std::size_t Window = SampleRate / 10;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so the sum is updated in one step per sample.
        energy -= i >= Window ? samples[i - Window] * samples[i - Window] : 0;
        most = std::max(most, energy);
    }
    // A shorter sound is still divided by the full window: a steady 0.4 lasting 0.025 s measures
    // 0.2.
    return std::sqrt(most / Window);
}

std::string ToWav(const Samples& samples) {
    constexpr int SampleBytes = 2;
    // What follows the RIFF size field besides the samples: 4 bytes of "WAVE", 8 + 16 of the
    // format chunk and 8 of the data chunk's header.
    constexpr int HeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SampleBytes);
    std::string wav = "RIFF";
    AppendLittleEndian(wav, HeaderBytes + dataBytes, 4);
    wav += "WAVEfmt ";
    constexpr std::pair<int, int> MonoPcm[] = {{16, 4},
                                               {1, 2},
                                               {1, 2},
                                               {SampleRate, 4},
                                               {SampleRate * SampleBytes, 4},
                                               {SampleBytes, 2},
                                               {8 * SampleBytes, 2}};
    for (const auto& [value, width] : MonoPcm) {
        AppendLittleEndian(wav, value, width);
    }
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    for (const float sample : samples) {
        // Expects samples within -1..1. A negative one wraps to two's complement, whose low two
        // bytes are the 16-bit value: -0.5 becomes -16384, or C000 in hexadecimal.
        AppendLittleEndian(wav, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), SampleBytes);
    }
    return wav;
}

}  // namespace hv::pipeline
