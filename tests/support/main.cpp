// The main of every Qt test program: GoogleTest with a QApplication, and the
// settings store pointed at a fresh temporary folder so that no test reads or
// writes the user's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

// LeakSanitizer reads these when a sanitized test program exits. On the X11
// platform (a test run by hand under Xvfb) Qt loads libdbus, which leaves one
// buffer it never frees; CTest's offscreen runs show no such report. Only that library is named, so
// leaks in our own code, and Qt objects our code fails to delete, are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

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
    return RUN_ALL_TESTS();
}
