/*
 * Turns a page address's query string into RunOptions by way of the command line's own option
 * parser. The text is cut at each '&' first and decoded after, so an escaped "%26" inside a value
 * does not split it. Each known name becomes a short argument list, parsed over a copy of the
 * options so far, and the copy replaces them only when every check has passed. A setting that
 * fails leaves one line in `problems`, and the loop goes on with the next.
 */
#include "app/PageSettings.h"

#include <algorithm>
#include <array>

#include "app/AdOptions.h"
#include "app/CommandLine.h"

namespace app {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An address's %-escapes and '+' for a space undone; a broken escape is kept as it is written.
std::string decode(std::string_view text) {
    // "a%20b+c" gives "a b c". A '%' without two hex digits after it, as in "50%", falls through
    // to the plain copy.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Setting {
    std::string_view name;
    bool flag;  // on by its name alone
};
constexpr std::array<Setting, 6> kSettings{{
    {"scene", false},
    {"seed", false},
    {"autoplay", true},
    {"cheats", true},
    {"ad-fill", false},
    {"max-fps", false},
}};

}  // namespace

RunOptions pageSettings(std::string_view query, std::vector<std::string>& problems) {
    RunOptions options;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        // The last pair has no '&' after it, so `end` is already the size and end + 1 would step
        // past the text.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::string name = decode(pair.substr(0, equals));
        const bool hasValue = equals != std::string_view::npos;
        const std::string value = hasValue ? decode(pair.substr(equals + 1)) : std::string();
        const Setting* setting = nullptr;
        for (const Setting& s : kSettings)
            if (s.name == name) setting = &s;
        if (!setting) {
            problems.push_back("the page has no setting \"" + name +
                               "\" (it takes scene, seed, autoplay, cheats, ad-fill and max-fps)");
            continue;
        }
        std::vector<std::string> args{"--" + name};
        if (setting->flag) {
            if (hasValue && value != "1" && value != "true" && value != "0" && value != "false") {
                problems.push_back(name + "=" + value + ": " + name + " is on or off (1 or 0)");
                continue;
            }
            // Off passes no argument at all, because the flag's name alone would switch it on.
            if (hasValue && (value == "0" || value == "false")) continue;
        } else {
            args.push_back(value);
        }
        // each setting parsed on its own, over a copy: a bad one leaves the others and its default
        RunOptions tried = options;
        CLI::App cli;
        addCommonOptions(cli, tried);
        addWindowOptions(cli, tried);
        // CLI11 takes a vector of arguments from its back, so {"--seed", "7"} has to go in as
        // {"7", "--seed"}.
        std::reverse(args.begin(), args.end());
        try {
            cli.parse(args);
        } catch (const CLI::ParseError& e) {
            problems.push_back(name + "=" + value + ": " + e.what());
            continue;
        }
        // The ad network's settings are built here only to check the value; `network` is then
        // dropped.
        if (name == "ad-fill") {
            platform::AdNetworkSettings network;
            std::string error;
            if (!configureAdNetwork(tried, true, network, error)) {
                problems.push_back(name + "=" + value + ": " + error);
                continue;
            }
        }
        // A repeated setting is parsed afresh each time, so "seed=1&seed=7" ends with 7.
        options = tried;
    }
    return options;
}

}  // namespace app
