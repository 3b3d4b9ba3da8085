# The parts of the build and what each needs beyond g++ and CMake.
#
#   looprange          the calculator: the C++ standard library only; always
#   LOOPRANGE_STUDIES  looprange-batch, its models and charts, its manual
#                      page: PLplot (through pkg-config), libcerf,
#                      Boost.Math, Dragonbox, help2man
#   LOOPRANGE_TESTS    the test suite: GoogleTest; with the studies tool,
#                      Arb (the reference of the ground-wave model's Airy
#                      functions)
#
# A part that is on but lacks a dependency stops the configuration with a
# list of what is missing, what needs it and the option that builds without
# it: a build never quietly leaves out a part someone asked for.

set(looprange_missing "")

# looprange_need(FOUND DEPENDENCY NEEDED_BY OPTION): notes DEPENDENCY as
# missing when FOUND is false.
function(looprange_need found dependency needed_by option)
  if(NOT ${found})
    set(looprange_missing
        "${looprange_missing}\n  ${dependency}, for ${needed_by}; -D${option}=OFF builds without it"
        PARENT_SCOPE)
  endif()
endfunction()

if(LOOPRANGE_STUDIES)
  find_package(PkgConfig QUIET)
  looprange_need(PKG_CONFIG_FOUND "pkg-config (Debian pkg-config)"
                 "finding PLplot for looprange-batch's charts" LOOPRANGE_STUDIES)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(looprange_plplot QUIET plplot-c++ plplot)
    looprange_need(looprange_plplot_FOUND "PLplot (Debian libplplot-dev)"
                   "looprange-batch's charts" LOOPRANGE_STUDIES)
  endif()

  find_library(LOOPRANGE_CERF_LIBRARY cerf)
  find_path(LOOPRANGE_CERF_INCLUDE_DIR cerf.h)
  if(LOOPRANGE_CERF_LIBRARY AND LOOPRANGE_CERF_INCLUDE_DIR)
    set(looprange_cerf_found TRUE)
  endif()
  looprange_need(looprange_cerf_found "libcerf (Debian libcerf-dev)"
                 "the ground-wave model of looprange-batch" LOOPRANGE_STUDIES)

  find_package(Boost 1.74 QUIET)
  looprange_need(Boost_FOUND "Boost.Math (Debian libboost-math-dev)"
                 "the range on the ground-wave curve of looprange-batch"
                 LOOPRANGE_STUDIES)

  find_package(dragonbox CONFIG QUIET)
  looprange_need(dragonbox_FOUND "Dragonbox (Debian libdragonbox-dev)"
                 "the numbers looprange-batch writes in full"
                 LOOPRANGE_STUDIES)

  find_program(LOOPRANGE_HELP2MAN help2man)
  looprange_need(LOOPRANGE_HELP2MAN "help2man (Debian help2man)"
                 "the manual page of looprange-batch" LOOPRANGE_STUDIES)
endif()

if(LOOPRANGE_TESTS)
  find_package(GTest QUIET)
  looprange_need(GTest_FOUND "GoogleTest (Debian libgtest-dev)"
                 "the unit tests" LOOPRANGE_TESTS)
  if(LOOPRANGE_STUDIES)
    find_path(LOOPRANGE_ARB_INCLUDE_DIR acb_hypgeom.h)
    find_library(LOOPRANGE_ARB_LIBRARY flint-arb)
    find_library(LOOPRANGE_FLINT_LIBRARY flint)
    if(LOOPRANGE_ARB_INCLUDE_DIR AND LOOPRANGE_ARB_LIBRARY AND
       LOOPRANGE_FLINT_LIBRARY)
      set(looprange_arb_found TRUE)
    endif()
    looprange_need(looprange_arb_found "Arb (Debian libflint-arb-dev)"
                   "the tests of the ground-wave model" LOOPRANGE_TESTS)
  endif()
endif()

if(looprange_missing)
  message(FATAL_ERROR
    "Missing dependencies:${looprange_missing}\n"
    "tools/install-deps.sh installs every dependency. The calculator alone "
    "needs none: -DLOOPRANGE_STUDIES=OFF -DLOOPRANGE_TESTS=OFF.")
endif()

set(looprange_parts "the calculator looprange")
if(LOOPRANGE_STUDIES)
  string(APPEND looprange_parts ", the studies tool looprange-batch")
endif()
if(LOOPRANGE_TESTS)
  string(APPEND looprange_parts ", the tests")
endif()
message(STATUS "Building ${looprange_parts}")
