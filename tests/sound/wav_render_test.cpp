// SPDX-License-Identifier: GPL-3.0-or-later
// The audio FluidSynth renders, listened to: a WAV file read back, its spectrum probed with a
// Goertzel filter. A single pitch class has its strongest partial at its own frequency, a chord
// sounds each of its members; the files are written together or not at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sound/midi_file.h"
#include "sound/synth/sound_font.h"
#include "sound/synth/wav_render.h"
#include "tests/support/temp_folder.h"

namespace {

struct Audio {
    int rate = 0;
    std::vector<double> samples;  // the channels mixed, -1..1
};

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A RIFF WAVE file of 16-bit PCM, its chunks found by name.
Audio readWav(const std::string& bytes) {
    Audio audio;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    int channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string kind = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (kind == "fmt ") {
            EXPECT_EQ(littleEndian(bytes, body, 2), 1u) << "PCM";
            channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            audio.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            EXPECT_EQ(littleEndian(bytes, body + 14, 2), 16u) << "bits a sample";
        } else if (kind == "data" && channels > 0) {
            const std::size_t end = std::min<std::size_t>(body + size, bytes.size());
            for (std::size_t i = body; i + 2 * channels <= end; i += 2 * channels) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const auto raw = static_cast<std::int16_t>(
                        littleEndian(bytes, i + 2 * static_cast<std::size_t>(c), 2));
                    sum += raw / 32768.0;
                }
                audio.samples.push_back(sum / channels);
            }
        }
        at = body + size + (size & 1u);
    }
    return audio;
}

// The power at `frequency` of the samples from `from` to `to` seconds (Goertzel's filter).
double powerAt(const Audio& audio, double frequency, double from, double to) {
    const auto first = static_cast<std::size_t>(from * audio.rate);
    const auto last = std::min(audio.samples.size(), static_cast<std::size_t>(to * audio.rate));
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / audio.rate);
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double s0 = audio.samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

double frequencyOfKey(double key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// The frequency of the strongest partial between 50 Hz and 5 kHz, probed every eighth of a
// semitone.
double strongestPartial(const Audio& audio, double from, double to) {
    double best = 0;
    double bestPower = -1;
    for (double key = 31; key <= 111; key += 0.125) {
        const double power = powerAt(audio, frequencyOfKey(key), from, to);
        if (power > bestPower) {
            bestPower = power;
            best = frequencyOfKey(key);
        }
    }
    return best;
}

std::string soundFont() {
    const std::string path = findSoundFont("");
    EXPECT_FALSE(path.empty()) << kNoSoundFont << "; scripts/setup installs one";
    return path;
}

// The chord of a set sounds alone for its first half note: 1.2 s at the default tempo.
constexpr double kChordFrom = 0.15;
constexpr double kChordTo = 1.1;

TEST(WavRender, ASinglePitchClassHasItsStrongestPartialAtItsFrequency) {
    const std::string font = soundFont();
    ASSERT_FALSE(font.empty());
    for (const unsigned int pc : {0u, 4u, 9u, 11u}) {
        SCOPED_TRACE(pc);
        const Audio audio = readWav(renderWav(perform(setSubject(PitchMask(1u << pc)), {}), font));
        ASSERT_EQ(audio.rate, kWavSampleRate);
        const double found = strongestPartial(audio, kChordFrom, kChordTo);
        // Within a quarter tone of the key the chord sounds (the octave from C4).
        EXPECT_LT(std::abs(12 * std::log2(found / frequencyOfKey(60 + pc))), 0.5) << found;
    }
}

TEST(WavRender, AChordSoundsEachMemberAboveTheKeysAroundIt) {
    const std::string font = soundFont();
    ASSERT_FALSE(font.empty());
    for (const char* set : {"047", "0369", "b25"}) {
        SCOPED_TRACE(set);
        const PlaySubject subject = setSubject(PitchMask::fromText(set));
        const Audio audio = readWav(renderWav(perform(subject, {}), font));
        const std::vector<unsigned int> keys = subjectKeys(subject);
        double loudestOther = 0;
        for (unsigned int key = keys.front(); key <= keys.back(); ++key) {
            bool member = false;
            for (const unsigned int k : keys)
                member = member || k == key;
            if (!member)
                loudestOther = std::max(loudestOther,
                                        powerAt(audio, frequencyOfKey(key), kChordFrom, kChordTo));
        }
        for (const unsigned int key : keys)
            EXPECT_GT(powerAt(audio, frequencyOfKey(key), kChordFrom, kChordTo), 4 * loudestOther)
                << "key " << key;
    }
}

TEST(WavRender, ItsLengthIsThePerformanceAndTheTimeToDieAway) {
    const std::string font = soundFont();
    ASSERT_FALSE(font.empty());
    const Performance performance = perform(setSubject(PitchMask::fromText("047")), {200, 0});
    const Audio audio = readWav(renderWav(performance, font));
    const double seconds = static_cast<double>(audio.samples.size()) / audio.rate;
    EXPECT_NEAR(seconds, performanceSeconds(performance) + 1.0, 0.01);
}

TEST(WavRender, WritesBothFilesOrLeavesBothAsTheyWere) {
    const std::string font = soundFont();
    ASSERT_FALSE(font.empty());
    const TempFolder folder;
    const Performance performance = perform(setSubject(PitchMask::fromText("047")), {});
    writePlayFiles(performance, folder.file("a.mid"), folder.file("a.wav"), font);
    EXPECT_EQ(readFile(folder.file("a.mid")), standardMidiFile(performance));
    EXPECT_EQ(readFile(folder.file("a.wav")).substr(0, 4), "RIFF");

    // A SoundFont that cannot be loaded fails before any file is touched.
    writeFile(folder.file("b.mid"), "earlier");
    writeFile(folder.file("not.sf2"), "no SoundFont");
    EXPECT_THROW(writePlayFiles(performance, folder.file("b.mid"), folder.file("b.wav"),
                                folder.file("not.sf2")),
                 std::runtime_error);
    EXPECT_EQ(readFile(folder.file("b.mid")), "earlier");
    EXPECT_NE(access(folder.file("b.wav").c_str(), F_OK), 0);
    // So does an audio file in a folder that is not there.
    EXPECT_THROW(writePlayFiles(performance, folder.file("b.mid"), folder.file("no/b.wav"), font),
                 std::runtime_error);
    EXPECT_EQ(readFile(folder.file("b.mid")), "earlier");
}

TEST(SoundFont, TakesTheChosenFileElseDebiansFirstThatIsThere) {
    EXPECT_EQ(findSoundFont("/somewhere/my.sf2"), "/somewhere/my.sf2");
    const std::string found = findSoundFont("");
    if (!found.empty()) {
        bool debian = false;
        for (const char* path : kDebianSoundFonts)
            debian = debian || found == path;
        EXPECT_TRUE(debian) << found;
    }
    EXPECT_THROW(checkSoundFont(""), std::runtime_error);
    EXPECT_THROW(checkSoundFont("/nonexistent.sf2"), std::runtime_error);
}

}  // namespace
