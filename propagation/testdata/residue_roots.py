#!/usr/bin/env python3
"""Writes residue_roots.inc: roots t_s of w'(t) = q w(t), w(t) = Ai(t e^(-2 pi i/3)),
for a few q, as the table residue_series_test.cc checks the model's roots against.

Worked out independently of the model's root finder: with mpmath at 30 digits,
each root is followed from its value at q = 0 (|a'_s| e^(-i pi/3), a'_s the zeros
of Ai') along the straight line to the wanted q, predicting each step with
dt/dq = 1/(t - q^2) and correcting it with mpmath's root finder. Following the
root, rather than starting near its end, is what tells the s-th root from its
neighbours.

Run: python3 propagation/testdata/residue_roots.py > propagation/testdata/residue_roots.inc
"""
import mpmath as mp

mp.mp.dps = 30
ROTATION = mp.expjpi(mp.mpf(-2) / 3)  # e^(-2 pi i/3)

# q over the range of the grounds (|q| 0.003 to 66, arg q -3pi/4 to -pi/4),
# written as plain decimals so the test takes the same numbers.
QS = [
    (mp.mpf("0.0128"), mp.mpf("-0.0128")),  # sea water at LF
    (mp.mpf("-0.05"), mp.mpf("-0.1")),
    (mp.mpf("1.0"), mp.mpf("-1.2")),
    (mp.mpf("1.8"), mp.mpf("-1.9")),  # sea water at HF
    (mp.mpf("2.0"), mp.mpf("-5.5")),
    (mp.mpf("-14.0"), mp.mpf("-14.5")),
    (mp.mpf("0.0"), mp.mpf("-66.0")),  # very dry ground at 30 MHz
]
ROOTS = [1, 2, 3, 4, 5, 10, 30]
STEPS = 400


def residual(q):
    def f(t):
        z = t * ROTATION
        return ROTATION * mp.airyai(z, 1) - q * mp.airyai(z)
    return f


def follow(q_end, s):
    t = mp.airyaizero(s, 1)  # a'_s < 0
    t = -t * mp.expjpi(mp.mpf(-1) / 3)
    spacing = abs(mp.airyaizero(s + 1, 1) - mp.airyaizero(s, 1))
    for k in range(1, STEPS + 1):
        q_prev = q_end * (k - 1) / STEPS
        q = q_end * k / STEPS
        predicted = t + (q - q_prev) / (t - q_prev**2)
        t = mp.findroot(residual(q), predicted, tol=mp.mpf(10) ** -25)
        if abs(t - predicted) > spacing / 10:
            raise SystemExit(f"step too long for s={s}, q={q_end}")
    return t


def main():
    print("// Written by residue_roots.py (mpmath, 30 digits); do not edit.")
    print("// {Re q, Im q, s, Re t_s, Im t_s}")
    for re, im in QS:
        q = mp.mpc(re, im)
        for s in ROOTS:
            t = follow(q, s)
            print("{%s, %s, %d, %s, %s}," % (
                mp.nstr(re, 17), mp.nstr(im, 17), s,
                mp.nstr(t.real, 17, min_fixed=-5, max_fixed=5),
                mp.nstr(t.imag, 17, min_fixed=-5, max_fixed=5)))


main()
