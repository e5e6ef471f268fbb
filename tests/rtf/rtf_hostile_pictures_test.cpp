// Pictures whose headers ask more than a document's pictures may take: one progressive JPEG
// of 40000 x 40000 in 3 MB took 3 GB, one of thousands of scans froze the program for a
// minute. Each is now known by its header and shown as a grey frame of its size, before a
// decoder allocates anything; real pictures are decoded as before. The pictures are made
// here, small as files, as large as need be inside.

#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <limits>

#include "rtf/picture_header.h"
#include "rtf/rtf_picture.h"
#include "rtf/rtf_reader.h"
#include "tests/rtf/generated_pictures.h"

using namespace morx;
using namespace morx::test_support;

namespace {

// The picture in a document, as binary data, shown an inch square (96 x 96 pixels).
QByteArray DocumentWith(const QByteArray& picture, const char* kind) {
    return QByteArray("{\\rtf1 {\\pict\\") + kind + "\\picwgoal1440\\pichgoal1440\\bin" +
           QByteArray::number(picture.size()) + " " + picture + "}}";
}

// The names of the document's images: "rtf-picture:N" for a decoded one, "rtf-frame:WxH" for
// a grey frame.
QStringList ImageNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names.append(format.toImageFormat().name());
        }
    }
    return names;
}

// A BMP file's header over a device-independent bitmap's.
QByteArray BitmapFile(const QByteArray& info) {
    QByteArray file("BM", 2);
    file.append(QByteArray(12, '\0'));
    return file + info;
}

}  // namespace

class TestRtfHostilePictures : public QObject {
    Q_OBJECT

private slots:
    void headerSaysWhatTheDecoderNeeds_data();
    void headerSaysWhatTheDecoderNeeds();
    void pictureOverTheBudgetIsAFrameOfItsSize_data();
    void pictureOverTheBudgetIsAFrameOfItsSize();
    void decodersWorkIsBoundedOverTheDocument();
};

void TestRtfHostilePictures::headerSaysWhatTheDecoderNeeds_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scans");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<qint64>("decoderBytes");
    const auto png = static_cast<int>(PictureFormat::Png);
    const auto jpeg = static_cast<int>(PictureFormat::Jpeg);
    const auto bitmap = static_cast<int>(PictureFormat::Bitmap);
    const auto unknown = static_cast<int>(PictureFormat::Unknown);
    QTest::newRow("PNG") << GreyPicture(30, 20, "png") << png << QSize(30, 20) << 0 << false
                         << qint64{30 * 20 * 4};
    QTest::newRow("PNG header of 30000 x 30000")
        << PngHeader(30000, 30000) << png << QSize(30000, 30000) << 0 << false << qint64{30000} * 30000 * 4;
    QTest::newRow("BMP") << GreyPicture(30, 20, "bmp") << bitmap << QSize(30, 20) << 0 << false
                         << qint64{30 * 20 * 4};
    QTest::newRow("BMP rows top down") << BitmapFile(BitmapInfoHeader(50, -40)) << bitmap << QSize(50, 40)
                                       << 0 << false << qint64{50 * 40 * 4};
    // More bytes than a count holds: said as the most, which no budget allows.
    QTest::newRow("BMP of the largest sides")
        << BitmapFile(BitmapInfoHeader(0x7FFFFFFF, 0x7FFFFFFF)) << bitmap << QSize(0x7FFFFFFF, 0x7FFFFFFF)
        << 0 << false << std::numeric_limits<qint64>::max() / 2;
    QTest::newRow("JPEG of the toolkit")
        << GreyPicture(30, 20, "jpeg") << jpeg << QSize(30, 20) << 1 << false << qint64{30 * 20 * 4};
    QTest::newRow("baseline JPEG") << ZeroJpeg(64, 48, 1, false) << jpeg << QSize(64, 48) << 1 << false
                                   << qint64{64 * 48 * 4};
    // Several scans keep every coefficient: 48 blocks of 128 bytes here.
    QTest::newRow("progressive JPEG of 10 scans")
        << ZeroJpeg(64, 48, 10) << jpeg << QSize(64, 48) << 10 << true << qint64{64 * 48 * 4 + 48 * 128};
    QTest::newRow("progressive JPEG of 40000 x 40000")
        << ZeroJpeg(40000, 40000, 1) << jpeg << QSize(40000, 40000) << 1 << true << qint64{40000} * 40000 * 4;
    QTest::newRow("scans counted to one past the most")
        << ZeroJpeg(800, 800, 1000) << jpeg << QSize(800, 800) << kMostJpegScans + 1 << true
        << qint64{800 * 800 * 4 + 100 * 100 * 128};
    QTest::newRow("JPEG cut short in its frame")
        << ZeroJpeg(64, 48, 1).left(80) << jpeg << QSize() << 0 << true << qint64{0};
    QTest::newRow("JPEG without a frame")
        << QByteArray("\xFF\xD8\xFF\xD9", 4) << jpeg << QSize() << 0 << false << qint64{0};
    QTest::newRow("PNG cut short") << PngHeader(10, 10).left(20) << png << QSize() << 0 << false << qint64{0};
    QTest::newRow("PNG of no width") << PngHeader(0, 10) << png << QSize() << 0 << false << qint64{0};
    QTest::newRow("not a picture") << QByteArray("GIF89a") << unknown << QSize() << 0 << false << qint64{0};
}

