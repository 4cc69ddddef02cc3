#pragma once
// A registry holder's process-wide fields are listed once, as X(type, name, value at process start), and
// SOULRUN_REGISTRY_FIELDS(LIST) makes of the list, inside the holder's public part:
//   struct Initial                     the values at process start (a fresh save record is made of them)
//   inline static type name            the fields themselves, the game's `Xp_manager::Xp`
//   resetToInitial()                   every field back to its value at process start (tests)
//   forEachField(visit)                visit("name", field) for each, in the list's order (the state dump)
// A type or value with a comma in it goes through an alias (`using Records = std::array<float, 4>;`).

#define SOULRUN_REGISTRY_INITIAL_VALUE(type, name, initial) type name = initial;
#define SOULRUN_REGISTRY_DECLARE(type, name, initial) inline static type name = initial;
#define SOULRUN_REGISTRY_RESET(type, name, initial) name = Initial{}.name;
#define SOULRUN_REGISTRY_VISIT(type, name, initial) visit(#name, name);

#define SOULRUN_REGISTRY_FIELDS(LIST)         \
    struct Initial {                          \
        LIST(SOULRUN_REGISTRY_INITIAL_VALUE)  \
    };                                        \
    LIST(SOULRUN_REGISTRY_DECLARE)            \
    static void resetToInitial() {            \
        LIST(SOULRUN_REGISTRY_RESET)          \
    }                                         \
    template <class Visit>                    \
    static void forEachField(Visit&& visit) { \
        LIST(SOULRUN_REGISTRY_VISIT)          \
    }
