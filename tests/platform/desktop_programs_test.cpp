// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's program registry read from a made-up XDG tree: which types some program opens.
#include "platform/richedit/desktop_programs.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include "platform/rich_edit_test_support.h"
#include "support/made_files.h"

namespace kova::platform {
namespace {

// The two lists are written to disk as they stand, and an empty one gives an empty file.
// `expected` is whether some program opens `mimeType`.
struct ProgramCase {
    const char* name;
    QByteArray mimeinfo; // applications/mimeinfo.cache
    QByteArray mimeapps; // config/mimeapps.list
    const char* mimeType;
    bool expected;
};
KOVA_PRINTS_AS_NAME(ProgramCase)

class DesktopProgramsTest : public ::testing::TestWithParam<ProgramCase> {
protected:
    // Two desktop entries, one of them in a sub-folder, and the case's two lists.
    void SetUp() override {
        // mkpath() also creates the missing parents, so this makes `applications` as well. The
        // folders have to be there before the files are written.
        QDir(root_.path()).mkpath("applications/org");
        QDir(root_.path()).mkpath("config");
        // Both entries have only their header and name no types, so a type can reach a program
        // only through the two lists.
        const std::pair<const char*, QByteArray> files[] = {
            {"applications/editor.desktop", "[Desktop Entry]\n"},
            {"applications/org/pintor.desktop", "[Desktop Entry]\n"},
            {"applications/mimeinfo.cache", GetParam().mimeinfo},
            {"config/mimeapps.list", GetParam().mimeapps},
        };
        for (const auto& [path, bytes] : files)
            kova::test::writeFile(root_.filePath(path), bytes);
    }

    // Each case gets a fresh folder, deleted along with the fixture.
    QTemporaryDir root_;
};

TEST_P(DesktopProgramsTest, TypeHasAProgramWhoseEntryExists) {
    // The configuration folders come first and the application folders second; mimeapps.list lies
    // in the former, mimeinfo.cache and the entries in the latter.
    const DesktopPrograms programs({root_.filePath("config")}, {root_.filePath("applications")});
    EXPECT_EQ(programs.hasProgramFor(GetParam().mimeType), GetParam().expected);
}

// text/csv is a kind of text/plain, so the editor listed for the parent counts. borrado.desktop is
// listed but was never written, so it does not. In an entry's name "-" stands for a folder:
// org-pintor.desktop is org/pintor.desktop. Every file is an application/octet-stream, so a
// program listed for that type must not count for image/png.
INSTANTIATE_TEST_SUITE_P(
    Registry, DesktopProgramsTest,
    ::testing::Values(
        ProgramCase{"CacheNamesAnExistingEntry", "[MIME Cache]\ntext/plain=editor.desktop;\n", "",
                    "text/plain", true},
        ProgramCase{"ParentTypeCounts", "[MIME Cache]\ntext/plain=editor.desktop;\n", "",
                    "text/csv", true},
        ProgramCase{"OtherTypeDoesNot", "[MIME Cache]\ntext/plain=editor.desktop;\n", "",
                    "image/png", false},
        ProgramCase{"EntryMissing", "[MIME Cache]\nimage/png=borrado.desktop;\n", "", "image/png",
                    false},
        ProgramCase{"EntryInASubFolder", "[MIME Cache]\nimage/png=org-pintor.desktop;\n", "",
                    "image/png", true},
        ProgramCase{"UserDefault", "", "[Default Applications]\nimage/png=editor.desktop\n",
                    "image/png", true},
        ProgramCase{"RemovedAssociationsDoNotCount", "",
                    "[Removed Associations]\nimage/png=editor.desktop\n", "image/png", false},
        ProgramCase{"AnyFileProgramSaysNothing",
                    "[MIME Cache]\napplication/octet-stream=editor.desktop;\n", "", "image/png",
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kova::platform
