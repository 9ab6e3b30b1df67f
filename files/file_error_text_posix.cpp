/*
 * Passes the errno to strerror, whose wording follows the locale.
 */
#include "files/file_error_text.h"

#include <cstring>

std::string FileErrorText(int err) {
    return std::strerror(err);
}
