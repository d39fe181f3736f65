// SPDX-License-Identifier: GPL-2.0-or-later
// The document's units and limits, in one place so that the reader, the writer, the editor and
// the file commands cannot disagree about them.
#pragma once

namespace kova::platform {

// RTF measures in twips; the document in pixels of a 96-dpi screen: 1 px = 15 twips = 3/4 point.
inline constexpr int kTwipsPerPixel = 15;

// The longest document the editor holds, in characters.
inline constexpr int kMaxDocumentCharacters = 16'777'215;

// A picture's side in pixels, decoded or drawn; beyond this a file's header is lying.
inline constexpr int kMaxPictureSide = 20000;

// The most pixels a picture may have: 600 MB at four bytes a pixel. A larger one is refused as
// too large rather than read.
inline constexpr long long kMaxPicturePixels = 150'000'000;

// A picture with more pixels than this is decoded scaled down for the screen (a 48-megapixel
// photo to a quarter, 48 MB instead of 192 MB); its natural size stays that of the file.
inline constexpr long long kMaxShownPixels = 4096LL * 4096;

// A picture or object is never laid out larger than this, in document pixels, so that a lying
// size in a file cannot ask for a huge layout.
inline constexpr double kMaxDisplayPixels = 20000.0;

// Entries kept by the reader's character-format cache (a report in three fonts, four sizes and six
// colours, bold, italic or underlined, has a few hundred) and by the embedded-object drawing
// cache; beyond that each is cleared rather than grown.
inline constexpr int kFormatCacheSize = 1024;
inline constexpr int kObjectImageCacheSize = 64;

// A table's columns, as word processors allow them; a row with more cells puts the rest into its
// last column.
inline constexpr int kMaxTableColumns = 63;
// Rows of one table as the document holds it; a longer table goes on as a second one. Qt redoes
// a table's whole grid after each new row, so rows cost in proportion to the table's size.
inline constexpr int kMaxTableRows = 1000;
// Tables inside tables, counted from the outermost.
inline constexpr int kMaxTableDepth = 8;

} // namespace kova::platform
