#pragma once

#include <QCoreApplication>
#include <QString>

class DownloadManager;

// Why a download from the update server failed, in words for the operator:
// the informative text of the update flows' failure messages.
class UpdateFetchFailure
{
    Q_DECLARE_TR_FUNCTIONS(UpdateFetchFailure)

public:
    // The reason the network layer gave for the last download of the
    // manager: the host is unknown, its certificate is not trusted, no
    // secure connection could be made, the file is not on the server, or
    // the server answered with another HTTP error. Empty when the
    // connection itself failed (refused, broken off, timed out): the caller
    // then points at the network.
    static QString Describe(const DownloadManager &downloads);
};
