# The web build (preset `web`, Emscripten): the same engine and game compiled
# to WebAssembly, written to build-web/ as index.html, index.js, index.wasm,
# the start-up download index.data and the lazily fetched files under lazy/;
# then made an installable, offline web app (platform/web/release.py): hashed
# copies of the three, the manifest and icons, the service worker sw.js, and
# the precompressed files.
#
# The libraries come from scripts/web-deps.sh (a prefix outside the tree) and
# are linked by path: emcc turns -lSDL2_mixer and friends into its own ports,
# which download from the internet. The content pack is the native build's
# (build/data): build the default preset first.

set(TS_WEB_DEPS "$ENV{TS_WEB_DEPS}" CACHE PATH "Prefix of the web libraries (scripts/web-deps.sh)")
if(NOT TS_WEB_DEPS)
  set(TS_WEB_DEPS "$ENV{HOME}/.cache/twinsight-web" CACHE PATH "" FORCE)
endif()
set(TS_CONTENT_FROM "${PROJECT_SOURCE_DIR}/build/data" CACHE PATH "The content pack of the native build")
if(NOT EXISTS "${TS_CONTENT_FROM}/manifest/fonts.ini")
  message(FATAL_ERROR "No content pack in ${TS_CONTENT_FROM}: build the default preset first")
endif()
set(web_libs)
foreach(lib SDL2_mixer SDL2_ttf SDL2_image SDL2 freetype png16 jpeg z)
  set(file "${TS_WEB_DEPS}/lib/lib${lib}.a")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: run scripts/web-deps.sh")
  endif()
  list(APPEND web_libs "${file}")
endforeach()

# The header-only libraries, Debian's copies, without the rest of /usr/include.
set(web_headers "${CMAKE_BINARY_DIR}/headers")
file(COPY /usr/include/nlohmann DESTINATION "${web_headers}")
file(COPY /usr/include/SimpleIni.h DESTINATION "${web_headers}")

