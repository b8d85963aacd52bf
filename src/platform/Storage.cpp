#include "Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace umbral {

namespace {

WriteResult fail(const std::string& what, const std::string& path) {
    return {false, what + " " + path + ": " + std::strerror(errno)};
}

bool writeFully(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> Storage::resolve(const std::string& name) const {
    std::string n = name;
    if (!n.empty() && n.front() == '/') n.erase(0, 1);
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.find('\0') != std::string::npos)
        return std::nullopt;
    return folder_ + "/" + n;
}

bool Storage::exists(const std::string& name) const {
    const auto p = resolve(name);
    struct stat st {};
    return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Storage::read(const std::string& name) const {
    const auto p = resolve(name);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(s).str();
}

WriteResult Storage::ensureFolder() const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return {false, "cannot create folder " + folder_ + ": " + ec.message()};
    return {};
}

WriteResult Storage::write(const std::string& name, const std::string& bytes) const {
    const auto p = resolve(name);
    if (!p) return {false, "refused file name: " + name};
    if (auto r = ensureFolder(); !r) return r;
    const int fd = ::open(p->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open", *p);
    const bool ok = writeFully(fd, bytes);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    if (!ok) return fail("cannot write", *p);
    return {};
}

WriteResult Storage::writeAtomic(const std::string& name, const std::string& bytes) const {
    const auto p = resolve(name);
    if (!p) return {false, "refused file name: " + name};
    if (auto r = ensureFolder(); !r) return r;
    const std::string tmp = *p + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open", tmp);
    if (!writeFully(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot write", tmp);
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot close", tmp);
    }
    if (::rename(tmp.c_str(), p->c_str()) != 0) {
        const int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace", *p);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace umbral
