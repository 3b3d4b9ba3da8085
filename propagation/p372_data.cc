#include "propagation/p372_data.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace looprange {
namespace {

std::string read_file(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status))
    throw P372DataError{path.string() + ": no such file"};
  // Nor a device or a pipe, which could be endless.
  if (!std::filesystem::is_regular_file(status))
    throw P372DataError{path.string() + ": is not a regular file"};
  std::ifstream file(path, std::ios::binary);
  if (!file) throw P372DataError{path.string() + ": cannot be read"};
  return std::string(std::istreambuf_iterator<char>(file),
                     std::istreambuf_iterator<char>());
}

}  // namespace

std::string p372_file_name(int month) {
  char name[16];
  std::snprintf(name, sizeof name, "COEFF%02dW.txt", month);
  return name;
}

P372Data::P372Data(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

const P372Coefficients& P372Data::month(int month) {
  std::unique_ptr<const P372Coefficients>& kept = months_.at(month - 1);
  if (kept) return *kept;
  std::error_code ec;
  if (!std::filesystem::is_directory(directory_, ec))
    throw P372DataError{directory_.string() +
                        ": no such directory of P.372 coefficient files"};
  const std::filesystem::path path = directory_ / p372_file_name(month);
  kept = std::make_unique<const P372Coefficients>(
      parse_p372_coefficients(read_file(path), path.string()));
  return *kept;
}

}  // namespace looprange
