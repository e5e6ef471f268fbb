#pragma once
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

namespace picgen {

// A drawn picture, the file name it is written under and the colour table that the file
// reduces it to (empty where the file keeps the picture's own colours).
struct NamedImage {
    QString fileName;
    QImage image;
    QList<QRgb> table;
};

}  // namespace picgen
