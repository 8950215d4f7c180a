#include "sweep/sweep_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QSvgGenerator>

namespace quil {
namespace {

// The CSV is written in pieces of about this many bytes.
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

bool Write(QSaveFile& file, const std::string& block) {
    return file.write(block.data(), static_cast<qint64>(block.size())) ==
           static_cast<qint64>(block.size());
}

// The reason a write failed, or a plain one when Qt gives none.
QString Why(const QSaveFile& file) {
    const QString why = file.errorString();
    return why.isEmpty() || why == QLatin1String("Unknown error")
               ? QCoreApplication::translate("quil::SweepExport", "the file could not be written")
               : why;
}

}  // namespace

QString SweepFolder::Folder() const {
    const QString folder = QSettings().value(m_key).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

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
    if (!suffixes.isEmpty()) dialog.setDefaultSuffix(suffixes.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const qsizetype i = filters.indexOf(chosen);
        if (i >= 0 && i < suffixes.size()) dialog.setDefaultSuffix(suffixes[i]);
    });
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    SaveTarget target;
    target.path = dialog.selectedFiles().front();
    target.filter =
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    folder.Remember(target.path);
    return target;
}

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
    written = written && Write(file, block) && file.flush() && file.commit();
    return written ? QString() : Why(file);
}

QString SavePicture(const QString& path, bool asSvg, const Picture& picture) {
    const QRect area(QPoint(0, 0), picture.size);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && asSvg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(picture.size);
        generator.setViewBox(area);
        generator.setTitle(picture.title);
        generator.setDescription(picture.description);
        QPainter painter;
        written = painter.begin(&generator);
        if (written) {
            painter.fillRect(area, picture.background);
            picture.paint(painter);
            written = painter.end();
        }
    } else if (written) {
        QImage image(picture.size * picture.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(picture.ratio);
        image.fill(picture.background);
        QPainter painter(&image);
        picture.paint(painter);
        painter.end();
        written = image.save(&file, "PNG");
    }
    written = written && file.flush() && file.commit();
    return written ? QString() : Why(file);
}

}  // namespace quil
