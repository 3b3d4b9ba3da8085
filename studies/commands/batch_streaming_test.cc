// looprange-batch batch reads, computes and writes a row at a time: a row's
// result is out while the rows after it are still to come.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace looprange::studies {
namespace {

// Runs the bash script and returns its output.
std::string output_of(const std::string& script) {
  const std::string command = "bash -c '" + script + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string text;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, pipe)) text += chunk;
  ::pclose(pipe);
  return text;
}

TEST(BatchStreaming, WritesARowBeforeTheInputEnds) {
  // The input stays open until the first result row has been read back; a
  // tool that waits for the end of its input gives nothing within the
  // (generous) time.
  const std::string script =
      std::string("B=") + LOOPRANGE_BATCH +
      "; coproc run { \"$B\" batch - --format csv; }; "
      "printf \"frequency,field-limit,E1kW,noise,bandwidth\\n"
      "125k,42,80,30,9k\\n\" >&\"${run[1]}\"; "
      "read -t 60 -r header <&\"${run[0]}\" && "
      "read -t 60 -r row <&\"${run[0]}\"; "
      "exec {run[1]}>&-; echo \"${row%%,*}\"; wait";
  EXPECT_EQ(output_of(script), "2\n");
}

TEST(BatchStreaming, WritesEachJsonLineWholeBeforeTheNextRowIsRead) {
  // Each row's line is read back, to its end, before the next row is
  // written; the row and what ends the object show that the line is whole.
  const std::string script =
      std::string("B=") + LOOPRANGE_BATCH +
      "; coproc run { \"$B\" batch - --format jsonl; }; "
      "printf \"frequency,field-limit,E1kW,noise,bandwidth\\n"
      "125k,42,80,30,9k\\n\" >&\"${run[1]}\"; "
      "read -t 60 -r first <&\"${run[0]}\" && "
      "printf \"13.56M,60,80,30,9k\\n\" >&\"${run[1]}\" && "
      "read -t 60 -r second <&\"${run[0]}\"; "
      "exec {run[1]}>&-; "
      "for l in \"$first\" \"$second\"; do "
      "echo \"${l%%,*} ${l: -18}\"; done; wait";
  EXPECT_EQ(
      output_of(script),
      "{\"row\":2 \"I_N_source\":null}\n{\"row\":3 \"I_N_source\":null}\n");
}

}  // namespace
}  // namespace looprange::studies
