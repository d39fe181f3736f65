// SPDX-License-Identifier: GPL-2.0-or-later
// Running one of the program's tools as a shell would, for the tests that check a tool end to end.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace kova::test {

// What the tool did, as bytes.
struct ToolRun {
    int exitCode = -1; // -1 when it did not start, crashed or overran the deadline
    std::string out;   // standard output, unless ToolStreams::output took it
    std::string err;   // the whole of standard error
};

struct ToolStreams {
    QString input{};        // the file read as standard input; empty: nothing to read
    QString output{};       // the file standard output goes to; empty: ToolRun::out
    QStringList withheld{}; // environment variables the tool does not get
};

// Runs program with arguments and waits up to a minute for it to end; a tool still running then
// is killed.
ToolRun runTool(const QString& program, const QStringList& arguments,
                const ToolStreams& streams = {});

} // namespace kova::test
