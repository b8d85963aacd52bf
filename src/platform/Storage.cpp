#include "Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page keeps the folder in the browser's lasting store (IndexedDB) and copies it there
// after each completed write; a page or a node run without the hook ignores it.
EM_JS(void, umbral_stored, (const char* path), {
    if (Module["umbralStored"]) Module["umbralStored"](UTF8ToString(path));
});
#endif

namespace umbral {

namespace {

void stored([[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
    umbral_stored(path.c_str());
#endif
}

// Reads errno, so callers must restore it first if their clean-up calls may have changed it.
WriteResult fail(const std::string& what, const std::string& path) {
    return {false, what + " " + path + ": " + std::strerror(errno)};
}

// write may accept fewer bytes than asked, so the loop continues from `done`: if 4096 of 10000
// bytes go out, the next call offers the remaining 5904. A call interrupted by a signal is
// repeated.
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
    // Only one leading slash is dropped: "/Saved.dat" becomes "Saved.dat", but "//Saved.dat" still
    // holds a slash and is refused. A zero byte is refused because it would cut the path short in
    // the system calls.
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
    // stat follows links, so a link to a regular file counts as existing, while a folder does not.
    return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Storage::read(const std::string& name) const { return readFile(name).bytes; }

FileBytes Storage::readFile(const std::string& name, std::size_t maxBytes) const {
    const auto p = resolve(name);
    if (!p) return {std::nullopt, "refused file name", false};
    return readWholeFile(*p, maxBytes);
}

namespace {

// The process a temporary's name gives as its writer ("Saved.dat.tmp.<pid>.XXXXXX"), or 0 for
// a name of that file's temporaries from before writers were named (".tmp", ".tmp.XXXXXX"),
// or -1 for any other name.
long temporaryOwner(const std::string& entry, const std::string& base, const std::string& prefix) {
    if (entry == base + ".tmp") return 0;
    if (!entry.starts_with(prefix)) return -1;
    const std::string rest = entry.substr(prefix.size());
    if (rest.size() == 6 && rest.find('.') == std::string::npos) return 0;
    const auto dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 10 || rest.size() != dot + 7) return -1;
    long pid = 0;
    for (size_t i = 0; i < dot; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return -1;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid : -1;
}

// True while a process of that number runs (one we may not signal runs too).
bool running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

void Storage::removeTemporaries(const std::string& name) const {
    const auto p = resolve(name);
    if (!p) return;
    const std::string base = std::filesystem::path(*p).filename().string();
    const std::string prefix = base + kTemporarySuffix;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string n = entry.path().filename().string();
        const long owner = temporaryOwner(n, base, prefix);
        // Another game on the same folder may be writing its own right now: only the
        // temporaries of writers that are gone (or unnamed, from older builds) are left-overs.
        if (owner < 0 || (owner > 0 && running(owner))) continue;
        // Files and links only, and the link itself, never what it points to.
        if (const auto type = entry.symlink_status(ec).type();
            type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink)
            ::unlink(entry.path().c_str());
    }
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
    stored(*p);
    return {};
}

WriteResult Storage::writeAtomic(const std::string& name, const std::string& bytes) const {
    const auto p = resolve(name);
    if (!p) return {false, "refused file name: " + name};
    if (auto r = ensureFolder(); !r) return r;
    // A fresh name, created exclusively: whatever already lies in the folder (a planted
    // symbolic link, a temporary of another writer) is never followed, truncated or reused.
    // Messages name the pattern: the same failure reads the same every time.
    // The writer's process is in the name, so that a game starting on the same folder leaves
    // this one's temporary alone (removeTemporaries).
    const std::string pattern = *p + kTemporarySuffix + std::to_string(::getpid()) + ".XXXXXX";
    std::string tmp = pattern;
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create", pattern);
    ::fchmod(fd, 0644);
    if (!writeFully(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot write", pattern);
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot close", pattern);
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
    stored(*p);
    return {};
}

}  // namespace umbral
