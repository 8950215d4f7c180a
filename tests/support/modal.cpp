#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <set>
#include <string>

namespace quil::test {
namespace {

constexpr int kPollMs = 10;
// How long an answered window may stay up before it counts as stuck.
constexpr int kStuckMs = 10000;
// How often the watch outside the helpers looks; a modal loop runs its timer.
constexpr int kWatchMs = 50;

// How many helpers are running now; while any is, the windows are theirs.
int g_helpersRunning = 0;

class HelperRunning {
public:
    HelperRunning() { ++g_helpersRunning; }
    ~HelperRunning() { --g_helpersRunning; }
    HelperRunning(const HelperRunning&) = delete;
    HelperRunning& operator=(const HelperRunning&) = delete;
};

std::string WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain.toStdString();
}

std::vector<QAbstractButton*> ButtonsOf(QWidget* modal) {
    std::vector<QAbstractButton*> buttons;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        for (QAbstractButton* button : box->buttons()) buttons.push_back(button);
        return buttons;
    }
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(modal)) buttons.push_back(button);
    }
    return buttons;
}

ModalSeen Record(QWidget* modal) {
    ModalSeen seen;
    seen.title = modal->windowTitle().toStdString();
    for (QAbstractButton* button : ButtonsOf(modal)) {
        seen.buttons.push_back(WithoutMnemonics(button->text()));
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text().toStdString();
        seen.hasIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
    } else {
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull() && label->isVisibleTo(modal)) seen.hasIcon = true;
        }
    }
    return seen;
}

// Closes a window that must not stay: its cancel way, so nothing is accepted.
void Dismiss(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->escapeButton()) {
        box->escapeButton()->click();
    } else if (box && box->buttons().size() == 1) {
        box->buttons().first()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
    if (modal->isVisible()) modal->close();
    if (modal->isVisible()) modal->hide();
}

// The modal windows already up when a helper starts: an outer helper's
// window, which the inner one must leave alone.
std::set<const QWidget*> ModalsUp() {
    std::set<const QWidget*> up;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isModal()) up.insert(widget);
    }
    return up;
}

}  // namespace

void PressDefaultButton(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* button = box->defaultButton();
        if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
        if (button) {
            button->click();
            return;
        }
    }
    const std::vector<QAbstractButton*> buttons = ButtonsOf(modal);
    for (QAbstractButton* button : buttons) {
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault()) {
            push->click();
            return;
        }
    }
    if (!buttons.empty()) {
        buttons.front()->click();
    } else {
        Dismiss(modal);
    }
}

ModalSeen ExpectModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& answer) {
    return ExpectModalsInTurn(action, {answer}).front();
}

std::vector<ModalSeen> ExpectModalsInTurn(
    const std::function<void()>& action,
    const std::vector<std::function<void(QWidget*)>>& answers) {
    const HelperRunning running;
    const std::set<const QWidget*> before = ModalsUp();
    std::vector<ModalSeen> seen(answers.size());
    std::size_t came = 0;
    QPointer<QWidget> answered;
    QDeadlineTimer stuckAfter;

    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || before.count(modal)) return;
        if (modal == answered) {
            if (stuckAfter.hasExpired()) {
                ADD_FAILURE() << "the modal window \"" << seen[came - 1].title
                              << "\" stayed up after its answer";
                Dismiss(modal);
            }
            return;
        }
        // A window over the one answered last, rather than after it.
        const bool nested = answered && answered->isVisible();
        if (nested || came == answers.size()) {
            ADD_FAILURE() << "a further modal window came: \"" << modal->windowTitle().toStdString()
                          << "\"";
            Dismiss(modal);
            return;
        }
        answered = modal;
        seen[came] = Record(modal);
        const std::function<void(QWidget*)>& answer = answers[came];
        ++came;
        poll.stop();
        if (answer) {
            answer(modal);
        } else {
            PressDefaultButton(modal);
        }
        stuckAfter.setRemainingTime(kStuckMs);
        poll.start();
    });
    poll.start();
    action();
    poll.stop();
    if (came < answers.size()) {
        ADD_FAILURE() << (came == 0 ? std::string("no modal window came")
                                    : "only " + std::to_string(came) + " of " +
                                          std::to_string(answers.size()) + " modal windows came");
    }
    return seen;
}

void ExpectNoModal(const std::function<void()>& action) {
    const HelperRunning running;
    const std::set<const QWidget*> before = ModalsUp();
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || before.count(modal)) return;
        const ModalSeen seen = Record(modal);
        ADD_FAILURE() << "an unexpected modal window came: \"" << seen.title << "\" " << seen.text;
        Dismiss(modal);
    });
    poll.start();
    action();
    poll.stop();
}

void WatchForUnexpectedModals() {
    auto* watch = new QTimer(qApp);
    watch->setInterval(kWatchMs);
    // The window reported last, so that one that will not close is told once.
    auto reported = std::make_shared<QPointer<QWidget>>();
    QObject::connect(watch, &QTimer::timeout, [reported] {
        if (g_helpersRunning > 0) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == *reported) return;
        *reported = modal;
        const ModalSeen seen = Record(modal);
        ADD_FAILURE() << "a modal window that no test expects came: \"" << seen.title << "\" "
                      << seen.text;
        Dismiss(modal);
    });
    watch->start();
}

}  // namespace quil::test
