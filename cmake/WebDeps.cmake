# The browser build's libraries, in place of the find_package calls of the desktop build. Bullet and
# SQLite are compiled here from their Debian source packages (scripts/fetch-web-sources unpacks them
# into GAME_WEB_SOURCES); the header-only ones are Debian's own headers. Everything else the desktop
# links (SDL2, libepoxy, libcurl, libcrypto) has a browser counterpart built into emscripten.
set(GAME_WEB_SOURCES "${CMAKE_SOURCE_DIR}/build/web-src" CACHE PATH
    "Folder holding bullet/, sqlite3-gen/ and nettle/ from scripts/fetch-web-sources")

set(bullet_root "${GAME_WEB_SOURCES}/bullet")
set(sqlite_root "${GAME_WEB_SOURCES}/sqlite3-gen")
if(NOT EXISTS "${bullet_root}/src/btBulletDynamicsCommon.h" OR NOT EXISTS "${sqlite_root}/sqlite3.c"
   OR NOT EXISTS "${GAME_WEB_SOURCES}/nettle/hmac.h")
  message(FATAL_ERROR "browser build: Bullet, SQLite or Nettle sources are missing under ${GAME_WEB_SOURCES}; "
                      "run scripts/fetch-web-sources ${GAME_WEB_SOURCES} (make web does)")
endif()

# /usr/include itself must stay out of sight (its C library headers are glibc's): only the folders
# of the header-only libraries are linked into a folder of their own.
set(web_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir spdlog fmt nlohmann boost glm CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "browser build: /usr/include/${dir} is missing (scripts/install-deps installs it)")
  endif()
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM "${web_headers}")

# emscripten's libc++ (13) has no C++20 <coroutine>: cmake/web/coroutine stands in for it.
configure_file("${CMAKE_SOURCE_DIR}/cmake/web/coroutine" "${web_headers}/coroutine" COPYONLY)
# Nor floating-point to_chars/from_chars, nor some std::ranges algorithms: every C++ file sees
# cmake/web/LibcxxCompat.h first.
add_compile_options("SHELL:$<$<COMPILE_LANGUAGE:CXX>:-include ${CMAKE_SOURCE_DIR}/cmake/web/LibcxxCompat.h>")

# Exceptions are caught (content parsing, the command line), so both compile and link use them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Routines hand over to each other by symmetric transfer, which clang compiles to wasm tail calls
# (every current browser runs them).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

add_library(web_header_only INTERFACE)
add_library(spdlog::spdlog ALIAS web_header_only)
add_library(nlohmann_json::nlohmann_json ALIAS web_header_only)
add_library(Boost::headers ALIAS web_header_only)
add_library(CLI11::CLI11 ALIAS web_header_only)
add_library(web_fmt INTERFACE)
target_compile_definitions(web_fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt ALIAS web_fmt)
target_link_libraries(web_header_only INTERFACE web_fmt)

# SQLite: one thread, no extensions to load (the browser has no dlopen worth the name).
add_library(web_sqlite3 STATIC "${sqlite_root}/sqlite3.c")
target_include_directories(web_sqlite3 SYSTEM PUBLIC "${sqlite_root}")
target_compile_definitions(web_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION=1
                                               SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(web_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite3)

# Bullet: the three libraries the game uses, in single precision like Debian's build.
file(GLOB_RECURSE bullet_sources "${bullet_root}/src/LinearMath/*.cpp" "${bullet_root}/src/BulletCollision/*.cpp"
     "${bullet_root}/src/BulletDynamics/*.cpp")
add_library(web_bullet STATIC ${bullet_sources})
target_include_directories(web_bullet SYSTEM PUBLIC "${bullet_root}/src")
target_compile_options(web_bullet PRIVATE -w)
add_library(bullet_libs INTERFACE)
target_link_libraries(bullet_libs INTERFACE web_bullet)

# HMAC-SHA256 for the analytics batches: the handful of Nettle files it needs (libcrypto's place on
# the desktop). Its headers are reached as <nettle/...>, as Debian installs them.
set(nettle_root "${GAME_WEB_SOURCES}/nettle")
if(NOT EXISTS "${web_headers}/nettle")
  file(CREATE_LINK "${nettle_root}" "${web_headers}/nettle" SYMBOLIC)
endif()
add_library(web_nettle STATIC "${nettle_root}/sha256.c" "${nettle_root}/sha256-compress.c" "${nettle_root}/sha256-meta.c"
                              "${nettle_root}/hmac.c" "${nettle_root}/hmac-sha256.c" "${nettle_root}/write-be32.c"
                              "${nettle_root}/memxor.c")
target_include_directories(web_nettle PRIVATE "${nettle_root}")
target_compile_options(web_nettle PRIVATE -w)
add_library(OpenSSL::Crypto ALIAS web_nettle)
