// The directory of ITU-R P.372 coefficient files that the user names, one
// file per month (COEFF01W.txt .. COEFF12W.txt). The files are not part of
// the program: the ITU publishes them, and each is read at its first use and
// kept for the life of the P372Data.
#ifndef LOOPRANGE_PROPAGATION_P372_DATA_H_
#define LOOPRANGE_PROPAGATION_P372_DATA_H_

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "propagation/p372_coefficients.h"

namespace looprange {

// The file name of month 1..12: "COEFF01W.txt" .. "COEFF12W.txt".
std::string p372_file_name(int month);

class P372Data {
 public:
  explicit P372Data(std::filesystem::path directory);

  const std::filesystem::path& directory() const { return directory_; }

  // The coefficients of month 1..12, read from its file at the first call.
  // Throws P372DataError naming the directory or file when either is
  // missing or cannot be read, or the file is malformed (a later call tries
  // again); std::out_of_range for another month (noise_place_time() refuses
  // those first).
  const P372Coefficients& month(int month);

 private:
  std::filesystem::path directory_;
  std::array<std::unique_ptr<const P372Coefficients>, 12> months_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_P372_DATA_H_
