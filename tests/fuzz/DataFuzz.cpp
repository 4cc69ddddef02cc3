// Fuzz target for the save file reader: no input may crash it, leak or trip a sanitizer, and every input it
// accepts must be exactly the bytes the writer makes of the record read.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "progression/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    std::optional<Data> record = progression::decode(bytes, &error);
    if (!record) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (progression::encode(*record) != std::vector<std::uint8_t>(bytes.begin(), bytes.end())) std::abort();
    return 0;
}
