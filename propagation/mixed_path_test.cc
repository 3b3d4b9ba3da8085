#include "propagation/mixed_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "propagation/curve_models.h"
#include "propagation/curve_range.h"
#include "propagation/tangent_intercept.h"

namespace looprange {
namespace {

constexpr PathSection kSea{5.0, 70.0, kOpenEnded_m};
constexpr PathSection kLand{3e-3, 22.0, kOpenEnded_m};
constexpr PathSection kMediumDry{1e-3, 15.0, kOpenEnded_m};
constexpr PathSection kVeryDry{1e-4, 3.0, kOpenEnded_m};

PathSection of(PathSection ground, double length_m) {
  ground.length_m = length_m;
  return ground;
}

std::string label(double freq_Hz, std::span<const PathSection> path, double d) {
  std::ostringstream s;
  s << freq_Hz << " Hz,";
  for (const PathSection& p : path)
    s << ' ' << p.sigma << '/' << p.epsilon_r << ':' << p.length_m;
  s << ", at " << d << " m";
  return s.str();
}

double E(const MixedPathCurve& path, double d) {
  return path.field(d).E_dBuV_m.value();
}

TEST(PathProblem, FindsTheFirstProblem) {
  const PathSection twenty_one[21] = {};
  struct Case {
    std::vector<PathSection> path;
    PathProblem expected;
  };
  const Case cases[] = {
      {{kLand}, PathProblem::none},
      {{of(kLand, 1.0)}, PathProblem::none},
      {{of(kLand, 12e3), of(kSea, 40e3), kLand}, PathProblem::none},
      {{}, PathProblem::empty},
      {std::vector<PathSection>(20, of(kSea, 1.0)), PathProblem::none},
      {std::vector<PathSection>(twenty_one, twenty_one + 21),
       PathProblem::too_many_sections},
      {{of(kLand, 0.0)}, PathProblem::length_not_positive},
      {{of(kLand, -1.0), kSea}, PathProblem::length_not_positive},
      {{of(kLand, NAN), kSea}, PathProblem::length_not_positive},
      {{of(kLand, 5.0), of(kSea, -0.0)}, PathProblem::length_not_positive},
      {{kLand, of(kSea, 5.0)}, PathProblem::open_before_the_end},
      {{kLand, kSea}, PathProblem::open_before_the_end},
  };
  for (const Case& c : cases)
    EXPECT_EQ(path_problem(c.path), c.expected) << c.path.size();
}

// Over one section Millington's sums are A(d) both ways, and their mean is
// A(d) again: the homogeneous field, bit for bit, on either side of the
// switch distance and out to 10 000 km.
TEST(MixedPathCurve, OneSectionIsTheHomogeneousField) {
  for (const PathSection& ground : {kSea, kLand, kVeryDry})
    for (double f : {9e3, 125e3, 1e6, 30e6})
      for (double length : {kOpenEnded_m, 1e7}) {
        const PathSection path[] = {of(ground, length)};
        const MixedPathCurve curve(f, kDefaultRefractivity, path);
        const GroundwaveCurve homogeneous({f, ground.sigma, ground.epsilon_r});
        for (double d : {1.0, 999.0, 30e3, 80e3, 371.3e3, 2e6, 1e7}) {
          const PathField field = curve.field(d);
          EXPECT_EQ(field.E_dBuV_m.value(),
                    homogeneous.field(d).E_dBuV_m.value())
              << label(f, path, d);
          EXPECT_EQ(field.E_forward_dBuV_m, *field.E_dBuV_m);
          EXPECT_EQ(field.E_reverse_dBuV_m, *field.E_dBuV_m);
          EXPECT_EQ(field.section, 0u);
        }
      }
}

// Two sections of one ground: A(D1) + A(d) - A(D1) forwards, the same
// backwards, the homogeneous field but for rounding.
TEST(MixedPathCurve, TwoSectionsOfOneGroundAreTheHomogeneousField) {
  for (const PathSection& ground : {kSea, kMediumDry})
    for (double f : {10e3, 1e6, 13.56e6})
      for (double split : {0.3, 2e3, 37e3, 400e3}) {
        const PathSection path[] = {of(ground, split), ground};
        const MixedPathCurve curve(f, kDefaultRefractivity, path);
        const GroundwaveCurve homogeneous({f, ground.sigma, ground.epsilon_r});
        for (double d : {1.0, 1.5e3, 20e3, 90e3, 1e6, 8e6}) {
          EXPECT_NEAR(E(curve, d), homogeneous.field(d).E_dBuV_m.value(), 1e-9)
              << label(f, path, d);
        }
      }
}

// Millington's mean is reciprocal: the path walked from the other end
// gives the same field at its end. With whole metres the distances add up
// exactly both ways, and so do the sums.
TEST(MixedPathCurve, ReversedPathGivesTheSameFieldAtItsEnd) {
  const std::vector<PathSection> paths[] = {
      {of(kLand, 20e3), of(kSea, 50e3)},
      {of(kVeryDry, 3e3), of(kSea, 150e3), of(kLand, 12e3)},
      {of(kSea, 1.0), of(kMediumDry, 700e3), of(kSea, 2e6), of(kLand, 9e3)},
      {of(kSea, 12345.678), of(kVeryDry, 98765.4321)},
  };
  for (const std::vector<PathSection>& forwards : paths)
    for (double f : {30e3, 300e3, 3e6, 30e6}) {
      const std::vector<PathSection> backwards(forwards.rbegin(),
                                               forwards.rend());
      const MixedPathCurve there(f, kDefaultRefractivity, forwards);
      const MixedPathCurve back(f, kDefaultRefractivity, backwards);
      const PathField a = there.field(there.end_m());
      const PathField b = back.field(back.end_m());
      ASSERT_TRUE(a.E_dBuV_m && b.E_dBuV_m) << label(f, forwards, 0);
      EXPECT_NEAR(*a.E_dBuV_m, *b.E_dBuV_m, 1e-9) << label(f, forwards, 0);
      EXPECT_NEAR(a.E_forward_dBuV_m, b.E_reverse_dBuV_m, 1e-9);
      if (std::floor(forwards[0].length_m) == forwards[0].length_m) {
        EXPECT_EQ(*a.E_dBuV_m, *b.E_dBuV_m) << label(f, forwards, 0);
      }
    }
}

// A section of 1 m, of the ground least like its neighbours, inside the
// path (5 km and more from either end): the field at the end moves by less
// than 0.001 dB. (A metre at a distance r from an end moves it by up to
// half the difference of the grounds' slopes there, which is 20 dB a decade
// at most, 4.3 dB / (r in m): below 0.001 dB from 4.3 km on.)
TEST(MixedPathCurve, OneMetreSectionInsideThePathBarelyMatters) {
  struct Case {
    PathSection ground, odd;
    double at_m;  // where the metre is put in
  };
  const Case cases[] = {
      {kVeryDry, kSea, 5e3}, {kVeryDry, kSea, 50e3}, {kVeryDry, kSea, 94999},
      {kSea, kVeryDry, 5e3}, {kSea, kVeryDry, 40e3}, {kMediumDry, kSea, 60e3},
  };
  for (const Case& c : cases)
    for (double f : {10e3, 1e6, 30e6}) {
      const PathSection plain[] = {of(c.ground, 100e3)};
      const PathSection odd[] = {of(c.ground, c.at_m), of(c.odd, 1.0),
                                 of(c.ground, 100e3 - c.at_m - 1.0)};
      const MixedPathCurve a(f, kDefaultRefractivity, plain);
      const MixedPathCurve b(f, kDefaultRefractivity, odd);
      EXPECT_LT(std::abs(E(a, 100e3) - E(b, 100e3)), 0.001)
          << label(f, odd, 100e3);
    }
}

// At the loop the first metre is all the ground the forward sum sees there:
// E_F = A_2(1) + A_1(d) - A_1(1) against A_1(d), while E_R moves by the
// slopes at d only. A metre of sea in front of a loop over very dry ground
// at 30 MHz, where the dry ground takes 2.8 dB in the first metre, adds
// about half of that.
TEST(MixedPathCurve, OneMetreAtTheLoopAddsHalfWhatTheGroundTookThere) {
  for (double f : {1e6, 30e6}) {
    const PathSection plain[] = {of(kVeryDry, 100e3)};
    const PathSection odd[] = {of(kSea, 1.0), of(kVeryDry, 100e3 - 1.0)};
    const MixedPathCurve a(f, kDefaultRefractivity, plain);
    const MixedPathCurve b(f, kDefaultRefractivity, odd);
    const double dry = GroundwaveCurve({f, kVeryDry.sigma, kVeryDry.epsilon_r})
                           .attenuation(1.0)
                           .dB.value();
    const double sea = GroundwaveCurve({f, kSea.sigma, kSea.epsilon_r})
                           .attenuation(1.0)
                           .dB.value();
    EXPECT_NEAR(E(b, 100e3) - E(a, 100e3), (sea - dry) / 2.0, 0.001) << f;
  }
}

// Across a coast, by hand from the homogeneous fields (dBuV/m, 1 kW,
// N_s 315; the test checks they are still the model's):
//   E_F = E_1(D_1) + E_2(d) - E_2(D_1),  E_R = E_2(d - D_1) + E_1(d) -
//   E_1(d - D_1),  E = (E_F + E_R) / 2.
// Medium dry ground to sea, 20 km + 10 km at 3 MHz:
//   E_F = 46.0731 + 79.6012 - 83.2863 = 42.3880
//   E_R = 89.4434 + 38.7726 - 58.3553 = 69.8607,  E = 56.1244,
//   10.0513 dB above the 46.0731 at the coast: the recovery effect.
// Sea to medium dry ground, the same lengths:
//   E_F = 83.2863 + 38.7726 - 46.0731 = 75.9858
//   E_R = 58.3553 + 79.6012 - 89.4434 = 48.5131,  E = 62.2495,
//   21.0368 dB below the 83.2863 at the coast (sea alone falls 3.6851).
// Land (3 mS/m) to sea, 100 km + 100 km at 1 MHz, on the residue series:
//   E_F = 37.8790 + 60.6910 - 68.5134 = 30.0566
//   E_R = 68.5134 + 22.4669 - 37.8790 = 53.1013,  E = 41.5790,
//   3.7000 dB above the 37.8790 at the coast.
TEST(MixedPathCurve, RisesAfterALandSeaCoastAndFallsAfterASeaLandOne) {
  struct Homogeneous {
    PathSection ground;
    double d_km, E;
  };
  struct Case {
    double freq_Hz;
    PathSection first, second;
    double D1_km, d_km;
    std::vector<Homogeneous> fields;
    double E_F, E_R, E, change_since_coast;
  };
  const Case cases[] = {
      {3e6,
       kMediumDry,
       kSea,
       20,
       30,
       {{kMediumDry, 10, 58.3553},
        {kMediumDry, 20, 46.0731},
        {kMediumDry, 30, 38.7726},
        {kSea, 10, 89.4434},
        {kSea, 20, 83.2863},
        {kSea, 30, 79.6012}},
       42.3880,
       69.8607,
       56.1244,
       10.0513},
      {3e6,
       kSea,
       kMediumDry,
       20,
       30,
       {{kMediumDry, 10, 58.3553},
        {kMediumDry, 20, 46.0731},
        {kMediumDry, 30, 38.7726},
        {kSea, 10, 89.4434},
        {kSea, 20, 83.2863},
        {kSea, 30, 79.6012}},
       75.9858,
       48.5131,
       62.2495,
       -21.0368},
      {1e6,
       kLand,
       kSea,
       100,
       200,
       {{kLand, 100, 37.8790},
        {kLand, 200, 22.4669},
        {kSea, 100, 68.5134},
        {kSea, 200, 60.6910}},
       30.0566,
       53.1013,
       41.5790,
       3.7000},
  };
  for (const Case& c : cases) {
    for (const Homogeneous& h : c.fields) {
      const GroundwaveCurve curve(
          {c.freq_Hz, h.ground.sigma, h.ground.epsilon_r});
      ASSERT_NEAR(curve.field(h.d_km * 1e3).E_dBuV_m.value(), h.E, 0.0001)
          << h.ground.sigma << ' ' << h.d_km << " km";
    }
    const PathSection path[] = {of(c.first, c.D1_km * 1e3), c.second};
    const MixedPathCurve curve(c.freq_Hz, kDefaultRefractivity, path);
    const PathField field = curve.field(c.d_km * 1e3);
    const double tolerance = 0.0003;  // six inputs rounded to 0.0001 dB
    EXPECT_NEAR(field.E_forward_dBuV_m, c.E_F, tolerance);
    EXPECT_NEAR(field.E_reverse_dBuV_m, c.E_R, tolerance);
    EXPECT_NEAR(field.E_dBuV_m.value(), c.E, tolerance);
    EXPECT_NEAR(*field.E_dBuV_m - E(curve, c.D1_km * 1e3), c.change_since_coast,
                tolerance)
        << label(c.freq_Hz, path, c.d_km * 1e3);
    EXPECT_EQ(field.section, 1u);
  }
}

// At a boundary the field is continuous: the next double on either side
// gives the same field but for rounding, whatever the grounds and on either
// formula. Beyond it the field leaves its value as the square root of the
// distance past the boundary, for a poor ground's attenuation starts as
// sqrt(pi p), p the numerical distance, proportional to d (the reverse
// sum's A_1(delta) there): 100 times nearer, about 10 times less.
TEST(MixedPathCurve, ContinuousAcrossEveryBoundary) {
  const std::vector<PathSection> paths[] = {
      {of(kVeryDry, 20e3), of(kSea, 50e3), kVeryDry},
      {of(kSea, 150e3), of(kLand, 600e3), of(kMediumDry, 1e3), kSea},
  };
  for (const std::vector<PathSection>& path : paths)
    for (double f : {10e3, 500e3, 7e6}) {
      const MixedPathCurve curve(f, kDefaultRefractivity, path);
      for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const double D = curve.section_end_m(k);
        const double at = E(curve, D);
        EXPECT_EQ(curve.field(D).section, k);
        EXPECT_EQ(curve.field(std::nextafter(D, kOpenEnded_m)).section, k + 1);
        for (double side : {0.0, kOpenEnded_m})
          EXPECT_NEAR(E(curve, std::nextafter(D, side)), at, 1e-5)
              << label(f, path, D) << " toward " << side;
        const double step_1cm = std::abs(E(curve, D + 1e-2) - at);
        const double step_100um = std::abs(E(curve, D + 1e-4) - at);
        const double step_1um = std::abs(E(curve, D + 1e-6) - at);
        EXPECT_LT(step_1cm, 0.1) << label(f, path, D);
        // (Where the steps are millionths of a dB, rounding is all there is.)
        EXPECT_LT(step_100um, std::max(step_1cm / 5.0, 2e-6))
            << label(f, path, D);
        EXPECT_LT(step_1um, std::max(step_100um / 5.0, 2e-6))
            << label(f, path, D);
      }
    }
}

// The end of a path is its end to 1e-12 of it: the lengths of 100.1 and
// 200.2 m add up to 300.29999999999995 m, which is the end at 300.3 m too,
// and a hair beyond it the field goes on as it came.
TEST(MixedPathCurve, RefusesBeyondTheEndOfThePath) {
  const PathSection path[] = {of(kLand, 20e3), of(kSea, 30e3)};
  const MixedPathCurve curve(1e6, kDefaultRefractivity, path);
  EXPECT_EQ(curve.end_m(), 50e3);
  const double at_end = E(curve, 50e3);
  for (double hair : {std::nextafter(50e3, INFINITY), 50e3 * (1 + 0.9e-12)}) {
    const PathField f = curve.field(hair);
    ASSERT_TRUE(f.E_dBuV_m) << hair;
    EXPECT_NEAR(*f.E_dBuV_m, at_end, 1e-12 * at_end) << hair;
    EXPECT_EQ(f.section, 1u);
  }
  const PathField beyond = curve.field(50e3 * (1 + 1.1e-12));
  EXPECT_FALSE(beyond.E_dBuV_m);
  EXPECT_EQ(beyond.refusal, "beyond the end of the path");
  EXPECT_EQ(beyond.section, 1u);

  const PathSection short_path[] = {of(kLand, 100.1), of(kSea, 200.2)};
  const MixedPathCurve rounded(1e6, kDefaultRefractivity, short_path);
  EXPECT_LT(rounded.end_m(), 300.3);
  EXPECT_TRUE(rounded.field(300.3).E_dBuV_m);
  EXPECT_TRUE(lies_on_path(300.3, rounded.end_m()));
  EXPECT_FALSE(lies_on_path(300.3001, rounded.end_m()));
  EXPECT_TRUE(lies_on_path(1e7, kOpenEnded_m));
  EXPECT_FALSE(lies_on_path(NAN, kOpenEnded_m));
}

// The sections of one ground share one curve: the homogeneous curve the
// receiver's section offers is that ground's.
TEST(MixedPathCurve, EachSectionOffersItsGroundsCurve) {
  const PathSection path[] = {of(kLand, 20e3), of(kSea, 30e3), kLand};
  const MixedPathCurve curve(1e6, kDefaultRefractivity, path);
  EXPECT_EQ(&curve.ground_curve(0), &curve.ground_curve(2));
  EXPECT_NE(&curve.ground_curve(0), &curve.ground_curve(1));
  EXPECT_EQ(curve.ground_curve(1).field(300e3).E_dBuV_m,
            GroundwaveCurve({1e6, 5.0, 70.0}).field(300e3).E_dBuV_m);
  EXPECT_EQ(curve.section_at(20e3), 0u);
  EXPECT_EQ(curve.section_at(20001.0), 1u);
  EXPECT_EQ(curve.section_at(1e7), 2u);
}

// The bits of a value, NaN for none: EXPECT_EQ on them tells apart what
// == does not (-0 from 0, one NaN from another).
std::uint64_t bits(std::optional<double> v) {
  return std::bit_cast<std::uint64_t>(v.value_or(NAN));
}

// The heights of the tests: one antenna raised, both, the highest.
constexpr AntennaHeights kRaised[] = {{0, 10}, {1.5, 10}, {50, 0}, {3, 3}};

// Over one section at heights Millington's sums are A(d) both ways, the
// curve of that ground at those heights: its field to the last bit, on the
// short-range rays, past the join and past the switch distance.
TEST(MixedPathAtHeights, OneSectionIsTheGroundAtThoseHeights) {
  for (const PathSection& ground : {kSea, kLand, kVeryDry})
    for (double f : {30e3, 1e6, 30e6})
      for (const AntennaHeights& h : kRaised) {
        const PathSection path[] = {ground};
        const MixedPathCurve curve(f, kDefaultRefractivity, path, h);
        const GroundwaveHeightsCurve alone({f, ground.sigma, ground.epsilon_r},
                                           h);
        std::vector<double> distances{1.0,  7.0,  60.0,    999.0, 4e3,
                                      30e3, 80e3, 371.3e3, 2e6,   1e7};
        for (double d : {alone.join_distance_m(), alone.switch_distance_m()})
          if (d >= 1.0)
            distances.insert(distances.end(), {std::nextafter(d, 0.0), d});
        for (double d : distances) {
          const PathField field = curve.field(d);
          EXPECT_EQ(bits(field.E_dBuV_m), bits(alone.field(d).E_dBuV_m))
              << label(f, path, d) << ", " << h.tx_m << '/' << h.rx_m;
          EXPECT_EQ(bits(field.E_forward_dBuV_m), bits(field.E_dBuV_m));
          EXPECT_EQ(bits(field.E_reverse_dBuV_m), bits(field.E_dBuV_m));
        }
      }
}

// A one-section path at heights is a model on the seam as the ground at
// those heights is: the same E_1kW and touch point, so that the path's
// hints break the tangent's scan where the ground's do, and the same range
// to the solver's bracket (the path's table is twice as dense).
TEST(MixedPathAtHeights, OneSectionHasTheGroundsTangentAndRange) {
  for (double f : {500e3, 30e6})
    for (const AntennaHeights& h : {AntennaHeights{0, 10}, {20, 40}}) {
      const GroundwaveInputs land{f, kLand.sigma, kLand.epsilon_r};
      const CurveModel along =
          MixedPathInputs{f, kDefaultRefractivity, {kLand}, h};
      const CurveModel over = GroundwaveHeightsInputs{land, h};
      const auto path = make_curve(along), ground = make_curve(over);
      const TangentIntercept a = tangent_intercept(*path);
      const TangentIntercept b = tangent_intercept(*ground);
      ASSERT_TRUE(a.E_1kW_dBuV_m) << f;
      EXPECT_EQ(*a.E_1kW_dBuV_m, *b.E_1kW_dBuV_m) << f;
      EXPECT_EQ(a.d_tangent_m, b.d_tangent_m) << f;
      const CurveRangeSolver on_path(path, 10.0), on_ground(ground, 10.0);
      for (double level : {60.0, 20.0, -10.0}) {
        const CurveCrossing x = on_path.crossing(level);
        const CurveCrossing y = on_ground.crossing(level);
        EXPECT_EQ(x.where, y.where) << f << ' ' << level;
        EXPECT_NEAR(x.distance_m, y.distance_m, 1e-11 * y.distance_m)
            << f << ' ' << level;
      }
    }
}

// Reciprocity: the path walked from the receiver, the heights swapped,
// gives the same field at its end, to the last bit where the lengths are
// whole metres (the distances then add up alike both ways), to 1e-12 dB
// where they are not.
TEST(MixedPathAtHeights, ReversedPathWithTheHeightsSwappedIsTheSameField) {
  const struct {
    std::vector<PathSection> path;
    double tolerance_dB;
  } cases[] = {
      {{of(kLand, 20e3), of(kSea, 50e3)}, 0.0},
      {{of(kVeryDry, 300.0), of(kSea, 2e3), of(kLand, 150.0)}, 0.0},
      {{of(kSea, 1.0), of(kMediumDry, 700e3), of(kSea, 2e6), of(kLand, 9e3)},
       0.0},
      {{of(kSea, 1234.5678), of(kVeryDry, 9876.54321)}, 1e-12},
  };
  for (const auto& c : cases)
    for (double f : {30e3, 3e6, 30e6})
      for (const AntennaHeights& h : kRaised) {
        const std::vector<PathSection> back(c.path.rbegin(), c.path.rend());
        const MixedPathCurve there(f, kDefaultRefractivity, c.path, h);
        const MixedPathCurve again(f, kDefaultRefractivity, back,
                                   {h.rx_m, h.tx_m});
        const PathField a = there.field(there.end_m());
        const PathField b = again.field(again.end_m());
        ASSERT_TRUE(a.E_dBuV_m && b.E_dBuV_m) << label(f, c.path, 0);
        const std::string what = label(f, c.path, there.end_m()) + ", " +
                                 std::to_string(h.tx_m) + '/' +
                                 std::to_string(h.rx_m);
        if (c.tolerance_dB == 0.0) {
          EXPECT_EQ(bits(a.E_dBuV_m), bits(b.E_dBuV_m)) << what;
          EXPECT_EQ(bits(a.E_forward_dBuV_m), bits(b.E_reverse_dBuV_m)) << what;
        } else {
          EXPECT_NEAR(*a.E_dBuV_m, *b.E_dBuV_m, c.tolerance_dB) << what;
        }
      }
}

// Millington's method written out for a land-sea path, land 20 km then
// sea, from each ground's homogeneous curve: at ground level today's curve
// (GroundwaveCurve) to the last bit, with the receiver at 10 m the curves
// at (0, 10) m, which the reverse sum takes as (10, 0) m. At 30 MHz the
// receiver's height gain over land is some dB, so the heights must show.
TEST(MixedPathAtHeights, LandSeaPathIsMillingtonOfTheCurvesAtTheHeights) {
  constexpr double f = 30e6, D1 = 20e3;
  const PathSection path[] = {of(kLand, D1), kSea};
  const GroundwaveInputs land{f, kLand.sigma, kLand.epsilon_r};
  const GroundwaveInputs sea{f, kSea.sigma, kSea.epsilon_r};
  const auto millington = [&](auto A_land, auto A_sea, double d) {
    const double forward = A_land(D1) + (A_sea(d) - A_sea(D1));
    const double reverse = A_sea(d - D1) + (A_land(d) - A_land(d - D1));
    return kGroundwaveReferenceField_dBuV - 20.0 * std::log10(d / 1000.0) +
           (forward + reverse) / 2.0;
  };
  const GroundwaveCurve land_0(land), sea_0(sea);
  const AntennaHeights up{0, 10}, down{10, 0};
  const GroundwaveHeightsCurve land_up(land, up), sea_up(sea, up);
  const GroundwaveHeightsCurve land_down(land, down), sea_down(sea, down);
  const MixedPathCurve at_ground(f, kDefaultRefractivity, path);
  const MixedPathCurve raised(f, kDefaultRefractivity, path, up);
  for (double d : {20001.0, 25e3, 45.8e3, 60e3, 150e3, 800e3, 3e6}) {
    const double E0 =
        millington([&](double x) { return *land_0.attenuation(x).dB; },
                   [&](double x) { return *sea_0.attenuation(x).dB; }, d);
    EXPECT_EQ(bits(at_ground.field(d).E_dBuV_m), bits(E0)) << d;
    // The forward sum at (0, 10), the reverse at (10, 0).
    const double forward =
        *land_up.attenuation(D1).dB +
        (*sea_up.attenuation(d).dB - *sea_up.attenuation(D1).dB);
    const double reverse =
        *sea_down.attenuation(d - D1).dB +
        (*land_down.attenuation(d).dB - *land_down.attenuation(d - D1).dB);
    const double E = kGroundwaveReferenceField_dBuV -
                     20.0 * std::log10(d / 1000.0) + (forward + reverse) / 2.0;
    const PathField at = raised.field(d);
    ASSERT_TRUE(at.E_dBuV_m) << d;
    EXPECT_NEAR(*at.E_dBuV_m, E, 1e-12) << d;
    EXPECT_EQ(at.section, 1u);
    EXPECT_GT(*at.E_dBuV_m - E0, 1.0) << d;
  }
}

// The hints of a path at heights: each ground's steps (its join and its
// switch distance) from the loop and from every boundary, as steps of the
// field, so that a level within one is crossed there; at ground level the
// switch distances as breaks of the tangent only, as before.
TEST(MixedPathAtHeights, HintsHoldEachGroundsStepsFromEveryStart) {
  constexpr double f = 10e6, D1 = 3e3, D2 = 43e3;
  const PathSection path[] = {of(kLand, D1), of(kSea, D2 - D1), kLand};
  const MixedPathCurve raised(f, kDefaultRefractivity, path, {2, 10});
  const MixedPathCurve ground(f, kDefaultRefractivity, path);
  const double sw = switch_distance_m(f);
  const double joins[] = {raised.ground_curve(0).join_distance_m(),
                          raised.ground_curve(1).join_distance_m()};
  const FieldCurveHints h = raised.hints();
  EXPECT_EQ(h.section_ends_m, (std::vector<double>{D1, D2}));
  EXPECT_TRUE(h.other_breaks_m.empty());
  EXPECT_TRUE(
      std::is_sorted(h.switch_distances_m.begin(), h.switch_distances_m.end()));
  for (double start : {0.0, D1, D2}) {
    const auto holds = [&](double d) {
      return std::count(h.switch_distances_m.begin(),
                        h.switch_distances_m.end(), d) == 1;
    };
    EXPECT_TRUE(holds(start + sw)) << start;
    for (double join : joins) {
      ASSERT_GT(join, 1.0);
      ASSERT_LT(join, sw);
      EXPECT_TRUE(holds(start + join)) << start << ' ' << join;
    }
  }
  EXPECT_EQ(h.switch_distances_m.size(), 3u * 3u);
  const FieldCurveHints g = ground.hints();
  EXPECT_TRUE(g.switch_distances_m.empty());
  EXPECT_EQ(g.other_breaks_m, (std::vector<double>{sw, D1 + sw, D2 + sw}));
}

// At heights 0 a path is the model it was: the same key, equal, and the
// field of the path given without heights to the last bit.
TEST(MixedPathAtHeights, HeightsZeroAreTheKeyAndFieldOfGroundLevel) {
  const std::vector<PathSection> sections{of(kLand, 20e3), of(kSea, 50e3),
                                          kLand};
  const MixedPathInputs plain{1e6, kDefaultRefractivity, sections};
  const MixedPathInputs zero{1e6, kDefaultRefractivity, sections, {0, 0}};
  const MixedPathInputs raised{1e6, kDefaultRefractivity, sections, {0, 10}};
  const MixedPathInputs swapped{1e6, kDefaultRefractivity, sections, {10, 0}};
  EXPECT_EQ(plain, zero);
  EXPECT_EQ(CurveModelHash{}(plain), CurveModelHash{}(zero));
  std::size_t old_hash = std::hash<double>{}(1e6);
  for (const PathSection& s : sections)
    old_hash = hash_of({s.sigma, s.epsilon_r, s.length_m}, old_hash);
  EXPECT_EQ(zero.hash(), old_hash);
  EXPECT_NE(raised, zero);
  EXPECT_NE(raised, swapped);
  EXPECT_NE(raised.hash(), zero.hash());
  EXPECT_NE(raised.hash(), swapped.hash());
  EXPECT_FALSE(raised_heights(zero));
  EXPECT_EQ(raised_heights(swapped), (AntennaHeights{10, 0}));
}

}  // namespace
}  // namespace looprange
