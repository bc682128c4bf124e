# Linker and sanitizer settings shared by every preset.

# lld links the large test programs several times faster than the default linker.
find_program(TALLYVANE_LLD ld.lld)
if(TALLYVANE_LLD)
  add_link_options(-fuse-ld=lld)
  # Keeps the static initialisers (.text.startup) together, as the default linker does: every
  # registration runs at start, and scattered they would page in most of the program's code.
  add_link_options(LINKER:-z,keep-text-section-prefix)
endif()

option(TALLYVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TALLYVANE_TSAN "Build with ThreadSanitizer" OFF)
if(TALLYVANE_SANITIZE AND TALLYVANE_TSAN)
  message(FATAL_ERROR "TALLYVANE_SANITIZE and TALLYVANE_TSAN cannot be on together")
endif()
# Either sanitizer's runtime must be the first library a program loads, and its programs keep
# their relocations as they are.
if(TALLYVANE_SANITIZE OR TALLYVANE_TSAN)
  set(TALLYVANE_ANY_SANITIZER ON)
else()
  set(TALLYVANE_ANY_SANITIZER OFF)
endif()
if(TALLYVANE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  # Every program carries its options and the races excused in libraries built without the
  # sanitizer (tests/tsan.supp), as the address sanitizer's programs carry theirs.
  add_library(tv_sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  target_compile_definitions(tv_sanitizer_defaults PRIVATE
                             TALLYVANE_TSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/tsan.supp")
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:tv_sanitizer_defaults>")
endif()
if(TALLYVANE_SANITIZE)
  # vptr checks misfire on the engine's own objects, which are not built with the sanitizers.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
  # Every program made from here on carries the options it runs with (programs only: a library
  # that held them would give a whole-archive link two copies).
  add_library(tv_sanitizer_defaults OBJECT ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  target_compile_definitions(tv_sanitizer_defaults PRIVATE
                             TALLYVANE_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:tv_sanitizer_defaults>")
endif()

