// The CPU cost of drawing one arena-sized frame (3000 boxes) through GlRenderer, side by side with a
// bare loop that uploads the same instances and draws them with one instanced call and a trivial
// shader. Each frame ends with glFinish, so the wall time includes Mesa's rasteriser threads; the CPU
// time is the calling thread's. Needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1);
// without one it says so and exits 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "BenchWindow.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlRenderer.h"
#include "support/AllocationCount.h"

namespace {

using platform::BoxInstance;
using platform::DrawList;
using platform::UiItem;

constexpr int kBoxes = 3000;

// Blocks along the track ahead, some far into the fog, with walls and obstacles beside and on it.
DrawList arenaScene() {
    // Thirty hundred boxes make 300 rows of ten across the track, 1.2 apart, so z runs from 0 to
    // 299 * 1.2 = 358.8, well beyond the fog's 120. Everything derives from the index, with no
    // random numbers, so both calls in main build identical boxes and all the benchmarks draw the
    // same scene.
    DrawList list;
    list.camera.position = {0.0f, 4.0f, -8.0f};
    list.camera.target = {0.0f, 1.0f, 12.0f};
    list.fog = {true, {0.7f, 0.75f, 0.85f, 1.0f}, 20.0f, 120.0f};
    list.boxes.reserve(kBoxes);
    for (int i = 0; i < kBoxes; ++i) {
        const float z = static_cast<float>(i / 10) * 1.2f;
        const float x = static_cast<float>(i % 10) - 4.5f;
        const float h = 0.5f + static_cast<float>((i * 7) % 5) * 0.4f;
        // The centre sits half a height above -1, so boxes of every height stand on the same
        // floor: h = 2.1 gives a centre at 0.05 and a span from -1 to 1.1.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {x * 1.1f, h * 0.5f - 1.0f, z});
        // Rotation is multiplied in before scale, so a vertex is scaled first and then turned. The
        // other order would shear the boxes, since their width and depth differ.
        m = glm::rotate(m, 0.1f * static_cast<float>(i % 7), {0.0f, 1.0f, 0.0f});
        m = glm::scale(m, {1.0f, h, 1.1f});
        list.boxes.push_back({m, {0.3f + 0.07f * static_cast<float>(i % 10), 0.5f, 0.6f, 1.0f}});
    }
    return list;
}

// A run's interface: gauge, distance, timer, pause button and a few labels.
void addHud(DrawList& list, const std::string* texts) {
    // The gauge and the timer start as copies of this item and override only what differs. The
    // timer copies it rather than the gauge, and so keeps the dark colour.
    UiItem back;
    back.rect = {40, 640, 400, 36};
    back.color = {0.1f, 0.1f, 0.15f, 0.8f};
    list.ui.push_back(back);
    UiItem gauge = back;
    gauge.rect = {44, 644, 392, 28};
    gauge.color = {0.2f, 0.85f, 0.4f, 1.0f};
    gauge.fill = platform::FillMethod::Horizontal;
    gauge.fillAmount = 0.6f;
    list.ui.push_back(gauge);
    UiItem timer = back;
    timer.rect = {1160, 20, 90, 90};
    timer.fill = platform::FillMethod::Radial360;
    timer.fillAmount = 0.3f;
    list.ui.push_back(timer);
    for (int i = 0; i < 4; ++i) {
        UiItem text;
        text.kind = UiItem::Kind::Text;
        // The item holds a pointer to the caller's string, so the four strings must outlive every
        // draw of the list. main keeps them in a local array for that reason.
        text.text = &texts[i];
        text.rect = {20.0f, 20.0f + 50.0f * static_cast<float>(i), 600.0f, 48.0f};
        text.fontSize = i == 0 ? 40.0f : 24.0f;
        text.align = platform::TextAlign::MiddleLeft;
        list.ui.push_back(text);
    }
}

// A mat4 attribute takes one location per column, so iModel fills 2 to 5 and the colour has to
// start at 6. These numbers must match the attribute set-up in BareLoop::init.
const char* kBareVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() { vColor = iColor; gl_Position = uViewProj * iModel * vec4(aPosition, 1.0); }
)";
const char* kBareFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The least a frame of instanced boxes can do: clear, upload, one draw.
class BareLoop {
  public:
    // Needs a current GL context and must succeed before draw is called. The program is built
    // first, so a failed build returns with its message in error before any buffer is made.
    bool init(std::string& error) {
        if (!program_.build("bare", kBareVertex, kBareFragment, error)) return false;
        // The same 36-vertex cube, wound outwards, that the renderer draws.
        float vertices[36 * 3];
        const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        int k = 0;
        for (const glm::vec3& n : normals) {
            // Any axis not parallel to n will do, or the cross product would be zero. As v is n x
            // u, u x v is n again and the corners run counter-clockwise seen from outside: n =
            // (0,0,1) gives u = (1,0,0), v = (0,1,0).
            const glm::vec3 u = glm::abs(n.x) > 0.0f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
            glm::vec3 v = glm::cross(n, u);
            const glm::vec3 c0 = n * 0.5f;
            const glm::vec3 corners[4] = {c0 - u * 0.5f - v * 0.5f, c0 + u * 0.5f - v * 0.5f,
                                          c0 + u * 0.5f + v * 0.5f, c0 - u * 0.5f + v * 0.5f};
            // Two triangles share the diagonal from corner 0 to corner 2. Six faces of six
            // vertices with three floats each fill the 108 floats exactly.
            for (int index : {0, 1, 2, 0, 2, 3}) {
                for (int axis = 0; axis < 3; ++axis) vertices[k++] = corners[index][axis];
            }
        }
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &cubeVbo_);
        glBindBuffer(GL_ARRAY_BUFFER, cubeVbo_);
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // The pointer call records whichever buffer is bound at that moment, so the cube's buffer
        // must be bound here and the instance buffer for the calls below.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
        glGenBuffers(1, &instanceVbo_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // The matrix columns lie 16 bytes apart, at offsets 0, 16, 32 and 48. A divisor of 1
        // advances them once per box instead of once per vertex.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(2 + c);
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance),
                                  reinterpret_cast<void*>(c * sizeof(glm::vec4)));
            glVertexAttribDivisor(2 + c, 1);
        }
        glEnableVertexAttribArray(6);
        // Offset 64 is the first byte after the four matrix columns, so this relies on the colour
        // following the matrix directly in BoxInstance.
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance), reinterpret_cast<void*>(64));
        glVertexAttribDivisor(6, 1);
        return true;
    }

    // The renderer draws in the same context, so the state this draw relies on is set again each
    // time instead of being assumed from the last call.
    void draw(const DrawList& list, glm::ivec2 size) {
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.4f, 0.6f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        // The cube's outward faces are counter-clockwise, so calling clockwise the front keeps
        // them only because the view and projection together mirror the scene. Under a matrix that
        // does not mirror, culling would leave the inner faces.
        glFrontFace(GL_CW);
        program_.use();
        const glm::mat4 viewProj = platform::GlRenderer::projectionMatrix(list.camera, size) *
                                   platform::GlRenderer::viewMatrix(list.camera);
        glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glBindVertexArray(vao_);
        const auto bytes = static_cast<GLsizeiptr>(list.boxes.size() * sizeof(BoxInstance));
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Passing null first gives the buffer new storage, so the driver need not wait for an
        // earlier draw still reading the old contents.
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.boxes.data());
        glDrawArraysInstanced(GL_TRIANGLES, 0, 36, static_cast<GLsizei>(list.boxes.size()));
    }

  private:
    platform::GlProgram program_;
    GLuint vao_ = 0, cubeVbo_ = 0, instanceVbo_ = 0;
};

