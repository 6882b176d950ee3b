#!/usr/bin/env python3
"""Checks the dynamic symbols that velkfx and tarnfx define against the
entry points each library is to export, with nm -D --defined-only."""
import argparse
import subprocess
import sys

IMAGE = """sv_toGray_tab svGetNChannelFromEncoding svGetChannelOffsetFromEncoding
svImageCreateHeader svImageCreateHeaderWithType svImageCreate svImageCreateWithType svImageCreateAs
svImageReleaseHeader svImageRelease svImageHaveUncompatibleEncodings svImageGetNChannel svImageGetChannelOffset
svImageGetEncoding svImageSetROI svImageResetROI svImageSetCOI svImageResetCOI svImageExtractDerivedMembers
svImageExtractChannel svImageInsertChannel svImageCvtColor svImageCvtType svImageGetInterpolatedVal svImageGetVal
svImageSetZero svImageCvtTo32 svImageCvtFrom32 svImageDumpSave svImageDumpLoad"""
VOLUME = """svVolumeCreateHeaderWithType svVolumeCreateHeader svVolumeAssignData svVolumeReleaseHeader
svVolumeCreateWithType svVolumeCreate svVolumeCreateAs svVolumeRelease svVolumeSetROI svVolumeResetROI
svVolumeCvtType svVolumeGetInterpolatedVal svVolumeGetVal svVolumeSetZero svVolumeCvtTo32 svVolumeCvtFrom32
svVolumeDumpSave svVolumeDumpLoad"""
ENHANCE = """svEnhanceParamsDefault svEnhanceParamsRelease svEnhanceFilter svEnhanceParamsInnerCreate
svEnhanceParamsInnerRelease svEnhanceSetInnerParams"""
FAMILY = "ParamsDefault ParamsRelease StatsCreate StatsRelease StatsInit StatsRetrieve StatsUpdate " \
         "AddParamsCompute Apply Filter"
CONTRAST = " ".join("svContrastEnhance" + s for s in FAMILY.split())
TRANSFER = " ".join("svTransferEnhance" + s for s in FAMILY.split())
COLOUR = " ".join("svColorCorrection" + s for s in FAMILY.split() if not s.startswith("Params"))
FILL_SHARPEN = """svFillLightParamsDefault svFillLightParamsRelease svSharpenParamsDefault svSharpenParamsRelease
svFillLight svSharpenFilter"""
HIGH_BOOST = "svHighBoostParamsDefault svHighBoostParamsRelease svHighBoostFilter"
BLUR_OPS = """svBlurParamsDefault svBlurParamsRelease svBlurGetTempBufferSize svBlurFilter svBlurFilterOpt svCopy
svCopy3D svAddWeigthedS svAddWeigthedM svSubstitute svTranspose"""
VELK = "svVelkEnhance"
# Names that the libraries keep to themselves.
INTERNAL = """svBlurFilter1C svResize1C svShowImageFuncDefault svSepKernelGetNormalizedKernel calc_shift
sv_velk_force_path sv_velk_path sv_velk_path_name"""
# The three names of the separable kernels that carry no prefix.
UNPREFIXED = {"getSigmaFromSize", "getSizeFromSigma", "initArr"}


def names(*groups):
    out = set()
    for g in groups:
        out.update(g.split())
    return out


def exported(lib):
    proc = subprocess.run(["nm", "-D", "--defined-only", lib], capture_output=True, text=True, check=True)
    syms = set()
    for line in proc.stdout.splitlines():
        parts = line.split()
        if len(parts) < 3:
            continue
        kind, name = parts[1], parts[2]
        if kind == "A":  # version node
            continue
        syms.add(name.split("@")[0])
    return syms


def compare(label, lib, expected):
    got = exported(lib)
    ok = True
    missing = sorted(expected - got)
    extra = sorted(got - expected)
    if missing:
        print("%s: missing %s" % (label, " ".join(missing)))
        ok = False
    if extra:
        print("%s: exports more than its entry points: %s" % (label, " ".join(extra)))
        ok = False
    for name in got:
        if not (name.startswith("sv") or name in UNPREFIXED):
            print("%s: %s is not an sv entry point" % (label, name))
            ok = False
    hidden = names(INTERNAL) & got
    if hidden:
        print("%s: internal names exported: %s" % (label, " ".join(sorted(hidden))))
        ok = False
    print("%s: %d names %s" % (label, len(got), "ok" if ok else "WRONG"))
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--velkfx", required=True)
    ap.add_argument("--tarnfx", required=True)
    ap.add_argument("--tarn-extra", default="", help="comma-separated entry points of the tarn modules")
    opts = ap.parse_args()
    base = names(IMAGE, VOLUME, ENHANCE, CONTRAST, TRANSFER, COLOUR, FILL_SHARPEN, BLUR_OPS)
    assert len(names(CONTRAST)) == 10 and len(names(TRANSFER)) == 10 and len(names(COLOUR)) == 8
    tarn_extra = {n for n in opts.tarn_extra.split(",") if n}
    ok = compare("velkfx", opts.velkfx, base | {VELK})
    ok = compare("tarnfx", opts.tarnfx, base | names(HIGH_BOOST) | tarn_extra) and ok
    if VELK in tarn_extra:
        print("tarnfx must not export %s" % VELK)
        ok = False
    for entry in ("svTarnSimplify", "svTarnEnhance", "svTarnTiltShift"):
        if tarn_extra and entry not in tarn_extra:
            print("tarnfx entry %s is not in the tarn export list" % entry)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
