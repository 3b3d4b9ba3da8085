// Frequencies and bands of the library as messages and listings write
// them: exactly, as the texts print them, since a band edge rounded to four
// digits would name another band: in kHz below 1 MHz and in MHz from it
// ("59.75 kHz", "13.553 MHz"), a band in the unit of its lower edge
// ("526.5-1606.5 kHz", "26.957-27.283 MHz").
#ifndef LOOPRANGE_STUDIES_SCENARIO_LIBRARY_BAND_H_
#define LOOPRANGE_STUDIES_SCENARIO_LIBRARY_BAND_H_

#include <string>

namespace looprange::studies {

std::string frequency_text(double f_Hz);

// "9-90 kHz", "490-1705 kHz"; a single frequency alone.
std::string band_text(double f_low_Hz, double f_high_Hz);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LIBRARY_BAND_H_
