#include "engine/core/StoreReason.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {
namespace {
namespace fs = std::filesystem;

// Whether a file of the store stands at the size limit this process was given (a write at the
// limit fails with EFBIG, one across it comes back short: SQLite calls them an I/O error and a
// full disk).
bool atFileSizeLimit(const fs::path& file) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    constexpr std::uintmax_t kLargestWrite = 65536 + 24;  // a page of the largest size and its WAL frame header
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::error_code ec;
        auto size = fs::file_size(fs::path(file.string() + suffix), ec);
        if (!ec && size + kLargestWrite >= limit.rlim_cur) return true;
    }
    return false;
}

bool diskFull(const fs::path& folder) {
    struct statvfs v{};
    return ::statvfs(folder.c_str(), &v) == 0 && std::uintmax_t(v.f_bavail) * v.f_frsize < 65536;
}

// SQLite names most failed writes "disk I/O error" and has often lost the system's own cause
// by the time it reports; what the player can act on is found where the write went.
std::string diskReason(int code, int sysErrno, const std::string& message, const fs::path& file,
                       const fs::path& folder) {
    switch (sysErrno) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EFBIG: return "the store file has reached the largest file size this system allows";
        case EROFS: return "the disk is read-only";
        default: break;
    }
    if (atFileSizeLimit(file)) return "the store file has reached the largest file size this system allows";
    if (code == SQLITE_FULL || diskFull(folder)) return "the disk is full";
    if (sysErrno != 0) return "the disk reported an error (" + std::generic_category().message(sysErrno) + ")";
    return "the disk reported an error (" + message + ")";
}

bool writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }
}  // namespace

std::string storeReason(int code, int sysErrno, const std::string& message, const fs::path& file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR: return diskReason(code & 0xff, sysErrno, message, file, folder);
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            if (!writable(folder)) return "the save folder " + folder.string() + " is read-only";
            if (fs::exists(file, ec) && !writable(file)) return "the store file " + file.string() + " is read-only";
            return message;
        default: return message.empty() ? "error " + std::to_string(code & 0xff) : message;
    }
}

std::string storeReason(sqlite3* db, const fs::path& file) {
    if (!db) return storeReason(SQLITE_CANTOPEN, 0, "the store could not be opened", file);
    return storeReason(sqlite3_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db), file);
}

bool storeFaultMayPass(int code) {
    code &= 0xff;
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

}  // namespace eng
