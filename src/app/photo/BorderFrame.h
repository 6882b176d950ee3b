#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class BorderModel;

// A copy of one border frame or partial-matte pattern record, made on the
// GUI thread for a worker: the worker never reads the repository's records,
// which may change or go while it runs.
struct BorderFrame
{
    bool IsSet = false;
    QString Name;
    bool IsPartialMattePattern = false;
    QString HorizontalImagePath;
    int HorizontalImageWidth = -1;
    int HorizontalImageHeight = -1;
    QRect HorizontalImageHole;
    QString VerticalImagePath;
    int VerticalImageWidth = -1;
    int VerticalImageHeight = -1;
    QRect VerticalImageHole;

    // The record's values; an empty frame (IsSet false) for null.
    static BorderFrame FromModel(const BorderModel *model);

    // The image file, hole and pixel size for a landscape (or square) photo
    // when `horizontal`, else for a portrait one.
    QString ImagePath(bool horizontal) const { return horizontal ? HorizontalImagePath : VerticalImagePath; }
    QRect ImageHole(bool horizontal) const { return horizontal ? HorizontalImageHole : VerticalImageHole; }
    QSize ImageSize(bool horizontal) const
    {
        return horizontal ? QSize(HorizontalImageWidth, HorizontalImageHeight)
                          : QSize(VerticalImageWidth, VerticalImageHeight);
    }
};
