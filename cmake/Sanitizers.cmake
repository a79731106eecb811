# Instrumented builds, each in a build folder of its own:
#   -DSHOWCASE_SANITIZE=ON   AddressSanitizer (with leak checking) and UndefinedBehaviorSanitizer
#                            over everything; any undefined behaviour ends the test that met it.
#   -DSHOWCASE_FUZZ=ON       also coverage for libFuzzer (clang only), and the fuzz targets.
option(SHOWCASE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SHOWCASE_FUZZ "Build the fuzz targets for libFuzzer (clang)" OFF)

if(SHOWCASE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SHOWCASE_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  set(SHOWCASE_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(SHOWCASE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()
