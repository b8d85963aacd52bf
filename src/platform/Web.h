// Opening web addresses. Only http and https addresses with a host are accepted; anything else
// (file:, javascript:, a bare path, control characters) is refused before a backend sees it.
#pragma once

#include <functional>
#include <string>

namespace umbral {

/// True for "http://host..." or "https://host..." without spaces or control characters.
[[nodiscard]] bool isWebAddress(const std::string& url);

/// Where an accepted address goes. The headless backend only records it.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

/// Starts the desktop's browser through xdg-open, directly (no shell).
class DesktopWebOpener : public WebOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace umbral
