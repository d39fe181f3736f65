// SPDX-License-Identifier: GPL-2.0-or-later
// The types a new embedded object can be made of, with the empty content of each.
#include "platform/richedit/new_object_types.h"

#include "platform/document/document_model.h"

#include <QImage>

namespace kova::platform {

namespace {

// Builds a fixed list of object types, each with a starting file, and a narrower list of those a
// caller's predicate accepts. The text and CSV types start from zero bytes, while the picture,
// drawing and HTML types start from a small well-formed file. Both lists are built anew on each
// call, with no state kept between calls.
constexpr int kNewPictureWidth = 640;
// The SVG text below spells out the same 640 by 480, so a change of either constant has to be
// repeated there.
constexpr int kNewPictureHeight = 480;

QByteArray blankPng() {
    QImage image(kNewPictureWidth, kNewPictureHeight, QImage::Format_RGB32);
    // QImage leaves its pixels uninitialised, so the fill is what makes the picture blank.
    image.fill(Qt::white);
    return pngBytes(image);
}

} // namespace

QList<NewObjectType> newObjectTypes() {
    return {
        {QStringLiteral("Documento de texto"), QStringLiteral("text/plain"),
         QStringLiteral("Documento.txt"), QByteArray()},
        {QStringLiteral("Hoja de cálculo CSV"), QStringLiteral("text/csv"),
         QStringLiteral("Hoja de cálculo.csv"), QByteArray()},
        {QStringLiteral("Imagen PNG"), QStringLiteral("image/png"), QStringLiteral("Imagen.png"),
         blankPng()},
        {QStringLiteral("Dibujo SVG"), QStringLiteral("image/svg+xml"),
         QStringLiteral("Dibujo.svg"),
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
                    "viewBox=\"0 0 640 480\">\n</svg>\n")},
        {QStringLiteral("Página HTML"), QStringLiteral("text/html"), QStringLiteral("Página.html"),
         QByteArray("<!DOCTYPE html>\n<html lang=\"es\">\n<head><meta charset=\"utf-8\">"
                    "<title></title></head>\n<body>\n</body>\n</html>\n")},
    };
}

QList<NewObjectType>
availableNewObjectTypes(const std::function<bool(const QString&)>& hasProgram) {
    QList<NewObjectType> available;
    for (const NewObjectType& type : newObjectTypes())
        if (hasProgram && hasProgram(type.mimeType))
            available.append(type);
    return available;
}

} // namespace kova::platform
