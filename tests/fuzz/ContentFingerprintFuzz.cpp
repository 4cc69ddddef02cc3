// Fuzz target for the data folder's "content-fingerprints", the cache of what each content file looked like
// when its level's number was made. Whatever the file holds, a start gets the number hashing gives (a
// cache only spares the reading of files it describes exactly as they are), writes a cache the next start
// reads back without reading a content file, and never crashes, hangs or trips a sanitizer.
// The input may name what only this run knows: "@CONTENT@" is the content folder, "@SHARED@" the number of
// its prefabs and animations, and "@STAMP:NAME@" what the content file NAME looks like now (size, device,
// inode, modification and change times), so that a cache can describe the folder as it is.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/ContentFingerprint.h"

namespace {

namespace fs = std::filesystem;
using app::ContentFingerprint;

constexpr const char* kScene = "Level.json";
const char* const kFiles[] = {"scenes/Level.json", "prefabs/blocks/block.json", "animations/run.json"};

struct Folder {
    fs::path root, content, cache;
    std::uint64_t hashed = 0;  // the level's number without a cache
    std::string shared;        // the shared number, as the cache's scene keys write it
};

Folder& folder() {
    static Folder f;
    return f;
}

void check(bool ok) {
    if (!ok) std::abort();
}

std::string stampText(const fs::path& file) {
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0) return "";
    const auto ns = [](const timespec& t) { return std::to_string(t.tv_sec * 1'000'000'000ll + t.tv_nsec); };
    return std::to_string(s.st_size) + "\t" + std::to_string(s.st_dev) + "\t" + std::to_string(s.st_ino) +
           "\t" + ns(s.st_mtim) + "\t" + ns(s.st_ctim);
}

void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The input with its names of this run filled in; `described` tells whether it describes a content file as
// it is (the only way a cache may give a number of its own).
std::string expanded(std::string_view input, bool& described) {
    const Folder& f = folder();
    std::string text(input);
    replaceAll(text, "@CONTENT@", f.content.string());
    replaceAll(text, "@SHARED@", f.shared);
    described = false;
    for (const char* name : kFiles) {
        const std::string token = std::string("@STAMP:") + name + "@";
        if (text.find(token) == std::string::npos) continue;
        described = true;
        replaceAll(text, token, stampText(f.content / name));
    }
    // an inode's number written out may describe its file too
    for (const char* name : kFiles) {
        struct stat s {};
        if (::stat((f.content / name).c_str(), &s) == 0 &&
            text.find(std::to_string(s.st_ino)) != std::string::npos)
            described = true;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folder& f = folder();
    // a folder in memory where there is one: each start writes the cache through to the disk
    std::error_code ec;
    const fs::path temp = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    f.root = temp / ("soulrun-fingerprint-fuzz-" + std::to_string(::getpid()));
    f.content = f.root / "content";
    f.cache = f.root / "data" / "content-fingerprints";
    fs::create_directories(f.cache.parent_path());
    for (const char* name : kFiles) {
        fs::create_directories((f.content / name).parent_path());
        std::ofstream(f.content / name, std::ios::binary) << "{\"name\": \"" << name << "\"}";
    }
    // the cache keeps only files whose last change is behind the clock
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    f.hashed = ContentFingerprint(f.content).ofScene(kScene);
    // the shared number, read from the cache a start writes
    {
        ContentFingerprint made(f.content, f.cache, std::chrono::nanoseconds(0));
        made.ofScene(kScene);
    }
    std::ifstream written(f.cache);
    for (std::string line; std::getline(written, line);)
        if (const auto at = line.find('@'); line.rfind("scenes/", 0) == 0 && at != std::string::npos)
            f.shared = line.substr(at + 1, line.find('\t') - at - 1);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder().root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folder& f = folder();
    bool described = false;
    const std::string text = expanded(std::string_view(reinterpret_cast<const char*>(data), size), described);
    std::ofstream(f.cache, std::ios::binary | std::ios::trunc) << text;

    ContentFingerprint start(f.content, f.cache, std::chrono::nanoseconds(0));
    const std::uint64_t number = start.ofScene(kScene);
    if (!described) check(number == f.hashed);
    check(start.ofScene("Missing.json") == 0);

    // the next start finds what this one left: the same number, no content file read
    ContentFingerprint next(f.content, f.cache, std::chrono::nanoseconds(0));
    check(next.ofScene(kScene) == number);
    check(next.filesRead() == 0);
    return 0;
}
