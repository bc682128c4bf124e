# The libraries are static, linked whole into each program. The sanitizer build may make them
# shared objects instead (its preset does): there every object is several times its plain size,
# and twenty-odd test programs that each held every library they stand on took tens of GB of
# disk; shared, each library is on disk once. A shared library is whole by nature, so its
# registrations survive as they do in a whole-archive link.
option(TALLYVANE_SHARED_LIBRARIES "Build the project's libraries as shared objects" OFF)
if(TALLYVANE_SHARED_LIBRARIES)
  set(TALLYVANE_LIBRARY_KIND SHARED)
else()
  set(TALLYVANE_LIBRARY_KIND STATIC)
endif()

# One library per source folder. Sources are picked up by glob so that adding a type is adding
# its two files.
function(tallyvane_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} ${TALLYVANE_LIBRARY_KIND} ${sources})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  # Each function in a section of its own, so that the app's link can place the code a launch
  # runs side by side (cmake/StartupOrder.txt).
  target_compile_options(${name} PRIVATE -ffunction-sections)
endfunction()

# Classes register themselves by name from static initialisers; a plain static link would
# drop every object file that nothing refers to, and with it the registration.
function(tallyvane_link_whole target)
  foreach(lib ${ARGN})
    tallyvane_whole(link ${lib})
    target_link_libraries(${target} PRIVATE "${link}")
  endforeach()
endfunction()

# How a library is named in a link that must keep all of it: a static one whole-archive, a
# shared one as it is. A library not made yet is one of the project's, made later in the
# project's kind.
function(tallyvane_whole out lib)
  if(TARGET ${lib})
    get_target_property(type ${lib} TYPE)
  else()
    set(type ${TALLYVANE_LIBRARY_KIND}_LIBRARY)
  endif()
  if(type STREQUAL "STATIC_LIBRARY")
    set(${out} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>" PARENT_SCOPE)
  else()
    set(${out} ${lib} PARENT_SCOPE)
  endif()
endfunction()

# A program that runs other programs as child processes: they are built with it, but only its
# link waits for them, so that its sources compile while they are still being built.
function(tallyvane_runs_programs target)
  foreach(program ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
  endforeach()
endfunction()
