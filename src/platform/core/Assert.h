#pragma once
// Engine misuse that would corrupt the running world (a scene destroyed while its frame walks it, routines
// nested without end) stops the program with a line that says what to do instead. It is checked in every
// build: the checks cost a comparison, and a game that goes on after such a call reads freed memory.
//
//     SOULRUN_ASSERT(!locked_, "World::destroySceneObjects() during a frame: call
//     SceneManager::loadScene()");
//
// Bad content or a bad index during play is not misuse: that logs one line and keeps the state.

namespace platform::detail {
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file,
                                  int line) noexcept;
}

#define SOULRUN_ASSERT(condition, message)                                                \
    do {                                                                                  \
        if (!(condition)) [[unlikely]]                                                    \
            ::platform::detail::assertionFailed(#condition, message, __FILE__, __LINE__); \
    } while (false)
