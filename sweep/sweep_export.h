#pragma once

// What a sweep window writes and the dialogs that choose where: the folder
// the dialogs start in, kept in the settings; the choice of a file to read
// or to write; a CSV written in pieces through QSaveFile; a picture saved as
// PNG or SVG. Every write either replaces the file whole or leaves the old
// one and says why. Nothing here knows what the sweep computed.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class QPainter;
class QWidget;

namespace quil {

// The folder the file dialogs start in, and the one last chosen, kept under key.
class SweepFolder {
public:
    explicit SweepFolder(QString settingsKey) : m_key(std::move(settingsKey)) {}

    // The folder kept, or the home folder when it is gone.
    QString Folder() const;
    // Keeps the folder of path.
    void Remember(const QString& path) const;

private:
    QString m_key;
};

// An existing file chosen in a dialog titled title, starting at current's
// folder when it has one; empty when cancelled. The folder is remembered.
QString ChooseFileToRead(QWidget* parent, const QString& title, const QString& filter,
                         const QString& current, const SweepFolder& folder);

// Where to write, chosen in a dialog; filters[i] adds suffixes[i] to a name
// typed without one. path is empty when cancelled.
struct SaveTarget {
    QString path;
    int filter = 0;  // the index of the filter chosen
};
SaveTarget ChooseFileToWrite(QWidget* parent, const QString& title, const QStringList& filters,
                             const QStringList& suffixes, const QString& name,
                             const SweepFolder& folder);

// Writes header, then rows(i, text) appending row i for each i below count,
// in pieces of about 64 KiB. An empty answer is success, else why not.
QString WriteCsv(const QString& path, std::string_view header, std::size_t count,
                 const std::function<void(std::size_t, std::string&)>& rows);

// Export CSV... of a sweep window titled title: when stale (the results, of
// source, no longer match the inputs) it asks first, since a CSV cannot say
// what it came from; then where, starting at name; then writes header and the
// rows as WriteCsv does. Gives the status to show once written, or nothing
// when not; a failed write is said in a message box.
QString ExportCsv(QWidget* window, const QString& title, bool stale, const QString& source,
                  const QString& name, const SweepFolder& folder, std::string_view header,
                  std::size_t count, const std::function<void(std::size_t, std::string&)>& rows);

// A picture of size, painted by paint on background, saved as SVG (with its
// title and description) or as PNG at ratio pixels per unit. An empty answer
// is success, else why not.
struct Picture {
    QSize size;
    qreal ratio = 1;
    QColor background = Qt::white;
    QString title;
    QString description;
    std::function<void(QPainter&)> paint;
};
QString SavePicture(const QString& path, bool asSvg, const Picture& picture);

}  // namespace quil
