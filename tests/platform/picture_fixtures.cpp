// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture_fixtures.h"

#include <QFile>

namespace kova::test {

using platform::PictureKind;

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for test parameters.
const std::vector<PictureFixture>& pictureFixtures() {
    static const std::vector<PictureFixture> fixtures = {
        {"Png", "tiny.png", PictureKind::Png},       {"Jpeg", "tiny.jpg", PictureKind::Jpeg},
        {"Bitmap", "tiny.bmp", PictureKind::Bitmap}, {"Icon", "tiny.ico", PictureKind::Icon},
        {"Emf", "rect.emf", PictureKind::Emf},       {"Wmf", "rect.wmf", PictureKind::Wmf},
    };
    return fixtures;
}

// A file that cannot be opened gives an empty array and no failure of its own, so a caller must
// check for that.
QByteArray readTestData(const QString& relativePath) {
    QFile file(QStringLiteral(KOVA_TEST_DATA "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray readPictureFixture(const char* file) {
    return readTestData(QStringLiteral("pictures/") + QLatin1String(file));
}

} // namespace kova::test
