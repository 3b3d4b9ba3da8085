// The example of the ITU's P.372 noise software (ITU-R Study Group 3): the
// place, time and environment it is run for and the figures it prints, in
// dB. The unit tests hold the model to them, and the validation page shows
// the model beside them.
#ifndef LOOPRANGE_TESTS_DATA_P372_ITU_EXAMPLE_H_
#define LOOPRANGE_TESTS_DATA_P372_ITU_EXAMPLE_H_

namespace looprange {

struct ItuP372Example {
  // 40°N 165°E, January, 00-04 h local time, a city, galactic noise
  // included, 1 MHz.
  double latitude_deg = 40.0;
  double longitude_deg = 165.0;
  int month = 1;
  int hour = 0;
  const char* environment = "city";
  bool galactic = true;
  double freq_Hz = 1e6;
  // Atmospheric noise: median and upper and lower deciles.
  double FaA = 60.733, DuA = 10.601, DlA = 8.278;
  double FaM = 76.8;  // man-made, city
  double FaG = 52.0;  // galactic
  // Their sum: median and deciles.
  double FamT = 76.987, DuT = 10.940, DlT = 6.574;
};

// The figures as the ITU's program prints them, to its last digit.
inline constexpr ItuP372Example kItuP372Example;

}  // namespace looprange

#endif  // LOOPRANGE_TESTS_DATA_P372_ITU_EXAMPLE_H_
