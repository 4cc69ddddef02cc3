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

# C++ exceptions carry the content's load errors to the one line the player sees; the coroutines are
# the technical specification's, which this compiler warns of as going in its next version
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
