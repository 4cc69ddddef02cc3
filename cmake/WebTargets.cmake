# The web targets: the game as a page (script, wasm and the content's data package in build/web), and the
# headless game as a node program for measuring the wasm against the native build.
set(SOULRUN_SITE_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page's files are written")
# Function names kept in the wasm, for tools/web-profile: a profile then names the game's functions, at the
# cost of a bigger download, so the page's own build leaves them out.
option(SOULRUN_WEB_PROFILING "Keep the wasm's function names for profiling" OFF)
if(SOULRUN_WEB_PROFILING)
  add_link_options(--profiling-funcs)
endif()

add_executable(soulrun_node EXCLUDE_FROM_ALL src/app/main.cpp)
target_link_libraries(soulrun_node PRIVATE soulrun_app soulrun_game soulrun_engine)
target_compile_definitions(soulrun_node PRIVATE SOULRUN_INSTALLED_CONTENT="../share/soulrun")
# node reaches the real file system, so the program reads content/ where a native build does
target_link_options(soulrun_node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1 --pre-js ${CMAKE_SOURCE_DIR}/src/platform/backend/web/node-pre.js)

# The page: the renderer's sources are the desktop's, drawing with WebGL 2
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/platform/backend/web/*.cpp src/app/web/*.cpp)
file(GLOB SHARED_GL_SOURCES CONFIGURE_DEPENDS src/platform/backend/gl/*.cpp)
add_executable(soulrun ${WEB_BACKEND_SOURCES} ${SHARED_GL_SOURCES})
target_link_libraries(soulrun PRIVATE soulrun_app soulrun_game soulrun_engine soulrun_stb)
# stb's own code trips warnings that are not ours to fix
set_source_files_properties(src/platform/backend/web/StbLibraries.cpp PROPERTIES COMPILE_OPTIONS "-Wno-error")
set_target_properties(soulrun PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SOULRUN_SITE_DIR})
file(GLOB_RECURSE SOULRUN_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET soulrun APPEND PROPERTY LINK_DEPENDS
             ${SOULRUN_CONTENT_FILES} ${CMAKE_SOURCE_DIR}/src/platform/backend/web/data-pre.js)
target_link_options(soulrun PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -lopenal -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main,_soulrun_state,_soulrun_rect,_soulrun_buttons" "-sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall,FS"
  --pre-js ${CMAKE_SOURCE_DIR}/src/platform/backend/web/data-pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
# the page itself is ours: emscripten's page would need an HTML minifier that is not packaged
foreach(page_file index.html page.css)
  configure_file(src/platform/backend/web/${page_file} ${SOULRUN_SITE_DIR}/${page_file} COPYONLY)
endforeach()
# the page checks for what the build's exceptions need of the browser
configure_file(src/platform/backend/web/page.js ${SOULRUN_SITE_DIR}/page.js @ONLY)

# The page carries its fonts cut down to the characters the game's text is drawn with (the ranges the font
# atlas bakes): a tenth of their size. Debian's fontTools cuts them.
find_program(SOULRUN_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB SOULRUN_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/fonts/*.ttf)
set(SOULRUN_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
set(SOULRUN_CUT_FONTS)
foreach(font ${SOULRUN_FONTS})
  get_filename_component(font_name ${font} NAME)
  add_custom_command(OUTPUT ${SOULRUN_WEB_FONTS}/${font_name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SOULRUN_WEB_FONTS}
    COMMAND ${SOULRUN_FONT_PYTHON} -m fontTools.subset ${font}
            "--unicodes=U+0020-007E,U+00A0-00FF,U+0400-045F,U+2010-2027,U+FFFD" --legacy-kern
            "--layout-features=*" --notdef-outline --drop-tables+=FFTM
            --output-file=${SOULRUN_WEB_FONTS}/${font_name}
    DEPENDS ${font} VERBATIM)
  list(APPEND SOULRUN_CUT_FONTS ${SOULRUN_WEB_FONTS}/${font_name})
endforeach()
add_custom_target(soulrun_web_fonts DEPENDS ${SOULRUN_CUT_FONTS})
add_dependencies(soulrun soulrun_web_fonts)
set_property(TARGET soulrun APPEND PROPERTY LINK_DEPENDS ${SOULRUN_CUT_FONTS})
target_link_options(soulrun PRIVATE "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/fonts/*.ttf"
                    "SHELL:--preload-file ${SOULRUN_WEB_FONTS}@/content/fonts")
