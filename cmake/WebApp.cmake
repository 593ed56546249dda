# The browser build's executable (included from app/CMakeLists.txt when EMSCRIPTEN): the same app
# on the page's canvas, Web Audio and IndexedDB instead of SDL's window, SDL_mixer and the disk.
# It links to game.js (emscripten's HTML step fails on this toolchain) beside game.wasm and
# game.data, and ships web/index.html as the page.
list(FILTER app_sources EXCLUDE REGEX "/app/Sdl[^/]*\\.cpp$")
file(GLOB app_web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp)

add_library(app_lib STATIC ${app_sources} ${app_web_sources})
target_include_directories(app_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(app_lib PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(app_lib PUBLIC CLI11::CLI11 stb_headers nlohmann_json::nlohmann_json)
foreach(lib ${app_modules})
  if(TARGET ${lib})
    target_link_libraries(app_lib PUBLIC ${lib})
  endif()
endforeach()
add_subdirectory(gl)
target_link_libraries(app_lib PUBLIC app_gl)

add_executable(game main.cpp)
target_link_libraries(game PRIVATE app_lib)
game_link_whole(game ${app_modules} app_gl)

# The page: content under /content, the font where the renderer looks for it on Debian.
set(font_dir /usr/share/fonts/truetype/dejavu)
set(web_dir ${CMAKE_SOURCE_DIR}/web)
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_target_properties(game PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                                      LINK_DEPENDS "${web_dir}/pre.js;${web_content}")
target_link_options(game PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -lopenal
  -sENVIRONMENT=web
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${web_dir}/index.html)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
