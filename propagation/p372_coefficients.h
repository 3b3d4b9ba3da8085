// The numerical form of the ITU-R P.372 atmospheric-noise maps for one
// month, as the ITU publishes it in its coefficient files (COEFF01W.txt ..
// COEFF12W.txt). Each file holds many arrays, each after a header line
// "name(dims)" and written in free format, first index fastest; the noise
// maps use four of them.
#ifndef LOOPRANGE_PROPAGATION_P372_COEFFICIENTS_H_
#define LOOPRANGE_PROPAGATION_P372_COEFFICIENTS_H_

#include <string>
#include <string_view>
#include <vector>

namespace looprange {

// The four arrays, indexed from 0 in the order of the file (first index
// fastest). b is the local-time block 0..5 (00-04 h .. 20-24 h), c the
// column of the frequency and decile fits: b north of the equator, b + 6
// south of it.
struct P372Coefficients {
  std::vector<double> fakp;    // (29,16,6): Fourier series of Fa at 1 MHz
  std::vector<double> fakabp;  // (2,6): its term linear in colatitude
  std::vector<double> dud;     // (5,12,5): quartics of the deciles Du, Dl
  std::vector<double> fam;     // (14,12): two sextics of Fa against frequency

  double fakp_at(int j, int k, int b) const {
    return fakp[j + 29 * (k + 16 * b)];
  }
  double fakabp_at(int i, int b) const { return fakabp[i + 2 * b]; }
  double dud_at(int i, int c, int side) const {
    return dud[i + 5 * (c + 12 * side)];
  }
  double fam_at(int i, int c) const { return fam[i + 14 * c]; }
};

// Why coefficient data could not be used; `reason` names the directory or
// file and says what is wrong with it.
struct P372DataError {
  std::string reason;
};

// The four arrays parsed from the text of one coefficient file; file_name
// only names it in reasons. Throws P372DataError when an array's header line
// is missing, or fewer numbers than the array holds follow it (a word that
// is not a finite number ends the array).
P372Coefficients parse_p372_coefficients(std::string_view text,
                                         std::string_view file_name);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_P372_COEFFICIENTS_H_
