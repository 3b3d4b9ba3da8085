// Test support for runs of looprange-batch in a folder of their own: a
// file's whole text, and what a folder holds afterwards, one line an entry.
#ifndef LOOPRANGE_TESTS_RUN_FOLDER_H_
#define LOOPRANGE_TESTS_RUN_FOLDER_H_

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace looprange {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether a complete SVG's line gives its permission bits.
enum class FileModes { shown, left_out };

// One line per entry of `folder`, sorted: "NAME -> TARGET" for a link,
// "NAME: old" for a file still holding "old", "NAME: whole SVG" (", mode
// NNN" with the modes shown) for a complete SVG, "NAME: N bytes" otherwise.
inline std::vector<std::string> describe_folder(
    const std::filesystem::path& folder, FileModes modes) {
  namespace fs = std::filesystem;
  std::vector<std::string> lines;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      lines.push_back(name + " -> " + fs::read_symlink(entry).string());
      continue;
    }
    const std::string text = read_file(entry.path());
    if (text == "old") {
      lines.push_back(name + ": old");
    } else if (text.starts_with("<?xml") && text.ends_with("</svg>\n")) {
      std::string line = name + ": whole SVG";
      if (modes == FileModes::shown) {
        struct stat st;
        ::stat(entry.path().c_str(), &st);
        std::ostringstream mode;
        mode << std::oct << (st.st_mode & 0777);
        line += ", mode " + mode.str();
      }
      lines.push_back(line);
    } else {
      lines.push_back(name + ": " + std::to_string(text.size()) + " bytes");
    }
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace looprange

#endif  // LOOPRANGE_TESTS_RUN_FOLDER_H_