void TestRtfHostilePictures::headerSaysWhatTheDecoderNeeds() {
    QFETCH(QByteArray, data);
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(int, scans);
    QFETCH(bool, progressive);
    QFETCH(qint64, decoderBytes);
    const PictureHeader header = ReadPictureHeader(data);
    QCOMPARE(static_cast<int>(header.format), format);
    QCOMPARE(header.size, size);
    QCOMPARE(header.scans, scans);
    QCOMPARE(header.progressive, progressive);
    QCOMPARE(header.decoderBytes, decoderBytes);
}

void TestRtfHostilePictures::pictureOverTheBudgetIsAFrameOfItsSize_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("decoded");
    // As the toolkit decodes them, within the budget.
    QTest::newRow("a progressive JPEG of a few scans")
        << ZeroJpeg(640, 480, 10) << QByteArray("jpegblip") << true;
    QTest::newRow("a baseline JPEG") << ZeroJpeg(640, 480, 1, false) << QByteArray("jpegblip") << true;
    QTest::newRow("a PNG") << GreyPicture(640, 480, "png") << QByteArray("pngblip") << true;
    QTest::newRow("a bitmap") << GreyPicture(64, 48, "bmp").mid(14) << QByteArray("dibitmap0") << true;
    // 3.1 GB and 4.4 s, 8.3 GB: the coefficients of the whole picture.
    QTest::newRow("a progressive JPEG of 40000 x 40000")
        << ZeroJpeg(40000, 40000, 1) << QByteArray("jpegblip") << false;
    QTest::newRow("a progressive JPEG of 65500 x 65500")
        << ZeroJpeg(65500, 65500, 1) << QByteArray("jpegblip") << false;
    // 9 s for 3000 scans of 5000 x 5000, 50 s for 30000 of 3500 x 3500, in a straight line.
    QTest::newRow("a progressive JPEG of 3000 scans")
        << ZeroJpeg(5000, 5000, 3000) << QByteArray("jpegblip") << false;
    QTest::newRow("a baseline JPEG over the budget")
        << ZeroJpeg(40000, 40000, 1, false) << QByteArray("jpegblip") << false;
    QTest::newRow("a PNG over the budget") << PngHeader(30000, 30000) << QByteArray("pngblip") << false;
    QTest::newRow("a bitmap over the budget")
        << BitmapInfoHeader(30000, 30000) << QByteArray("dibitmap0") << false;
}

void TestRtfHostilePictures::pictureOverTheBudgetIsAFrameOfItsSize() {
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, kind);
    QFETCH(bool, decoded);
    QTextDocument document;
    ReadRtf(DocumentWith(picture, kind.constData()), document);
    const QStringList names = ImageNames(document);
    QCOMPARE(names.size(), 1);
    if (decoded) {
        QVERIFY2(names[0].startsWith(QStringLiteral("rtf-picture:")), qPrintable(names[0]));
        QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(names[0])).value<QImage>().isNull());
    } else {
        QCOMPARE(names[0], QStringLiteral("rtf-frame:96x96"));  // the size it is shown at
    }
}

// Pictures within the budget one by one, but many: what their decoders needed is counted
// over the document, and the pictures past it are frames.
void TestRtfHostilePictures::decodersWorkIsBoundedOverTheDocument() {
    RtfPicture picture;
    picture.kind = RtfPictureKind::Jpeg;
    picture.data = ZeroJpeg(100, 100, 4);
    const qint64 needs = ReadPictureHeader(picture.data).decoderBytes;
    qsizetype left = 2 * needs + needs / 2;
    QVERIFY(!DecodePicture(picture, QSizeF(100, 100), kMostDecodingBytes, left).isNull());
    QVERIFY(!DecodePicture(picture, QSizeF(100, 100), kMostDecodingBytes, left).isNull());
    QCOMPARE(left, needs / 2);
    QVERIFY(DecodePicture(picture, QSizeF(100, 100), kMostDecodingBytes, left).isNull());
    QCOMPARE(left, needs / 2);
    // The budget of the decoded pictures bounds each one's decoder too.
    left = kMostDecodingBytes;
    QVERIFY(DecodePicture(picture, QSizeF(100, 100), needs - 1, left).isNull());
}

QTEST_MAIN(TestRtfHostilePictures)
#include "rtf_hostile_pictures_test.moc"
