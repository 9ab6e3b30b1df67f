/*
 * Puts the result of a folder check into words; a trusted folder gives an empty string.
 */
#include "files/private_files.h"

const char* FolderTrustReason(FolderTrust trust) {
    switch (trust) {
    case FolderTrust::OtherOwner:
        return "it belongs to another user";
    case FolderTrust::OthersMayWrite:
        return "others may write to it";
    case FolderTrust::Trusted:
        break;
    }
    return "";
}
