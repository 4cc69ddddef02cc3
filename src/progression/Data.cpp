/*
 * Converts between the registry, a Data record and the save file's bytes. One way runs
 * fromRegistry and then encode, the other decode and then applyToRegistry. All four go through the
 * same field list, which keeps names, types and values in one order. encode and decode spell out
 * the same sequence of parts, so a change to one needs its match in the other. Reader keeps its
 * first failure and ignores later steps, which lets decode run straight through and test for
 * failure once, at the end.
 */
#include "progression/Data.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

// The stream stores an int and a float in four bytes each, the float as its IEEE bits, so another
// size or float format would change the file.
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
// Both constants are plain numbers. One more int field named "gems" would add 5 bytes of name, 2
// of type codes and 4 of value: valuesOffset grows by 7 and saveFileSize by 11. Renaming a field
// to another length moves them too, with the count unchanged.
static_assert(Data::fieldCount == 24, "saveFileSize and valuesOffset are those of the 24 fields' layout");

namespace {
// The copy macros look up the last column of the field list here, so a word other than these two
// does not compile.
enum class Kept { Saved, Pending };
}

Data Data::fromRegistry() {
    Data data;
#define SOULRUN_FROM_REGISTRY(file, holder, field, entry, kept) \
    if constexpr (Kept::kept == Kept::Saved) data.file = holder::field entry;
    SOULRUN_SAVE_FILE_FIELDS(SOULRUN_FROM_REGISTRY)
#undef SOULRUN_FROM_REGISTRY
    return data;
}

void Data::applyToRegistry() const {
// A Pending field is not assigned, so a load leaves an award already waiting in the registry as it
// is.
#define SOULRUN_TO_REGISTRY(file, holder, field, entry, kept) \
    if constexpr (Kept::kept == Kept::Saved) holder::field entry = file;
    SOULRUN_SAVE_FILE_FIELDS(SOULRUN_TO_REGISTRY)
#undef SOULRUN_TO_REGISTRY
}

