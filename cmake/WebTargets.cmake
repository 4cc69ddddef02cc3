# The web targets: the game as a page (script, wasm and the content's data package in build/web), and the
# headless game as a node program for measuring the wasm against the native build.
set(SOULRUN_SITE_DIR ${CMAKE_SOURCE_DIR}/build/web)

add_executable(soulrun_node EXCLUDE_FROM_ALL src/app/main.cpp)
target_link_libraries(soulrun_node PRIVATE soulrun_app soulrun_game soulrun_engine)
target_compile_definitions(soulrun_node PRIVATE SOULRUN_INSTALLED_CONTENT="../share/soulrun")
# node reaches the real file system, so the program reads content/ where a native build does
target_link_options(soulrun_node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1 --pre-js ${CMAKE_SOURCE_DIR}/src/platform/backend/web/node-pre.js)

# The page: the renderer's sources are the desktop's, drawing with WebGL 2
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/platform/backend/web/*.cpp src/app/web/*.cpp)
set(SHARED_GL_SOURCES GlRenderer GlProgram GlTextureCache GlFontCache FontAtlas FontFile TextLayout PictureFile
                      TrueTypeCheck)
list(TRANSFORM SHARED_GL_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/platform/backend/sdl/)
list(TRANSFORM SHARED_GL_SOURCES APPEND .cpp)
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
  "-sEXPORTED_FUNCTIONS=_main,_soulrun_state,_soulrun_rect" "-sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall,FS"
  --pre-js ${CMAKE_SOURCE_DIR}/src/platform/backend/web/data-pre.js
  --preload-file ${CMAKE_SOURCE_DIR}/content@/content)
# the page itself is ours: emscripten's page would need an HTML minifier that is not packaged
foreach(page_file index.html page.js page.css)
  configure_file(src/platform/backend/web/${page_file} ${SOULRUN_SITE_DIR}/${page_file} COPYONLY)
endforeach()
