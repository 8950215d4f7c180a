// The toolbar bitmap and the icons, loaded from the resource paths the tables
// name: their sizes, at most 16 colours, and a picture in every image.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "res/resource.h"
#include "res/resource_table.h"

namespace {

// The toolbar's button face, which the bar shows through.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

QImage Load(std::string_view path) {
    return QImage(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

// Expects a palette image of at most 16 colours, and at most 16 in its pixels.
void ExpectSixteenColours(const QImage& image) {
    EXPECT_TRUE(image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono)
        << "format " << image.format();
    EXPECT_LE(image.colorCount(), 16);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) colours.insert(argb.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16);
}

class Images : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(QuilResources()); }
};

TEST_F(Images, ToolbarBitmapHoldsOneImageOfButtonSizePerButton) {
    const ToolbarTemplate* toolbar = AfxFindToolbar(IDR_MAINFRAME);
    ASSERT_NE(toolbar, nullptr);
    const QImage bitmap = Load(toolbar->bitmap);
    ASSERT_FALSE(bitmap.isNull()) << toolbar->bitmap;
    const auto buttons =
        std::ranges::count_if(toolbar->buttons, [](unsigned id) { return id != 0; });
    EXPECT_EQ(bitmap.width(), buttons * toolbar->buttonWidth);
    EXPECT_EQ(bitmap.height(), toolbar->buttonHeight);
    EXPECT_EQ(bitmap.size(), QSize(144, 15));
    ExpectSixteenColours(bitmap);
}

TEST_F(Images, EveryToolbarImageIsAPictureOfItsOwn) {
    const ToolbarTemplate* toolbar = AfxFindToolbar(IDR_MAINFRAME);
    ASSERT_NE(toolbar, nullptr);
    const QImage bitmap = Load(toolbar->bitmap).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bitmap.isNull());
    const int width = toolbar->buttonWidth;
    std::set<QByteArray> seen;
    for (int left = 0; left + width <= bitmap.width(); left += width) {
        SCOPED_TRACE(left / width);
        const QImage cell = bitmap.copy(left, 0, width, bitmap.height());
        int drawn = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) drawn += cell.pixel(x, y) != kButtonFace;
        }
        // Something drawn, on a face the bar can show through.
        EXPECT_GT(drawn, cell.width() * cell.height() / 8);
        EXPECT_LT(drawn, cell.width() * cell.height());
        const QByteArray pixels(reinterpret_cast<const char*>(cell.constBits()),
                                cell.sizeInBytes());
        EXPECT_TRUE(seen.insert(pixels).second) << "same picture as an earlier button";
    }
}

TEST_F(Images, ApplicationAndDocumentIconsComeAt32And16PixelsInSixteenColours) {
    for (const unsigned id : {IDR_MAINFRAME, IDR_QUILTYPE}) {
        SCOPED_TRACE(id);
        const IconResource* icon = AfxFindIcon(id);
        ASSERT_NE(icon, nullptr);
        std::set<std::pair<int, int>> sizes;
        for (const std::string_view file : icon->files) {
            SCOPED_TRACE(std::string(file));
            const QImage image = Load(file);
            ASSERT_FALSE(image.isNull());
            sizes.emplace(image.width(), image.height());
            ExpectSixteenColours(image);
            // Drawn on a transparent ground, so that it sits on any background.
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            int opaque = 0;
            for (int y = 0; y < argb.height(); ++y) {
                for (int x = 0; x < argb.width(); ++x) opaque += qAlpha(argb.pixel(x, y)) == 255;
            }
            EXPECT_GT(opaque, argb.width() * argb.height() / 8);
            EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0);
        }
        EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{16, 16}, {32, 32}}));
    }
}

TEST_F(Images, ApplicationAndDocumentIconsShareNoFile) {
    const IconResource* application = AfxFindIcon(IDR_MAINFRAME);
    const IconResource* document = AfxFindIcon(IDR_QUILTYPE);
    ASSERT_NE(application, nullptr);
    ASSERT_NE(document, nullptr);
    for (const std::string_view file : document->files) {
        EXPECT_EQ(std::ranges::count(application->files, file), 0) << file;
    }
}

}  // namespace
