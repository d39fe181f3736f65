// SPDX-License-Identifier: GPL-2.0-or-later
// kova-solve: the solve commands from the command line, for scripting and checking results.
#include "tools/kova-solve/batch_solve.h"
#include "tools/kova-solve/json_report.h"
#include "tools/licence_note.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The whole input as bytes; false where it cannot be read.
bool readAll(std::FILE* file, std::string& bytes) {
    // Bytes are appended by count and not as a C string, so a NUL inside the input survives and
    // readGrid can report its line.
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, count);
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    return std::ferror(file) == 0;
}

void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Recognised only as the sole argument; together with others it is left to the parser.
    if (arguments.size() == 1 && arguments[0] == "--version") {
        write(stdout, std::string("kova-solve " KOVA_VERSION "\n") + kova::kLicenceNote);
        return kova::exit_code::kSucceeded;
    }
    const auto parsed = kova::parseBatchArguments(arguments);
    // The usage goes to stderr with a failing code here, but to stdout with success when it was
    // asked for.
    if (!parsed) {
        write(stderr, kova::batchUsage());
        return kova::exit_code::kMalformedInput;
    }
    if (parsed->help) {
        write(stdout, kova::batchUsage());
        return kova::exit_code::kSucceeded;
    }
    write(stderr, kova::argumentWarnings(*parsed));

    std::string input;
    if (parsed->file) {
        // Binary mode hands over the bytes unchanged on every platform; readGrid removes the CR of
        // CR LF lines itself.
        std::FILE* file = std::fopen(parsed->file->c_str(), "rb");
        // The null test comes first, so a file that did not open is never read, and both failures
        // share the message below.
        const bool read = file != nullptr && readAll(file, input);
        if (file != nullptr) {
            std::fclose(file);
        }
        if (!read) {
            write(stderr, "kova-solve: no se puede leer el archivo \"" + *parsed->file + "\"\n");
            return kova::exit_code::kMalformedInput;
        }
    } else if (!readAll(stdin, input)) {
        write(stderr, std::string("kova-solve: no se puede leer la entrada estándar\n"));
        return kova::exit_code::kMalformedInput;
    }

    // JSON is tested before LaTeX and wins if both are set.
    const kova::BatchResult result =
        parsed->json ? kova::solveBatchAsJson(parsed->command, input, parsed->format, parsed->modes)
        : parsed->latex
            ? kova::solveBatchAsLatex(parsed->command, input, parsed->format, parsed->modes)
            : kova::solveBatch(parsed->command, input, parsed->format, parsed->modes);
    // This may only fill the buffer, so a full disk can go unnoticed until the flush below. Left
    // to the flush at exit, the failure would come too late to change the exit code.
    write(stdout, result.output);
    // Lines that never arrived must not look like a success to a script.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        write(stderr, std::string("kova-solve: no se puede escribir la salida\n"));
        return kova::exit_code::kMalformedInput;
    }
    write(stderr, result.errors);
    return result.exitCode;
}
