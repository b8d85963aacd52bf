/*
 * Checks that an address is plain http or https with something in the host's place, then starts
 * the desktop's opener on it. The address travels as a single program argument, so no shell
 * interprets its characters.
 */
#include "Web.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cctype>

extern char** environ;

namespace umbral {

bool isWebAddress(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string lower;
    for (size_t i = 0; i < url.size() && i < 8; ++i)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

bool DesktopWebOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    pid_t pid = 0;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the address to the browser and exits; do not leave a zombie behind.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace umbral
