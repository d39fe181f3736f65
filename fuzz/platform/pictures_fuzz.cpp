// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the picture decoders: PNG, JPEG, BMP, ICO, EMF and WMF bytes as the document decodes them
// (for metafiles our header and record checks first, then the library or, with
// KOVA_FUZZ_PICTURES=stub, a stand-in), and the files the RTF reader makes of \dibitmap, \wbitmap
// and bare \wmetafile data. The first byte chooses the kind; for \wbitmap the next six give its
// width, height, bits per pixel and bytes per row. No input may crash, hang or take unbounded
// memory, and a decoded picture stays within the side limit.
#include "fuzz/fuzz_check.h"
#include "fuzz_start.h"
#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/rtf/rtf_read_picture.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <iterator>

namespace {

using kova::platform::Picture;
using kova::platform::PictureKind;
using kova::platform::RtfPictureBuilder;
using kova::fuzz::check;

void decode(const QByteArray& bytes, PictureKind kind) {
    const QImage image = kova::platform::decodePicture(bytes, kind);
    if (image.isNull())
        return;
    check(image.width() <= kova::platform::kMaxPictureSide &&
          image.height() <= kova::platform::kMaxPictureSide);
    kova::platform::naturalPictureSize(image);
}

void decodeFromRtf(RtfPictureBuilder::Source source, QByteArray bytes) {
    RtfPictureBuilder builder;
    builder.setSource(source);
    if (source == RtfPictureBuilder::Source::Ddb) {
        if (bytes.size() < 6)
            return;
        const auto byte = [&](int i) { return int(static_cast<unsigned char>(bytes[i])); };
        builder.controlWord("picw", true, byte(0) | byte(1) << 8);
        builder.controlWord("pich", true, byte(2) | byte(3) << 8);
        builder.controlWord("wbmbitspixel", true, byte(4));
        builder.controlWord("wbmwidthbytes", true, byte(5) * 4);
        bytes = bytes.sliced(6);
    } else if (source == RtfPictureBuilder::Source::Wmf) {
        builder.controlWord("picw", true, 2540);
        builder.controlWord("pich", true, 2540);
    }
    builder.appendBinary(bytes);
    if (const std::optional<Picture> picture = builder.finish())
        decode(picture->bytes, picture->kind);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    kova::fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The first byte: a kind the document decodes, or RTF picture data the reader turns into one.
    static constexpr PictureKind kKinds[] = {PictureKind::Png,    PictureKind::Jpeg,
                                             PictureKind::Bitmap, PictureKind::Icon,
                                             PictureKind::Emf,    PictureKind::Wmf};
    static constexpr RtfPictureBuilder::Source kRtfSources[] = {
        RtfPictureBuilder::Source::Dib, RtfPictureBuilder::Source::Ddb,
        RtfPictureBuilder::Source::Wmf};
    const std::size_t choice = data[0] % (std::size(kKinds) + std::size(kRtfSources));
    if (choice < std::size(kKinds))
        decode(bytes, kKinds[choice]);
    else
        decodeFromRtf(kRtfSources[choice - std::size(kKinds)], bytes);
    return 0;
}
