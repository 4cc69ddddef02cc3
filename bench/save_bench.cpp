// Save and load of "Data.d" in the system's temporary directory (or $SOULRUN_BENCH_DIR, to measure
// another disk), in microseconds of wall time. A save takes the lock, writes a temporary file of its own,
// renames it over the file; "Synced" adds the fsync of the file and of its directory. BM_SaveAgainstBare*
// time a save and the bare system calls it cannot do without (open a temporary file, write the 487
// bytes, fsync, rename, fsync the directory) in turn, and report the ratio: most of a save is the disk's.
// Also the entry of a finish time into a ten-row leaderboard.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/ScratchFolder.h"
#include "progression/Data.h"
#include "progression/DataRecord.h"
#include "progression/Registry.h"
#include "progression/SaveFile.h"

namespace {

// The benchmark's folder: under $SOULRUN_BENCH_DIR when set, else the system's temporary folder.
class BenchDir : public platform::storage::ScratchFolder {
  public:
    BenchDir() : ScratchFolder("soulrun-bench", benchParent()) {}

  private:
    static std::filesystem::path benchParent() {
        const char* chosen = std::getenv("SOULRUN_BENCH_DIR");
        return chosen && chosen[0] ? std::filesystem::path(chosen) : std::filesystem::path();
    }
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

// The same file replaced by the plainest code that is still safe against a crash.
bool bareSave(const std::filesystem::path& dir, const std::vector<std::uint8_t>& bytes, bool sync) {
    const std::filesystem::path path = dir / "Bare.d";
    const std::filesystem::path temporary = dir / "Bare.d.tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (sync) ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!sync) return ok;
    int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    ok = ::fsync(directory) == 0 && ok;
    return ::close(directory) == 0 && ok;
}

void saveAgainstBare(benchmark::State& state, bool sync) {
    using Clock = std::chrono::steady_clock;
    BenchDir dir;
    progression::SaveFile file(dir.path(), {.sync = sync});
    setProgress();
    const std::vector<std::uint8_t> bytes = progression::encode(Data::fromRegistry());
    Clock::duration saving{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!file.save()) state.SkipWithError("save failed");
        const auto middle = Clock::now();
        if (!bareSave(dir.path(), bytes, sync)) state.SkipWithError("bare save failed");
        const auto end = Clock::now();
        saving += middle - start;
        bare += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["save_us"] = std::chrono::duration<double, std::micro>(saving).count() / iterations;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(saving) / std::chrono::duration<double>(bare);
    platform::Log::clear();
}

void BM_SaveAgainstBareSynced(benchmark::State& state) {
    saveAgainstBare(state, true);
}
void BM_SaveAgainstBareWithoutSync(benchmark::State& state) {
    saveAgainstBare(state, false);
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

// A designer's full board without the player's row.
void fillBoard(DataRecord& board) {
    board.names = {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"};
    board.scoresTime = {1.05f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f, 4.0f};
}

// Inserts `time` into fresh boards made by `prepare`, prepared a batch at a time outside the timing.
template <class Prepare>
void insertIntoFreshBoards(benchmark::State& state, float time, Prepare prepare) {
    std::vector<DataRecord> boards(512);
    std::size_t next = boards.size();
    for (auto _ : state) {
        if (next == boards.size()) {
            state.PauseTiming();
            for (DataRecord& board : boards) prepare(board);
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(boards[next++].insertTime(time));
    }
}

// The time enters a full board at row `range(0)`: 0 is the top, 10 stays out.
void BM_LeaderboardInsertNew(benchmark::State& state) {
    const float times[] = {0.5f, 1.1f, 1.3f, 1.5f, 2.0f, 2.2f, 2.4f, 2.5f, 3.1f, 3.5f, 4.5f};
    insertIntoFreshBoards(state, times[state.range(0)], fillBoard);
}

// The player's row at the bottom moves to the top, the longest move a board with "YOU" makes.
void BM_LeaderboardImprove(benchmark::State& state) {
    insertIntoFreshBoards(state, 0.5f, [](DataRecord& board) {
        fillBoard(board);
        board.names[9] = "YOU";
    });
}

// The menu's re-entry of a time the board already holds: the common case, which changes nothing.
void BM_LeaderboardReinsert(benchmark::State& state) {
    DataRecord board;
    fillBoard(board);
    board.insertTime(2.0f);
    for (auto _ : state) benchmark::DoNotOptimize(board.insertTime(2.0f));
}

}  // namespace

BENCHMARK(BM_SaveSynced)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveWithoutSync)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveAgainstBareSynced)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveAgainstBareWithoutSync)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaderboardInsertNew)->Arg(0)->Arg(4)->Arg(9)->Arg(10)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LeaderboardImprove)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LeaderboardReinsert)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
