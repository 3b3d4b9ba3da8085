#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing, so a machine that has them all does not touch the network.
set -euo pipefail
packages=(
  cmake g++ make            # build
  libgtest-dev              # unit tests
  libbenchmark-dev          # micro-benchmarks
  clang libclang-rt-14-dev  # libFuzzer target
  libcerf-dev               # Faddeeva function: ground-wave model
  libboost-math-dev         # TOMS 748 root finder: range on the ground-wave curve
  libflint-arb-dev          # Arb: reference Airy functions of the unit tests
  python3-mpmath            # writes propagation/testdata (residue series roots)
  libdragonbox-dev          # shortest digits of the numbers looprange-batch writes
  nettle-dev                # SHA-256 of the data files a report names
  libplplot-dev plplot-driver-cairo  # charts (SVG and PNG)
  libxml2-utils             # xmllint: chart tests check the SVG
  pkg-config                # finds PLplot
  help2man                  # manual page of looprange-batch
  python3-dev pybind11-dev python3-pybind11 python3-numpy  # Python module
  python3-pytest            # tests of the Python module
  man-db                    # tests find the installed manual pages
  dpkg-dev file             # cpack -G DEB: dpkg-shlibdeps
  clang-format              # CI checks the format
  clang-tidy                # and runs the readability checks of .clang-tidy
  chromium poppler-utils    # tests only: a report in a real browser, pdfinfo
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
