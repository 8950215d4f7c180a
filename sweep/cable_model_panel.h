#pragma once

// The Coax Sweep window's "Cable model" panel: the cable model fitted to the
// sweep shown as text a person reads (the loss law with a and b, Zo at high
// frequency with its skin-effect term, both residuals, and the fitted loss
// per 100 ft and per 100 m at the sweep's ends and the datasheet frequencies
// within it), or why there is no model; Copy model puts that text on the
// clipboard, with the numbers as shown.

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quil {

struct CableModel;

class CableModelPanel : public QWidget {
    Q_OBJECT

public:
    explicit CableModelPanel(QWidget* parent = nullptr);

    // Shows model; it says why when it was not fitted.
    void setModel(const CableModel& model);
    // The text shown, as Copy model copies it; empty before the first model.
    QString text() const;

    // The text a model is shown as.
    static QString modelText(const CableModel& model);

signals:
    // Copy model has put the text on the clipboard.
    void copied();

private:
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_copy = nullptr;
};

}  // namespace quil
