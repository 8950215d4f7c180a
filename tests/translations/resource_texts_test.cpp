// The German translation of the resource tables, as the built .qm gives the
// windows their texts: every text of a template, the menu and the string
// table has a translation (a text not marked for lupdate would have none);
// the menu bar, each menu and each dialog give every mnemonic to one item
// only, and an item with a mnemonic in English has one in German; a menu
// item's shortcut names the same keys as in English; a string keeps the
// parts its newlines separate (status text and tool tip, the fields of the
// document string); the windows' own texts come translated, with their parts
// put in, the readings file's faults among them, and so do the Touchstone
// reader's and the calculations' messages as the sweep windows show them; the
// Coax Sweep window speaks German with a mnemonic of its own for each control.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/quil_doc.h"
#include "calc/coax_sweep.h"
#include "platform/core/archive.h"
#include "platform/core/qt_text.h"
#include "platform/core/translation.h"
#include "res/resource_table.h"
#include "sweep/coax_sweep_window.h"
#include "sweep/translated_message.h"
#include "touchstone/touchstone.h"

namespace {

class GermanTexts : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(translator().load(QStringLiteral("quil_de"), QUIL_TRANSLATIONS_DIR))
            << "no quil_de.qm in " << QUIL_TRANSLATIONS_DIR;
    }

    static QTranslator& translator() {
        static QTranslator german;
        return german;
    }

    // Empty when the translation has no entry for the text.
    static QString German(const char* context, std::string_view text) {
        return translator().translate(context, std::string(text).c_str());
    }

    // The mnemonic letter of a text, lower case; null when it has none ("&&" is an ampersand).
    static QChar Mnemonic(const QString& text) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] != u'&') return text[i + 1].toLower();
            ++i;
        }
        return {};
    }

    // The texts whose mnemonic letters come twice, each as "letter: text".
    static std::vector<std::string> Clashes(const std::vector<QString>& texts) {
        std::vector<std::string> clashes;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QChar letter = Mnemonic(texts[i]);
            if (letter.isNull()) continue;
            for (std::size_t j = 0; j < i; ++j) {
                if (Mnemonic(texts[j]) == letter)
                    clashes.push_back(QString(letter).toStdString() + ": " +
                                      texts[j].toStdString() + " / " + texts[i].toStdString());
            }
        }
        return clashes;
    }
};

TEST_F(GermanTexts, EveryTextOfTheTablesHasATranslation) {
    const ResourceTable& table = QuilResources();
    std::vector<std::string> missing;
    const auto check = [&](const char* context, std::string_view text) {
        if (!text.empty() && German(context, text).isEmpty())
            missing.push_back(std::string(context) + ": " + std::string(text));
    };
    for (const DialogTemplate& dialog : table.dialogs) {
        check(TextContext::Dialog, dialog.caption);
        for (const ControlTemplate& control : dialog.controls) {
            check(TextContext::Dialog, control.text);
            check(TextContext::Dialog, control.accessibleName);
        }
    }
    for (const MenuTemplate& menu : table.menus) {
        for (const PopupTemplate& popup : menu.popups) {
            check(TextContext::Menu, popup.text);
            for (const MenuItemTemplate& item : popup.items) check(TextContext::Menu, item.text);
        }
    }
    for (const StringResource& row : table.strings) check(TextContext::String, row.text);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(GermanTexts, MnemonicsAreTheirItemsOwnInEachMenuBarMenuAndDialog) {
    const ResourceTable& table = QuilResources();
    for (const MenuTemplate& menu : table.menus) {
        std::vector<QString> bar;
        for (const PopupTemplate& popup : menu.popups) {
            bar.push_back(German(TextContext::Menu, popup.text));
            std::vector<QString> items;
            for (const MenuItemTemplate& item : popup.items) {
                if (item.text.empty()) continue;
                items.push_back(German(TextContext::Menu, item.text));
                EXPECT_EQ(Mnemonic(items.back()).isNull(), Mnemonic(ToQString(item.text)).isNull())
                    << item.text << " / " << items.back().toStdString();
            }
            EXPECT_EQ(Clashes(items), std::vector<std::string>{}) << "in " << popup.text;
        }
        EXPECT_EQ(Clashes(bar), std::vector<std::string>{}) << "in the menu bar";
    }
    for (const DialogTemplate& dialog : table.dialogs) {
        std::vector<QString> texts;
        for (const ControlTemplate& control : dialog.controls) {
            if (control.text.empty() || control.style & ControlStyle::NoPrefix) continue;
            texts.push_back(German(TextContext::Dialog, control.text));
            EXPECT_EQ(Mnemonic(texts.back()).isNull(), Mnemonic(ToQString(control.text)).isNull())
                << control.text << " / " << texts.back().toStdString();
        }
        EXPECT_EQ(Clashes(texts), std::vector<std::string>{}) << "in dialog " << dialog.id;
    }
}

TEST_F(GermanTexts, MenuShortcutsNameTheSameKeys) {
    for (const MenuTemplate& menu : QuilResources().menus) {
        for (const PopupTemplate& popup : menu.popups) {
            for (const MenuItemTemplate& item : popup.items) {
                if (item.text.empty()) continue;
                const QString english = ToQString(item.text);
                const QString german = German(TextContext::Menu, item.text);
                const qsizetype tab = english.indexOf(u'\t');
                // German keyboards name Ctrl "Strg".
                const QString keys = tab < 0 ? QString()
                                             : english.mid(tab).replace(QStringLiteral("Ctrl+"),
                                                                        QStringLiteral("Strg+"));
                const qsizetype germanTab = german.indexOf(u'\t');
                EXPECT_EQ(germanTab < 0 ? QString() : german.mid(germanTab), keys) << item.text;
            }
        }
    }
}

TEST_F(GermanTexts, StringsKeepTheirParts) {
    for (const StringResource& row : QuilResources().strings) {
        const QString german = German(TextContext::String, row.text);
        EXPECT_EQ(german.count(u'\n'), std::ranges::count(row.text, '\n')) << row.text;
    }
}

// The windows' own texts through the installed translation, their parts put
// in by one pass: a "%2" inside the first part stays as it is.
TEST_F(GermanTexts, WindowsTextsComeTranslatedWithTheirPartsInPlace) {
    EXPECT_EQ(AfxTranslate("CDocTemplate", "Untitled"), "Untitled");
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator()));
    EXPECT_EQ(AfxTranslate("CDocTemplate", "Untitled"), "Unbenannt");
    EXPECT_EQ(AfxTranslate("CDocTemplate", "no such text"), "no such text");
    EXPECT_EQ(AfxFormatText(AfxTranslate("CQuilDoc", "Line %1: %2"), {"12", "value %2 is bad"}),
              "Zeile 12: value %2 is bad");
    QCoreApplication::removeTranslator(&translator());
    EXPECT_EQ(AfxFormatText("Save changes to %1?", {"a%1b"}), "Save changes to a%1b?");
    EXPECT_EQ(AfxFormatText("%2, %1, %3%", {"x", "y"}), "y, x, %3%");
}

