// Decoding the game's sounds, in milliseconds: each clip of content/audio by itself (the music loops are
// Ogg Vorbis, the effects WAV), and the whole folder into a 48 kHz mixer as a sound device does when it
// opens. The page spreads the same work over its first frames, one clip a frame, so the slowest clip is
// the longest frame it adds there (in the page's wasm a few times the native time).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/ClipLoader.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/storage/FileStore.h"

namespace {

const std::string kAudio = SOULRUN_CONTENT_DIR "/audio/";

void BM_DecodeClip(benchmark::State& state, const std::string& name) {
    const auto bytes = platform::storage::readFile(kAudio + name);
    if (!bytes) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
    }
    const bool ogg = name.ends_with(".ogg");
    std::size_t frames = 0;
    for (auto _ : state) {
        std::string problem;
        const auto sound = ogg ? platform::decodeOgg(*bytes, problem) : platform::decodeWav(*bytes, problem);
        if (!sound) {
            state.SkipWithError((name + ": " + problem).c_str());
            return;
        }
        frames = sound->frames();
        benchmark::DoNotOptimize(sound->samples.data());
    }
    state.counters["seconds of sound"] = static_cast<double>(frames) / 22050.0;
}

bool keepAsItIs(const platform::DecodedSound& sound, int, std::vector<float>& samples, int& channels,
                std::string&) {
    samples = sound.samples;
    channels = sound.channels;
    return true;
}

void BM_LoadTheWholeFolder(benchmark::State& state) {
    for (auto _ : state) {
        platform::Mixer mixer(48000);
        platform::ClipLoader clips(mixer, kAudio, keepAsItIs);
        clips.loadAll();
        benchmark::DoNotOptimize(mixer.findClip("music_menu.ogg"));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_DecodeClip, music_menu, std::string("music_menu.ogg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeClip, music_easy, std::string("music_easy.ogg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeClip, music_medium, std::string("music_medium.ogg"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeClip, music_hard, std::string("music_hard.ogg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeClip, lose, std::string("lose.wav"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeClip, ui_reward, std::string("ui_reward.wav"))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTheWholeFolder)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
