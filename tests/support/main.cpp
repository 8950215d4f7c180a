// The main of every Qt test program: GoogleTest with a QApplication, the
// settings store pointed at a fresh temporary folder so that no test reads or
// writes the user's, and the watch that fails a test, rather than letting it
// hang, when a modal window comes up that it does not expect.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/support/modal.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings.path());
        QSettings::setPath(format, QSettings::SystemScope, settings.path());
    }

    QApplication app(argc, argv);
    quil::test::WatchForUnexpectedModals();
    return RUN_ALL_TESTS();
}
