#pragma once
#include <QImage>
#include <QString>

namespace picgen {

// A drawn picture and the file name it is written under.
struct NamedImage {
    QString fileName;
    QImage image;
};

}  // namespace picgen
