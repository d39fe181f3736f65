// SPDX-License-Identifier: GPL-2.0-or-later
// The picture files under tests/data/pictures, one of each kind the document holds.
#pragma once

#include "platform/document/document_model.h"

#include <QByteArray>
#include <QString>

#include <ostream>
#include <vector>

namespace kova::test {

struct PictureFixture {
    const char* name; // test row name
    const char* file; // under tests/data/pictures
    platform::PictureKind kind;
};

inline void PrintTo(const PictureFixture& fixture, std::ostream* os) {
    *os << fixture.name;
}

const std::vector<PictureFixture>& pictureFixtures();
QByteArray readPictureFixture(const char* file);
QByteArray readTestData(const QString& relativePath);

} // namespace kova::test
