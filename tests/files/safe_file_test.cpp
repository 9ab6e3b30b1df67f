// Crash-safe saving as every platform does it: replacing a file that is there, named as the
// user gives it (relative to the working folder or whole).
#include "files/safe_file.h"
#include "support/files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SafeFile, ReplacesAnExistingFileByARelativeOrWholeName) {
    tqtest::TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    for (const std::string& name : {std::string("memory.dat"), dir.file("memory.dat")}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(SaveFileContents(name, "first\n"), 0);
        ASSERT_EQ(SaveFileContents(name, "second\n"), 0);
        EXPECT_EQ(tqtest::ReadFile(dir.file("memory.dat")), "second\n");
    }
    fs::current_path(before);
    // Nothing is left beside it: no temporary file survives a save.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"memory.dat"});
}
