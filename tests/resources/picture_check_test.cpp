// The check that the committed pictures are what morx-picgen draws: it lets through the
// level-by-level differences that another processor's drawing makes, and fails on a change
// that a person would see.
#include "picture_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "picture_files.h"

namespace {

const QString kCommitted = QStringLiteral(MORX_COMMITTED_PICTURES);

// A copy of the committed pictures in a folder of its own.
class PictureFolder {
public:
    PictureFolder() {
        for (const QString& name : QDir(kCommitted).entryList(QDir::Files))
            QFile::copy(QDir(kCommitted).filePath(name), Path(name));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

struct CheckRun {
    int exitCode;
    QString output;
};

CheckRun RunCheck(const QString& folder) {
    QProcess check;
    check.start(QStringLiteral(MORX_PICTURE_CHECK), {folder});
    check.waitForFinished(120000);
    return {check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1,
            QString::fromLocal8Bit(check.readAllStandardOutput())};
}

// A 4 x 4 block in the middle painted in the opposite of the colour it covers.
void PaintBlock(QImage& image) {
    const QPoint middle(image.width() / 2, image.height() / 2);
    const QRgb c = image.pixel(middle);
    QPainter p(&image);
    p.fillRect(QRect(middle - QPoint(2, 2), QSize(4, 4)),
               QColor(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)));
}

// The middle third of the rows moved one pixel to the right, as when a line or an edge
// is drawn one pixel off.
void MoveRowsRight(QImage& image) {
    const QImage before = image.copy();
    for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y)
        for (int x = 1; x < image.width(); ++x) image.setPixel(x, y, before.pixel(x - 1, y));
}

struct Alteration {
    const char* file;
    const char* what;
    std::function<void(QImage&)> alter;
};

// Names the case in the test list.
void PrintTo(const Alteration& a, std::ostream* out) { *out << a.file << '_' << a.what; }

class VisibleChange : public testing::TestWithParam<Alteration> {};

TEST_P(VisibleChange, FailsTheCheck) {
    const Alteration& a = GetParam();
    PictureFolder folder;
    const QString path = folder.Path(a.file);
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << a.file;
    a.alter(image);
    const bool palette = QString(a.file).endsWith(".bmp");
    ASSERT_TRUE((palette ? image.convertToFormat(QImage::Format_RGB32) : image).save(path)) << a.file;

    const CheckRun run = RunCheck(folder.path());
    EXPECT_EQ(run.exitCode, 1) << a.file << ", " << a.what << "\n" << run.output.toStdString();
    EXPECT_TRUE(run.output.startsWith(QString(a.file) + ":")) << run.output.toStdString();
    EXPECT_EQ(run.output.count('\n'), 2) << "only the altered file is named\n" << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommittedPictures, VisibleChange,
                         testing::Values(Alteration{"program-48.png", "block", PaintBlock},
                                         Alteration{"program-128.png", "moved", MoveRowsRight},
                                         Alteration{"splash02.bmp", "block", PaintBlock},
                                         Alteration{"splash06.bmp", "moved", MoveRowsRight},
                                         Alteration{"glyph_ok.bmp", "block", PaintBlock},
                                         Alteration{"program.png", "moved", MoveRowsRight}));

// The drawing with one pixel in eight moved up or down by the tolerance in each channel,
// in premultiplied levels, the way another processor's blending rounds; an opaque pixel
// stays opaque.
QImage Jittered(const QImage& drawn, QRandomGenerator& random) {
    QImage jittered = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int t = picgen::kRenderingTolerance;
    for (int y = 0; y < jittered.height(); ++y)
        for (int x = 0; x < jittered.width(); ++x) {
            if (random.bounded(8) != 0) continue;
            const QRgb c = jittered.pixel(x, y);
            const auto move = [&](int level, int top) {
                return std::clamp(level + random.bounded(-t, t + 1), 0, top);
            };
            const int a = qAlpha(c) == 255 ? 255 : move(qAlpha(c), 254);
            jittered.setPixel(x, y, qRgba(move(qRed(c), a), move(qGreen(c), a), move(qBlue(c), a), a));
        }
    return jittered.convertToFormat(QImage::Format_ARGB32);
}

std::string Lines(const QStringList& list) { return list.join('\n').toStdString(); }

TEST(PictureCheck, PicturesDrawnWithinTheToleranceElsewherePass) {
    QRandomGenerator random(9);
    QTemporaryDir dir;
    std::vector<picgen::PictureFile> elsewhere = picgen::PictureFiles();
    for (picgen::PictureFile& file : elsewhere) {
        file.drawn = Jittered(file.drawn, random);
        QFile out(dir.filePath(file.fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(picgen::FileBytes(file));
    }
    EXPECT_EQ(
        Lines(picgen::FolderMismatches(picgen::PictureFiles(), dir.path(), picgen::kRenderingTolerance)), "");
}

TEST(PictureCheck, PaletteOrderIsNotCompared) {
    PictureFolder folder;
    QImage bitmap(folder.Path("splash01.bmp"));
    ASSERT_EQ(bitmap.format(), QImage::Format_Indexed8);
    QList<QRgb> table = bitmap.colorTable();
    std::reverse(table.begin(), table.end());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, static_cast<uint>(table.size() - 1 - bitmap.pixelIndex(x, y)));
    bitmap.setColorTable(table);
    ASSERT_TRUE(bitmap.save(folder.Path("splash01.bmp")));
    EXPECT_EQ(
        Lines(picgen::FolderMismatches(picgen::PictureFiles(), folder.path(), picgen::kRenderingTolerance)),
        "");
}

TEST(PictureCheck, NamesMissingExtraAndResizedFiles) {
    PictureFolder folder;
    ASSERT_TRUE(QFile::remove(folder.Path("viewer.ico")));
    ASSERT_TRUE(QFile::copy(folder.Path("program.png"), folder.Path("spare.png")));
    ASSERT_TRUE(QImage(folder.Path("program-64.png")).scaled(63, 64).save(folder.Path("program-64.png")));
    EXPECT_EQ(
        Lines(picgen::FolderMismatches(picgen::PictureFiles(), folder.path(), picgen::kRenderingTolerance)),
        Lines({"program-64.png: 63 x 64 pixels, drawn 64 x 64", "viewer.ico: missing",
               "spare.png: not drawn by morx-picgen"}));
}

}  // namespace
