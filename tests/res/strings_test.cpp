// The string table as the windows read it: every command that a menu item,
// accelerator or toolbar button offers has its prompt, except the two that
// must have none; prompts are "status text\ntool tip"; the texts the status
// bar shows whole hold no tool-tip part.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "res/resource.h"
#include "res/resource_table.h"

namespace {

class StringTable : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(QuilResources()); }

    // Every command id the menu, the accelerators and the toolbar name.
    static std::set<unsigned> OfferedCommands() {
        const ResourceTable& table = QuilResources();
        std::set<unsigned> ids;
        for (const MenuTemplate& menu : table.menus) {
            for (const PopupTemplate& popup : menu.popups) {
                for (const MenuItemTemplate& item : popup.items) {
                    if (item.command != 0) ids.insert(item.command);
                }
            }
        }
        for (const AcceleratorTable& accelerators : table.accelerators) {
            for (const AcceleratorEntry& entry : accelerators.entries) ids.insert(entry.command);
        }
        for (const unsigned id : ToolbarCommands()) ids.insert(id);
        return ids;
    }

    static std::set<unsigned> ToolbarCommands() {
        std::set<unsigned> ids;
        for (const ToolbarTemplate& toolbar : QuilResources().toolbars) {
            for (const unsigned id : toolbar.buttons) {
                if (id != ID_SEPARATOR) ids.insert(id);
            }
        }
        return ids;
    }
};

// CoaxZ and Print are offered but have no prompt.
const std::set<unsigned> kWithoutPrompt = {ID_FILE_COAXZ, ID_FILE_PRINT};

TEST_F(StringTable, NoIdHasTwoRows) {
    std::set<unsigned> seen;
    for (const StringResource& row : QuilResources().strings) {
        EXPECT_TRUE(seen.insert(row.id).second) << row.id;
    }
}

TEST_F(StringTable, EveryOfferedCommandHasAStatusTextExceptCoaxZAndPrint) {
    const std::set<unsigned> offered = OfferedCommands();
    for (const unsigned id : kWithoutPrompt) EXPECT_TRUE(offered.contains(id)) << id;
    for (const StringResource& row : QuilResources().strings) {
        EXPECT_FALSE(kWithoutPrompt.contains(row.id)) << row.id;
    }
    for (const unsigned id : offered) {
        if (kWithoutPrompt.contains(id)) continue;
        const std::string prompt = AfxLoadString(id);
        EXPECT_FALSE(prompt.substr(0, prompt.find('\n')).empty()) << id;
    }
}

TEST_F(StringTable, EveryToolbarButtonWithAPromptHasAToolTip) {
    for (const unsigned id : ToolbarCommands()) {
        if (kWithoutPrompt.contains(id)) continue;
        const std::string prompt = AfxLoadString(id);
        const auto newline = prompt.find('\n');
        ASSERT_NE(newline, std::string::npos) << id << ": " << prompt;
        EXPECT_FALSE(prompt.substr(newline + 1).empty()) << id;
    }
}

TEST_F(StringTable, EveryRecentFileEntryHasAPrompt) {
    for (unsigned id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id) {
        EXPECT_FALSE(AfxLoadString(id).empty()) << id;
    }
}

TEST_F(StringTable, PromptsSplitIntoTwoTrimmedNonEmptyParts) {
    const auto trimmed = [](std::string_view part) {
        return !part.empty() && part.front() != ' ' && part.back() != ' ';
    };
    for (const StringResource& row : QuilResources().strings) {
        // The document string has seven fields of its own, some empty.
        if (row.id == IDR_MAINFRAME) continue;
        SCOPED_TRACE(row.id);
        const auto newline = row.text.find('\n');
        EXPECT_TRUE(trimmed(row.text.substr(0, newline))) << '"' << row.text << '"';
        if (newline == std::string_view::npos) continue;
        EXPECT_TRUE(trimmed(row.text.substr(newline + 1))) << '"' << row.text << '"';
        EXPECT_EQ(row.text.find('\n', newline + 1), std::string_view::npos);
    }
}

TEST_F(StringTable, TextsShownWholeHaveNoToolTipPart) {
    for (const unsigned id :
         {AFX_IDS_APP_TITLE, AFX_IDS_IDLEMESSAGE, AFX_IDS_HELPMODEMESSAGE, ID_INDICATOR_EXT,
          ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_OVR,
          ID_INDICATOR_REC, ID_FILE_MRU_FILE1, AFX_IDS_SCSIZE, AFX_IDS_SCTASKLIST}) {
        const std::string text = AfxLoadString(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(text.find('\n'), std::string::npos) << id;
    }
}

}  // namespace
