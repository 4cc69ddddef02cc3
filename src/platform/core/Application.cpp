#include "platform/core/Application.h"

#include <cctype>
#include <utility>
#include <vector>

#include "platform/core/ChildProcess.h"
#include "platform/core/Log.h"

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

// Starters not yet reaped; the last is the one whose answer counts.
std::vector<ChildProcess> browserStarters;

// The browser is started by xdg-open with the address as its one argument, never through a shell, so
// no character of the address can become a command. The game does not wait for it (a browser opened
// for the first time may keep xdg-open running): the frame loop reaps it once it ends.
bool openWithXdgOpen(const std::string& url) {
    ChildProcess starter;
    if (!starter.start("xdg-open", {"xdg-open", url})) return false;
    browserStarters.push_back(std::move(starter));
    return true;
}

#endif

// What became of the last address handed over.
Application::BrowserOutcome lastOutcome;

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
    const unsigned request = lastOutcome.request + 1;
    lastOutcome = {BrowserState::Opened, 0, request};
#if !defined(__EMSCRIPTEN__)
    const std::size_t startersBefore = browserStarters.size();
#endif
    if (!opener()(std::string(url))) {
        lastOutcome = {BrowserState::Failed, -1, request};
        return false;
    }
#if !defined(__EMSCRIPTEN__)
    // the desktop's starter answers when it ends
    if (browserStarters.size() > startersBefore) lastOutcome.state = BrowserState::Opening;
#endif
    return true;
}

Application::BrowserOutcome Application::browserOutcome() {
    return lastOutcome;
}

void Application::pollBrowser() {
#if !defined(__EMSCRIPTEN__)
    for (std::size_t i = 0; i < browserStarters.size();) {
        if (browserStarters[i].running()) {
            ++i;
            continue;
        }
        const bool last = i + 1 == browserStarters.size();
        const int exitStatus = browserStarters[i].exitStatus();
        browserStarters.erase(browserStarters.begin() + static_cast<std::ptrdiff_t>(i));
        if (last && lastOutcome.state == BrowserState::Opening) browserEnded(exitStatus);
    }
#endif
}

void Application::browserEnded(int exitStatus) {
    lastOutcome.state = exitStatus == 0 ? BrowserState::Opened : BrowserState::Failed;
    lastOutcome.exitStatus = exitStatus;
}

void Application::setUrlOpener(UrlOpener newOpener) {
    opener() = newOpener ? std::move(newOpener) : UrlOpener(openWithXdgOpen);
}

}  // namespace platform
