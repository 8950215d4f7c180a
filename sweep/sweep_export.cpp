/*
 * Asks where files go, writes them, and leaves an existing file untouched when a write fails.
 * ExportCsv runs the whole way from question to status text: it confirms stale results, takes a
 * path from ChooseFileToWrite and hands it to WriteCsv. WriteCsv and SavePicture both end in
 * Commit, which turns a QSaveFile and the success of its writes into an empty string or a reason.
 * The dialogs share a SweepFolder, whose state lives in QSettings and not in the object.
 */
#include "sweep/sweep_export.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QSvgGenerator>
#include <cerrno>
#include <cstring>

namespace quil {
namespace {

// The CSV is written in pieces of about this many bytes.
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

// write() may take fewer bytes than it was given, so success is the full count; an empty block
// compares 0 with 0 and passes.
bool Write(QSaveFile& file, const std::string& block) {
    return file.write(block.data(), static_cast<qint64>(block.size())) ==
           static_cast<qint64>(block.size());
}

// Commits what was written (`written`: every write gave back its whole
// count); on failure the old file stays and the answer is the system's
// reason. Qt's commit() neither reports a failed write of what it still
// buffers nor stops the rename then, so the rest is written and checked first.
QString Commit(QSaveFile& file, bool written) {
    // When written is false, errno still holds what the failed open or write left, so a call put
    // between that failure and this function could overwrite the reason.
    if (written) {
        // Cleared so that an errno left by some earlier call is not taken for the reason of this
        // failure.
        errno = 0;
        if (file.flush() && file.error() == QFileDevice::NoError && file.commit()) return {};
    }
    // Of the write that failed, or of the rename.
    const int error = errno;
    // Read after errno is saved, since calls such as this one may change it.
    QString reason = file.errorString();
    // Qt's generic text when a write was cut short or the rename failed.
    if ((file.error() == QFileDevice::NoError || reason == QFile().errorString()) && error != 0) {
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    // Callers take an empty answer for success, so a failure has to bring some text.
    if (reason.isEmpty()) {
        reason = QCoreApplication::translate("quil::SweepExport", "the file could not be written");
    }
    // Comes after the reason is read, because cancelling records an error of its own.
    file.cancelWriting();
    return reason;
}

}  // namespace

// The settings are read on each call, so two SweepFolder objects with the same key follow each
// other's choices.
QString SweepFolder::Folder() const {
    const QString folder = QSettings().value(m_key).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// For /data/run/a.csv the folder kept is /data/run. A relative path is made absolute first, so it
// still holds when the current directory changes.
void SweepFolder::Remember(const QString& path) const {
    QSettings().setValue(m_key, QFileInfo(path).absolutePath());
}

QString ChooseFileToRead(QWidget* parent, const QString& title, const QString& filter,
                         const QString& current, const SweepFolder& folder) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo info(current);
    dialog.setDirectory(!current.isEmpty() && info.absoluteDir().exists() ? info.absolutePath()
                                                                          : folder.Folder());
    // Returns before Remember, so a cancelled dialog leaves the kept folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().front();
    folder.Remember(path);
    return path;
}

SaveTarget ChooseFileToWrite(QWidget* parent, const QString& title, const QStringList& filters,
                             const QStringList& suffixes, const QString& name,
                             const SweepFolder& folder) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(folder.Folder());
    // filterSelected tells of a later choice, so the suffix that goes with the first filter is set
    // here.
    if (!suffixes.isEmpty()) dialog.setDefaultSuffix(suffixes.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const qsizetype i = filters.indexOf(chosen);
        // A filter with no suffix of its own keeps the one set before: with two filters and the
        // single suffix csv, choosing the second gives i = 1, which is not below 1, and a bare
        // name still gets .csv.
        if (i >= 0 && i < suffixes.size()) dialog.setDefaultSuffix(suffixes[i]);
    });
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    SaveTarget target;
    target.path = dialog.selectedFiles().front();
    // A filter not found in the list gives -1, which is taken as the first one.
    target.filter =
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    folder.Remember(target.path);
    return target;
}