// A refused readings file as the document tells it, each fault with its parts
// in the German sentence's order; the same file in English as before.
TEST_F(GermanTexts, ARefusedReadingsFileIsToldInTheUsersLanguage) {
    struct Case {
        QByteArray text;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"R1 = 300\n",
         "Line 1: This is not a Quil readings file: its first line is not \"Quil readings 1\".",
         "Zeile 1: Dies ist keine Quil-Messwertdatei: Ihre erste Zeile lautet nicht "
         "\"Quil readings 1\"."},
        {"Quil readings 1\nfrequencyMhz = 75\n",
         "Line 2: frequencyMhz is 75, outside its range of 0.4 to 60.",
         "Zeile 2: frequencyMhz ist 75 und liegt außerhalb des Bereichs von 0.4 bis 60."},
        {"Quil readings 1\nresistance1 = 1\n\nresistance1 = 2\n",
         "Line 4: resistance1 is given a second time (first on line 2).",
         "Zeile 4: resistance1 wird ein zweites Mal angegeben (zuerst in Zeile 2)."},
    };
    const auto refusal = [](const QByteArray& text) {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(buffer, CArchive::load, "readings.quil");
        CQuilDoc document;
        document.Serialize(ar);
        return ar.GetError();
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.english);
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator()));
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.german);
    QCoreApplication::removeTranslator(&translator());
}

// The reader's refusals and notes and a sweep's refusal as the windows show
// them: in English the text quil-calc gives, in German every part of it
// translated, the file's name and the numbers as they are.
TEST_F(GermanTexts, TheReadersAndTheCalculationsMessagesAreToldInTheUsersLanguage) {
    const auto refusal = [](const char* text) {
        return quil::ParseTouchstone(text, "short%1.s1p").error;
    };
    const auto note = [](const char* text) {
        const quil::TouchstoneResult read = quil::ParseTouchstone(text, "short.s1p");
        return read.notes.empty() ? quil::Message() : quil::Sentence(read.notes.front());
    };
    struct Case {
        quil::Message message;
        const char* german;
    };
    const Case cases[] = {
        {refusal("# MHz S RI R 50\n1 0.5\n"),
         "short%1.s1p:2: fehlender Wert: der Punkt bei Frequenz \"1\" hat 1 seiner 2 Zahlen"},
        {refusal("# MHz S RI Q\n"), "short%1.s1p:1: unbekannte Option \"Q\" in der Optionszeile"},
        {refusal("! nothing\n"), "short%1.s1p: keine Daten"},
        {note("# MHz S RI R 50\n1 0,5 0,1\n"),
         "Die Zahlen sind mit Dezimalkomma geschrieben, das als Dezimalpunkt gelesen wird."},
        {quil::Sentence(quil::CharacteriseCoaxSweep({}, {}, 30.48).error, quil::FullStop::Keep),
         "Der Kurzschluss-Sweep hat keine Punkte"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.message.empty()) << c.german;
        EXPECT_EQ(quil::translatedMessage(c.message).toStdString(), c.message.English());
    }
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator()));
    for (const Case& c : cases)
        EXPECT_EQ(quil::translatedMessage(c.message).toStdString(), c.german);
    QCoreApplication::removeTranslator(&translator());
}

// The Coax Sweep window in German: its title, and every control's text with
// a mnemonic letter of its own within the window, as in English.
TEST_F(GermanTexts, TheCoaxSweepWindowsMnemonicsAreTheirControlsOwn) {
    const auto mnemonicTexts = [](const QWidget& window) {
        std::vector<QString> texts;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            texts.push_back(button->text());
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) texts.push_back(label->text());
        }
        return texts;
    };
    {
        const quil::CoaxSweepWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Coax Sweep - Quil"));
        EXPECT_EQ(Clashes(mnemonicTexts(window)), std::vector<std::string>{});
    }
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator()));
    {
        const quil::CoaxSweepWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Koax-Sweep - Quil"));
        const std::vector<QString> texts = mnemonicTexts(window);
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), QStringLiteral("&Kurzschluss-Datei:")) !=
                    texts.end());
        EXPECT_EQ(Clashes(texts), std::vector<std::string>{});
    }
    QCoreApplication::removeTranslator(&translator());
}

}  // namespace
