// The version record and the dialog templates of the resource table: the
// version agrees with itself and with the build, and every template is one
// the dialog builder can lay out (controls inside the dialog, ids unique,
// icons that exist, one default button in each dialog with a caption).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "platform/ui/wnd.h"
#include "res/resource.h"
#include "res/resource_table.h"

namespace {

// "1.0.0.1" written the classic way, "1, 0, 0, 1".
std::string CommaForm(std::string_view dotted) {
    std::string text;
    for (const char c : dotted) {
        if (c == '.') {
            text += ", ";
        } else {
            text += c;
        }
    }
    return text;
}

class Records : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(QuilResources()); }
};

TEST_F(Records, VersionIsTheBuildsInBothFormsForFileAndProduct) {
    const VersionInfo* version = AfxGetVersionInfo();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->fileVersion, QUIL_PROJECT_VERSION);
    EXPECT_EQ(version->productVersion, version->fileVersion);
    EXPECT_EQ(version->fileVersionText, CommaForm(version->fileVersion));
    EXPECT_EQ(version->productVersionText, CommaForm(version->productVersion));
}

TEST_F(Records, VersionNamesTheProgramAndLeavesCompanyAndTrademarksEmpty) {
    const VersionInfo* version = AfxGetVersionInfo();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->internalName, AfxLoadString(AFX_IDS_APP_TITLE));
    EXPECT_NE(version->fileDescription.find(version->internalName), std::string_view::npos);
    EXPECT_NE(version->productName.find(version->internalName), std::string_view::npos);
    EXPECT_FALSE(version->legalCopyright.empty());
    EXPECT_TRUE(version->companyName.empty());
    EXPECT_TRUE(version->legalTrademarks.empty());
    EXPECT_EQ(version->language, "U.S. English");
}

TEST_F(Records, NoResourceIdIsUsedTwiceWithinItsKind) {
    const ResourceTable& table = QuilResources();
    const auto unique = [](const auto& rows) {
        std::set<unsigned> seen;
        for (const auto& row : rows) {
            if (!seen.insert(row.id).second) return false;
        }
        return true;
    };
    EXPECT_TRUE(unique(table.dialogs));
    EXPECT_TRUE(unique(table.menus));
    EXPECT_TRUE(unique(table.accelerators));
    EXPECT_TRUE(unique(table.toolbars));
    EXPECT_TRUE(unique(table.icons));
}

TEST_F(Records, EveryDialogTemplateCanBeLaidOut) {
    for (const DialogTemplate& dialog : QuilResources().dialogs) {
        SCOPED_TRACE(dialog.id);
        EXPECT_GT(dialog.pointSize, 0);
        std::set<unsigned> ids;
        int defaultButtons = 0;
        for (const ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(std::string(control.text));
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_GT(control.cx, 0);
            EXPECT_GT(control.cy, 0);
            EXPECT_LE(control.x + control.cx, dialog.cx);
            EXPECT_LE(control.y + control.cy, dialog.cy);
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.id).second) << control.id;
            }
            if (control.kind == ControlKind::Icon) {
                EXPECT_NE(AfxFindIcon(control.resource), nullptr) << control.resource;
            }
            defaultButtons += control.kind == ControlKind::DefPushButton;
        }
        if (!dialog.caption.empty()) {
            EXPECT_EQ(defaultButtons, 1);
        }
    }
}

TEST_F(Records, AboutBoxIsFoundByItsIdWithOkAsItsDefaultButton) {
    const DialogTemplate* about = AfxFindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    int okButtons = 0;
    for (const ControlTemplate& control : about->controls) {
        okButtons += control.kind == ControlKind::DefPushButton && control.id == IDOK;
    }
    EXPECT_EQ(okButtons, 1);
}

}  // namespace
