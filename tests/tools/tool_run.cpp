// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/tool_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace kova::test {

namespace {

// A deadline rather than a wait without end, so that a tool that hangs fails its test instead of
// holding CTest until its own timeout.
constexpr int kDeadlineMs = 60000;

} // namespace

ToolRun runTool(const QString& program, const QStringList& arguments, const ToolStreams& streams) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : streams.withheld)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    // A tool that reads standard input must see its end, not an open pipe.
    process.setStandardInputFile(streams.input.isEmpty() ? QProcess::nullDevice() : streams.input);
    if (!streams.output.isEmpty())
        process.setStandardOutputFile(streams.output);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(kDeadlineMs)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace kova::test
