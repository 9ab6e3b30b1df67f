#pragma once
// Scratch folders, whole-file reads and writes, and running a program with its output captured.
#include <string>
#include <vector>

// Test helpers live in their own namespace so that no test folder's helpers can collide.
namespace tqtest {

// A fresh folder under the system's temporary folder, removed with its contents on destruction.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string operator/(const std::string& name) const { return file(name); }
    const std::string& str() const { return path_; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);
// False where the file system refuses control characters in a file name (Windows).
bool FileNamesMayHoldControlCharacters();
// Sets an environment variable of this process; an empty value removes it.
void SetEnv(const std::string& name, const std::string& value);

struct RunResult {
    int status = -1; // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};
// Runs `program` with `args` (no shell), capturing stdout and stderr; with `stdoutPath`, stdout
// goes to that file (a device such as /dev/full) instead.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& stdoutPath = "");

} // namespace tqtest
