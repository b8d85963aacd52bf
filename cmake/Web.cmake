# The web flavour (UMBRAL_WEB=ON under emcmake; tools/web.sh runs it): the libraries come from
# UMBRAL_WEB_PREFIX (Debian's sources built with emcc), the header-only ones from
# UMBRAL_WEB_HEADERS (a folder of their own: /usr/include would shadow emscripten's libc).
# No threads (a page without cross-origin isolation has no SharedArrayBuffer), wasm exceptions,
# wasm SIMD. Two programs: the page's (site/; tools/web-site.py adds the page around it) and
# the headless game under node (node/).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "UMBRAL_WEB needs emscripten's toolchain: run tools/web.sh (or emcmake cmake ...)")
endif()
set(UMBRAL_WEB_PREFIX "" CACHE PATH "The web libraries (tools/web.sh's cache)")
set(UMBRAL_WEB_HEADERS "" CACHE PATH "nlohmann/ and CLI/ headers")
if(NOT IS_DIRECTORY "${UMBRAL_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${UMBRAL_WEB_HEADERS}")
  message(FATAL_ERROR "UMBRAL_WEB_PREFIX and UMBRAL_WEB_HEADERS must name the folders tools/web.sh makes")
endif()

# -O2 rather than -O3: as fast in the page (bench/web_frames.sh, within the noise), and the
# .wasm 3 % smaller, under its 4.5 MB budget.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(UMBRAL_TESTS OFF)
set(UMBRAL_BENCH OFF)
# libc++ 13 lacks a few C++20 pieces the game uses: cmake/libcxx13 fills them in, first on the
# path and before every file (precompiled headers would have to come before it: none here).
set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/libcxx13)
add_compile_options(-include ${CMAKE_SOURCE_DIR}/cmake/libcxx13/shims.h -fwasm-exceptions
  -Wno-deprecated-experimental-coroutine)
# Every browser of the last years runs wasm SIMD; OFF only to measure what it brings.
option(UMBRAL_WEB_SIMD "Compile the game with wasm SIMD" ON)
if(UMBRAL_WEB_SIMD)
  add_compile_options(-msimd128)
endif()
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The optimising link runs a node tool that needs acorn, which Debian keeps in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${UMBRAL_WEB_HEADERS})
add_library(box2d::box2d STATIC IMPORTED)
set_target_properties(box2d::box2d PROPERTIES IMPORTED_LOCATION ${UMBRAL_WEB_PREFIX}/lib/libbox2d.a
  INTERFACE_INCLUDE_DIRECTORIES ${UMBRAL_WEB_PREFIX}/include)
add_library(Threads::Threads INTERFACE IMPORTED)  # none: every thread has a path without one

# SDL2, SDL2_ttf over FreeType, libpng over zlib; no fontconfig (the font is packed: data/fonts).
# Not imported, so its folders come with -I, before emscripten's own SDL 1 headers.
add_library(umbral_web_sdl INTERFACE)
target_include_directories(umbral_web_sdl INTERFACE ${UMBRAL_WEB_PREFIX}/include/SDL2 ${UMBRAL_WEB_PREFIX}/include)
target_link_libraries(umbral_web_sdl INTERFACE ${UMBRAL_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${UMBRAL_WEB_PREFIX}/lib/libfreetype.a ${UMBRAL_WEB_PREFIX}/lib/libpng16.a ${UMBRAL_WEB_PREFIX}/lib/libz.a
  ${UMBRAL_WEB_PREFIX}/lib/libSDL2.a)
add_library(PkgConfig::UMBRAL_SDL ALIAS umbral_web_sdl)

find_file(UMBRAL_WEB_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT UMBRAL_WEB_FONT)
  message(FATAL_ERROR "DejaVuSans.ttf not found (package fonts-dejavu-core)")
endif()

function(umbral_web_targets)
  # The headless game under node, on the machine's own files: same options and output as
  # `umbral --headless`.
  add_executable(umbral_node src/runner/main.cpp)
  target_compile_definitions(umbral_node PRIVATE UMBRAL_NO_WINDOW=1)
  target_link_libraries(umbral_node PRIVATE umbral_runner)
  # Compiled at once from the file: node 20 would otherwise fetch() it as a URL and fail.
  target_link_options(umbral_node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(umbral_node PROPERTIES OUTPUT_NAME umbral RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
  add_dependencies(umbral_node catalogs)  # read from data/ like the native game

  # The page's game: the scene data and its pictures, and the font, packed beside it
  # (umbral.data), the save folder kept by the page (docs/web.md).
  set(site ${CMAKE_BINARY_DIR}/site)
  # In a file: the names begin with $, which no shell should see.
  file(WRITE ${CMAKE_BINARY_DIR}/audio-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  add_executable(umbral_web src/runner/main.cpp)
  target_link_libraries(umbral_web PRIVATE umbral_frontend)
  target_link_options(umbral_web PRIVATE
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"ENV\",\"callMain\",\"addRunDependency\",\"removeRunDependency\"]"
    # SDL's audio calls these from JS; without them the page dies when sound opens.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/audio-funcs.json"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/data@/data"
    "SHELL:--preload-file ${UMBRAL_WEB_FONT}@/data/fonts/DejaVuSans.ttf")
  set_target_properties(umbral_web PROPERTIES OUTPUT_NAME umbral RUNTIME_OUTPUT_DIRECTORY ${site})
  # What is packed is staged first: data/ without the catalogs' sources, the pictures
  # recompressed (tools/web-data.sh); staged on every build, only what changed is redone.
  add_custom_target(webdata
    COMMAND ${CMAKE_SOURCE_DIR}/tools/web-data.sh ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
    COMMENT "Staging the page's data"
    VERBATIM)
  add_dependencies(webdata art catalogs)  # the pictures and the catalogs go into the pack
  add_dependencies(umbral_web webdata)
  # A change to the data packs it again.
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
  set_property(TARGET umbral_web APPEND PROPERTY LINK_DEPENDS ${data_files})

endfunction()
