#pragma once

// A test main for the photo pipeline tests: the real application object
// with a repository (settings and borders) in a private program folder.

#include "LMApplication.h"
#include "Repository.h"

#include <QTemporaryDir>
#include <QtTest>

#define PHOTO_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char *argv[])                                                                  \
    {                                                                                                 \
        LMApplication app(argc, argv);                                                                \
        QTemporaryDir programFolder;                                                                  \
        if (!programFolder.isValid())                                                                 \
            return 2;                                                                                 \
        Repository::Create(programFolder.path());                                                     \
        if (!app.Initialize())                                                                        \
            return 3;                                                                                 \
        TestObject tc;                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                    \
        return QTest::qExec(&tc, argc, argv);                                                         \
    }
