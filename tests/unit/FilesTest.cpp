// Writing a file whole or not at all, on an ordinary disk; a full disk and
// folders that cannot be written are in tests/fault.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TempFolder.h"
#include "files/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so CR LF is not translated, and builds the string from iterators, so the
// embedded NUL byte written at 37 is kept.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory iteration order is unspecified; the tests compare the whole listing to
// catch any temporary file left beside the target.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, ReplacesAFileAndLeavesNothingBeside) {
    TempFolder folder;
    const fs::path path = folder.path() / "liste.csv";
    // writeWhole returns something that tests false on success and, as 63 to 67 show, carries
    // cause, path and detail on failure; this first write creates the file so chmod has something
    // to act on.
    EXPECT_FALSE(files::writeWhole(path.string(), "alt"));
    // An unusual mode is set so that the check at 43 can only pass if the replacing write carried
    // the old permissions over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The explicit length 8 keeps the NUL and the 'x' after it; built from the literal alone, the
    // string would end at the NUL.
    EXPECT_FALSE(files::writeWhole(path.string(), std::string("neu;\r\n\0x", 8)));
    EXPECT_EQ(bytesOf(path), std::string("neu;\r\n\0x", 8));
    // Only the target remains, so no temporary file was left in the folder.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"liste.csv"});
    // The file keeps the permissions it had.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Masking with 0777 drops the file type bits and keeps only the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // An empty content makes an empty file.
    EXPECT_FALSE(files::writeWhole(path.string(), ""));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(WholeFile, ALinkStaysALinkToTheFileThatGetsTheContent) {
    TempFolder folder;
    const fs::path file = folder.path() / "echt.csv";
    const fs::path link = folder.path() / "verweis.csv";
    ASSERT_FALSE(files::writeWhole(file.string(), "alt"));
    fs::create_symlink(file, link);
    // Writing through the link path must update the file it points to rather than put a regular
    // file in place of the link.
    EXPECT_FALSE(files::writeWhole(link.string(), "neu"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(bytesOf(file), "neu");
}

TEST(WholeFile, WhatIsInTheWayIsToldAndKept) {
    TempFolder folder;
    // A folder carries the target's name, so the write cannot put a file there.
    fs::create_directory(folder.path() / "ordner.csv");
    const auto inTheWay = files::writeWhole((folder.path() / "ordner.csv").string(), "x");
    ASSERT_TRUE(inTheWay);
    EXPECT_EQ(inTheWay->cause, files::Cause::FolderInTheWay);
    EXPECT_EQ(inTheWay->path, (folder.path() / "ordner.csv").string());
    // The detail text must not be empty, so the user is told more than the cause.
    EXPECT_FALSE(inTheWay->detail.empty());
    // The folder in the way is neither removed nor replaced, and no temporary is left beside it.
    EXPECT_TRUE(fs::is_directory(folder.path() / "ordner.csv"));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"ordner.csv"});

    // The parent folder "fehlt" does not exist, which is reported as its own cause.
    const auto noFolder = files::writeWhole((folder.path() / "fehlt" / "x.csv").string(), "x");
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(noFolder->cause, files::Cause::NoFolder);
}

TEST(WholeFile, AWriterThatNeedsAFileGetsOneBesideTheTarget) {
    TempFolder folder;
    const fs::path path = folder.path() / "kopie.db";
    std::string temporary;
    // writeWholeVia hands the callback the path of a temporary file; the lambda keeps that path so
    // that its folder and name can be checked afterwards.
    const auto written = files::writeWholeVia(path.string(), [&](const std::string& given) {
        temporary = given;
        // The temporary already exists as an empty regular file when the writer gets it.
        EXPECT_TRUE(fs::is_regular_file(given));
        EXPECT_EQ(fs::file_size(given), 0u);
        // The unnamed ofstream is closed at the end of this statement, so the content is flushed
        // before the callback returns and the file is moved into place.
        std::ofstream(given, std::ios::binary) << "Kopie";
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(fs::path(temporary).parent_path(), folder.path());
    // The streamed path is printed only when the check fails.
    EXPECT_TRUE(files::isTemporaryName(fs::path(temporary).filename().string())) << temporary;
    EXPECT_EQ(bytesOf(path), "Kopie");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"kopie.db"});
}

TEST(WholeFile, AWriterThatFailsLeavesTheOldFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "kopie.db";
    ASSERT_FALSE(files::writeWhole(path.string(), "alte Kopie"));
    // The writer leaves part of its content in the temporary file and then throws, as a database
    // copy would when the disk fills.
    const auto failed = files::writeWholeVia(path.string(), [](const std::string& temporary) {
        std::ofstream(temporary, std::ios::binary) << "halb";
        throw std::runtime_error("database or disk is full");
    });
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->cause, files::Cause::Other);
    // The exception's message becomes the detail, and the cause is Other.
    EXPECT_EQ(failed->detail, "database or disk is full");
    EXPECT_EQ(bytesOf(path), "alte Kopie");
    // The half-written temporary is removed, and the old file keeps its content.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"kopie.db"});
}

TEST(WholeFile, TemporaryNames) {
    // The cases show the accepted shape: a non-empty base, a dot, six lowercase letters or digits,
    // then ".part". Uppercase, five characters or an empty base do not match.
    const std::pair<const char*, bool> cases[] = {
        {"bericht.pdf.k3x9a0.part", true},
        {"appbewertung-2026-01-05.db.abc123.part", true},
        {"bericht.pdf", false},
        {"bericht.part", false},
        {"x.ABC123.part", false},
        {"x.abc12.part", false},
        {".abc123.part", false},
    };
    for (const auto& [name, temporary] : cases) EXPECT_EQ(files::isTemporaryName(name), temporary) << name;
    // fileName keeps the last path component as it is, including the space in it.
    EXPECT_EQ(files::fileName("/home/lehrerin/Dokumente/Liste 1.appbewertung"), "Liste 1.appbewertung");
}

}  // namespace