struct Times {
    double realMs = 0.0;
    double cpuMs = 0.0;
};

// Keeps the console output and remembers each benchmark's per-frame times for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the mean stands for the benchmark.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            // With three repetitions the individual runs are skipped and only their mean is kept.
            // Runs without iterations are dropped before the division below.
            if ((!single && !mean) || run.iterations == 0) continue;
            const double n = static_cast<double>(run.iterations);
            // Accumulated seconds become milliseconds per frame: 2 s over 400 iterations is 5 ms.
            // The function name lacks the suffix that UseRealTime adds to the full name, so main
            // can look it up exactly as registered.
            times[run.run_name.function_name] = {run.real_accumulated_time * 1e3 / n,
                                                 run.cpu_accumulated_time * 1e3 / n};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Times> times;
};

// Gives 0 when the file cannot be opened or has no such line. Only the first word of each line is
// compared, and the rest is skipped.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Declared before the renderer and the bare loop, so it is destroyed after them.
    platform::SdlWindow window;
    if (!bench::openWindow(window, "render_bench")) return 0;
    std::string error;
    // Taken before the renderer exists, as the baseline for the memory line at the end.
    const long residentWithContext = residentKilobytes();
    platform::GlRenderer renderer;
    BareLoop bare;
    if (!renderer.init(SOULRUN_CONTENT_DIR, error) || !bare.init(error)) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size = window.drawableSize();
    const DrawList boxes = arenaScene();
    DrawList withHud = arenaScene();
    const std::string texts[4] = {"1234 m", "Record 2048 m", "Gold 350", "Level 7"};
    addHud(withHud, texts);

    // Mesa compiles shaders and sizes buffers on the first frames; keep that out of every measurement.
    for (int i = 0; i < 30; ++i) {
        renderer.render(withHud, size);
        bare.draw(boxes, size);
    }
    glFinish();

    // The returned function refers to the list itself, not a copy, so the lists must live until
    // the benchmarks have run.
    const auto rendered = [&](const DrawList& list) {
        return [&renderer, &list, size](benchmark::State& state) {
            // One uncounted frame after the switch from another list keeps any one-off growth for
            // this list out of the allocation count.
            renderer.render(list, size);
            glFinish();
            const long before = static_cast<long>(test::allocationCount());
            for (auto _ : state) {
                renderer.render(list, size);
                glFinish();
            }
            state.counters["allocs/frame"] =
                static_cast<double>(static_cast<long>(test::allocationCount()) - before) /
                static_cast<double>(state.iterations());
        };
    };
    benchmark::RegisterBenchmark("GlRenderer/3000boxes", rendered(boxes))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GlRenderer/3000boxes+hud", rendered(withHud))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareInstanced/3000boxes",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         bare.draw(boxes, size);
                                         glFinish();
                                     }
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto base = reporter.times.find("BareInstanced/3000boxes");
    // A command-line filter may leave the bare loop out, and then there is nothing to divide by
    // and no ratios are printed.
    if (base != reporter.times.end()) {
        for (const auto& [name, t] : reporter.times) {
            if (name.rfind("GlRenderer", 0) != 0) continue;
            std::printf(
                "%s: %.2f ms a frame (%.2f ms on this thread), %.2fx the bare loop (%.2fx on this thread)\n",
                name.c_str(), t.realMs, t.cpuMs, t.realMs / base->second.realMs,
                t.cpuMs / base->second.cpuMs);
        }
    }
    std::printf("resident memory: %ld MB, of which %ld MB with the window and GL context alone\n",
                residentKilobytes() / 1024, residentWithContext / 1024);
    benchmark::Shutdown();
    return 0;
}