// Rows gather in one string that starts with the header and is written and cleared at each 64 KiB,
// so memory stays near that size however long the sweep. After a failed open or write no further
// row is asked for.
QString WriteCsv(const QString& path, std::string_view header, std::size_t count,
                 const std::function<void(std::size_t, std::string&)>& rows) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    std::string block(header);
    for (std::size_t i = 0; written && i < count; ++i) {
        rows(i, block);
        if (block.size() >= kWriteBlock) {
            written = Write(file, block);
            block.clear();
        }
    }
    // Writes what is left over, which is the header alone when count is 0. If written is already
    // false the write is skipped, and errno stays that of the first failure.
    return Commit(file, written && Write(file, block));
}

QString ExportCsv(QWidget* window, const QString& title, bool stale, const QString& source,
                  const QString& name, const SweepFolder& folder, std::string_view header,
                  std::size_t count, const std::function<void(std::size_t, std::string&)>& rows) {
    // Nothing but an explicit Yes goes on; No is the default button, and closing the box counts as
    // no.
    if (stale && QMessageBox::question(
                     window, title,
                     QCoreApplication::translate(
                         "quil::SweepExport",
                         "The results shown are those of %1, not of the inputs shown "
                         "now. Export them anyway?")
                         .arg(source),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return {};
    }
    const QString path =
        ChooseFileToWrite(window, QCoreApplication::translate("quil::SweepExport", "Export CSV"),
                          {QCoreApplication::translate("quil::SweepExport", "CSV (*.csv)"),
                           QCoreApplication::translate("quil::SweepExport", "All files (*)")},
                          {QStringLiteral("csv")}, name, folder)
            .path;
    if (path.isEmpty()) return {};
    // Override cursors stack, so each needs its restore; no return stands between the two, and the
    // cursor is back before a message box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString why = WriteCsv(path, header, count, rows);
    QApplication::restoreOverrideCursor();
    const QString shown = QDir::toNativeSeparators(path);
    if (!why.isEmpty()) {
        // Path and reason go into one arg() call, so that a %2 in a file name is not itself
        // replaced by the reason.
        QMessageBox::warning(
            window, title,
            QCoreApplication::translate("quil::SweepExport", "Cannot save %1: %2").arg(shown, why));
        return {};
    }
    return QCoreApplication::translate("quil::SweepExport", "Exported %1 points to %2.")
        .arg(count)
        .arg(shown);
}

QString SavePicture(const QString& path, bool asSvg, const Picture& picture) {
    // Made in memory, then written in one checked write: the image writers
    // do not look at what a write of the file gives back, and Qt tells a
    // short write (the disk filling up) only by its count.
    const QRect area(QPoint(0, 0), picture.size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool drawn = buffer.open(QIODevice::WriteOnly);
    if (drawn && asSvg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(picture.size);
        generator.setViewBox(area);
        generator.setTitle(picture.title);
        generator.setDescription(picture.description);
        QPainter painter;
        drawn = painter.begin(&generator);
        if (drawn) {
            painter.fillRect(area, picture.background);
            picture.paint(painter);
            // The SVG is completed when painting ends, so end() has to come before bytes is used.
            drawn = painter.end();
        }
    } else if (drawn) {
        // paint works in the picture's own units for both formats: 800 by 600 at ratio 2 makes an
        // image of 1600 by 1200 pixels that still measures 800 by 600 to the painter.
        QImage image(picture.size * picture.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(picture.ratio);
        image.fill(picture.background);
        QPainter painter(&image);
        picture.paint(painter);
        painter.end();
        drawn = image.save(&buffer, "PNG");
    }
    if (!drawn) {
        return QCoreApplication::translate("quil::SweepExport", "the picture could not be drawn");
    }
    QSaveFile file(path);
    return Commit(file, file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

}  // namespace quil
