// The bundled pictures: sizes and colour depths that the windows rely on, and the
// splitting of two-image glyphs into button icons.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>

#include "resources/bundled_picture.h"
#include "resources/glyph_icon.h"

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 Word(const QByteArray& bytes, int at) {
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

// One of a glyph icon's two images, square, as 32-bit pixels with alpha.
QImage IconImage(const QIcon& icon, int side, QIcon::Mode mode) {
    return icon.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Bitmap {
    const char* path;
    int width;
    int height;
};

const Bitmap kBitmaps[] = {
    {":/images/splash01.bmp", 50, 75},     {":/images/splash02.bmp", 75, 75},
    {":/images/splash03.bmp", 51, 75},     {":/images/splash04.bmp", 75, 81},
    {":/images/splash05.bmp", 50, 97},     {":/images/splash06.bmp", 75, 111},
    {":/images/splash07.bmp", 75, 85},     {":/images/splash08.bmp", 87, 75},
    {":/images/splash09.bmp", 73, 111},    {":/images/splash10.bmp", 75, 88},
    {":/images/glyph_result.bmp", 36, 18}, {":/images/glyph_exit.bmp", 36, 18},
    {":/images/glyph_clear.bmp", 36, 18},  {":/images/glyph_set.bmp", 36, 18},
    {":/images/glyph_close.bmp", 36, 18},  {":/images/glyph_ok.bmp", 36, 18},
};

class BitmapTest : public testing::TestWithParam<Bitmap> {};

TEST_P(BitmapTest, IsA256ColourBitmapOfItsSize) {
    const Bitmap& b = GetParam();
    const QByteArray bytes = Bytes(b.path);
    ASSERT_GE(bytes.size(), 54) << b.path;
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(Word(bytes, 28), 8) << "bits per pixel in the file header";
    const QImage image(b.path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(b.width, b.height));
    EXPECT_EQ(image.depth(), 8);
    EXPECT_LE(image.colorCount(), 256);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BitmapTest, testing::ValuesIn(kBitmaps));

class IconTest : public testing::TestWithParam<const char*> {};

TEST_P(IconTest, IsOne32By32ImageInSixteenColours) {
    const QByteArray bytes = Bytes(GetParam());
    ASSERT_GE(bytes.size(), 22 + 40);
    EXPECT_EQ(Word(bytes, 2), 1) << "icon resource type";
    EXPECT_EQ(Word(bytes, 4), 1) << "one image";
    EXPECT_EQ(quint8(bytes[6]), 32);
    EXPECT_EQ(quint8(bytes[7]), 32);
    EXPECT_EQ(Word(bytes, 12), 4) << "bits per pixel in the directory";
    EXPECT_EQ(Word(bytes, 22 + 14), 4) << "bits per pixel in the bitmap header";

    const QImage image(GetParam());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0) {
                ++transparent;
            } else {
                colours.insert(c);
            }
        }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GT(colours.size(), 3) << "a picture, not a blank";
    EXPECT_GT(transparent, 0) << "the icon's corners are see-through";
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTest, testing::Values(":/images/program.ico", ":/images/viewer.ico"));

TEST(ProgramIcon, ThemeSizesAndIconsDiffer) {
    for (int size : {32, 48, 64, 128}) {
        const QString path = size == 32 ? QStringLiteral(":/images/program.png")
                                        : QStringLiteral(":/images/program-%1.png").arg(size);
        EXPECT_EQ(QImage(path).size(), QSize(size, size)) << path.toStdString();
    }
    const QImage program = QImage(":/images/program.ico").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(program, QImage(":/images/program.png").convertToFormat(QImage::Format_ARGB32))
        << "the PNG is the same picture as the icon";
    EXPECT_NE(program, QImage(":/images/viewer.ico").convertToFormat(QImage::Format_ARGB32));
}

// A title bar or a list asks for 16 to 24 pixels: it gets the picture drawn for that grid, in
// the sixteen colours and unsmoothed, not the 32-pixel one shrunk into a blur.
TEST(ProgramIcon, SmallSizesAreDrawnForTheirGrid) {
    const QIcon icon = morx::ProgramIcon();
    const QImage large = QImage(":/images/program.png").convertToFormat(QImage::Format_ARGB32);
    for (int size : {16, 20, 24}) {
        const QImage drawn = QImage(QStringLiteral(":/images/program-%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(IconImage(icon, size, QIcon::Normal), drawn) << size;
        const QImage shrunk = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_NE(drawn, shrunk) << size;
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (const QRgb c = drawn.pixel(x, y); qAlpha(c) != 0) {
                    EXPECT_EQ(qAlpha(c), 255) << "unsmoothed, at " << x << "," << y << " of " << size;
                    colours.insert(c);
                }
        EXPECT_LE(colours.size(), 16) << size;
        EXPECT_GE(colours.size(), 6) << "the bearing and the puller in their colours, at " << size;
    }
}

TEST(GlyphIcon, SplitsHalvesAndClearsTheBottomLeftColour) {
    // Left half red, right half green, with the background colour blue in a corner of each.
    QImage glyph(8, 4, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) glyph.setPixel(x, y, qRgb(0, 255, 0));
    glyph.setPixel(0, 3, qRgb(0, 0, 255));
    glyph.setPixel(1, 0, qRgb(0, 0, 255));
    glyph.setPixel(7, 0, qRgb(0, 0, 255));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("glyph.bmp");
    ASSERT_TRUE(glyph.convertToFormat(QImage::Format_Indexed8).save(path));

    const QIcon icon = morx::GlyphIcon(path);
    const QImage normal = IconImage(icon, 4, QIcon::Normal);
    const QImage disabled = IconImage(icon, 4, QIcon::Disabled);
    ASSERT_EQ(normal.size(), QSize(4, 4));
    ASSERT_EQ(disabled.size(), QSize(4, 4));
    EXPECT_EQ(normal.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(disabled.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(normal.pixel(0, 3)), 0);
    EXPECT_EQ(qAlpha(normal.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(0, 3)), 255);
}

class ButtonGlyphTest : public testing::TestWithParam<const char*> {};

TEST_P(ButtonGlyphTest, NormalAndGreyedImagesOnATransparentGround) {
    const QIcon icon = morx::GlyphIcon(GetParam());
    const QImage normal = IconImage(icon, 18, QIcon::Normal);
    const QImage disabled = IconImage(icon, 18, QIcon::Disabled);
    ASSERT_EQ(normal.size(), QSize(18, 18));
    ASSERT_EQ(disabled.size(), QSize(18, 18));
    EXPECT_EQ(qAlpha(normal.pixel(0, 17)), 0);
    int drawn = 0, coloured = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb n = normal.pixel(x, y);
            if (qAlpha(n) != 0) ++drawn;
            if (qAlpha(n) != 0 && (qRed(n) != qGreen(n) || qGreen(n) != qBlue(n))) ++coloured;
            const QRgb d = disabled.pixel(x, y);
            if (qAlpha(d) != 0) {
                EXPECT_TRUE(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d)) << "greyed at " << x << "," << y;
            }
        }
    EXPECT_GT(drawn, 30);
    EXPECT_GT(coloured, 10) << "the normal image is in colour";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonGlyphTest,
                         testing::Values(":/images/glyph_result.bmp", ":/images/glyph_exit.bmp",
                                         ":/images/glyph_clear.bmp", ":/images/glyph_set.bmp",
                                         ":/images/glyph_close.bmp", ":/images/glyph_ok.bmp"));

}  // namespace
