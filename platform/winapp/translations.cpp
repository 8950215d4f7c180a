#include "platform/winapp/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace {

// Owned by the application object, so that it lives as long as the texts it gives.
bool Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool AfxInstallTranslations() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" +
                                           program + "/translations");
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        // The program's texts are written in English.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) return false;
        if (Install(locale, program, folder)) {
            Install(locale, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}
