/*
 * Aspect-ratio geometry on DoubleSize and DoubleRect: orientation tests, swapping width and
 * height, fitting inside or covering a bounds at a given ratio, scaling rectangles between
 * coordinate spaces, and turning them by quarter turns. The inner and outer rectangle functions
 * compute a size and centre it with the local helpers. Every function is static and keeps no
 * state.
 */
#include "SizeUtils.h"

#include <QDebug>

#include <cmath>

namespace {
// Strict comparisons, so a square is neither portrait nor landscape.
bool isPortrait(const DoubleSize &s) { return s.height() > s.width(); }
bool isLandscape(const DoubleSize &s) { return s.width() > s.height(); }

DoubleRect scaled(const DoubleRect &rect, double wr, double hr)
{
    return DoubleRect(rect.x() * wr, rect.y() * hr, rect.width() * wr, rect.height() * hr);
}

DoubleRect centred(const DoubleRect &rect, const DoubleSize &size)
{
    // For example, a 40×50 size in the rect (0, 0, 100, 50) lands at x 30, y 0.
    return DoubleRect(rect.x() + rect.width() / 2 - size.width() / 2,
                      rect.y() + rect.height() / 2 - size.height() / 2, size);
}
} // namespace

DoubleSize SizeUtils::GetInvertedSize(const DoubleSize &size)
{
    return DoubleSize(size.height(), size.width());
}

DoubleSize SizeUtils::GetAdjustedSize(const DoubleSize &size, const DoubleSize &reference)
{
    if ((isPortrait(size) && isLandscape(reference)) || (isLandscape(size) && isPortrait(reference)))
        return GetInvertedSize(size);
    return size;
}

DoubleSize SizeUtils::GetInnerSize(const DoubleSize &aspect, const DoubleSize &bounds)
{
    // A zero aspect width would divide by zero in r.
    if (aspect.isEmpty() || aspect.width() == 0)
        return DoubleSize(0, 0);
    // Ratios are height over width. Aspect 4×3 (r 0.75) in a 200×100 bounds (rb 0.5) is limited by
    // height and gives 133.3×100.
    const double r = aspect.height() / aspect.width();
    const double rb = bounds.height() / bounds.width();
    if (r > rb)
        return DoubleSize(bounds.height() / r, bounds.height());
    return DoubleSize(bounds.width(), bounds.width() * r);
}

DoubleRect SizeUtils::GetInnerRect(const DoubleRect &rect, const DoubleSize &aspect)
{
    return centred(rect, GetInnerSize(aspect, rect.size()));
}

DoubleRect SizeUtils::GetInnerRect(const DoubleRect &rect, const DoubleSize &aspect, bool adjustOrientation)
{
    const DoubleSize a = adjustOrientation ? GetAdjustedSize(aspect, rect.size()) : aspect;
    return GetInnerRect(rect, a);
}

DoubleSize SizeUtils::GetOuterSize(const DoubleSize &aspect, const DoubleSize &bounds)
{
    const double r = aspect.height() / aspect.width();
    const double rb = bounds.height() / bounds.width();
    // Inverse comparison of GetInnerSize: aspect 4×3 over a 200×100 bounds gives 200×150, which
    // covers it.
    if (r < rb)
        return DoubleSize(bounds.height() / r, bounds.height());
    return DoubleSize(bounds.width(), bounds.width() * r);
}

DoubleRect SizeUtils::GetOuterRect(const DoubleRect &rect, const DoubleSize &aspect)
{
    return centred(rect, GetOuterSize(aspect, rect.size()));
}

DoubleRect SizeUtils::GetReducedRect(const DoubleRect &source, const DoubleRect &target,
                                     const DoubleRect &rect, bool adjust)
{
    DoubleSize to = target.size();
    if (adjust)
        to = GetAdjustedSize(to, source.size());
    // Separate factors per axis: a 400×300 source into a 200×150 target halves every coordinate.
    return scaled(rect, to.width() / source.width(), to.height() / source.height());
}

DoubleRect SizeUtils::GetReducedRect(const DoubleSize &source, const DoubleRect &rect, const DoubleRect &target)
{
    DoubleRect r = scaled(rect, target.width() / source.width(), target.height() / source.height());
    // Shifted after scaling, so the target origin itself is not scaled.
    r.setX(r.x() + target.x());
    r.setY(r.y() + target.y());
    return r;
}

DoubleRect SizeUtils::GetReducedRect(const DoubleSize &source, const DoubleRect &rect, const DoubleSize &target)
{
    return scaled(rect, target.width() / source.width(), target.height() / source.height());
}

bool SizeUtils::HasSameRatio(const DoubleSize &a, const DoubleSize &b)
{
    if (a.width() == 0 || a.height() == 0 || b.width() == 0 || b.height() == 0)
        return false;
    // The portrait reference turns both sizes portrait, squares staying as they are. 1920×1080 and
    // 1080×1920 both become 1080×1920, ratio 0.5625, and match.
    const DoubleSize reference(2, 3);
    const DoubleSize ua = GetAdjustedSize(a, reference);
    const DoubleSize ub = GetAdjustedSize(b, reference);
    const double ra = ua.width() / ua.height();
    const double rb = ub.width() / ub.height();
    qDebug() << "SizeUtils::HasSameRatio " << ra;
    qDebug() << "SizeUtils::HasSameRatio" << rb;
    return std::fabs(ra - rb) < 0.05;
}

bool SizeUtils::HaveSameOrientations(const DoubleSize &a, const DoubleSize &b)
{
    // A square passes both tests, so it matches any size.
    if (a.height() >= a.width() && b.height() >= b.width())
        return true;
    if (a.height() <= a.width() && b.height() <= b.width())
        return true;
    return false;
}

bool SizeUtils::IsSizeHorizontal(const DoubleSize &size)
{
    // The landscape 2×1 makes width at least height the test, squares included.
    return HaveSameOrientations(size, DoubleSize(2, 1));
}

DoubleRect SizeUtils::GetRotatedRect(const DoubleRect &rect, const DoubleSize &size, int angle)
{
    // Integer division truncates toward zero: 100 gives 1 turn, and -90 gives -1, normalised to 3
    // clockwise turns.
    int turns = (angle / 90) % 4;
    if (turns < 0)
        turns += 4;
    DoubleRect r = rect;
    DoubleSize space = size;
    for (int i = 0; i < turns; ++i) {
        // One clockwise quarter turn: the left edge becomes the top edge.
        r = DoubleRect(space.height() - (r.y() + r.height()), r.x(), r.height(), r.width());
        space = GetInvertedSize(space);
    }
    return r;
}

DoubleSize SizeUtils::TransformToHorizontalSize(const DoubleSize &size)
{
    return IsSizeHorizontal(size) ? size : GetInvertedSize(size);
}
