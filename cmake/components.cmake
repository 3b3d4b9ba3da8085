# The parts of the build and what each needs beyond g++ and CMake.
#
#   looprange          the calculator: the C++ standard library only; always
#   LOOPRANGE_STUDIES  looprange-batch, its models and charts, its manual
#                      page: PLplot (through pkg-config), libcerf,
#                      Boost.Math, Dragonbox, help2man
#   LOOPRANGE_TESTS    the test suite: GoogleTest; with the studies tool,
#                      Arb (the reference of the ground-wave model's Airy
#                      functions); with the Python module, pytest
#   LOOPRANGE_PYTHON   the Python module looprange, on the studies tool's
#                      libraries: Python 3 with its headers, pybind11, NumPy;
#                      on by default where they are all found
#
# A part that is on but lacks a dependency stops the configuration with a
# list of what is missing, what needs it and the option that builds without
# it: a build never quietly leaves out a part someone asked for.

set(looprange_missing "")

# looprange_python_imports(MODULE RESULT): RESULT is TRUE when the Python
# found imports MODULE, FALSE otherwise (or without a Python).
function(looprange_python_imports module result)
  set(imports FALSE)
  if(Python3_Interpreter_FOUND)
    execute_process(COMMAND ${Python3_EXECUTABLE} -c "import ${module}"
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(imports TRUE)
    endif()
  endif()
  set(${result} ${imports} PARENT_SCOPE)
endfunction()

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
    pkg_check_modules(nettle QUIET IMPORTED_TARGET nettle)
    looprange_need(nettle_FOUND "Nettle (Debian nettle-dev)"
                   "the SHA-256 of the data files a study report names"
                   LOOPRANGE_STUDIES)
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

# The Python module. Its interpreter is Debian's python3, the one that
# Debian's python3-numpy and the .deb serve, even where another python3
# (pyenv, a virtual environment) comes first in PATH;
# -DPython3_EXECUTABLE=... builds for another. Nothing is looked for when the
# module cannot be built (the calculator alone) or is turned off.
set(looprange_python_default OFF)
if(LOOPRANGE_STUDIES AND (NOT DEFINED LOOPRANGE_PYTHON OR LOOPRANGE_PYTHON))
  if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH
        "The Python the module is built for")
  endif()
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  find_package(pybind11 CONFIG QUIET)
  looprange_python_imports(numpy looprange_numpy_found)
  if(Python3_FOUND AND pybind11_FOUND AND looprange_numpy_found)
    set(looprange_python_default ON)
  endif()
endif()
option(LOOPRANGE_PYTHON "Build the Python module looprange"
       ${looprange_python_default})

if(LOOPRANGE_PYTHON)
  if(NOT LOOPRANGE_STUDIES)
    looprange_need(FALSE "the studies tool's libraries (-DLOOPRANGE_STUDIES=ON)"
                   "the Python module" LOOPRANGE_PYTHON)
  endif()
  looprange_need(Python3_FOUND "Python 3 and its headers (Debian python3-dev)"
                 "the Python module" LOOPRANGE_PYTHON)
  looprange_need(pybind11_FOUND "pybind11 (Debian pybind11-dev)"
                 "the Python module" LOOPRANGE_PYTHON)
  looprange_need(looprange_numpy_found "NumPy (Debian python3-numpy)"
                 "the Python module" LOOPRANGE_PYTHON)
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
  if(LOOPRANGE_PYTHON)
    looprange_python_imports(pytest looprange_pytest_found)
    looprange_need(looprange_pytest_found "pytest (Debian python3-pytest)"
                   "the tests of the Python module" LOOPRANGE_TESTS)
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
if(LOOPRANGE_PYTHON)
  string(APPEND looprange_parts ", the Python module")
elseif(LOOPRANGE_STUDIES)
  message(STATUS "The Python module is off: -DLOOPRANGE_PYTHON=ON lists "
                 "what it lacks; tools/install-deps.sh installs it")
endif()
if(LOOPRANGE_TESTS)
  string(APPEND looprange_parts ", the tests")
endif()
message(STATUS "Building ${looprange_parts}")
