// The conventions the tools state to their users, each written once here:
// the studies tool's --help (and so its manual page), its text output, the
// Python module's docstrings and the validation page quote these texts, and
// tools/docs-gen fills the marked blocks of README.md and docs/ from them.
// A line break in a text is where the studies tool's output breaks it;
// help and docs reflow it.
#ifndef LOOPRANGE_PROPAGATION_CONVENTION_TEXTS_H_
#define LOOPRANGE_PROPAGATION_CONVENTION_TEXTS_H_

#include <string_view>

namespace looprange {

// What the ground-wave field of 1 kW is the field of.
inline constexpr std::string_view kMonopoleConvention =
    "Convention: 1 kW radiated by a short vertical monopole at ground level\n"
    "(gain 4.77 dBi: 299.854 mV/m, 109.538 dBuV/m, at 1 km over perfect "
    "ground),\n"
    "received at ground level with vertical polarisation; smooth homogeneous "
    "earth.";

// What the field is of with antennas above the ground.
inline constexpr std::string_view kHeightsConvention =
    "Heights: the loop's ground-wave field is that of a vertical loop, the\n"
    "receiver in its plane, vertical polarisation: the monopole of the\n"
    "convention at the loop's height, received at the receiver's height.\n"
    "ITU-R P.368's height gains where the heights are small against the\n"
    "distance; nearer (short_range) the direct and ground-reflected rays\n"
    "with the surface wave over the impedance plane (k R >> 1).";

// What E_1kW is, given or derived.
inline constexpr std::string_view kE1kWDefinition =
    "E_1kW is the slope model's (ERC Report 69, ITU-R SM.2028), the value the "
    "calculator's E_1kW prompt asks for: the value at 1 km of the "
    "40 dB/decade line that the ground wave of 1 kW follows far out, not the "
    "field at 1 km. Over a known ground (--ground, --sigma and --epsilon) or "
    "a path (--path) it is derived as the line tangent to the 1 kW curve "
    "from above (d_tangent, where it touches; along a path up to its end), "
    "and E_1km is the field at 1 km.";

// What --path, a scenario file's path column and Python's path= take.
inline constexpr std::string_view kPathSyntax =
    "--path gives the ground as sections from the loop outwards, "
    "GROUND:LENGTH separated by commas, GROUND a standard ground or "
    "SIGMA/EPSILON (S/m, then epsilon_r), LENGTH in m with k or M; the last "
    "section may leave out its length and then goes on without end: "
    "land-3ms:12k,sea-average-salinity:40k,land-3ms. At most 20 sections. "
    "The field over it is Millington's (ITU-R P.368), and E_1kW the "
    "40 dB/decade line tangent to it up to its end, at 1 km.";

// Where the ITU-R P.372 coefficient files come from, and how the tools find
// them.
inline constexpr std::string_view kP372FilesSource =
    "The atmospheric noise comes from the ITU's coefficient files of the "
    "ITU-R P.372 noise maps, COEFF01W.txt .. COEFF12W.txt (one per month), "
    "published by ITU-R Study Group 3 in its repository ITU-R-HF, folder "
    "P372/Data; they are not shipped with looprange. Give their folder with "
    "--p372-data DIR or in the environment variable LOOPRANGE_P372_DATA (the "
    "option goes first; Python: p372_data=).";

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_CONVENTION_TEXTS_H_
