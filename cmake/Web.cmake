# The browser build (configured with emcmake; see scripts/web/build.sh): the same sources, with
# the libraries that scripts/web/build-deps.sh built from Debian's sources into RUNNER_WEB_PREFIX.
#
# It defines the same imported targets the desktop finds on the system (PkgConfig::SDL2,
# PkgConfig::SQLITE3, box2d::box2d, Threads::Threads), so the layers link exactly as they do on
# the desktop, and it chooses each adapter's browser side: a file under a folder named web/ is
# built only here, one under desktop/ only on the desktop (see RunnerPlatformSources below).

set(RUNNER_WEB_PREFIX "${CMAKE_BINARY_DIR}/../web-deps/prefix" CACHE PATH
    "Where scripts/web/build-deps.sh installed the WebAssembly libraries")
get_filename_component(RUNNER_WEB_PREFIX "${RUNNER_WEB_PREFIX}" ABSOLUTE)
if(NOT EXISTS "${RUNNER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly libraries in ${RUNNER_WEB_PREFIX}: run scripts/web/build-deps.sh first")
endif()

# Exceptions are off by default in emscripten, and catch blocks then silently do nothing: the
# game catches them (a failing callback is logged and the next frame runs), so both compile and
# link turn them on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(_runner_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set(libs "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${RUNNER_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# SDL and its libraries, by their full paths: "-lSDL2_mixer" or "-sUSE_SDL=2" would ask
# emscripten for its ports, which download.
set(SDL2_INCLUDE_DIRS "${RUNNER_WEB_PREFIX}/include/SDL2" "${RUNNER_WEB_PREFIX}/include")
_runner_web_library(PkgConfig::SDL2 INCLUDES ${SDL2_INCLUDE_DIRS}
                    LIBS SDL2_mixer SDL2_ttf SDL2_image freetype SDL2)
set(SQLITE3_INCLUDE_DIRS "${RUNNER_WEB_PREFIX}/include")
_runner_web_library(PkgConfig::SQLITE3 INCLUDES ${SQLITE3_INCLUDE_DIRS} LIBS sqlite3)
_runner_web_library(box2d::box2d INCLUDES "${RUNNER_WEB_PREFIX}/include" LIBS box2d)
# The page runs on one thread: an empty target, so nothing turns on emscripten's pthreads (which
# would need cross-origin isolation headers from the server).
# nlohmann's JSON is header-only: Debian's copy, seen through a folder of its own so that the
# rest of the host's /usr/include stays out of the browser build.
set(RUNNER_WEB_JSON_INCLUDE "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${RUNNER_WEB_JSON_INCLUDE}")
if(NOT EXISTS "${RUNNER_WEB_JSON_INCLUDE}/nlohmann")
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "no /usr/include/nlohmann/json.hpp: install nlohmann-json3-dev (scripts/install-deps.sh)")
  endif()
  file(CREATE_LINK /usr/include/nlohmann "${RUNNER_WEB_JSON_INCLUDE}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RUNNER_WEB_JSON_INCLUDE}")
add_library(Threads::Threads INTERFACE IMPORTED)
set(RUNNER_BOX2D_INCLUDE_DIR "${RUNNER_WEB_PREFIX}/include" CACHE PATH "")
set(RUNNER_SQLITE3_INCLUDE_DIR "${RUNNER_WEB_PREFIX}/include" CACHE PATH "")

# The game's files are packed into runner.data and appear under /assets in the page.
set(RUNNER_ASSET_DIR "/assets")

