/*
 * The browser answers through a promise, so the page's script keeps the latest layout and a change
 * counter on Module. update() notices an answer by comparing the counter, and label() looks a
 * key's place up in the stored layout when asked.
 */
#include "platform/backend/web/WebKeyLayout.h"

#include <emscripten.h>

#include "platform/backend/web/WebInput.h"

namespace platform {

void WebKeyLayout::listen() {
    setKeyLabeller(&WebKeyLayout::label);
    EM_ASM({
        if (!navigator.keyboard || !navigator.keyboard.getLayoutMap) return;
        Module["keyLayoutChanges"] = 0;
        var ask = function() {
            navigator.keyboard.getLayoutMap()
                .then(function(map) {
                    var layout = {};
                    map.forEach(function(typed, code) { layout[code] = typed; });
                    Module["keyLayout"] = layout;
                    Module["keyLayoutChanges"]++;
                })
                .catch(function(){});
        };
        ask();
        window.addEventListener("focus", ask);
    });
}

void WebKeyLayout::update() {
    // A counter that was never set reads as 0, equal to the initial seen_, so nothing happens
    // without the keyboard API.
    const int changes = EM_ASM_INT({ return Module["keyLayoutChanges"] | 0; });
    if (changes == seen_) return;
    seen_ = changes;
    // The labeller is the same one; setting it again announces that its answers have changed.
    setKeyLabeller(&WebKeyLayout::label);
}

std::string WebKeyLayout::label(Key position) {
    const std::string code = WebInput::codeOfKey(position);
    if (code.empty()) return {};
    // Longer names are cut to fit, terminator included.
    char typed[16] = {};
    EM_ASM(
        {
            var layout = Module["keyLayout"];
            var typed = layout && layout[UTF8ToString($0)];
            stringToUTF8(typed ? String(typed) : "", $1, $2);
        },
        code.c_str(), typed, sizeof typed);
    return keyLabelFromTyped(typed);
}

}  // namespace platform
