/*
 * Makes scratch folders and runs child programs on Windows. The argument list is quoted into one
 * command line, the child inherits three file handles as its standard streams, and the captured
 * files are read once it has ended. They lie in a TempDir local to the call, so they must be read
 * before it returns.
 */
#include "files/utf16_win.h"
#include "support/files.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <windows.h>

namespace fs = std::filesystem;

namespace tqtest {

namespace {

// One argument as the C runtime splits a command line back into argv.
std::wstring Quoted(const std::wstring& arg) {
    // An empty argument still needs its quotes, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only in front of a quote. There they are doubled and one more
        // escapes the quote, so one backslash and a quote become three backslashes and a quote;
        // before any other character the run is copied unchanged.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // A trailing run is doubled because the closing quote follows: an argument ending in one
    // backslash ends in two, and the quote still closes it.
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

HANDLE Inheritable(const std::string& path, DWORD access, DWORD disposition) {
    // TRUE marks the handle as inheritable, without which the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(Utf16(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &sa, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TempDir::TempDir() {
    // The counter keeps names apart when two folders are made within one clock tick.
    // CreateDirectoryW fails on an existing name, so success means the folder is new.
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < 100; ++tries) {
        const std::string name = "tq7440-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount64()) + "-" + std::to_string(counter++);
        std::string path = (fs::temp_directory_path() / name).string();
        if (CreateDirectoryW(Utf16(path).c_str(), nullptr)) {
            path_ = path;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& stdoutPath) {
    TempDir capture;
    const std::string outPath = capture.file("out"), errPath = capture.file("err");
    std::string exe = program;
    if (fs::path(exe).extension().empty())
        exe += ".exe";
    std::wstring line = Quoted(Utf16(exe));
    for (const auto& a : args)
        line += L" " + Quoted(Utf16(a));

    HANDLE in = Inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    // A given stdoutPath must already exist, whereas the capture file is created.
    HANDLE out = Inheritable(stdoutPath.empty() ? outPath : stdoutPath, GENERIC_WRITE,
                             stdoutPath.empty() ? CREATE_ALWAYS : OPEN_EXISTING);
    HANDLE err = Inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    // Under Wine, with a test program for every core running others, a start now and then fails
    // for a program that is there; a few tries tell that apart from a program that cannot start.
    BOOL started = FALSE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(200);
        std::wstring commandLine = line; // CreateProcessW may write into it
        started = CreateProcessW(Utf16(exe).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &si, &pi);
        if (!started)
            error = GetLastError();
    }
    // The child holds its own inherited copies by now, so the parent's can be closed, whether or
    // not the start succeeded.
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        throw std::runtime_error("cannot start " + program + " (error " + std::to_string(error) + ")");
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    RunResult result;
    result.status = static_cast<int>(code);
    if (stdoutPath.empty())
        result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

void SetEnv(const std::string& name, const std::string& value) {
    // The C runtime keeps its own copy of the environment, which getenv() reads.
    _putenv_s(name.c_str(), value.c_str());
}

bool FileNamesMayHoldControlCharacters() {
    return false;
}

} // namespace tqtest
