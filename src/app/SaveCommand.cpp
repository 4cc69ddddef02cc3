/*
 * Turns a save file into name=value text and such text back into a save file. Showing picks a
 * path, reads and decodes the bytes, then prints the fields; writing starts from a default Data,
 * applies the assignments in memory and writes once at the end. Both walk the fields with
 * Data::forEachField, whose generic lambdas choose formatValue, parseValue and valueKind by the
 * field's type. Those overloads have to be declared above the lambdas, because lookup for built-in
 * types finds nothing declared later.
 */
#include "app/SaveCommand.h"

#include <charconv>
#include <ostream>
#include <string_view>
#include <system_error>

#include "app/ExitStatus.h"
#include "platform/core/FloatText.h"
#include "platform/storage/FileStore.h"
#include "progression/Data.h"
#include "progression/SaveFile.h"

namespace app {
namespace {

namespace storage = platform::storage;

std::string formatValue(int value) {
    return std::to_string(value);
}
// Without this overload a bool would promote to int and print as 1 or 0, which parseValue refuses
// for a bool.
std::string formatValue(bool value) {
    return value ? "true" : "false";
}
// The shortest text that reads back as the same float.
std::string formatValue(float value) {
    char text[32];
    auto [end, error] = platform::shortestText(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("?");
}

// The whole text has to be the number: "12x" reads 12 but stops at the x, so the `end` check
// refuses it, and 3000000000 is refused as out of range. `value` is untouched on failure.
bool parseValue(std::string_view text, int& value) {
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}
bool parseValue(std::string_view text, float& value) {
    float parsed = 0.0f;
    auto [end, error] = platform::readFloat(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}
bool parseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

// The argument only selects the overload by the field's type; its value is not used.
const char* valueKind(int) {
    return "a 32-bit integer";
}
const char* valueKind(float) {
    return "a number";
}
const char* valueKind(bool) {
    return "true or false";
}

std::string fieldNames() {
    std::string names;
    const Data blank;
    Data::forEachField(blank, [&](std::string_view name, const auto&) {
        if (!names.empty()) names += ", ";
        names += name;
    });
    return names;
}

// Sets the field named in "name=value"; on a mistake, says what is wrong in `problem`.
bool assign(Data& data, std::string_view assignment, std::string& problem) {
    // Splits at the first '=', so "a=b=c" is the field "a" with the text "b=c".
    std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        problem = "expected name=value, got '" + std::string(assignment) + "'";
        return false;
    }
    std::string_view name = assignment.substr(0, equals);
    std::string_view text = assignment.substr(equals + 1);
    bool known = false;
    bool parsed = false;
    // `value` refers to the field inside `data`, so a successful parse has already stored it. The
    // return leaves only this field's visit; the walk goes on to the next field.
    Data::forEachField(data, [&](std::string_view field, auto& value) {
        if (field != name) return;
        known = true;
        parsed = parseValue(text, value);
        if (!parsed) {
            problem = "bad value for " + std::string(name) + " (" + valueKind(value) + "): '" +
                      std::string(text) + "'";
        }
    });
    if (!known)
        problem = "unknown save field '" + std::string(name) + "' (the fields are " + fieldNames() + ")";
    return known && parsed;
}

}  // namespace

int runSaveShow(const SaveShowOptions& options, std::ostream& out, std::ostream& err) {
    if (options.dataDir && options.file) {
        err << "soulrun: give either --data-dir or a save file, not both\n";
        return kExitBadInput;
    }
    // A file is used as given, while a directory, named or default, gets the save file's name
    // appended.
    std::filesystem::path path = options.file
                                     ? *options.file
                                     : (options.dataDir ? *options.dataDir : storage::dataDirectory()) /
                                           progression::SaveFile::fileName;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = storage::readFile(path, &error);
    // a save file that cannot be read or is not one is bad input, as an unreadable input script is
    if (!bytes) {
        err << "soulrun: " << error << "\n";
        return kExitBadInput;
    }
    std::optional<Data> data = progression::decode(*bytes, &error);
    if (!data) {
        err << "soulrun: " << path.string() << " is not a save file: " << error << "\n";
        return kExitBadInput;
    }
    Data::forEachField(*data, [&](std::string_view name, const auto& value) {
        out << name << '=' << formatValue(value) << '\n';
    });
    return kExitOk;
}

int runSaveWrite(const std::filesystem::path& file, const std::vector<std::string>& assignments,
                 std::ostream&, std::ostream& err) {
    Data data;
    // Assignments apply in order, so with "x=1 x=2" the field ends as 2. The first bad one returns
    // before the write below, which leaves the file on disk as it was.
    for (const std::string& assignment : assignments) {
        std::string problem;
        if (!assign(data, assignment, problem)) {
            err << "soulrun: " << problem << "; nothing written\n";
            return kExitBadInput;
        }
    }
    if (storage::FileResult written = progression::SaveFile::atPath(file).write(data); !written) {
        err << "soulrun: " << written.error << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace app
