# The two ways a folder registers its tests with CTest. Every test is named
# after the folder that registers it: <folder>.<Suite>.<Test> for a unit
# test, <folder>.transcript.<case> (or <folder>.transcript.<command>.<case>)
# for a golden transcript.

include(GoogleTest)

# looprange_add_unit_tests(<target> SOURCES <file>... [LIBRARIES <lib>...]
#                          [NO_PRETTY_VALUES] [PROPERTIES <name> <value>...])
#
# Builds the GoogleTest executable <target> from the folder's *_test.cc
# files, linked with GoogleTest's main and the LIBRARIES, and registers each
# of its tests. A test that calls GTEST_SKIP shows as skipped. PROPERTIES are
# set on every test (an environment for the sanitizers, say);
# NO_PRETTY_VALUES names value-parameterised tests by index.
function(looprange_add_unit_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_VALUES" ""
                        "SOURCES;LIBRARIES;PROPERTIES")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "looprange_add_unit_tests(${target}): no SOURCES")
  endif()
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE looprange_flags ${arg_LIBRARIES}
                        GTest::gtest GTest::gtest_main)
  set(pretty)
  if(arg_NO_PRETTY_VALUES)
    set(pretty NO_PRETTY_VALUES)
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  gtest_discover_tests(${target} TEST_PREFIX "${folder}." ${pretty}
    PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" ${arg_PROPERTIES})
endfunction()

# looprange_add_transcripts(<program> [PROPERTIES <name> <value>...])
#
# Registers each case under the folder's transcripts/ as one run of the
# executable target <program>, made and checked by the folder's
# run_transcript.sh. A case is a folder holding a status file, named
# <folder>.transcript.<case>; a folder of transcripts/ without one groups
# the cases of a command: its case folders are <folder>.transcript.
# <command>.<case>, and so is each row of its errors table (errors.tsv, run
# as `run_transcript.sh EXE TABLE ROW`). Every case folder uses the same
# file names for the same things:
#   args    the arguments, one a line (no file: none)
#   stdin   standard input (no file: empty input)
#   stdout  expected standard output
#   stderr  expected error output (no file: must be empty)
#   status  expected exit status
# and a runner adds what only its program has (see the runner). A run that
# waits for ever (on a FIFO, say) fails after 60 s instead of hanging; a
# runner that exits with 77 has skipped the case (data it needs is absent),
# which CTest shows as skipped. ENVIRONMENT (NAME=VALUE...) is the runner's
# environment; PROPERTIES are set on every case.
function(looprange_add_transcripts program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT;PROPERTIES")
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(runner ${CMAKE_CURRENT_SOURCE_DIR}/run_transcript.sh)
  set(prefix ${folder}.transcript)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/*)
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${entry})
      continue()
    endif()
    get_filename_component(name ${entry} NAME)
    if(EXISTS ${entry}/status)
      _looprange_add_transcript(${prefix}.${name} ${entry})
      continue()
    endif()
    file(GLOB cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${entry}/*)
    foreach(case_dir IN LISTS cases)
      if(IS_DIRECTORY ${case_dir})
        get_filename_component(case_name ${case_dir} NAME)
        _looprange_add_transcript(${prefix}.${name}.${case_name} ${case_dir})
      endif()
    endforeach()
    set(table ${entry}/errors.tsv)
    if(EXISTS ${table})
      # A row added or renamed registers anew.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
      file(READ ${table} rows)
      # Each line's first field, after the header; the names hold no ";".
      string(REGEX MATCHALL "\n[A-Za-z0-9_-]+\t" rows "${rows}")
      foreach(row IN LISTS rows)
        string(STRIP "${row}" row)
        _looprange_add_transcript(${prefix}.${name}.${row} ${table} ${row})
      endforeach()
    endif()
  endforeach()
endfunction()

# One case: the runner run on the case (a folder, or a table and a row), with
# the ENVIRONMENT and PROPERTIES of looprange_add_transcripts.
macro(_looprange_add_transcript test)
  add_test(NAME ${test}
           COMMAND bash ${runner} $<TARGET_FILE:${program}> ${ARGN})
  set_tests_properties(${test} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
  if(arg_ENVIRONMENT)
    set_property(TEST ${test} PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  if(arg_PROPERTIES)
    set_tests_properties(${test} PROPERTIES ${arg_PROPERTIES})
  endif()
endmacro()
