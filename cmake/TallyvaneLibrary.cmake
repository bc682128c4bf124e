# One static library per source folder. Sources are picked up by glob so that adding a
# type is adding its two files.
function(tallyvane_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  # Each function in a section of its own, so that the app's link can place the code a launch
  # runs side by side (cmake/StartupOrder.txt).
  target_compile_options(${name} PRIVATE -ffunction-sections)
endfunction()

# Classes register themselves by name from static initialisers; a plain static link would
# drop every object file that nothing refers to, and with it the registration.
function(tallyvane_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# A program that runs other programs as child processes: they are built with it, but only its
# link waits for them, so that its sources compile while they are still being built.
function(tallyvane_runs_programs target)
  foreach(program ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
  endforeach()
endfunction()
