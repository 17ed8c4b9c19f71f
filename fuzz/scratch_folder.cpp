/*
 * Makes one private folder per process with mkdtemp under $TMPDIR, or /tmp when that is unset or
 * empty, keeps its name for the life of the process and deletes the folder and its contents at
 * exit. writeWhole and readWhole move whole files in binary mode, so the text read back is byte
 * for byte what was written.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

std::string makeFolder() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X characters in place, so it needs the writable, NUL-terminated
    // copy made below.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tonfeld-fuzz.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a scratch folder from " + pattern);
    return std::string(name.data());
}

}  // namespace

const std::string& scratchFolder() {
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static const std::string* folder = [] {
        const std::string* made = new std::string(makeFolder());
        // By the time the handler runs, the static is initialised, so the scratchFolder call
        // inside it returns the stored name.
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return made;
    }();
    return *folder;
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also leaves the stream failed, so it throws here as well.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// A missing or empty file gives "" without an error.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
