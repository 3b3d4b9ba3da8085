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
  std::string file;            // where they were read, for messages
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

// Why coefficient data could not be used: the folder or file it is about,
// as it was named, and what is wrong with it as a message goes on after the
// path (": cannot be read: Permission denied", " line 2127: fakabp(2,6)
// ends after 11 of its 12 numbers"). The problem holds only printable
// ASCII; the path is the user's, and a message escapes it.
struct P372DataError {
  std::string path;
  std::string problem;
};

// The largest coefficient each array may hold, in magnitude. The ITU's
// twelve files reach 47.2 in fakp, 43.3 in fakabp, 19.0 in dud and 29.0 in
// fam; a bound of about twice that refuses a corrupted number (an exponent
// off by one) while leaving room for a revised edition. fakabp holds the
// map's level itself, a noise figure: no noise figure reaches 200 dB.
inline constexpr double kMostFakp = 100.0;
inline constexpr double kMostFakabp = 200.0;
inline constexpr double kMostDud = 40.0;
inline constexpr double kMostFam = 60.0;

// The four arrays parsed from the text of one coefficient file; file_name
// names it in reasons and in the result. An array runs from its header line
// (a line that starts with a letter and ends with ')') to the next header
// or the end of the text. Throws P372DataError naming the line and the
// array when an array is missing or given twice, holds a word that is not
// a finite number or a number beyond its bound, holds fewer or more
// numbers than its dimensions say, or is the last in a text that ends
// inside a number (no line end after it: a file cut short).
P372Coefficients parse_p372_coefficients(std::string_view text,
                                         std::string_view file_name);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_P372_COEFFICIENTS_H_
