#pragma once
// A headless run fed by an input script written on the spot, and the state it ended in.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FileText.h"
#include "support/ProgramRun.h"

namespace test {

struct ScriptedRun {
    ProgramResult program;
    nlohmann::json state;  // the state dump; null when the run failed
};

// `soulrun run --headless` of `scene` for `seconds`, fed by the JSON input script `events`, with its files
// (the script, the dump, the save) in `folder`; `more` adds flags (`--watch PATH`, `--autoplay`).
inline ScriptedRun scriptedRun(const std::filesystem::path& folder, const std::string& scene, double seconds,
                               const std::string& events, const std::string& more = "") {
    const std::filesystem::path input = folder / "input.json", dump = folder / "state.json";
    std::ofstream(input) << events;
    ScriptedRun r;
    r.program = runProgram("run --headless --scene " + scene + " --seconds " + std::to_string(seconds) +
                           " --data-dir " + folder.string() + " --input " + input.string() +
                           " --dump-state " + dump.string() + " " + more);
    if (r.program.status == 0) r.state = nlohmann::json::parse(fileText(dump));
    return r;
}

// The clicks of a player who opens the main menu's story levels and plays the level card `card` (0 is the
// training, 1 to 5 the levels), as events of an input script, the last at 3 s.
inline std::string playCardFromTheMenu(int card) {
    return R"({"t": 1, "click": "Canvas/MainPage/Play"}, {"t": 2, "click": "Canvas/PlayPanel/Story"}, )"
           R"({"t": 3, "click": "Canvas/Choice/Viewport/Content/Lvl)" +
           std::to_string(card) + R"( Canvas/Play"})";
}

// A save file in `folder` with the first start's values but for `fields` ("levelNum=5 recrods1=0.3").
inline bool writeSave(const std::filesystem::path& folder, const std::string& fields) {
    return runProgram("save write " + (folder / "Data.d").string() + " " + fields).status == 0;
}

}  // namespace test
