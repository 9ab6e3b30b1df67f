// diff and backups: comparing two memories, and the automatic backups of transfers.
#include "cli/verbs.h"
#include "files/backups.h"
#include "memory/image_compare.h"

#include <cstdio>
#include <memory>

// Every line ends in LF, the last too; no differences give an empty text.
std::string DifferencesText(const std::vector<MemoryDifference>& differences) {
    std::string out;
    for (const MemoryDifference& d : differences)
        out += d.Text() + '\n';
    return out;
}

// Returns 0 for equal memories, 1 for differing ones and 2 when a file cannot be loaded or the
// output not written, so a script can tell a difference from a failure.
int DiffVerb(const Args& given) {
    auto operands = FileOperands(given);
    if (!operands || operands->size() != 2)
        return UsageError();
    const Args& args = *operands;
    auto before = std::make_unique<RadioImage>();
    auto after = std::make_unique<RadioImage>();
    if (!LoadImageFile(args[0], *before) || !LoadImageFile(args[1], *after))
        return 2;
    const std::vector<MemoryDifference> differences = CompareImages(*before, *after);
    const std::string text = DifferencesText(differences);
    if (!WriteStdout(text))
        return 2;
    return differences.empty() ? 0 : 1;
}

// Prints tab-separated path, kind, port and time. An empty list is still a success, and 1 here
// means the output failed.
int BackupsVerb(const Args& args) {
    if (!args.empty())
        return UsageError();
    std::string out;
    for (const BackupEntry& e : ListBackups())
        out += ShownName(e.path) + '\t' + e.kind + '\t' + ShownName(e.port) + '\t' + e.time + '\n';
    return WriteStdout(out) ? 0 : 1;
}
