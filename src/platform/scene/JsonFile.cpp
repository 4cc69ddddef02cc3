#include "platform/scene/JsonFile.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/ShortText.h"
#include "platform/scene/ContentError.h"
#include "platform/storage/FileStore.h"

namespace platform {

using nlohmann::json;

std::string escapePointerToken(std::string_view token) {
    std::string out;
    for (char ch : token) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return shortened(out);
}

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the bracketed prefix.
std::string withoutPrefix(const std::string& what) {
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// The parser quotes the token it was reading ("last read: '...'"), which in a damaged file can be
// megabytes long.
std::string cutLastRead(const std::string& message) {
    const std::string mark = "last read: '";
    const std::size_t start = message.find(mark);
    const std::size_t end = message.rfind('\'');
    if (start == std::string::npos || end == std::string::npos || end < start + mark.size()) return message;
    const std::size_t from = start + mark.size();
    return message.substr(0, from) + shortened(std::string_view(message).substr(from, end - from)) +
           message.substr(end);
}

// Builds the document as the parser reads it, knowing at each moment the pointer of the value in hand, so
// that every problem can name where it is; and stops a file that nests too deep or holds too much before
// it costs the stack or the memory.
class BoundedBuilder : public nlohmann::json_sax<json> {
  public:
    BoundedBuilder(json& root, const std::string& file, const JsonLimits& limits)
        : root_(root), file_(file), limits_(limits) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool key(string_t& name) override {
        keys_.back() = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string message = cutLastRead(withoutPrefix(error.what()));
        // 406: a number beyond the range of a double (1e400, a 400-digit integer)
        fail(error.id == 406 ? "number out of range: " + message : "invalid JSON: " + message);
    }

  private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw ContentError(file_, pointer(), problem);
    }

    // The pointer of the value being read: the containers open now, and in the innermost one the element
    // that comes next (an array's next index, an object's last key).
    std::string pointer() const {
        std::string at;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            if (open_[i]->is_object()) {
                at += "/" + escapePointerToken(keys_[i]);
            } else {
                const std::size_t size = open_[i]->size();
                const bool inner = i + 1 < open_.size();
                at += "/" + std::to_string(inner && size > 0 ? size - 1 : size);
            }
        }
        return at;
    }

    json* place(json&& value) {
        if (++values_ > limits_.maxValues)
            fail("more than " + std::to_string(limits_.maxValues) + " values in one file");
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        json& slot = container[keys_.back()];
        slot = std::move(value);
        return &slot;
    }
    bool add(json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(json&& container) {
        if (static_cast<int>(open_.size()) >= limits_.maxDepth)
            fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        json* placed = place(std::move(container));
        open_.push_back(placed);
        keys_.emplace_back();
        return true;
    }
    bool close() {
        open_.pop_back();
        keys_.pop_back();
        return true;
    }

    json& root_;
    const std::string& file_;
    const JsonLimits& limits_;
    std::vector<json*> open_;
    std::vector<std::string> keys_;
    std::size_t values_ = 0;
};

}  // namespace

json parseJson(std::string_view text, const std::string& file, const JsonLimits& limits) {
    json root;
    BoundedBuilder builder(root, file, limits);
    json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

namespace {

void requireFloatRange(const json& value, const std::string& file, const std::string& pointer) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
            throw ContentError(file, pointer, "a number within the range of a float expected");
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            requireFloatRange(value[i], file, pointer + "/" + std::to_string(i));
    } else if (value.is_object()) {
        for (const auto& [key, element] : value.items())
            requireFloatRange(element, file, pointer + "/" + escapePointerToken(key));
    }
}

}  // namespace

void requireFloatRange(const json& document, const std::string& file) {
    requireFloatRange(document, file, "");
}

json readJsonFile(const std::filesystem::path& file, const JsonLimits& limits) {
    std::string error;
    const auto bytes = storage::readNamedFile(file, limits.maxBytes, error);
    if (!bytes) throw ContentError(file.string(), "", error);
    return parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                     file.string(), limits);
}

}  // namespace platform
