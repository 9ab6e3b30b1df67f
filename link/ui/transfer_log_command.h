#pragma once
// Program -> Save Transfer Log…, and the saving of any text that carries the radio's memory
// (Help -> Report a Problem… uses it too): the user is told first that the file holds the memory's
// bytes as they crossed the wire and that nothing is sent anywhere.
#include "link/transfer_trace.h"

#include <QString>
#include <string>

class QWidget;
class UserPrompts;

// Asks (OK/Cancel) with that notice, then for a file name, and saves `text` there. True when saved.
bool SaveWireText(QWidget* parent, UserPrompts& prompts, const QString& caption, const QString& initialName,
                  const std::string& text);

// The log of the last read, write or update; a notice instead when none has run yet.
void SaveTransferLogCommand(QWidget* parent, UserPrompts& prompts, const TransferTrace& trace);
