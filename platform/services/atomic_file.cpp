#include "platform/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace qt {

namespace {

std::string why(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// Writes every piece, in as few calls as the kernel allows.
bool writeAll(int fd, const std::vector<std::string_view>& pieces) {
    std::vector<iovec> io;
    io.reserve(std::min<std::size_t>(pieces.size(), IOV_MAX));
    std::size_t next = 0;   // first piece not yet handed over
    std::size_t done = 0;   // bytes of pieces[next] already written
    while (next < pieces.size()) {
        io.clear();
        for (std::size_t i = next; i < pieces.size() && io.size() < IOV_MAX; ++i) {
            const std::size_t skip = i == next ? done : 0;
            io.push_back({const_cast<char*>(pieces[i].data()) + skip, pieces[i].size() - skip});
        }
        ssize_t w = ::writev(fd, io.data(), static_cast<int>(io.size()));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Advance past what was written.
        auto left = static_cast<std::size_t>(w);
        while (next < pieces.size() && left >= pieces[next].size() - done) {
            left -= pieces[next].size() - done;
            done = 0;
            ++next;
        }
        done += left;
    }
    return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return false;
    return true;
}

void AtomicFile::Handle::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<FileStamp> AtomicFile::stillThere(const Handle& h) {
    struct stat st;
    if (!h.valid() || ::fstat(h.get(), &st) != 0 || st.st_nlink == 0) return std::nullopt;
    return stampOf(st);
}

AtomicFile::AtomicFile(std::string directory) : directory_(std::move(directory)) {}

AtomicFile::~AtomicFile() {
    if (dirFd_ >= 0) ::close(dirFd_);
}

int AtomicFile::openDirectory(bool create, std::string* error) const {
    if (dirFd_ >= 0) return dirFd_;
    const std::string dir = directory_.empty() ? "." : directory_;
    dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0 && errno == ENOENT && create) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (dirFd_ < 0) {
        const int err = errno;
        if (error) *error = why(("directory " + dir).c_str(), err);
        errno = err;
    }
    return dirFd_;
}

std::optional<FileStamp> AtomicFile::stamp(const std::string& name) const {
    if (!isPlainFileName(name)) return std::nullopt;
    int dir = openDirectory(false, nullptr);
    if (dir < 0) return std::nullopt;
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return stampOf(st);
}

AtomicFile::Read AtomicFile::read(const std::string& name, std::string& content, FileStamp& stamp,
                                  std::string& error, Handle* keep) const {
    content.clear();
    if (!isPlainFileName(name)) {
        error = "not a plain file name: " + name;
        return Read::Failed;
    }
    int dir = openDirectory(false, &error);
    if (dir < 0) return errno == ENOENT ? Read::Missing : Read::Failed;
    int fd = ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return Read::Missing;
        error = why(("open " + name).c_str(), errno);
        return Read::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = name + ": not a regular file";
        ::close(fd);
        return Read::Failed;
    }
    stamp = stampOf(st);
    // Read to the end even if the file is longer than its size said.
    std::size_t have = 0;
    content.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        if (have == content.size()) content.resize(content.size() * 2);
        ssize_t r = ::read(fd, content.data() + have, content.size() - have);
        if (r < 0) {
            if (errno == EINTR) continue;
            error = why(("read " + name).c_str(), errno);
            ::close(fd);
            content.clear();
            return Read::Failed;
        }
        if (r == 0) break;
        have += static_cast<std::size_t>(r);
    }
    if (keep) *keep = Handle(fd);
    else ::close(fd);
    content.resize(have);
    return Read::Ok;
}

bool AtomicFile::write(const std::string& name, std::string_view content, std::string& error) {
    return write(name, std::vector<std::string_view>{content}, error);
}

bool AtomicFile::write(const std::string& name, const std::vector<std::string_view>& pieces,
                       std::string& error, Handle* keep, FileStamp* stamp) {
    if (!isPlainFileName(name)) {
        error = "not a plain file name: " + name;
        return false;
    }
    int dir = openDirectory(true, &error);
    if (dir < 0) return false;
    const std::string tmp =
        "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_);
    int fd = ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = why(("create " + tmp).c_str(), errno);
        return false;
    }
    auto fail = [&](const char* what) {
        error = why(what, errno);
        if (fd >= 0) ::close(fd);
        ::unlinkat(dir, tmp.c_str(), 0);
        return false;
    };
    if (!writeAll(fd, pieces)) return fail("write");
    if (::fsync(fd) != 0) return fail("fsync");
    if (!keep) {
        int closed = ::close(fd);
        fd = -1;
        if (closed != 0) return fail("close");
    }
    if (::renameat(dir, tmp.c_str(), dir, name.c_str()) != 0) return fail("rename");
    if (keep) {
        // The file just written, now under its name: its stamp as renamed.
        struct stat st;
        if (stamp && ::fstat(fd, &st) == 0) *stamp = stampOf(st);
        *keep = Handle(fd);
    }
    return true;
}

}  // namespace qt
