#pragma once

#include "DoubleRect.h"
#include "DoubleSize.h"

// Aspect-ratio calculations on double-precision sizes and rectangles.
// Portrait: height > width; landscape: width > height; a square is neither.
class SizeUtils
{
public:
    // Width and height swapped.
    static DoubleSize GetInvertedSize(const DoubleSize &size);
    // The size turned to the reference's orientation (a square on either side
    // never causes a swap).
    static DoubleSize GetAdjustedSize(const DoubleSize &size, const DoubleSize &reference);
    // Largest size of the aspect's ratio inside the bounds (0 x 0 for an
    // aspect of width 0).
    static DoubleSize GetInnerSize(const DoubleSize &aspect, const DoubleSize &bounds);
    // That size centred in the rectangle.
    static DoubleRect GetInnerRect(const DoubleRect &rect, const DoubleSize &aspect);
    // Same, with the aspect first turned to the rectangle's orientation when
    // adjustOrientation is true.
    static DoubleRect GetInnerRect(const DoubleRect &rect, const DoubleSize &aspect, bool adjustOrientation);
    // Smallest size of the aspect's ratio that covers the bounds.
    static DoubleSize GetOuterSize(const DoubleSize &aspect, const DoubleSize &bounds);
    // That size centred on the rectangle.
    static DoubleRect GetOuterRect(const DoubleRect &rect, const DoubleSize &aspect);

    // `rect`, given in the space of `source`, scaled into the space of
    // `target` (sizes only; no origin used). With adjust, the target first
    // takes the source's orientation.
    static DoubleRect GetReducedRect(const DoubleRect &source, const DoubleRect &target,
                                     const DoubleRect &rect, bool adjust);
    // `rect` from a space of size `source` into `target`, moved by its origin.
    static DoubleRect GetReducedRect(const DoubleSize &source, const DoubleRect &rect, const DoubleRect &target);
    // `rect` from a space of size `source` into a space of size `target`.
    static DoubleRect GetReducedRect(const DoubleSize &source, const DoubleRect &rect, const DoubleSize &target);

    // True when the width-to-height ratios, both taken upright, differ by less
    // than 0.05. A size with a zero extent matches nothing.
    static bool HasSameRatio(const DoubleSize &a, const DoubleSize &b);
    // Both portrait-or-square, or both landscape-or-square.
    static bool HaveSameOrientations(const DoubleSize &a, const DoubleSize &b);
    // Width at least the height (a square counts as horizontal).
    static bool IsSizeHorizontal(const DoubleSize &size);

    // `rect` inside a space of size `size`, turned clockwise by angle / 90
    // quarter turns (negative angles turn anticlockwise); the result is in the
    // turned space.
    static DoubleRect GetRotatedRect(const DoubleRect &rect, const DoubleSize &size, int angle);
    // The size swapped when it is not horizontal.
    static DoubleSize TransformToHorizontalSize(const DoubleSize &size);
};
