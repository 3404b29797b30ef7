// Appending to the record file with POSIX calls: O_APPEND makes each write()
// land at the end, whoever else appends meanwhile.
#include "runtime/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ossiby {
namespace {

// Every folder on the way, as mkdir -p; the new ones for the user alone.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

}  // namespace

bool AppendRecords(const std::string& path, const std::string& headerLine, const std::string& records) {
    MakeFolders(path);
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size == 0) {
        text = headerLine + "\r\n";
    } else {
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text = "\r\n";  // a line cut short stays a line of its own
    }
    text += records;
    ssize_t written;
    do written = ::write(fd, text.data(), text.size());
    while (written < 0 && errno == EINTR);
    const bool whole = written == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && whole;
}

std::optional<std::string> ReadRecords(const std::string& path) {
    // A folder opens as a stream whose size is no size at all.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) return std::nullopt;  // absent, unreadable, or a folder
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in && !in.eof()) return std::nullopt;
    return text;
}

bool RemoveRecords(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace ossiby
