// SPDX-License-Identifier: GPL-2.0-or-later
// Snapshot of the document for the recovery copy, and the document made from it again.
#include "platform/recovery/document_snapshot.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace kova::platform {

// Appends blocks to the snapshot from the given one on and returns the first block not yet read,
// so a caller can carry on from there later. An invalid block returned means the end was reached.
QTextBlock readBlocks(DocumentSnapshot& snapshot, QTextBlock block,
                      const std::function<bool()>& goOn) {
    while (block.isValid()) {
        const int start = block.position();
        // The fragment count is taken before this block's own fragments are added, which makes it
        // the index of its first one: blocks with 2 and 3 fragments get 0 and 2.
        snapshot.blocks.push_back({start, block.length(), block.blockFormatIndex(),
                                   block.charFormatIndex(), int(snapshot.fragments.size()),
                                   block.text()});
        // Offsets counted on: asking each fragment its position walks the document's tree.
        int offset = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int length = fragment.length();
            snapshot.fragments.push_back({offset, length, fragment.charFormatIndex()});
            offset += length;
        }
        block = block.next();
        // Asked only after a block is complete and the step to the next one is made, so each call
        // with a valid block makes progress and no block is left half read.
        if (!goOn())
            break;
    }
    return block;
}

// Drops from the end every block that reaches past the position and returns where the kept ones
// stop. With blocks at 0 (length 6) and 6 (length 4), position 6 drops the second and returns 6;
// position 5 drops both and returns 0.
int forgetFrom(DocumentSnapshot& snapshot, int position) {
    auto& blocks = snapshot.blocks;
    while (!blocks.empty() && blocks.back().position + blocks.back().length > position) {
        // The last block's fragments are the tail of the list, so cutting at its first index
        // removes exactly those. This must come before the block itself is popped.
        snapshot.fragments.resize(blocks.back().firstFragment);
        blocks.pop_back();
    }
    return blocks.empty() ? 0 : blocks.back().position + blocks.back().length;
}

void finishSnapshot(DocumentSnapshot& snapshot, const QTextDocument& document) {
    // The format numbers stored with blocks and fragments are indexes into this list, so the
    // snapshot cannot be rebuilt without it.
    snapshot.formats = document.allFormats();
    snapshot.defaultFont = document.defaultFont();
    snapshot.page = pageSettings(document);
    snapshot.lists.clear();
    snapshot.images.clear();
    for (const QTextFormat& format : std::as_const(snapshot.formats)) {
        // Block formats that differ only in, say, alignment can share a list, which is then stored
        // more than once; rebuilding uses the first entry found.
        if (format.isBlockFormat() && format.objectIndex() >= 0) {
            if (auto* list = qobject_cast<QTextList*>(document.object(format.objectIndex())))
                snapshot.lists.append({list->objectIndex(), list->format()});
        } else if (format.isImageFormat()) {
            const QUrl name(format.toImageFormat().name());
            const QVariant image = document.resource(QTextDocument::ImageResource, name);
            if (image.isValid())
                snapshot.images.append({name, image});
        }
    }
}

DocumentSnapshot snapshotDocument(const QTextDocument& document) {
    DocumentSnapshot snapshot;
    readBlocks(snapshot, document.begin(), [] { return true; });
    finishSnapshot(snapshot, document);
    return snapshot;
}

std::unique_ptr<QTextDocument> rebuildDocument(const DocumentSnapshot& snapshot) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(snapshot.defaultFont);
    if (snapshot.page)
        setPageSettings(*document, *snapshot.page);
    for (const auto& [name, image] : snapshot.images)
        document->addResource(QTextDocument::ImageResource, name, image);

    QTextCursor cursor(document.get());
    // The snapshot's object index → the list made; Qt deletes a list that loses its last block.
    QList<std::pair<int, QPointer<QTextList>>> lists;
    // A block's fragments end where the next block's begin, or at the end of all fragments for the
    // last block. An empty block has equal bounds and inserts nothing.
    const auto fragmentsEnd = [&](std::size_t b) {
        return b + 1 < snapshot.blocks.size() ? snapshot.blocks[b + 1].firstFragment
                                              : int(snapshot.fragments.size());
    };
    for (std::size_t b = 0; b < snapshot.blocks.size(); ++b) {
        const DocumentSnapshot::Block& block = snapshot.blocks[b];
        QTextBlockFormat format = snapshot.formats.value(block.format).toBlockFormat();
        // Kept before it is cleared: the number identifies an object of the source document and
        // would mean nothing, or another object, in the new one.
        const int listIndex = format.objectIndex();
        format.clearProperty(QTextFormat::ObjectIndex); // the list is made below
        const QTextCharFormat charFormat = snapshot.formats.value(block.charFormat).toCharFormat();
        // A new document already has one empty block. The first stored block takes it over;
        // inserting one would leave an extra empty paragraph at the top.
        if (b == 0) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(charFormat);
        } else {
            cursor.insertBlock(format, charFormat);
        }
        const auto byIndex = [listIndex](const auto& known) { return known.first == listIndex; };
        const auto listFormat =
            std::find_if(snapshot.lists.cbegin(), snapshot.lists.cend(), byIndex);
        if (listFormat != snapshot.lists.cend()) {
            const auto made = std::find_if(lists.begin(), lists.end(), byIndex);
            // The first block of a list creates it, later ones join it, and a list that Qt has
            // deleted meanwhile is created anew under the same index.
            if (made == lists.end())
                lists.append({listIndex, cursor.createList(listFormat->second)});
            else if (made->second)
                made->second->add(cursor.block());
            else
                made->second = cursor.createList(listFormat->second);
        }
        // Each piece goes in with its own format. A picture is a placeholder character whose image
        // format names the resource added above.
        for (int f = block.firstFragment; f < fragmentsEnd(b); ++f) {
            const DocumentSnapshot::Fragment& fragment = snapshot.fragments[f];
            cursor.insertText(block.text.mid(fragment.offset, fragment.length),
                              snapshot.formats.value(fragment.format).toCharFormat());
        }
    }
    return document;
}

} // namespace kova::platform
