#pragma once
// Our strings are UTF-8; the wide Win32 calls take UTF-16. Used only by the Windows files.
#include <string>

std::wstring Utf16(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);
// errno for a Win32 error code, as the portable interfaces report failures.
int ErrnoFromWin32(unsigned long error);
