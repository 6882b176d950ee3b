#!/usr/bin/env python3
"""Independent reference of the Velk enhancement, written from the rules of
the colour correction, the contrast stretch, the transfer enhancement, the
box blur, the fill light and the sharpening, in numpy single (and, where the
rules say so, double) precision one operation at a time.  It generates small fixtures, runs
the C driver on them (both the fused entry and the step-by-step chain) and
requires byte-identical results.

    velk_reference.py --driver PATH/velk_driver
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile

import numpy as np

f32 = np.float32
THE_PROGRAMS_VALUES = (0, 1, 7.0, 2.0, 0.3, 1.4, 1, 0, 0.4, 0, 0.3)


def trunc_nofit(x):
    """Single-precision value to a 32-bit integer, truncating; values that
    do not fit count as the lowest integer."""
    x = float(x)
    if math.isnan(x) or x >= 2147483648.0 or x < -2147483648.0:
        return -2147483648
    return int(x)


def clamp8(i):
    return 0 if i < 0 else (255 if i > 255 else i)


# --------------------------------------------------------------------------
# Contrast stretch
# --------------------------------------------------------------------------
def contrast_table(img, high_cut, low_cut):
    h, w, _ = img.shape
    maxc = img.max(axis=2)
    bins = np.zeros(256, dtype=np.float32)
    # every pixel adds 1.0 to its bin, in single precision
    counts = np.bincount(maxc.ravel(), minlength=256)
    for v in range(256):
        # repeated +1.0 in float32 stops at 2^24
        bins[v] = f32(min(int(counts[v]), 1 << 24))
    total = f32(h * w)
    low_t = f32(f32(total * f32(low_cut)) / f32(1000))
    high_t = f32(f32(f32(high_cut) * total) / f32(1000))
    s = f32(0)
    low = 255
    for v in range(0, 255):
        s = f32(s + bins[v])
        if s > low_t:
            low = v
            break
    s = f32(0)
    high = 0
    for v in range(255, 0, -1):
        s = f32(s + bins[v])
        if s > high_t:
            high = v
            break
    if high <= low:  # no stretch defined: identity
        return np.arange(256, dtype=np.uint8), (low, high)
    scale = f32(f32(255) / f32(f32(high) - f32(low)))
    table = np.zeros(256, dtype=np.uint8)
    for v in range(256):
        t = f32(f32(f32(v) - f32(low)) * scale)
        table[v] = clamp8(trunc_nofit(t))
    return table, (low, high)


# --------------------------------------------------------------------------
# Transfer enhancement
# --------------------------------------------------------------------------
def transfer_table(mean_sum, count, a, b):
    a = f32(a)
    b = f32(b)
    table = np.zeros((256, 256), dtype=np.uint8)
    if a == 0 or b == 0:
        for r in range(256):
            table[r] = np.arange(256, dtype=np.uint8)
        return table, None
    m = f32(mean_sum / count)
    if m <= f32(70):
        c = f32(-6)
    elif m >= f32(150):
        c = f32(-3)
    else:
        c = f32(f32(f32(f32(m - f32(70)) * f32(3)) / f32(80)) - f32(6))
    k = f32(b * c)
    e0 = f32(math.exp(float(f32(f32(-0.0) * a))))
    s0 = f32(f32(1) / f32(e0 + f32(1)))
    e1 = f32(math.exp(-float(f32(k * a))))
    s1 = f32(f32(1) / f32(e1 + f32(1)))
    d = f32(s0 - s1)
    gains = []
    for r in range(256):
        hh = f32(r + 1)
        y = f32(f32(f32(hh * f32(f32(1) / f32(256))) * d) + s1)
        q = f32(f32(f32(1) / y) - f32(1))
        L = f32(math.log(float(q)))
        x = f32(-f32(L * f32(f32(1) / a)))
        x = f32(x - k)
        x = f32(x / f32(-k))
        x = f32(x * f32(256))
        g = f32(x / hh)
        gains.append(g)
        for v in range(256):
            t = trunc_nofit(f32(f32(v) * g))
            table[r, v] = clamp8(t)
    return table, gains


def box_pass_rows(plane, r):
    """Mirrored moving mean along each row: running float32 sum of 2r + 1
    entries, quotient truncated."""
    h, w = plane.shape
    if r <= 0:
        return plane.copy()
    left = plane[:, r:0:-1]
    right = plane[:, w - 2:w - 2 - r:-1] if w - 2 - r >= 0 else plane[:, w - 2::-1]
    line = np.concatenate([left, plane, right], axis=1).astype(np.float32)
    assert line.shape[1] == w + 2 * r
    n = f32(2 * r + 1)
    s = np.zeros(h, dtype=np.float32)
    for i in range(2 * r):
        s = (s + line[:, i]).astype(np.float32)
    out = np.zeros((h, w), dtype=np.uint8)
    for x in range(w):
        s = (s + line[:, x + 2 * r]).astype(np.float32)
        q = (s / n).astype(np.float32)
        out[:, x] = np.clip(np.trunc(q), 0, 255).astype(np.uint8)
        s = (s - line[:, x]).astype(np.float32)
    return out


def box_blur(plane, radius):
    h, w = plane.shape
    rx = min(radius, w - 1) if radius > 0 else 0
    ry = min(radius, h - 1) if radius > 0 else 0
    out = box_pass_rows(plane, rx)
    out = box_pass_rows(out.T.copy(), ry).T.copy()
    return out


# --------------------------------------------------------------------------
# Colour correction, fill light, sharpening
# --------------------------------------------------------------------------
def colour_correct(img):
    """Each channel scaled in single precision so that its largest value
    becomes 255 (a channel that is 0 everywhere stays 0)."""
    out = np.zeros_like(img)
    for c in range(3):
        gain = f32(f32(255) / f32(img[:, :, c].max()))
        table = np.zeros(256, dtype=np.uint8)
        for v in range(256):
            table[v] = clamp8(trunc_nofit(f32(gain * f32(v))))
        out[:, :, c] = table[img[:, :, c]]
    return out


def trunc_nofit_double(x):
    if math.isnan(x) or x >= 2147483648.0 or x <= -2147483649.0:
        return -2147483648
    return int(x)


def fill_light(kept, enhanced, amount):
    """kept + the truncated share of the brightening, in double precision."""
    amount = float(f32(amount))
    table = np.zeros((256, 256), dtype=np.uint8)
    for k in range(256):
        for e in range(256):
            gain = float(e - k) if e > k else 0.0
            table[k, e] = clamp8(k + trunc_nofit_double(gain * amount))
    return table[kept, enhanced]


def sharpen(img, amount):
    """Per channel: the Laplacian (a missing neighbour is the one on the
    other side, or the pixel itself on a line of one pixel), clamped to
    0..255, blurred by the 3 x 3 box, subtracted times the amount in
    double precision."""
    amount = float(f32(amount))
    h, w, _ = img.shape
    out = np.zeros_like(img)
    ys = np.arange(h)
    xs = np.arange(w)
    up = np.where(ys > 0, ys - 1, 1 if h > 1 else 0)
    down = np.where(ys < h - 1, ys + 1, h - 2 if h > 1 else 0)
    left = np.where(xs > 0, xs - 1, 1 if w > 1 else 0)
    right = np.where(xs < w - 1, xs + 1, w - 2 if w > 1 else 0)
    drop = [-(float(l) * amount) for l in range(256)]
    table = np.zeros((256, 256), dtype=np.uint8)
    for l in range(256):
        for v in range(256):
            u = float(v) + drop[l]
            table[l, v] = 0 if u < 0 else clamp8(trunc_nofit_double(u))
    for c in range(3):
        p = img[:, :, c].astype(np.float32)
        lap = (((p[up, :] + p[down, :]).astype(np.float32) + p[:, left]).astype(np.float32)
               + p[:, right]).astype(np.float32)
        lap = (lap - (f32(4) * p).astype(np.float32)).astype(np.float32)
        lap = np.clip(np.trunc(lap), 0, 255).astype(np.uint8)
        blurred = box_blur(lap, 1)
        out[:, :, c] = table[blurred, img[:, :, c]]
    return out


def velk_enhance(img, values):
    (colour_on, contrast_on, high, low, a, b, radius, fill_on, fill, sharpen_on, sharp) = values
    cur = colour_correct(img) if colour_on else img
    if contrast_on:
        table, _ = contrast_table(cur, high, low)
        cur = table[cur]
    bright = cur.max(axis=2)
    # single-precision sum, pixel by pixel in row order
    s = f32(0)
    for v in bright.ravel():
        s = f32(s + f32(v))
    h, w, _ = img.shape
    count = f32(f32(h) * f32(w))
    tt, _ = transfer_table(s, count, a, b)
    smooth = box_blur(bright, radius)
    out = tt[smooth[:, :, None], cur]
    if fill_on:
        out = fill_light(img, out, fill)
    if sharpen_on:
        out = sharpen(out, sharp)
    return out


# --------------------------------------------------------------------------
# Fixtures
# --------------------------------------------------------------------------
def fixtures():
    rng = np.random.RandomState(20240611)
    out = []
    h, w = 23, 37
    y, x = np.mgrid[0:h, 0:w]
    grad = np.stack([(x * 255 // (w - 1)), (y * 255 // (h - 1)), ((x + y) * 255 // (w + h - 2))], axis=2)
    out.append(("gradients", grad.astype(np.uint8)))
    sat = rng.randint(0, 256, size=(17, 31, 3)).astype(np.uint8)
    sat[rng.rand(17, 31) < 0.3] = 255
    sat[rng.rand(17, 31) < 0.2] = 0
    sat[:, :, 1][rng.rand(17, 31) < 0.2] = 255
    out.append(("saturated", sat))
    near = np.full((19, 29, 3), 128, dtype=np.uint8)
    near[rng.rand(19, 29) < 0.05] += 1
    near[3, 4] = (127, 128, 126)
    out.append(("near-uniform", near))
    out.append(("uniform", np.full((9, 13, 3), 77, dtype=np.uint8)))
    dark = (rng.rand(21, 25, 3) * 60).astype(np.uint8)
    out.append(("dark", dark))
    out.append(("noise", rng.randint(0, 256, size=(27, 41, 3)).astype(np.uint8)))
    # large enough that the single-precision sum of the brightness map runs
    # past 2^24 and rounds
    big = (200 + rng.rand(257, 333, 3) * 55).astype(np.uint8)
    big[100:140, 50:90] = rng.randint(0, 80, size=(40, 40, 3))
    out.append(("bright-large", big))
    # rows long enough for the vector loops, each channel with a largest
    # value of its own (the colour correction differs per channel)
    cast = rng.randint(0, 256, size=(9, 150, 3)).astype(np.float64)
    cast[:, :, 0] *= 100 / 255.0
    cast[:, :, 1] *= 230 / 255.0
    cast[:, :, 2] *= 61 / 255.0
    out.append(("colour-cast-wide", cast.astype(np.uint8)))
    for (hh, ww) in ((1, 1), (1, 5), (3, 1), (2, 3)):
        out.append(("tiny-%dx%d" % (ww, hh), rng.randint(0, 256, size=(hh, ww, 3)).astype(np.uint8)))
    return out


PARAMETER_SETS = [
    ("program", THE_PROGRAMS_VALUES),
    ("defaults", (0, 1, 9.0, 4.0, 0.3, 1.4, 7, 0, 1.0, 0, 0.3)),
    ("no-contrast", (0, 0, 7.0, 2.0, 0.5, 0.8, 2, 0, 0.4, 0, 0.3)),
    ("identity-b", (0, 1, 7.0, 2.0, 0.3, 0.0, 1, 0, 0.4, 0, 0.3)),
    ("every-step", (1, 1, 7.0, 2.0, 0.3, 1.4, 1, 1, 0.4, 1, 0.3)),
    ("colour-fill", (1, 0, 7.0, 2.0, 0.5, 0.8, 2, 1, 1.0, 0, 0.3)),
    ("sharpen-only", (0, 0, 7.0, 2.0, 0.3, 0.0, 1, 0, 0.4, 1, 1.5)),
]


def run(driver, workdir):
    failures = 0
    checked = 0
    for name, img in fixtures():
        h, w, _ = img.shape
        src = os.path.join(workdir, "in.raw")
        img.tofile(src)
        for pname, values in PARAMETER_SETS:
            if pname != "program" and w * h > 10000:
                continue
            expected = velk_enhance(img, values)
            if name == "uniform" or name == "near-uniform":
                assert expected.max() > 0, "reference turned a uniform image black"
            for mode in ("fused", "chain"):
                dst = os.path.join(workdir, "out.raw")
                args = [driver, mode, src, dst, str(w), str(h)] + [repr(float(v)) if isinstance(v, float) else str(v) for v in values]
                proc = subprocess.run(args, capture_output=True, text=True, timeout=60)
                if proc.returncode != 0:
                    print("FAIL %s/%s/%s: driver exit %d %s" % (name, pname, mode, proc.returncode, proc.stderr))
                    failures += 1
                    continue
                got = np.fromfile(dst, dtype=np.uint8).reshape(h, w, 3)
                checked += 1
                if not np.array_equal(got, expected):
                    diff = np.argwhere(got != expected)
                    yy, xx, cc = diff[0]
                    print("FAIL %s/%s/%s: %d samples differ, first at (%d,%d,%d): C %d, reference %d" % (
                        name, pname, mode, len(diff), xx, yy, cc, got[yy, xx, cc], expected[yy, xx, cc]))
                    failures += 1
    print("%d comparisons, %d failures" % (checked, failures))
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", required=True)
    opts = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="velkref-") as workdir:
        failures = run(opts.driver, workdir)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
