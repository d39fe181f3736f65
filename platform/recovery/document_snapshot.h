// SPDX-License-Identifier: GPL-2.0-or-later
// A copy of the document taken on the GUI thread cheaply enough not to hold up typing, and
// turned back into a document on another thread, where the RTF writer reads it.
//
// Measured on a 2 MB document: QTextDocument::clone() takes 230-330 ms (it builds a whole new
// document), reading every fragment's text and format into values about 25 ms, reading each
// block's text and its fragments as numbers (offsets, format indexes) 18 ms. So the blocks are
// read in slices between events (snapshot_taker.h), the format table is copied at the end, and
// the rebuild pays the rest off the GUI thread. (Copying the whole raw text at the end instead
// cost 20-30 ms the first time, in fresh memory.)
#pragma once

#include "platform/document/document_model.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace kova::platform {

struct DocumentSnapshot {
    // Offsets into the block's text, indexes into formats: reading them copies no format.
    struct Fragment {
        int offset;
        int length;
        int format;
    };
    struct Block {
        int position;
        int length; // with its block end
        int format;
        int charFormat;
        int firstFragment;
        QString text;
    };
    std::vector<Block> blocks;
    std::vector<Fragment> fragments;
    // Read by finishSnapshot():
    QList<QTextFormat> formats;                   // allFormats()
    QList<std::pair<int, QTextListFormat>> lists; // by the list's object index
    QList<std::pair<QUrl, QVariant>> images;      // the pictures' decoded images by name
    QFont defaultFont;
    std::optional<PageSettings> page;
};

// Reads blocks from `block` on while goOn() says so (asked after each block); returns the block
// to go on with, invalid once the end is read.
QTextBlock readBlocks(DocumentSnapshot& snapshot, QTextBlock block,
                      const std::function<bool()>& goOn);
// Forgets the blocks that a change at `position` may have touched; returns where to read on.
int forgetFrom(DocumentSnapshot& snapshot, int position);
// The formats, lists, pictures, default font and page settings of the document as it is now;
// the blocks read must still be as they are now.
void finishSnapshot(DocumentSnapshot& snapshot, const QTextDocument& document);
// All of it at once.
DocumentSnapshot snapshotDocument(const QTextDocument& document);

// A new document (no parent, so it can belong to any thread) holding the snapshot: text,
// character and paragraph formats, lists, pictures, embedded objects, default font and page.
std::unique_ptr<QTextDocument> rebuildDocument(const DocumentSnapshot& snapshot);

} // namespace kova::platform
