#!/usr/bin/env python3
"""Expected values for the atmospheric-noise and noise-sum tests.

An independent computation in plain Python of what propagation/atmospheric_noise.cc
and propagation/noise_combination.cc compute, from the same ITU-R P.372
coefficient files. Writes expected_noise.inc beside this script:

    python3 expected_noise.py DIR_WITH_COEFFxxW.txt
"""
import math
import os
import sys

SIZES = {"fakp": 29 * 16 * 6, "fakabp": 2 * 6, "dud": 5 * 12 * 5, "fam": 14 * 12}
HEADERS = {"fakp(29,16,6)": "fakp", "fakabp(2,6)": "fakabp",
           "dud(5,12,5)": "dud", "fam(14,12)": "fam"}


def load(path):
    arrays, name, values = {}, None, []
    for line in open(path):
        line = line.strip()
        if line in HEADERS:
            name, values = HEADERS[line], []
            continue
        if name is None:
            continue
        try:
            values += [float(w) for w in line.split()]
        except ValueError:  # the next array's header
            name = None
            continue
        if len(values) >= SIZES[name]:
            arrays[name] = values[:SIZES[name]]
            name = None
    return arrays


def poly(coeffs, x):  # highest power first
    return sum(c * x ** (len(coeffs) - 1 - i) for i, c in enumerate(coeffs))


def atmospheric(a, lat, lon, month_block, f_hz):
    b = month_block
    fakp = lambda j, k: a["fakp"][j + 29 * k + 29 * 16 * b]
    lam, phi = math.radians(lon), math.radians(lat)
    q = lam / 2 if lam >= 0 else (lam + 2 * math.pi) / 2
    theta = phi + math.pi / 2
    fa1 = a["fakabp"][2 * b] + a["fakabp"][2 * b + 1] * theta
    for j in range(29):
        z = fakp(j, 15) + sum(math.sin((k + 1) * q) * fakp(j, k) for k in range(15))
        fa1 += math.sin((j + 1) * theta) * z
    c = b if lat >= 0 else b + 6
    fam = a["fam"][14 * c:14 * c + 14]
    p0 = lambda u: poly(fam[0:7], u)
    p7 = lambda u: poly(fam[7:14], u)
    f_mhz = f_hz / 1e6
    cz = fa1 * (2 - p0(-0.75)) - p7(-0.75)
    u = (8 * 2 ** math.log10(f_mhz) - 11) / 4
    x = math.log10(min(f_mhz, 20))
    du = poly([a["dud"][i + 5 * c] for i in range(5)], x)
    dl = poly([a["dud"][i + 5 * c + 60] for i in range(5)], x)
    return cz * p0(u) + p7(u), du, dl


def combine(sources):
    """sources: (F, Du, Dl) in dB -> (FamT, DuT, DlT)."""
    c = 10 / math.log(10)
    sides = []
    for side in (1, 2):
        alpha = beta = gamma = 0.0
        wide = any(s[side] > 12 for s in sources)
        for s in sources:
            sigma = s[side] / 1.282
            m = math.exp(s[0] / c + sigma ** 2 / (2 * c ** 2))
            alpha += m
            beta += m ** 2 * (math.exp(sigma ** 2 / c ** 2) - 1)
            gamma += math.exp(s[0] / c)
        if wide:
            sigma_t = c * math.sqrt(2 * math.log(alpha / gamma))
        else:
            sigma_t = c * math.sqrt(math.log(1 + beta / alpha ** 2))
        sides.append((c * (math.log(alpha) - sigma_t ** 2 / (2 * c ** 2)),
                      1.282 * sigma_t))
    return min(sides[0][0], sides[1][0]), sides[0][1], sides[1][1]


MAN_MADE = {"city": (76.8, 27.7, 11.0, 6.7), "residential": (72.5, 27.7, 10.6, 5.3),
            "rural": (67.2, 27.7, 9.2, 4.6), "quiet-rural": (53.6, 28.6, 9.2, 4.6)}

# latitude, longitude, month, local hour, frequency Hz, environment, galactic
CASES = [
    (40.0, 165.0, 1, 0, 1e6, "city", True),
    (50.0, 8.0, 1, 22, 1e6, "rural", True),
    (50.0, 8.0, 1, 22, 10e3, "rural", True),
    (50.0, 8.0, 7, 13, 30e6, "residential", True),
    (51.5, -0.1, 4, 5, 150e3, "city", False),
    (64.1, -21.9, 12, 2, 500e3, "quiet-rural", True),
    (35.7, 139.7, 10, 9, 3e6, "residential", True),
    (1.3, 103.8, 7, 18, 10e3, "rural", False),
    (1.3, 103.8, 3, 20, 30e6, "quiet-rural", True),
    (-33.9, 18.4, 1, 1, 1e6, "rural", True),
    (-33.9, 18.4, 7, 6, 10e3, "city", True),
    (-34.6, -58.4, 4, 10, 2e6, "residential", True),
    (-34.6, -58.4, 10, 15, 30e6, "rural", True),
    (-77.8, 166.7, 1, 23, 100e3, "quiet-rural", True),
    (-12.0, -77.0, 9, 16, 7e6, "city", False),
    (0.0, -180.0, 6, 12, 1e6, "quiet-rural", True),
    (90.0, 0.0, 2, 3, 10e3, "rural", True),
    (-90.0, 0.0, 8, 21, 30e6, "quiet-rural", True),
    (25.0, -80.0, 8, 20, 15e6, "quiet-rural", True),
    (-20.0, 130.0, 11, 8, 25e6, "rural", True),
]


def main():
    folder = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    months = {}
    rows = []
    for lat, lon, month, hour, f, env, galactic in CASES:
        if month not in months:
            months[month] = load(os.path.join(folder, "COEFF%02dW.txt" % month))
        fa, du, dl = atmospheric(months[month], lat, lon, hour // 4, f)
        c, d, dum, dlm = MAN_MADE[env]
        fam = c - d * math.log10(f / 1e6)
        sources = [(fa, du, dl), (fam, dum, dlm)]
        if galactic:
            sources.append((52.0 - 23.0 * math.log10(f / 1e6), 2.0, 2.0))
        famt, dut, dlt = combine(sources)
        rows.append("    {%g, %g, %d, %d, %g, \"%s\", %s, %.10f, %.10f, %.10f, "
                    "%.10f, %.10f, %.10f}," % (lat, lon, month, hour, f, env,
                                               "true" if galactic else "false",
                                               fa, du, dl, famt, dut, dlt))
    with open(os.path.join(here, "expected_noise.inc"), "w") as out:
        out.write("// Written by expected_noise.py from the ITU-R P.372 coefficient\n"
                  "// files: latitude, longitude, month, local hour, frequency Hz,\n"
                  "// environment, galactic, then FaA DuA DlA FamT DuT DlT in dB.\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
