/*
 * Copies a BorderModel record into a BorderFrame value, field by field through the model's
 * getters, so later code reads the copy and not the record.
 */
#include "BorderFrame.h"

#include "BorderModel.h"

BorderFrame BorderFrame::FromModel(const BorderModel *model)
{
    BorderFrame frame;
    // A null model gives the default frame: IsSet false, empty paths, -1 sizes and null hole
    // rectangles.
    if (!model)
        return frame;
    frame.IsSet = true;
    frame.Name = model->Name();
    frame.IsPartialMattePattern = model->IsPartialMattePattern();
    frame.HorizontalImagePath = model->HorizontalImagePath();
    frame.HorizontalImageWidth = model->HorizontalImageWidth();
    frame.HorizontalImageHeight = model->HorizontalImageHeight();
    frame.HorizontalImageHole = model->HorizontalImageHole();
    frame.VerticalImagePath = model->VerticalImagePath();
    frame.VerticalImageWidth = model->VerticalImageWidth();
    frame.VerticalImageHeight = model->VerticalImageHeight();
    frame.VerticalImageHole = model->VerticalImageHole();
    return frame;
}
