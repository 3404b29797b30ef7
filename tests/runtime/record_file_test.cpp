// The record file on a real file system, in a private folder: whole lines,
// whoever appends at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/progress.h"
#include "runtime/record_file.h"

namespace ossiby {
namespace {

// Makes a fresh folder under the system's temporary directory for one test and deletes it, with
// everything inside, when the test ends.
struct PrivateFolder {
    PrivateFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "ossiby-records-XXXXXX").string();
        // mkdtemp rewrites the six X's inside the buffer itself, which is why it gets name.data()
        // rather than a copy.
        path = mkdtemp(name.data());
    }
    ~PrivateFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

// The last value, i * 100, comes back as thinkingMs, so the reader can check each set kept its
// lines in order: i = 7 gives 700.
TProblemRecord Problem(const std::string& set, int i) {
    return {set, {1765904437123 + i, 60}, 3000, {{6, -1, 4, 0, 12, -5}}, 16, {16}, 25, i * 100LL};
}

TEST(RecordFile, TwoGamesAppendingAtOnceNeverTearOrMixALine) {
    PrivateFolder folder;
    const std::string path = folder.path + "/data/ossiby/progress.csv";  // its folders are made too
    const std::string sets[] = {"2025-12-16T18:00:00.000+01:00", "2025-12-16T18:00:00.001+01:00"};
    constexpr int kLines = 2000;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Each child appends 2000 lines under its own set id while the other does the same to the
        // same file.
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            bool ok = true;
            // AppendRecords comes before && so a failed line does not stop the child from trying
            // the rest.
            for (int i = 0; i < kLines; ++i) ok = AppendRecords(path, kProgressHeader, ProblemLine(Problem(sets[c], i))) && ok;
            // _exit ends the child without unwinding, so its copy of PrivateFolder never deletes
            // the folder the parent still needs.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto text = ReadRecords(path);
    ASSERT_TRUE(text);
    // A match at position 0 means the file begins with the header and CRLF.
    EXPECT_EQ(text->rfind(std::string(kProgressHeader) + "\r\n", 0), 0u);
    const TProgress p = ReadProgress(*text);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 2u);
    for (const TKeptSet& s : p.sets) {
        ASSERT_EQ(s.problems.size(), static_cast<std::size_t>(kLines));
        for (int i = 0; i < kLines; ++i) ASSERT_EQ(s.problems[i].thinkingMs, i * 100LL) << s.id;  // in order
    }
    // The made folder must be owner-only (rwx), and the file owner read and write.
    EXPECT_EQ(std::filesystem::status(folder.path + "/data/ossiby").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(RecordFile, AfterALineCutShortTheRecordsStartALineOfTheirOwn) {
    PrivateFolder folder;
    const std::string path = folder.path + "/progress.csv";
    // A fragment with no line end; the next append must still begin on its own line, and the
    // reader skips the fragment.
    ASSERT_TRUE(AppendRecords(path, kProgressHeader, "problem,2025-12-1"));  // as a crash would leave it
    ASSERT_TRUE(AppendRecords(path, kProgressHeader, ProblemLine(Problem("2025-12-16T18:00:00.000+01:00", 7))));
    const TProgress p = ReadProgress(*ReadRecords(path));
    EXPECT_EQ(p.skipped, 1);
    ASSERT_EQ(p.sets.size(), 1u);
    EXPECT_EQ(p.sets[0].problems.at(0).thinkingMs, 700);
    // Searching from position 1 finds no second header, so the header is written only when the
    // file is new.
    EXPECT_EQ(ReadRecords(path)->find(kProgressHeader, 1), std::string::npos);  // one header
    EXPECT_TRUE(RemoveRecords(path));
    EXPECT_FALSE(ReadRecords(path));
    EXPECT_TRUE(RemoveRecords(path));  // gone is gone
}

TEST(RecordFile, AFileThatCannotBeMadeIsAFailureNotACrash) {
    PrivateFolder folder;
    const std::string blocker = folder.path + "/blocker";
    // A plain file here makes every folder below it impossible to create.
    ASSERT_TRUE(AppendRecords(blocker, "", "x\n"));  // a file where a folder should be
    EXPECT_FALSE(AppendRecords(blocker + "/ossiby/progress.csv", kProgressHeader, "problem\r\n"));
    EXPECT_FALSE(ReadRecords(blocker + "/ossiby/progress.csv"));
    // A folder where the file should be is no records, not a stream of a
    // size no text can have.
    std::filesystem::create_directory(folder.path + "/progress.csv");
    EXPECT_FALSE(ReadRecords(folder.path + "/progress.csv"));
}

}  // namespace
}  // namespace ossiby
