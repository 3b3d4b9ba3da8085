// Test support: the text of an ITU-R P.372 coefficient file of a month whose
// atmospheric noise is the same everywhere and at every frequency.
#ifndef LOOPRANGE_TESTS_P372_TEST_FILE_H_
#define LOOPRANGE_TESTS_P372_TEST_FILE_H_

#include <string>

namespace looprange {

// Fa_dB everywhere, deciles 9 and 5 dB. Fa at 1 MHz is the constant term;
// the first sextic is 1 and the second 0, so the frequency fit keeps it.
inline std::string flat_p372_file(double Fa_dB) {
  std::string text = "fakp(29,16,6)\n";
  for (int i = 0; i < 29 * 16 * 6; ++i) text += "0 ";
  text += "\nfakabp(2,6)\n";
  for (int b = 0; b < 6; ++b) text += std::to_string(Fa_dB) + " 0 ";
  text += "\ndud(5,12,5)\n";
  for (int side = 0; side < 5; ++side)
    for (int c = 0; c < 12; ++c)
      text += side == 0   ? "0 0 0 0 9 "
              : side == 1 ? "0 0 0 0 5 "
                          : "0 0 0 0 0 ";
  text += "\nfam(14,12)\n";
  for (int c = 0; c < 12; ++c) text += "0 0 0 0 0 0 1 0 0 0 0 0 0 0 ";
  return text + "\n";
}

}  // namespace looprange

#endif  // LOOPRANGE_TESTS_P372_TEST_FILE_H_
