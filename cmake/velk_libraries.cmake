# How the libraries of the system are built and linked, and the rules the configure holds every target
# to. Included by the project's CMakeLists.txt (and by the tests of these rules).

# Compiled with hidden visibility: only what a library's face marks with its export macro is visible
# outside the library. Inline functions are hidden too; their static locals are not (the compilers keep
# those visible), and no module compares the address of an inline function taken in another.
function(velk_hide_symbols target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden
                        VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A shared library must find every symbol it uses in the libraries it links: a symbol that a face does
# not export fails the link here, not in the program that loads the library. GCC links its address and
# undefined-behaviour runtimes into every shared object as libraries of their own, so the check holds in
# that sanitizer build too, the one scripts/test runs; clang leaves the runtime to the program, and the
# thread sanitizer's interceptors are the program's as well, so there the check is off.
function(velk_no_undefined target)
  if(VELK_TSAN OR VELK_FUZZ)
    return()
  endif()
  if(VELK_SANITIZE AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  target_link_options(${target} PRIVATE -Wl,-z,defs)
endfunction()

# What a shared library exports: its face only (hidden visibility, and libraries.map for what the
# standard library's headers would export from our objects). In a Release build the library's calls
# of its own exported functions are bound when it is linked, not looked up by the loader at every
# start (-Bsymbolic-functions): the programs are position independent and take a library function's
# address from the library itself, so that address is the same everywhere.
function(velk_export_face_only target)
  set(map ${PROJECT_SOURCE_DIR}/cmake/libraries.map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map})
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  velk_no_undefined(${target})
endfunction()

# velk_add_library(<name> SOURCES ... [PUBLIC libs...] [PRIVATE libs...]): one library deliverable,
# compiled once (<name>_objects) and linked two ways from the same objects: the shared library
# lib<name>.so (target <name>_shared), which exports its face only, and its static twin
# <name>_internal, through which test programs, tools, fuzz targets and benchmarks reach the
# internals. Other targets link the library by <name>: a program marked with velk_use_internals gets
# the twin of every library in its whole link (so it never holds a library twice), anything else the
# shared library.
function(velk_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "the library ${name} has no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  velk_hide_symbols(${name}_objects)
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} velk_warnings)

  add_library(${name}_shared SHARED $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name}_shared PROPERTIES OUTPUT_NAME ${name})
  target_include_directories(${name}_shared PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_shared PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  velk_export_face_only(${name}_shared)

  add_library(${name}_internal STATIC $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name}_internal PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_internal PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE
                        "$<IF:$<BOOL:$<TARGET_PROPERTY:VELK_INTERNALS>>,${name}_internal,${name}_shared>")
endfunction()

# A program that reaches the internals of the libraries (tests, tools, fuzz targets, benchmarks).
function(velk_use_internals target)
  set_target_properties(${target} PROPERTIES VELK_INTERNALS ON)
endfunction()

# Every target defined under `dir`, recursively.
function(velk_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    velk_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets a target names in its own link, generator expressions looked through.
function(velk_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(items "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(items ${target} LINK_LIBRARIES)
    if(NOT items)
      set(items "")
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND items ${interface})
  endif()
  set(found "")
  foreach(item ${items})
    string(REGEX MATCHALL "[A-Za-z0-9_:.+-]+" words "${item}")
    foreach(word ${words})
      if(TARGET ${word})
        get_target_property(alias ${word} ALIASED_TARGET)
        if(alias)
          set(word ${alias})
        endif()
        list(APPEND found ${word})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether a target's whole link reaches `wanted`.
function(velk_links_to target wanted out)
  set(seen "")
  set(todo ${target})
  set(result FALSE)
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current IN_LIST wanted)
      set(result TRUE)
      break()
    endif()
    velk_direct_links(${current} next)
    list(APPEND todo ${next})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The class library's message core, timers and settings are process-wide state: they live once, inside
# general. A target that linked platform_core beside general would hold a second copy (two message
# cores in one process, working only by symbol interposition), so only general itself and the core's
# own tests may link it; every other target links velk::general.
function(velk_check_platform_core_links)
  set(allowed ${ARGN})
  velk_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    if(target IN_LIST allowed)
      continue()
    endif()
    velk_direct_links(${target} links)
    if(platform_core IN_LIST links)
      message(FATAL_ERROR "${target} links platform_core directly: the class library lives once, inside "
                          "general; link velk::general instead")
    endif()
  endforeach()
endfunction()

# The programs that read IDBs (every program whose link reaches the kolm library) find the accepted
# radio-unit names beside them: the file is copied next to each at configure time (again whenever it
# changes), and installed beside the programs.
function(velk_place_beside_idb_programs file)
  velk_targets_below(${PROJECT_SOURCE_DIR} targets)
  get_filename_component(name ${file} NAME)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    velk_links_to(${target} "kolm;kolm_shared;kolm_internal" reads_idbs)
    if(NOT reads_idbs)
      continue()
    endif()
    get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT dir)
      get_target_property(dir ${target} BINARY_DIR)
    endif()
    configure_file(${file} ${dir}/${name} COPYONLY)
  endforeach()
endfunction()