namespace progression {
namespace {

// A float's IEEE bits and back, as the file stores them (copied, which every C++ library has)
std::int32_t floatBits(float value) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
float bitsFloat(std::int32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The parts of the stream, as the binary formatter numbers them.
constexpr std::uint8_t serializedStreamHeader = 0;
constexpr std::uint8_t classWithMembersAndTypes = 5;
constexpr std::uint8_t messageEnd = 11;
constexpr std::uint8_t binaryLibrary = 12;
constexpr std::uint8_t binaryTypePrimitive = 0;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t headerId = -1;
constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;
// Written in the library record and again at the end of the class record, which ties the class to
// its library.
constexpr std::int32_t libraryId = 2;
// Equal to rootId, since the header names the stream's root object by this id.
constexpr std::int32_t objectId = 1;
constexpr std::string_view libraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view className = "Data";

// The stream's code for a field's type. A new field type needs a branch here, a Writer::value and
// a Reader::read.
template <class T>
constexpr std::uint8_t primitiveType() {
    if constexpr (std::is_same_v<T, bool>) return 1;
    if constexpr (std::is_same_v<T, int>) return 8;
    if constexpr (std::is_same_v<T, float>) return 11;
}

class Writer {
  public:
    Writer() { bytes_.reserve(saveFileSize); }

    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void int32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        // Lowest byte first on every machine: 487 (0x1E7) becomes E7 01 00 00. Shifting the
        // unsigned copy gives -1 as four FF bytes.
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void string(std::string_view text) {
        // The length in 7-bit groups, lowest first, the high bit marking that another group follows.
        auto length = static_cast<std::uint32_t>(text.size());
        // A length of 70 fits one byte, 46. For 300 the loop writes AC, the low seven bits with
        // the high bit set, and the 2 left over follows as 02.
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    void value(int v) { int32(v); }
    void value(float v) { int32(floatBits(v)); }
    void value(bool v) { byte(v ? 1 : 0); }

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Walks the stream front to back. After the first mismatch every further step does nothing, and the
// first mismatch is what gets reported.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }

    // `what` and `detail` together say what was expected, for the message.
    void expectByte(std::uint8_t expected, std::string_view what, std::string_view detail = {}) {
        std::size_t at = position_;
        std::uint8_t actual = 0;
        if (readByte(actual) && actual != expected) fail(at, what, detail);
    }
    void expectInt32(std::int32_t expected, std::string_view what) {
        // Taken before the read, so a mismatch is reported at the number's first byte and not
        // behind its last.
        std::size_t at = position_;
        std::int32_t actual = 0;
        if (readInt32(actual) && actual != expected) fail(at, what, {});
    }
    void expectString(std::string_view expected, std::string_view what, std::string_view detail = {}) {
        std::size_t at = position_;
        std::size_t length = 0;
        if (!readLength(length)) return;
        // position_ never passes the size, so the subtraction cannot wrap. The test has to come
        // before subspan, which requires a range inside the bytes.
        if (length > bytes_.size() - position_)
            return fail(at, "length prefix running past the end of the file", {});
        auto text = bytes_.subspan(position_, length);
        // The lengths are compared first because std::equal reads as many characters of `expected`
        // as `text` has.
        if (length != expected.size() || !std::equal(text.begin(), text.end(), expected.begin()))
            return fail(at, what, detail);
        position_ += length;
    }
    void read(int& value, std::string_view) { readInt32(value); }
    void read(float& value, std::string_view) {
        std::int32_t bits = 0;
        if (readInt32(bits)) value = bitsFloat(bits);
    }
    void read(bool& value, std::string_view name) {
        std::size_t at = position_;
        std::uint8_t byte = 0;
        if (!readByte(byte)) return;
        // encode writes a bool as 0 or 1 only, so another byte is refused rather than taken as
        // true.
        if (byte > 1) return fail(at, "expected 0 or 1 for the bool ", name);
        value = byte == 1;
    }
    void expectEnd() {
        if (!failed_ && position_ != bytes_.size())
            fail(position_, "extra bytes after the end of the stream", {});
    }

    // For a wrong third field name this gives: expected the member "minutes" at byte 129. It has
    // meaning only after a failure.
    std::string message() const {
        std::string text(what_);
        if (!detail_.empty()) {
            text += '"';
            text += detail_;
            text += '"';
        }
        text += " at byte ";
        text += std::to_string(errorAt_);
        return text;
    }

  private:
    bool readByte(std::uint8_t& value) {
        if (failed_) return false;
        if (position_ >= bytes_.size()) {
            fail(position_, "file ends early", {});
            return false;
        }
        value = bytes_[position_++];
        return true;
    }
    bool readInt32(std::int32_t& value) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            std::uint8_t byte = 0;
            if (!readByte(byte)) return false;
            bits |= std::uint32_t{byte} << shift;
        }
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    // A string's length prefix: at most five 7-bit groups, in its shortest form, no larger than 2^31 - 1.
    bool readLength(std::size_t& length) {
        std::size_t at = position_;
        std::uint32_t value = 0;
        for (int group = 0; group < 5; ++group) {
            std::uint8_t byte = 0;
            if (!readByte(byte)) return false;
            value |= std::uint32_t{byte & 0x7Fu} << (7 * group);
            if ((byte & 0x80) == 0) {
                // A last group of 0 is a longer spelling of the same length, as 80 00 is of 0. The
                // fifth group starts at bit 28, so a value above 7 there would pass 2^31 - 1. Both
                // leave the loop for the failure below, where a fifth byte with its high bit set
                // ends too.
                if ((group > 0 && byte == 0) || (group == 4 && byte > 0x07)) break;
                length = value;
                return true;
            }
        }
        fail(at, "malformed length prefix", {});
        return false;
    }
    void fail(std::size_t at, std::string_view what, std::string_view detail) {
        // Later failures are mostly consequences of the first, so they must not overwrite it.
        if (failed_) return;
        failed_ = true;
        errorAt_ = at;
        what_ = what;
        detail_ = detail;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
    std::size_t errorAt_ = 0;
    // Views, not copies: the texts passed in are literals, constants and field names from the
    // list, which outlive the Reader.
    std::string_view what_;
    std::string_view detail_;
};

}  // namespace

std::vector<std::uint8_t> encode(const Data& data) {
    Writer out;
    out.byte(serializedStreamHeader);
    out.int32(rootId);
    out.int32(headerId);
    out.int32(majorVersion);
    out.int32(minorVersion);

    out.byte(binaryLibrary);
    out.int32(libraryId);
    out.string(libraryName);

    out.byte(classWithMembersAndTypes);
    out.int32(objectId);
    out.string(className);
    out.int32(static_cast<std::int32_t>(Data::fieldCount));
    // The names, the record types and the primitive types form three separate runs over all
    // fields, not one group per field.
    Data::forEachField(data, [&](std::string_view name, const auto&) { out.string(name); });
    Data::forEachField(data, [&](std::string_view, const auto&) { out.byte(binaryTypePrimitive); });
    Data::forEachField(data, [&](std::string_view, const auto& field) {
        out.byte(primitiveType<std::remove_cvref_t<decltype(field)>>());
    });
    out.int32(libraryId);

    // Values carry no name or length, so their order alone tells them apart. They begin at byte
    // 408, after 17 bytes of header, 76 of library record and 315 of class description; 78 bytes
    // of values and the end byte make 487.
    Data::forEachField(data, [&](std::string_view, const auto& field) { out.value(field); });
    out.byte(messageEnd);
    return out.take();
}

std::optional<Data> decode(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader in(bytes);
    in.expectByte(serializedStreamHeader, "expected a serialization header");
    in.expectInt32(rootId, "expected root id 1");
    in.expectInt32(headerId, "expected header id -1");
    in.expectInt32(majorVersion, "expected major version 1");
    in.expectInt32(minorVersion, "expected minor version 0");

    in.expectByte(binaryLibrary, "expected a library record");
    in.expectInt32(libraryId, "expected library id 2");
    in.expectString(libraryName, "expected the library ", libraryName);

    in.expectByte(classWithMembersAndTypes, "expected a class record with members and types");
    in.expectInt32(objectId, "expected object id 1");
    in.expectString(className, "expected the class ", className);
    in.expectInt32(static_cast<std::int32_t>(Data::fieldCount), "expected 24 members");

    // Starts with the defaults and is filled while reading; after a failure it may be half filled
    // and is dropped.
    Data data;
    Data::forEachField(data, [&](std::string_view name, const auto&) {
        in.expectString(name, "expected the member ", name);
    });
    Data::forEachField(data, [&](std::string_view name, const auto&) {
        in.expectByte(binaryTypePrimitive, "expected a primitive binary type for ", name);
    });
    Data::forEachField(data, [&](std::string_view name, const auto& field) {
        in.expectByte(primitiveType<std::remove_cvref_t<decltype(field)>>(),
                      "expected the primitive type of ", name);
    });
    in.expectInt32(libraryId, "expected library id 2");

    Data::forEachField(data, [&](std::string_view name, auto& field) { in.read(field, name); });
    in.expectByte(messageEnd, "expected the message end");
    in.expectEnd();

    if (in.failed()) {
        if (error) *error = in.message();
        return std::nullopt;
    }
    return data;
}

}  // namespace progression
