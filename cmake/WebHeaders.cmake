# The web build compiles with emscripten's own C and C++ libraries; of the system's headers it sees only
# the header-only libraries it uses, each folder linked on its own, never all of /usr/include.
set(SOULRUN_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${SOULRUN_WEB_HEADERS})
foreach(folder nlohmann glm CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run tools/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${SOULRUN_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${SOULRUN_WEB_HEADERS})
endforeach()
set(STB_INCLUDE_DIRS /usr/include/stb)
add_library(soulrun_stb INTERFACE IMPORTED)
target_include_directories(soulrun_stb SYSTEM INTERFACE /usr/include/stb)

# C++ exceptions carry the content's load errors to the one line the player sees. "wasm" throws and catches
# with WebAssembly's own instructions (browsers since 2022); "js" is the older way, where every call that may
# unwind goes out to a JavaScript wrapper and back, which costs a frame of play a fifth of its time.
set(SOULRUN_WEB_EXCEPTIONS wasm CACHE STRING "How the web build's C++ exceptions work: wasm or js")
set_property(CACHE SOULRUN_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(SOULRUN_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(SOULRUN_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "SOULRUN_WEB_EXCEPTIONS is wasm or js, not '${SOULRUN_WEB_EXCEPTIONS}'")
endif()
# The release build is optimised as one program at the link (CMake's IPO check offers nothing for
# emscripten): the frame's small calls across the engine's and the game's files are inlined.
option(SOULRUN_WEB_LTO "Optimise the web build's release as one program at the link" ON)
if(SOULRUN_WEB_LTO AND CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-flto)
  add_link_options(-flto)
endif()
# the coroutines are the technical specification's, which this compiler warns of as going in its next version
add_compile_options(-Wno-deprecated-experimental-coroutine)
