// The menu and accelerator table: every key text means one key in Qt's
// portable form, no key is bound twice, each menu item's shortcut text names
// an accelerator of its own command, and mnemonics do not collide.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QString>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "res/resource_table.h"

namespace {

QKeySequence ParseKeys(std::string_view text) {
    return QKeySequence::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())),
                                    QKeySequence::PortableText);
}

const AcceleratorTable& MainAccelerators() {
    const auto tables = QuilResources().accelerators;
    EXPECT_EQ(tables.size(), 1u);
    return tables.front();
}

const MenuTemplate& MainMenu() {
    const auto menus = QuilResources().menus;
    EXPECT_EQ(menus.size(), 1u);
    return menus.front();
}

// The lower-case mnemonic letter of a menu text ('&' before it, "&&" is a
// literal ampersand), 0 when it has none; fails the test on more than one.
char Mnemonic(std::string_view text) {
    char found = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        EXPECT_EQ(found, 0) << "two mnemonics in \"" << text << '"';
        found = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return found;
}

TEST(Accelerators, EachKeyTextIsOneKeyInPortableForm) {
    for (const AcceleratorEntry& entry : MainAccelerators().entries) {
        SCOPED_TRACE(std::string(entry.keys));
        const QKeySequence keys = ParseKeys(entry.keys);
        ASSERT_EQ(keys.count(), 1);
        EXPECT_NE(keys[0].key(), Qt::Key_unknown);
        // Written back the way Qt writes it, so no spelling is left to chance.
        EXPECT_EQ(keys.toString(QKeySequence::PortableText).toStdString(), entry.keys);
        EXPECT_NE(entry.command, 0u);
    }
}

TEST(Accelerators, NoKeyIsBoundTwice) {
    std::set<int> seen;
    for (const AcceleratorEntry& entry : MainAccelerators().entries) {
        EXPECT_TRUE(seen.insert(ParseKeys(entry.keys)[0].toCombined()).second) << entry.keys;
    }
}

TEST(Menu, ShortcutTextsNameAnAcceleratorOfTheSameCommand) {
    std::multimap<int, unsigned> commandsByKey;
    for (const AcceleratorEntry& entry : MainAccelerators().entries) {
        commandsByKey.emplace(ParseKeys(entry.keys)[0].toCombined(), entry.command);
    }
    int shortcuts = 0;
    for (const PopupTemplate& popup : MainMenu().popups) {
        for (const MenuItemTemplate& item : popup.items) {
            const auto tab = item.text.find('\t');
            if (tab == std::string_view::npos) continue;
            ++shortcuts;
            SCOPED_TRACE(std::string(item.text));
            const QKeySequence keys = ParseKeys(item.text.substr(tab + 1));
            ASSERT_EQ(keys.count(), 1);
            const auto [first, last] = commandsByKey.equal_range(keys[0].toCombined());
            bool sameCommand = false;
            for (auto it = first; it != last; ++it) sameCommand |= it->second == item.command;
            EXPECT_TRUE(sameCommand) << "no accelerator gives this key to " << item.command;
        }
    }
    EXPECT_GT(shortcuts, 0);
}

TEST(Menu, MnemonicsAreUniqueAmongPopupsAndWithinEachPopup) {
    std::set<char> popupKeys;
    for (const PopupTemplate& popup : MainMenu().popups) {
        const char key = Mnemonic(popup.text);
        EXPECT_NE(key, 0) << popup.text;
        EXPECT_TRUE(popupKeys.insert(key).second) << popup.text;
        std::set<char> itemKeys;
        for (const MenuItemTemplate& item : popup.items) {
            const char itemKey = Mnemonic(item.text);
            if (itemKey != 0) {
                EXPECT_TRUE(itemKeys.insert(itemKey).second) << item.text;
            }
        }
    }
}

TEST(Menu, SeparatorsCarryNothingAndItemsCarryTextAndCommand) {
    for (const PopupTemplate& popup : MainMenu().popups) {
        ASSERT_FALSE(popup.items.empty()) << popup.text;
        for (const MenuItemTemplate& item : popup.items) {
            if (item.flags & MenuFlags::Separator) {
                EXPECT_EQ(item.command, 0u);
                EXPECT_TRUE(item.text.empty());
            } else {
                EXPECT_NE(item.command, 0u) << item.text;
                EXPECT_FALSE(item.text.empty());
            }
        }
        EXPECT_FALSE(popup.items.front().flags & MenuFlags::Separator) << popup.text;
        EXPECT_FALSE(popup.items.back().flags & MenuFlags::Separator) << popup.text;
    }
}

}  // namespace
