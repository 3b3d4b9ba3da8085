// The directory of ITU-R P.372 coefficient files that the user names, one
// file per month (COEFF01W.txt .. COEFF12W.txt). The files are not part of
// the program: the ITU publishes them, and each is read at its first use and
// kept for the life of the P372Data.
#ifndef LOOPRANGE_PROPAGATION_P372_DATA_H_
#define LOOPRANGE_PROPAGATION_P372_DATA_H_

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "propagation/p372_coefficients.h"

namespace looprange {

// The file name of month 1..12: "COEFF01W.txt" .. "COEFF12W.txt".
std::string p372_file_name(int month);

// The largest coefficient file read: the ITU's are 235 kB, and a larger
// file is refused before a byte of it is read (a sparse file of a terabyte
// would take minutes to read and all the memory to hold).
inline constexpr std::size_t kMostP372FileBytes = 4 * 1024 * 1024;

class P372Data {
 public:
  explicit P372Data(std::filesystem::path directory);

  const std::filesystem::path& directory() const { return directory_; }

  // The coefficients of month 1..12, read from its file at the first call.
  // Throws P372DataError naming the directory or file when the directory
  // cannot be searched or is none, the file cannot be opened or read (with
  // the system's reason for each), is not a regular file, is larger than
  // kMostP372FileBytes, or is malformed (parse_p372_coefficients); a later
  // call tries again. std::out_of_range for another month
  // (noise_place_time() refuses those first).
  const P372Coefficients& month(int month);

 private:
  std::filesystem::path directory_;
  std::array<std::unique_ptr<const P372Coefficients>, 12> months_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_P372_DATA_H_
