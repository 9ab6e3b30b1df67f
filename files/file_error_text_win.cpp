#include "files/file_error_text.h"

#include <cerrno>
#include <cstring>

std::string FileErrorText(int err) {
    // The runtime's own words for a sharing violation ("Resource device") say nothing a user
    // could act on.
    if (err == EBUSY)
        return "the file is in use by another program";
    return std::strerror(err);
}
