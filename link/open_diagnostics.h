#pragma once
// Why a serial port would not open, and what the user can do about it: the text shown under
// "Comm Open Error", with the device and, as far as the platform can tell, the reason and the way
// out (link/open_diagnostics_posix.h says what Linux tells).
#include <string>

// `sysError` is the error of the failed open (SerialTransport::LastOpenError()).
std::string OpenFailureDetail(const std::string& device, int sysError);
