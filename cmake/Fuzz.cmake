# Fuzz targets: one program per reader of outside input, in tests/fuzz. With TALLYVANE_FUZZ (the
# fuzz preset, clang) they are libFuzzer programs and everything is built with the fuzzer's
# coverage hooks; in every other build each one is a replay program that the test run feeds with
# the target's seeds and with every input it ever failed on, through the same entry function.
option(TALLYVANE_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)
if(TALLYVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(fuzz_targets)
endif()

# tallyvane_fuzz_target(<name> <source> <libraries>...): the program <name>_fuzz; its seeds are
# tests/fuzz/corpus/<name>, its regression inputs tests/fuzz/regressions/<name>.
function(tallyvane_fuzz_target name source)
  set(dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
  add_executable(${name}_fuzz ${dir}/${source} ${dir}/FuzzHome.cpp ${CMAKE_SOURCE_DIR}/tests/support/TestTemporaryFolder.cpp)
  target_include_directories(${name}_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
  if(TALLYVANE_FUZZ)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${name}_fuzz)
  else()
    target_sources(${name}_fuzz PRIVATE ${dir}/ReplayMain.cpp)
    add_test(NAME fuzz_replay.${name} COMMAND ${name}_fuzz ${dir}/corpus/${name} ${dir}/regressions/${name})
  endif()
endfunction()
