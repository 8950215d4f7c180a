#include "platform/ui/file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>

#include "platform/core/qt_text.h"

bool AfxPromptFileName(QWidget* parent, std::string& fileName, bool openFileDialog) {
    QFileDialog dialog(parent, openFileDialog
                                   ? QCoreApplication::translate("CFileDialog", "Open")
                                   : QCoreApplication::translate("CFileDialog", "Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QCoreApplication::translate("CFileDialog", "All Files (*)"));
    dialog.setAcceptMode(openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(openFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty()) dialog.selectFile(PathToQString(fileName));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    fileName = PathFromQString(files.front());
    return true;
}