# Link options of the game's page module; the page itself is assets/web/index.html.
function(runner_web_executable target)
  set(site "${CMAKE_BINARY_DIR}/site")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  set(noto "/usr/share/fonts/truetype/noto")
  file(WRITE "${CMAKE_BINARY_DIR}/library-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    # The browser calls each frame (emscripten_set_main_loop): no ASYNCIFY.
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=16MB
    -sTOTAL_STACK=1MB
    -sEXIT_RUNTIME=0
    -sFETCH=1  # the online scores' requests (platform/web/HttpClient.cpp), part of emscripten
    # WebGL's extensions are not all turned on at the start (a tenth of a second of a phone's
    # start, in the task that makes the context): SDL's renderer draws with WebGL 1's own.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sEXPORTED_RUNTIME_METHODS=[FS,ENV,UTF8ToString]
    # SDL's audio and main loop call these runtime functions (named in a file: a "$" in a link
    # option does not survive CMake's quoting for Ninja).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json"
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/Storage.js"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/engine/runtime/web/DrawingRatio.js"
    # The level texts and art, and the Latin, Greek and Cyrillic faces at the paths the game's
    # font table names (the CJK faces are fetched when a language needs them: see below).
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/levels@/assets/levels"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/art@/assets/art"
    "SHELL:--preload-file ${noto}/NotoSans-Bold.ttf@${noto}/NotoSans-Bold.ttf"
    "SHELL:--preload-file ${noto}/NotoSans-Regular.ttf@${noto}/NotoSans-Regular.ttf")
  # runner.data is written by the link: it is redone when a packed file changes.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/levels/*" "${CMAKE_SOURCE_DIR}/assets/art/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/Storage.js"
               "${CMAKE_SOURCE_DIR}/src/engine/runtime/web/DrawingRatio.js" ${packed})

  # The page, its style and script, the manifest and the icons beside the module.
  set(outputs "")
  foreach(file index.html page.css page.js sw.js runner.webmanifest)
    add_custom_command(OUTPUT "${site}/${file}"
                       COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/web/${file}" "${site}/${file}"
                       DEPENDS "${CMAKE_SOURCE_DIR}/assets/web/${file}")
    list(APPEND outputs "${site}/${file}")
  endforeach()
  find_program(RUNNER_RSVG_CONVERT rsvg-convert REQUIRED)
  set(icon_work "${CMAKE_BINARY_DIR}/icon")
  foreach(size 192 512)
    add_custom_command(OUTPUT "${site}/icon-${size}.png"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${icon_work}"
                       COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/web/icon.svg"
                               "${CMAKE_SOURCE_DIR}/assets/art/player.svg" "${icon_work}"
                       COMMAND ${RUNNER_RSVG_CONVERT} -w ${size} -h ${size} "${icon_work}/icon.svg"
                               -o "${site}/icon-${size}.png"
                       DEPENDS "${CMAKE_SOURCE_DIR}/assets/web/icon.svg" "${CMAKE_SOURCE_DIR}/assets/art/player.svg")
    list(APPEND outputs "${site}/icon-${size}.png")
  endforeach()

  # One face per CJK language, cut down to the characters of the game's texts in that language
  # (the character sets the translation importer writes), fetched by the page only when that
  # language is shown (engine/ui/web/FontFiles.cpp). The weight is the one the language table
  # names for it; the other weight's name uses the same face.
  find_program(RUNNER_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)  # Debian's, with fontTools
  set(notocjk "/usr/share/fonts/opentype/noto")
  set(charsets "${CMAKE_SOURCE_DIR}/assets/translations")
  foreach(cjk_face "jp;Regular;0;Japanese" "kr;Regular;1;Korean" "sc;Bold;2;ChineseSimplified"
               "tc;Regular;3;ChineseTraditional")
    list(GET cjk_face 0 language)
    list(GET cjk_face 1 weight)
    list(GET cjk_face 2 face)
    list(GET cjk_face 3 charset)
    set(font "${site}/fonts/NotoSansCJK${language}.otf")
    add_custom_command(OUTPUT "${font}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${site}/fonts"
                       COMMAND ${RUNNER_SYSTEM_PYTHON} -m fontTools.subset "${notocjk}/NotoSansCJK-${weight}.ttc"
                               --font-number=${face} "--text-file=${charsets}/_GeneratedCharacterSet${charset}.txt"
                               --layout-features= --no-hinting "--output-file=${font}"
                       DEPENDS "${charsets}/_GeneratedCharacterSet${charset}.txt"
                       COMMENT "Cutting down the ${language} CJK face to the game's characters")
    list(APPEND outputs "${font}")
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${outputs})

  # Once the module and the page are in place: the compressed copies beside the files and the
  # list of files (files.js) that the loading bar and the service worker read. It runs at every
  # build, and rewrites only what changed.
  find_program(RUNNER_NODE node REQUIRED)
  add_custom_target(${target}_site ALL
                    COMMAND ${RUNNER_NODE} "${CMAKE_SOURCE_DIR}/scripts/web/pack-site.js" "${site}"
                    COMMENT "Compressing the site and listing its files")
  add_dependencies(${target}_site ${target} ${target}_page)
endfunction()
