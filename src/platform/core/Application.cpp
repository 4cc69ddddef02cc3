#include "platform/core/Application.h"

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <vector>

#include "platform/core/Log.h"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

#if defined(__EMSCRIPTEN__)

// A page has no programs to start: the web backend sets an opener of the browser's own.
bool openWithXdgOpen(const std::string&) {
    return false;
}

#else

pid_t lastBrowserStart = 0;

// The browser is started by xdg-open with the address as its one argument, never through a shell, so
// no character of the address can become a command. The game does not wait for it (a browser opened
// for the first time may keep xdg-open running); the previous start is reaped at the next one.
bool openWithXdgOpen(const std::string& url) {
    if (lastBrowserStart > 0 && waitpid(lastBrowserStart, nullptr, WNOHANG) != 0) lastBrowserStart = 0;
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    lastBrowserStart = child;
    return true;
}

#endif

Application::UrlOpener& opener() {
    static Application::UrlOpener current = openWithXdgOpen;
    return current;
}

}  // namespace

bool Application::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Application::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::info("not opened, not an http or https address: " + std::string(url));
        return false;
    }
    return opener()(std::string(url));
}

void Application::setUrlOpener(UrlOpener newOpener) {
    opener() = newOpener ? std::move(newOpener) : UrlOpener(openWithXdgOpen);
}

}  // namespace platform
