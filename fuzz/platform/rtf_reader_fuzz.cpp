// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the RTF reader: any bytes must give a result (a document or a reason) without a crash,
// a hang or unbounded memory, and an accepted document stays within the character limit.
// KOVA_FUZZ_PICTURES=stub hands metafiles to a stand-in (picture_stub.h).
#include "fuzz/fuzz_check.h"
#include "fuzz_start.h"
#include "platform/rtf/rtf_codec.h"

#include <QByteArray>
#include <QTextDocument>

#include <cstdint>

using kova::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    kova::fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    QString error;
    const bool ok = kova::platform::readRtf(bytes, document, &error);
    check(ok == error.isEmpty());
    if (ok)
        check(document.characterCount() <= 16777216);
    return 0;
}
