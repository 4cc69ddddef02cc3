/*
 * Both methods compare a running count with the one they saw last, so calling them often costs
 * little and each change is acted on once.
 */
#include "platform/backend/web/WebStorage.h"

#include <emscripten.h>

#include "platform/storage/FileStore.h"

namespace platform {

void WebStorage::update() {
    const std::uint64_t replaced = storage::filesReplaced();
    if (replaced == written_) return;
    written_ = replaced;
    EM_ASM({ Module["writeDataThrough"](); });
}

std::string WebStorage::takeProblem() {
    const int failures = EM_ASM_INT({ return Module["dataFailures"] | 0; });
    if (failures == failuresSeen_) return {};
    failuresSeen_ = failures;
    // Several failures between two calls give one text, cut to fit.
    char text[512] = {};
    EM_ASM({ stringToUTF8(Module["dataProblem"] || "", $0, $1); }, text, sizeof text);
    return text;
}

}  // namespace platform
