#pragma once

#include "ZovEnums.h"

#include <QDialog>
#include <QList>
#include <QString>

class IZovManager;
class LMRepository;

// One distinct printer kind: the model (VT331 counted as VT330, the duplex
// VT25 as VT25) and the media class of its installed media.
struct ModelMediaClassPair
{
    int model = 0;
    int mediaClass = 0;

    bool operator==(const ModelMediaClassPair &other) const
    {
        return model == other.model && mediaClass == other.mediaClass;
    }
};

// A read-only overview of the station: a tile per printer, the e-mail and
// colour-offset settings on the left, the ICC profiles, enabled borders and
// remaining prints on the right. A snapshot taken when it is built.
class SoftwareSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    // The width of a printer tile, its style's maximum.
    static const int s_tileWidth = 150;

    explicit SoftwareSummaryDialog(QWidget *parent = nullptr);
    ~SoftwareSummaryDialog() override;

    // The two texts, from the given services (either may be null).
    static QString LeftText(const LMRepository *repository);
    static QString RightText(const IZovManager *manager, const LMRepository *repository);
    // The ICC profile file of a printer kind; empty while ICC use is off.
    static QString getColorProfileName(const LMRepository *repository, ZovEnums::ZovDeviceIDs model,
                                       ZovEnums::ZovMediaClass mediaClass);
    static ModelMediaClassPair KindOf(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaClass mediaClass);

private slots:
    void onCloseButtonClicked(bool checked);
};
