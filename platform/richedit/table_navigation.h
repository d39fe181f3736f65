// SPDX-License-Identifier: GPL-2.0-or-later
// Tab and Shift+Tab inside a table, as word processors move them: to the next or previous cell,
// its text selected; Tab in the last cell adds a row and goes to its first cell.
#pragma once

class QTextCursor;

namespace kova::platform {

// False, the cursor unchanged, when the cursor is not in a table (the key then types a tab).
bool moveToNeighbourCell(QTextCursor& cursor, bool forward);

} // namespace kova::platform
