/*
 * Runs the link commands as modal windows over the state the main window lends, returning once
 * they have closed. A read or a write asks first, resolves the port, restarts the trace and lets a
 * CCommunication window do the transfer; the result code, write report and backup error are then
 * taken from that window while it is still in scope. A write that verified badly hands back the
 * image sent, which the caller passes on to TellUnverifiedWrite.
 */
#include "link/ui/radio_commands.h"

#include "files/config_location.h"
#include "link/ports.h"
#include "link/ui/com_set_dlg.h"
#include "link/ui/communication_dlg.h"
#include "link/ui/radio_port.h"
#include "link/ui/update_dlg.h"
#include "ui/compare_dlg.h"
#include "ui/shown_differences.h"
#include "ui/status_note.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
// The flag lives in the RadioLink, so it outlasts the command: a warning after a read also
// silences the one a later write would give.
void WarnOfBackup(QWidget* parent, UserPrompts& prompts, SafeTransfers& safe, const QString& error) {
    if (error.isEmpty() || safe.backupWarningShown)
        return;
    safe.backupWarningShown = true;
    prompts.Warning(
        parent,
        QCoreApplication::translate("RadioCommands", "The backup of the radio's memory could not be saved."),
        error);
}

// The difference, radio -> to be written, in the compare window with Write and Cancel.
bool PreviewWrite(QWidget* parent, std::vector<MemoryDifference> differences) {
    CCompareDlg dialog(std::move(differences),
                       QCoreApplication::translate("RadioCommands", "Read Before Write"),
                       QCoreApplication::translate("RadioCommands", "Radio"),
                       QCoreApplication::translate("RadioCommands", "To Be Written"),
                       CCompareDlg::Buttons::WriteOrCancel, parent);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

bool ReadFromRadioCommand(const CommandState& state, RadioLink& link) {
    QWidget* parent = state.parent;
    UserPrompts& prompts = state.prompts;
    if (!prompts.Confirm(parent, QCoreApplication::translate("RadioCommands",
                                                             "Read data from radio.\nDo you wish continue?")))
        return false;
    // Resolved once, after the question, so that the trace, the window and the status note name
    // the same port.
    const RadioPort port = ResolveRadioPort(state.comPort);
    link.trace.Restart("read " + port.name() + " " + port.device);
    CCommunication window(CCommunication::kRead, link.relay, state.eeprom, state.buffers, port, prompts,
                          parent);
    // The clock spans the whole life of the window, so the seconds shown include the 100 ms it
    // waits before the transfer starts.
    QElapsedTimer clock;
    clock.start();
    window.exec();
    if (window.transferResult() == kResultOk)
        ShowStatusNote(parent, QCoreApplication::translate("RadioCommands", "Read %1 rows from %2 in %3 s")
                                   .arg(kChannelCount)
                                   .arg(QString::fromStdString(port.name()))
                                   .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
    // Outside the success test on purpose: the window is asked for a backup error whatever the
    // transfer's result was.
    WarnOfBackup(parent, prompts, link.safe, window.backupError());
    return true;
}

std::unique_ptr<RadioImage> WriteToRadioCommand(const CommandState& state, RadioLink& link) {
    QWidget* parent = state.parent;
    UserPrompts& prompts = state.prompts;
    if (!prompts.Confirm(parent, QCoreApplication::translate(
                                     "RadioCommands", "Write data from radio.\nDo you wish continue?")))
        return nullptr;
    // The window sends eeprom.image(), so the model is encoded before the copy is taken and the
    // window built. Coming after the question, it leaves the image alone when the user declines.
    state.eeprom.EncodeImage();
    // The write keeps the rows the radio echoed; what was sent is what Undo brings back.
    auto sent = std::make_unique<RadioImage>(state.eeprom.image());
    const RadioPort port = ResolveRadioPort(state.comPort);
    link.trace.Restart("write " + port.name() + " " + port.device);
    CCommunication window(CCommunication::kWrite, link.relay, state.eeprom, state.buffers, port, prompts,
                          parent);
    // The window keeps this function and calls it inside exec(), so the references to the window
    // and the pages are still good then. The preview gets the communication window as its parent,
    // not the main window, because that one is modal at the time.
    if (link.safe.readBeforeWrite)
        window.SetReadFirst(
            [&window, &pages = state.pages](const RadioImage& radio, const RadioImage& toBeWritten) {
                return PreviewWrite(&window, ShownDifferences(radio, toBeWritten, pages));
            });
    window.exec();
    WarnOfBackup(parent, prompts, link.safe, window.backupError());
    const WriteReport& report = window.writeReport();
    if (window.transferResult() == kResultOk && report.result == kResultOk && report.verified())
        ShowLastingStatusNote(parent,
                              QCoreApplication::translate("RadioCommands", "Written to %1 and verified")
                                  .arg(QString::fromStdString(port.name())));
    // Null covers a failed write as well as a verified one, so the caller cannot tell them apart
    // by it; just a write that went through and did not verify returns the image.
    if (report.result != kResultOk || report.verified())
        return nullptr;
    return sent;
}

// Has to run while buffers.image still holds what the radio stores: encoding the model or reading
// again before this would make the row count and the comparison describe something else.
void TellUnverifiedWrite(const CommandState& state, const RadioImage& sent) {
    const RadioImage& radio = state.buffers.image;
    const int rows = DifferingRowCount(sent, radio);
    const QString text =
        QCoreApplication::translate(
            "RadioCommands", "The radio stored %n row(s) differently from what was sent.", nullptr, rows) +
        QStringLiteral("\n\n") +
        QCoreApplication::translate("RadioCommands",
                                    "The list now shows what the radio holds. Edit \u2192 Undo "
                                    "Refill From Radio brings back the memory that was written.");
    if (state.prompts.WarningOffering(
            state.parent, text, QCoreApplication::translate("RadioCommands", "&Show Differences\u2026"))) {
        CCompareDlg dialog(ShownDifferences(sent, radio, state.pages),
                           QCoreApplication::translate("RadioCommands", "Write Verification"),
                           QCoreApplication::translate("RadioCommands", "Sent"),
                           QCoreApplication::translate("RadioCommands", "Radio"), CCompareDlg::Buttons::Close,
                           state.parent);
        dialog.exec();
    }
}

void SetComCommand(QWidget* parent, std::uint16_t& comPort) {
    CComSet dialog(comPort, DiscoverPorts(ConfigDirectory()), parent);
    dialog.exec();
}

// The port goes in as a number, which the dialog resolves when an update starts. The path goes in
// by reference, so a file chosen there is known at the next opening.
void FwUpdateCommand(const CommandState& state, RadioLink& link, std::string& firmwarePath) {
    CUpdate dialog(link.relay, link.firmware, firmwarePath, state.comPort, state.prompts, state.parent);
    dialog.exec();
}
