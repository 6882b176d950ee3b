#pragma once

#include "LMRepository.h"

#include <QString>

// Whether a file is an ICC profile whose information can be read: the
// profile header carries the ICC signature and a size that fits the file,
// and the image tool reports its description. A file that fails would make
// every page of its printer fail, so it is never added.
class IccProfileCheck
{
public:
    // True when the header is that of an ICC profile (no tool run).
    static bool HasProfileHeader(const QString &path);
    // The header check, then the tool; `details` gets what the tool read.
    static bool IsReadableProfile(const QString &path, LMRepository::ColorProfileDetails *details = nullptr);
};
