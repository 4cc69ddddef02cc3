// Save and load of "Data.d" in the system's temporary directory, in microseconds of wall time.
// A save includes the check that the file it replaces loads, the write and the rename; "Synced" adds the
// fsync of the file and of its directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "progression/Data.h"
#include "progression/Registry.h"
#include "progression/SaveFile.h"

namespace {

class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "soulrun-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void setProgress() {
    resetRegistryToInitial();
    Gold_manager::currentGold = 1234;
    Xp_manager::levelNum = 7;
    Xp_manager::records = {2.35f, 1.5f, 0.0f, 10.05f};
}

void save(benchmark::State& state, bool sync) {
    BenchDir dir;
    progression::SaveFile file(dir.path(), {.sync = sync});
    setProgress();
    for (auto _ : state) {
        if (!file.save()) state.SkipWithError("save failed");
    }
    platform::Log::clear();
}

void BM_SaveSynced(benchmark::State& state) {
    save(state, true);
}
void BM_SaveWithoutSync(benchmark::State& state) {
    save(state, false);
}

void BM_Load(benchmark::State& state) {
    BenchDir dir;
    progression::SaveFile file(dir.path());
    setProgress();
    if (!file.save()) state.SkipWithError("save failed");
    for (auto _ : state) {
        std::optional<Data> data = file.load();
        if (!data) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(data);
    }
}

void BM_Encode(benchmark::State& state) {
    Data data;
    for (auto _ : state) benchmark::DoNotOptimize(progression::encode(data));
}

void BM_Decode(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = progression::encode(Data{});
    for (auto _ : state) benchmark::DoNotOptimize(progression::decode(bytes));
}

}  // namespace

BENCHMARK(BM_SaveSynced)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveWithoutSync)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
