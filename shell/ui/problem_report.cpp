/*
 * Gathers facts about the program, the system, the chosen port, the INI file and the last transfer
 * into one plain text. ProblemReportText joins the sections in a fixed order and writes a note in
 * place of a part that can't be had, so a missing device or INI file does not stop the report.
 * ReportProblemCommand hands the result to the same saving routine that takes wire text.
 */
#include "shell/ui/problem_report.h"

#include "files/safe_file.h"
#include "link/foreign_text.h"
#include "link/ports.h"
#include "link/ui/transfer_log_command.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSysInfo>
#include <QtGlobal>

namespace {

// 64 * 1024 = 65536 bytes, the limit given to the INI file's read.
constexpr std::size_t kIniReadLimit = 64 * 1024;

// Puts two spaces before each line and ends each with a newline: "a\nb" becomes "  a\n  b\n". A
// final newline adds no blank line, and empty text stays empty.
std::string Indented(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then passes the size
        // and the loop ends.
        if (end == std::string::npos)
            end = text.size();
        out += "  " + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}

// The chosen port as Set COM lists it: COM number, device and name, then each detail.
std::string PortSection(std::uint16_t comPort) {
    // The normalized number serves both the device lookup and the comparison below, so the two
    // parts speak of the same port.
    const unsigned com = NormalizeComNumber(comPort);
    const std::string device = ComPortDevice(com);
    std::string text =
        "COM port: COM" + std::to_string(com) + " -> " + (device.empty() ? "(no device)" : device) + "\n";
    // The first present port with this number completes the section and returns; the closing note
    // is reached only when none matches.
    for (const PortInfo& port : DiscoverPorts()) {
        if (port.comNumber != com)
            continue;
        if (!port.friendlyName.empty())
            text += "  " + PrintableText(port.friendlyName) + "\n";
        for (const std::string& line : PortDetailLines(port))
            text += "  " + line + "\n";
        return text;
    }
    return text + "  (not among the ports present)\n";
}

} // namespace

std::string ProblemReportText(std::uint16_t comPort, const std::string& iniPath, const TransferTrace& trace) {
    std::string text = "TQ-7440 problem report\n\n";
    text += std::string("Program: tq7440 ") + ProgramVersion() + "\n";
    // QT_VERSION_STR is the version compiled against, while qVersion() below is the library loaded
    // at run time; the two can differ.
    text += "Build: " + QSysInfo::buildAbi().toStdString() + ", against Qt " + QT_VERSION_STR + "\n";
    text += "Operating system: " + QSysInfo::prettyProductName().toStdString() + ", kernel " +
            QSysInfo::kernelType().toStdString() + " " + QSysInfo::kernelVersion().toStdString() + "\n";
    text += std::string("Qt: ") + qVersion() + " (" + QLibraryInfo::build() + ")\n\n";
    text += PortSection(comPort) + "\n";
    std::string ini;
    text += "INI file (as last saved): " + iniPath + "\n";
    // Zero means the file was read. The values come from disk, so changes made in this run and not
    // yet written do not show.
    if (ReadFileContents(iniPath, ini, kIniReadLimit) == 0)
        text += Indented(ini);
    else
        text += "  (not readable)\n";
    text += "\nTransfer log of the last read, write or update (the radio memory's bytes as they crossed "
            "the wire):\n";
    text += trace.Empty() ? std::string("  (none since the program started)\n") : trace.Text();
    return text;
}

// The text is complete before SaveWireText is entered, so the report describes the state at the
// moment of the command.
void ReportProblemCommand(const CommandState& state, const std::string& iniPath, const TransferTrace& trace) {
    SaveWireText(state.parent, state.prompts,
                 QCoreApplication::translate("ProblemReport", "Report a Problem"),
                 QStringLiteral("tq7440-report.txt"), ProblemReportText(state.comPort, iniPath, trace));
}