# The engine as it is; the browser's services (fetch for HTTP, the page's
# storage and links) are the backend's own, in platform/web/.
file(GLOB_RECURSE engine_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.cpp)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/i18n/*.cpp ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/widgets/*.cpp
  ${PROJECT_SOURCE_DIR}/play/*.cpp ${PROJECT_SOURCE_DIR}/screens/*.cpp ${PROJECT_SOURCE_DIR}/promo/*.cpp
  ${PROJECT_SOURCE_DIR}/game/*.cpp)
file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/*.cpp)

add_executable(twinsight_web ${engine_sources} ${game_sources} ${web_sources}
  ${PROJECT_SOURCE_DIR}/platform/common/Host.cpp ${PROJECT_SOURCE_DIR}/platform/common/DeployFile.cpp
  ${PROJECT_SOURCE_DIR}/platform/common/PointerQueue.cpp ${PROJECT_SOURCE_DIR}/platform/common/HouseAdWindow.cpp
  ${PROJECT_SOURCE_DIR}/platform/common/FirstFinger.cpp ${PROJECT_SOURCE_DIR}/platform/common/FrameChange.cpp
  ${PROJECT_SOURCE_DIR}/platform/desktop/Presenter.cpp)
target_include_directories(twinsight_web PRIVATE ${PROJECT_SOURCE_DIR})
target_include_directories(twinsight_web SYSTEM PRIVATE "${TS_WEB_DEPS}/include" "${TS_WEB_DEPS}/include/SDL2"
  "${web_headers}")
target_compile_definitions(twinsight_web PRIVATE SI_NO_CONVERSION)
# libc++ 13 lacks the floating-point charconv the engine uses (see the header).
# Clang also warns of fields the desktop renderer keeps for later; GCC does not.
target_compile_options(twinsight_web PRIVATE -O2
  "SHELL:-include ${PROJECT_SOURCE_DIR}/platform/web/compat/FloatCharconv.h" -Wno-unused-private-field)
set_target_properties(twinsight_web PROPERTIES OUTPUT_NAME index SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# The start-up download: manifests, the art of the splash and the start
# screen (which write no text), the short sounds, the level table and
# credits, at the paths the manifests name. The fonts are fetched as the game
# starts, and a screen that writes before they are here waits for them; the
# level pictures and the fallback fonts are fetched when needed (LazyFiles);
# the music and the rest of the UI art (pack/later.txt names it) are fetched
# after the first screen, and any of that art a screen needs sooner is
# fetched for that screen.
set(first_screen_art splash.png bg_start.png cartel.png play9.png back.png btn_levels.png btn_more.png
  btn_options.png btn_stats.png)
file(GLOB ui_art RELATIVE "${TS_CONTENT_FROM}/ui" CONFIGURE_DEPENDS "${TS_CONTENT_FROM}/ui/*")
set(preload
  "${CMAKE_BINARY_DIR}/pack/manifest@/data/manifest"
  "${CMAKE_BINARY_DIR}/pack/sounds@/data/sounds" "${TS_CONTENT_FROM}/levels/table.txt@/data/levels/table.txt"
  "${TS_CONTENT_FROM}/levels/credits.txt@/data/levels/credits.txt" "${TS_CONTENT_FROM}/deploy.ini@/data/deploy.ini"
  "${TS_CONTENT_FROM}/promo@/data/promo" "${CMAKE_BINARY_DIR}/pack/later.txt@/data/later.txt")
set(later_art)
set(later_list "")
foreach(art IN LISTS ui_art)
  if(art IN_LIST first_screen_art)
    list(APPEND preload "${TS_CONTENT_FROM}/ui/${art}@/data/ui/${art}")
  else()
    list(APPEND later_art "${art}")
    string(APPEND later_list "/data/ui/${art}\n")
  endif()
endforeach()
file(WRITE "${CMAKE_BINARY_DIR}/pack/later.txt.in" "${later_list}")
configure_file("${CMAKE_BINARY_DIR}/pack/later.txt.in" "${CMAKE_BINARY_DIR}/pack/later.txt" COPYONLY)
set(lazy_fonts)
file(STRINGS "${TS_CONTENT_FROM}/manifest/fonts.ini" font_lines REGEX "^(file|fallback) *=")
foreach(line IN LISTS font_lines)
  string(REGEX REPLACE "^(file|fallback) *= *([^ ;]+).*$" "\\1;\\2" parts "${line}")
  list(GET parts 0 key)
  list(GET parts 1 path)
  if(NOT IS_ABSOLUTE "${path}")
    # A font of the pack itself, named from the pack's folder.
    set(source "${TS_CONTENT_FROM}/${path}")
    set(path "/data/${path}")
  else()
    set(source "${path}")
  endif()
  list(APPEND lazy_fonts "${source}@${path}")
endforeach()
list(REMOVE_DUPLICATES preload)
list(REMOVE_DUPLICATES lazy_fonts)
set(preload_flags)
foreach(p IN LISTS preload)
  list(APPEND preload_flags "SHELL:--preload-file ${p}")
endforeach()

# SDL's 2D renderer needs no WebGL extension: none is enabled at start (each
# costs the page a wait for the GPU process; there are dozens).
set(web_gl_flags -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)

# SDL's audio and timers call these JS helpers, which emcc leaves out unless
# asked for; a file keeps their "$" names away from make and the shell.
file(WRITE "${CMAKE_BINARY_DIR}/js-library-funcs.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(twinsight_web PRIVATE -O2 ${preload_flags}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFETCH=1 -lidbfs.js -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_ts_web_back,_ts_web_online,_ts_web_state,_ts_web_storage_ready
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/js-library-funcs.json"
  ${web_gl_flags})
target_link_libraries(twinsight_web PRIVATE ${web_libs})
set_property(TARGET twinsight_web APPEND PROPERTY LINK_DEPENDS ${web_libs} "${CMAKE_BINARY_DIR}/pack/sounds.stamp"
  "${CMAKE_BINARY_DIR}/pack/manifest.stamp" "${TS_CONTENT_FROM}/manifest/fonts.ini" "${TS_CONTENT_FROM}/manifest/ui.ini" "${CMAKE_BINARY_DIR}/pack/later.txt")

# The lazily fetched files beside the page.
set(lazy_dir "${CMAKE_BINARY_DIR}/lazy")
set(lazy_copies)
foreach(f IN LISTS lazy_fonts)
  string(REPLACE "@" ";" parts "${f}")
  list(GET parts 0 source)
  list(GET parts 1 path)
  list(APPEND lazy_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${lazy_dir}${path}")
endforeach()
foreach(art IN LISTS later_art)
  list(APPEND lazy_copies COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TS_CONTENT_FROM}/ui/${art}"
       "${lazy_dir}/data/ui/${art}")
endforeach()
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/lazy.stamp"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${TS_CONTENT_FROM}/levels" "${lazy_dir}/data/levels"
  ${lazy_copies}
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/lazy.stamp"
  DEPENDS "${TS_CONTENT_FROM}/levels/table.txt" "${TS_CONTENT_FROM}/manifest/ui.ini"
  COMMENT "Lazily fetched files: level pictures, fonts, the UI art of later screens")
file(GLOB pack_sounds "${TS_CONTENT_FROM}/sounds/*")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/pack/sounds.stamp"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/platform/web/pack-sounds.py" "${TS_CONTENT_FROM}/sounds"
          "${CMAKE_BINARY_DIR}/pack/sounds" "${lazy_dir}/data/sounds"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/pack/sounds.stamp"
  DEPENDS ${pack_sounds} "${PROJECT_SOURCE_DIR}/platform/web/pack-sounds.py"
  COMMENT "Sounds: the short ones for the start-up download, the music (as IMA ADPCM) for later")
file(GLOB pack_manifests "${TS_CONTENT_FROM}/manifest/*")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/pack/manifest.stamp"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/platform/web/pack-manifest.py" "${TS_CONTENT_FROM}"
          "${CMAKE_BINARY_DIR}/pack/manifest"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/pack/manifest.stamp"
  DEPENDS ${pack_manifests} "${PROJECT_SOURCE_DIR}/platform/web/pack-manifest.py"
  COMMENT "Manifests of the start-up download, with the size of each UI picture")
add_custom_target(web_page ALL DEPENDS "${CMAKE_BINARY_DIR}/lazy.stamp" "${CMAKE_BINARY_DIR}/pack/sounds.stamp"
  "${CMAKE_BINARY_DIR}/pack/manifest.stamp")
add_dependencies(twinsight_web web_page)

# The web app around the linked game: hashed copies, the page naming them,
# the manifest and icons, the service worker, the precompressed files.
set(shell_dir "${PROJECT_SOURCE_DIR}/platform/web/shell")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/release.stamp"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/platform/web/release.py" "${CMAKE_BINARY_DIR}" "${shell_dir}"
          "${TS_CONTENT_FROM}/web"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/release.stamp"
  DEPENDS twinsight_web "${PROJECT_SOURCE_DIR}/platform/web/release.py" "${shell_dir}/index.html"
          "${shell_dir}/sw.js" "${shell_dir}/manifest.webmanifest" "${CMAKE_BINARY_DIR}/lazy.stamp"
          "${CMAKE_BINARY_DIR}/pack/sounds.stamp" "${TS_CONTENT_FROM}/web/icon-512.png"
  COMMENT "The web app: hashed files, index.html, manifest, icons, sw.js, precompressed copies")
add_custom_target(web_release ALL DEPENDS "${CMAKE_BINARY_DIR}/release.stamp")

# The browser test's probe of the HTTP backend and the device
# (tests/web/PlatformProbe.cpp) and the files it fetches, under probe/: not
# part of the game.
set(probe_dir "${CMAKE_BINARY_DIR}/probe")
add_executable(web_probe ${PROJECT_SOURCE_DIR}/tests/web/PlatformProbe.cpp ${PROJECT_SOURCE_DIR}/platform/web/WebHttp.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/WebOs.cpp ${PROJECT_SOURCE_DIR}/platform/web/WebStorage.cpp
  ${PROJECT_SOURCE_DIR}/engine/device/Device.cpp ${PROJECT_SOURCE_DIR}/engine/net/Addresses.cpp
  ${PROJECT_SOURCE_DIR}/engine/gfx/ImageHeader.cpp ${PROJECT_SOURCE_DIR}/engine/gfx/PictureDecoder.cpp
  ${PROJECT_SOURCE_DIR}/engine/net/HttpAnswer.cpp
  ${PROJECT_SOURCE_DIR}/engine/EventLog.cpp)
target_include_directories(web_probe PRIVATE ${PROJECT_SOURCE_DIR})
target_include_directories(web_probe SYSTEM PRIVATE "${TS_WEB_DEPS}/include" "${TS_WEB_DEPS}/include/SDL2"
  "${web_headers}")
target_compile_options(web_probe PRIVATE -O2)
target_link_options(web_probe PRIVATE -O2 -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/js-library-funcs.json")
target_link_libraries(web_probe PRIVATE ${web_libs})
set_target_properties(web_probe PROPERTIES OUTPUT_NAME probe SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${probe_dir}")
string(REPEAT "0123456789" 4000 over_cap_text)
file(WRITE "${probe_dir}/small.txt" "hello from the server")
file(WRITE "${probe_dir}/big.txt" "${over_cap_text}")
file(WRITE "${probe_dir}/index.html"
  "<!doctype html><meta charset=utf-8><title>Platform probe</title>
<script>window.opened = []; window.open = function(u, t) { window.opened.push([u, t]); return null; };</script>
<script src=probe.js></script>\n")
add_custom_command(OUTPUT "${probe_dir}/thumb.png" "${probe_dir}/top.png" "${probe_dir}/backdrop.png"
  COMMAND ${CMAKE_COMMAND} -E copy "${TS_CONTENT_FROM}/levels/001_thumb.png" "${probe_dir}/thumb.png"
  COMMAND ${CMAKE_COMMAND} -E copy "${TS_CONTENT_FROM}/ui/backdrop.png" "${probe_dir}/backdrop.png"
  COMMAND ${CMAKE_COMMAND} -E copy "${TS_CONTENT_FROM}/levels/001_top.png" "${probe_dir}/top.png"
  DEPENDS "${TS_CONTENT_FROM}/levels/001_thumb.png" "${TS_CONTENT_FROM}/levels/001_top.png"
          "${TS_CONTENT_FROM}/ui/backdrop.png")
add_custom_target(web_probe_files ALL DEPENDS "${probe_dir}/thumb.png" "${probe_dir}/top.png")
add_dependencies(web_probe web_probe_files)
