#pragma once
// The link's messages (TransferMessage, FirmwareMessage, kRadioHoldsMemory: English, shared
// with the CLI) as a window shows them: translated in the context "LinkText".
#include <QString>

QString LinkText(const char* english);
