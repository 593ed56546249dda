# game_module(NAME DIRS dir... DEPS target...)
# One static library per runtime folder, its sources globbed so adding a file needs no CMake edit.
# Libraries link into executables whole (see game_link_whole): types register themselves with
# static registrars, which a plain static link would drop.
set(GAME_ENGINE_MODULES "" CACHE INTERNAL "")
set(GAME_ALL_MODULES "" CACHE INTERNAL "")

function(game_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # A module's web/ folder holds browser versions of its files (same name, same header): the
  # browser build takes them in place of the desktop ones, the desktop build leaves them out.
  set(web_sources ${sources})
  list(FILTER web_sources INCLUDE REGEX "/web/[^/]+\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/web/[^/]+\\.cpp$")
  if(EMSCRIPTEN)
    foreach(web ${web_sources})
      get_filename_component(folder ${web} DIRECTORY)
      get_filename_component(file ${web} NAME)
      get_filename_component(parent ${folder} DIRECTORY)
      list(REMOVE_ITEM sources ${parent}/${file})
    endforeach()
    list(APPEND sources ${web_sources})
  endif()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set(deps "")
  foreach(dep ${M_DEPS})
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${deps})
  if(name MATCHES "^engine_")
    set(GAME_ENGINE_MODULES ${GAME_ENGINE_MODULES} ${name} CACHE INTERNAL "")
  endif()
  set(GAME_ALL_MODULES ${GAME_ALL_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# Links each listed module whole, so self-registering types survive the link. The archives go on
# the link line as raw options (CMake's WHOLE_ARCHIVE feature clashes with the same library coming
# in again, without the feature, through a dependency).
function(game_link_whole target)
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      target_link_libraries(${target} PRIVATE ${lib})
      # One option per library: CMake drops repeated identical options, so separate
      # --whole-archive/--no-whole-archive options would only wrap the first library.
      target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
      add_dependencies(${target} ${lib})
    endif()
  endforeach()
endfunction()
