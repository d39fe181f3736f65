// SPDX-License-Identifier: GPL-2.0-or-later
// The help file: its format, and where the program finds the file it names at start. Qt Core
// only, so that it reads and is tested without a window.
#pragma once

#include <QString>

#include <map>

namespace kova::platform {

struct HelpTopic {
    QString title;
    QString markdown; // the body
};

// The help file format: lines before the first topic are comments; "@tema <n> <título>" starts
// topic n; the lines up to the next "@tema" are its body in Markdown.
std::map<int, HelpTopic> parseHelpFile(const QString& text);

// The help file name the application names at start ("KOVA.HLP"); a bare name is looked up
// beside the executable, in ../share/kovaline/ and then in the program's embedded resources.
void setHelpFileName(const QString& name);
QString helpFileName();
QString resolveHelpFile(const QString& name);

// The topics of the help file `name`, looked up as above; none when it cannot be read.
std::map<int, HelpTopic> readHelpFile(const QString& name);

} // namespace kova::platform
