#include "exchange/ui/system_paper.h"

#include <clocale>
#include <cstdint>
#include <langinfo.h>

QPageSize SystemPageSize() {
    // glibc's LC_PAPER gives the paper height in millimetres: 279 for Letter, 297 for A4.
    if (locale_t loc = newlocale(LC_PAPER_MASK, "", locale_t(nullptr))) {
        const auto height = reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, loc));
        freelocale(loc);
        if (height == 279)
            return QPageSize(QPageSize::Letter);
    }
    return QPageSize(QPageSize::A4);
}
