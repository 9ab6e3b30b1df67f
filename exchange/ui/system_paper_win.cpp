#include "exchange/ui/system_paper.h"

#include <windows.h>

QPageSize SystemPageSize() {
    // The user's regional settings name their paper by the printer's DMPAPER number: 1 is Letter.
    DWORD paper = 0;
    const int got = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                                    reinterpret_cast<LPWSTR>(&paper), sizeof(paper) / sizeof(WCHAR));
    if (got != 0 && paper == DMPAPER_LETTER)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}
