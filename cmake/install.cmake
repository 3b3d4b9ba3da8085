# What `cmake --install` puts where, the tests of it, and the Debian package
# (`cpack -G DEB` in the build folder):
#
#   bin/looprange, bin/looprange-batch
#   share/man/man1/looprange.1, looprange-batch.1
#   share/doc/looprange/README.md, CHANGELOG.md, docs/*.png (the reference
#     charts), docs/*.md and docs/commands/*.md (the user's docs the README
#     links), the validation page's chart; not DEVELOPMENT.md nor
#     bench/README.md, which are for the source tree
#   share/bash-completion/completions/looprange-batch
#   share/looprange/library/limits.csv, victims.csv (the library's data,
#     read at run time)
#   the Python package looprange: __init__.py, __init__.pyi, py.typed and
#     its compiled part, in Python's folder of packages under the prefix
#     (python/CMakeLists.txt says which)
#
# looprange.1 is written by hand (man/looprange.1.in, the version filled in
# here); looprange-batch.1 is made at build time by help2man from the
# program's own --help, so it lists what the program takes.
include(GNUInstallDirs)

set(man_dir ${PROJECT_BINARY_DIR}/man)
configure_file(${PROJECT_SOURCE_DIR}/man/looprange.1.in ${man_dir}/looprange.1
               @ONLY)

install(TARGETS looprange RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${man_dir}/looprange.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Beside the README, which shows them as docs/NAME.png and links to the
# pages, docs/NAME.md and docs/commands/NAME.md; pages for the developers
# (docs/dev-*.md) are not installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.png" PATTERN "*.md"
        PATTERN "dev-*" EXCLUDE)
# The chart of the validation page, which the page shows.
install(FILES ${PROJECT_SOURCE_DIR}/docs/validation-p368.svg
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

if(LOOPRANGE_STUDIES)
  add_custom_command(
    OUTPUT ${man_dir}/looprange-batch.1
    COMMAND bash ${PROJECT_SOURCE_DIR}/man/batch_man_page.sh
            ${LOOPRANGE_HELP2MAN} $<TARGET_FILE:looprange-batch>
            ${man_dir}/looprange-batch.1
    DEPENDS looprange-batch
            ${PROJECT_SOURCE_DIR}/man/batch_man_page.sh
            ${PROJECT_SOURCE_DIR}/man/help_to_roff.awk
            ${PROJECT_SOURCE_DIR}/man/looprange-batch.h2m
    COMMENT "Writing the manual page of looprange-batch"
    VERBATIM)
  add_custom_target(batch_man_page ALL DEPENDS ${man_dir}/looprange-batch.1)

  install(TARGETS looprange-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${man_dir}/looprange-batch.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/library/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/looprange/library
          FILES_MATCHING PATTERN "*.csv")
  install(FILES ${PROJECT_SOURCE_DIR}/completion/looprange-batch.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME looprange-batch)
endif()

if(LOOPRANGE_TESTS)
  # Installs into a temporary prefix and checks the files and that the
  # installed programs run.
  set(python_install_test_args)
  if(LOOPRANGE_PYTHON)
    set(python_install_test_args ${Python3_EXECUTABLE}
        ${LOOPRANGE_PYTHON_PREFIX_DIR} $<TARGET_FILE_NAME:looprange_python>)
  endif()
  add_test(NAME install.files
           COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/install_test.sh
                   ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${LOOPRANGE_STUDIES}
                   ${python_install_test_args})
  if(LOOPRANGE_STUDIES)
    add_test(NAME install.man_pages
             COMMAND bash ${PROJECT_SOURCE_DIR}/man/man_page_test.sh
                     $<TARGET_FILE:looprange-batch>
                     ${man_dir}/looprange-batch.1 ${man_dir}/looprange.1
                     ${PROJECT_VERSION})
    add_test(NAME install.completion
             COMMAND bash ${PROJECT_SOURCE_DIR}/completion/completion_test.sh
                     ${PROJECT_SOURCE_DIR}/completion/looprange-batch.bash
                     $<TARGET_FILE:looprange-batch>)
  endif()
endif()

# The Debian package: `cpack -G DEB` in the build folder writes
# looprange_VERSION_ARCH.deb; dpkg-shlibdeps (Debian dpkg-dev) works out the
# shared libraries it depends on.
set(LOOPRANGE_DEB_MAINTAINER "looprange developers <looprange@localhost>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME looprange)
set(CPACK_PACKAGE_VENDOR "looprange developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "interference range of inductive loop systems")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "How far an inductive loop system (an RFID reader, a hearing loop, a\n"
  "wireless charger) interferes with radio receivers, under the ground-wave,\n"
  "free-space and near-field propagation model of ERC Report 69.\n"
  "looprange is the interactive calculator; looprange-batch runs the same\n"
  "model for scripted studies, with computed ground-wave and noise fields\n"
  "and charts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LOOPRANGE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(LOOPRANGE_STUDIES)
  # PLplot loads its SVG and PNG driver at run time: no shared-library link
  # for dpkg-shlibdeps to find.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS plplot-driver-cairo)
endif()
if(LOOPRANGE_PYTHON)
  # The compiled module is for one version of Python 3 and imports NumPy;
  # neither is a shared-library link.
  set(python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
  math(EXPR python_next "${Python3_VERSION_MINOR} + 1")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", python3 (>= ${python_version}), python3 (<< ${Python3_VERSION_MAJOR}.${python_next}), python3-numpy")
  # Python writes byte code beside the package when root imports it: prerm
  # removes it, so that removing the package leaves nothing behind.
  configure_file(${PROJECT_SOURCE_DIR}/python/prerm.in
                 ${PROJECT_BINARY_DIR}/debian/prerm @ONLY)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/prerm)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
