// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures and embedded objects as RTF groups. Sizes: \picw/\pich are pixels for rasters and
// hundredths of a millimetre for metafiles; the *goal sizes and \objw/\objh are twips.
#include "platform/rtf/rtf_writer_objects.h"

#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"

#include "platform/rtf/rtf_writer_output.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace kova::platform {
namespace {

// An inch is 2540 hundredths of a millimetre and is taken as 96 pixels, so a display width of 48
// pixels becomes 1270.
constexpr double kHimetricPerPixel = 2540.0 / 96.0;

qint64 twips(double pixels) {
    return qRound64(pixels * kTwipsPerPixel);
}

// Asks the image reader for the size instead of decoding the picture. If the reader cannot tell,
// the size is invalid and writePict leaves out \picw and \pich.
QSize rasterPixels(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, format).size();
}

// The frame of an EMF header, in hundredths of a millimetre.
QSize emfFrame(const QByteArray& b) {
    // The last of the four 32-bit frame edges ends at byte 40. Shorter data gives a default QSize,
    // which is invalid, so no extent is written.
    if (b.size() < 40)
        return {};
    const auto at = [&](int offset) { return qFromLittleEndian<qint32>(b.constData() + offset); };
    // Right minus left, then bottom minus top: edges 100 and 2640 give a width of 2540, one inch.
    return {at(32) - at(24), at(36) - at(28)};
}

// Placeable WMF bounds in hundredths of a millimetre; else the display size.
QSize wmfExtent(const QByteArray& b, QSizeF displaySize) {
    if (b.size() >= 22 && qFromLittleEndian<quint32>(b.constData()) == 0x9AC6CDD7) {
        const auto at = [&](int offset) {
            return int(qFromLittleEndian<qint16>(b.constData() + offset));
        };
        // The bounds are signed 16-bit values in units of which this field gives the number per
        // inch. With bounds 0 to 2880 and 1440 units per inch, the width is 2880 * 2540 / 1440 =
        // 5080.
        const int inch = qFromLittleEndian<quint16>(b.constData() + 14);
        // Zero units per inch would divide by zero, so such a header falls through to the display
        // size.
        if (inch > 0)
            return {(at(10) - at(6)) * 2540 / inch, (at(12) - at(8)) * 2540 / inch};
    }
    return {qRound(displaySize.width() * kHimetricPerPixel),
            qRound(displaySize.height() * kHimetricPerPixel)};
}

// `original`, when given, is the picture's own file carried beside a blip converted from it, so
// that this program gives back the same bytes while other readers show the blip.
void writePict(RtfOutput& out, const char* blip, QSize extent, QSizeF displaySize,
               const QByteArray& bytes, const QByteArray& original = {}) {
    out.open();
    out.control("pict");
    out.control(blip);
    // A negative width or height makes the extent invalid; the goal sizes below are written
    // regardless and still give the picture its size.
    if (extent.isValid()) {
        out.control("picw", extent.width());
        out.control("pich", extent.height());
    }
    out.control("picwgoal", twips(displaySize.width()));
    out.control("pichgoal", twips(displaySize.height()));
    // The original sits in a starred group of its own, which readers that do not know the name
    // skip, so its hex digits do not run into those of the blip.
    if (!original.isEmpty()) {
        out.open();
        out.destination("kovaoriginal");
        out.hex(original);
        out.close();
    }
    out.hex(bytes);
    out.close();
}

// A size counts as empty when either side is zero or less, and then both sides come from the
// image.
QSizeF displayOr(QSizeF displaySize, const QImage& image) {
    return displaySize.isEmpty() ? naturalPictureSize(image) : displaySize;
}

} // namespace

void writePicture(RtfOutput& out, const Picture& picture) {
    QSizeF display = picture.displaySize;
    // The picture is decoded here only when it has no usable display size.
    if (display.isEmpty())
        display = naturalPictureSize(decodePicture(picture.bytes, picture.kind));
    switch (picture.kind) {
    case PictureKind::Png:
        writePict(out, "pngblip", rasterPixels(picture.bytes, "png"), display, picture.bytes);
        return;
    case PictureKind::Jpeg:
        writePict(out, "jpegblip", rasterPixels(picture.bytes, "jpeg"), display, picture.bytes);
        return;
    case PictureKind::Emf:
        writePict(out, "emfblip", emfFrame(picture.bytes), display, picture.bytes);
        return;
    case PictureKind::Wmf:
        // Mapping mode 8, MM_ANISOTROPIC: the picture scales to its goal size.
        writePict(out, "wmetafile8", wmfExtent(picture.bytes, display), display, picture.bytes);
        return;
    // These kinds have no blip type here, so they leave the switch to be converted to PNG below,
    // with their own bytes kept alongside.
    case PictureKind::Bitmap:
    case PictureKind::Icon:
        break;
    }
    const QImage image = decodePicture(picture.bytes, picture.kind);
    // Bytes that cannot be decoded write nothing at all, not even an empty group.
    if (!image.isNull())
        writePict(out, "pngblip", image.size(), display, pngBytes(image), picture.bytes);
}

void writeImage(RtfOutput& out, const QImage& image, QSizeF displaySize) {
    if (image.isNull())
        return;
    writePict(out, "pngblip", image.size(), displayOr(displaySize, image), pngBytes(image));
}

// Nests three parts in one \object group: the class name, a private group with what this program
// needs to restore the object, and a \result picture for readers that show only that.
void writeEmbeddedObject(RtfOutput& out, const EmbeddedObject& object) {
    const QImage shown = embeddedObjectImage(object);
    const QSizeF display = displayOr(object.displaySize, shown);
    // A non-empty link path decides both the \objlink keyword and the absence of the data group.
    const bool link = !object.linkPath.isEmpty();

    out.open();
    out.control("object");
    out.control(link ? "objlink" : "objemb");
    out.control("objw", twips(display.width()));
    out.control("objh", twips(display.height()));
    out.open();
    out.destination("objclass");
    out.text(object.typeName);
    out.close();

    out.open();
    out.destination("kovaobject");
    out.open();
    out.destination("kovafile");
    out.text(object.fileName);
    out.close();
    out.open();
    out.destination("kovalink");
    out.text(object.linkPath);
    out.close();
    out.control("kovaicon", object.displayAsIcon ? 1 : 0);
    // A linked object is stored by path alone; any bytes it holds are not written.
    if (!link) {
        out.open();
        out.destination("kovadata");
        out.hex(object.bytes);
        out.close();
    }
    out.close();

    out.open();
    out.control("result");
    out.open();
    out.control("pict");
    out.control("pngblip");
    out.control("picwgoal", twips(display.width()));
    out.control("pichgoal", twips(display.height()));
    // Without an image the \pict group stays, with its goal sizes but no data.
    out.hex(shown.isNull() ? QByteArray() : pngBytes(shown));
    out.close();
    out.close();
    out.close();
}

} // namespace kova::platform
