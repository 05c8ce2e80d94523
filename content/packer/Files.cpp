/*
 * Reads and writes whole files as bytes and runs other programs, with each new file built under a
 * scratch name and then renamed over its target.
 */
#include "Files.h"

#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace solvenna::packer {

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const Path scratch = scratchPath(path);
    std::ofstream file(scratch, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the one check after it covers a failure to open, to write or
    // to flush.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(scratch, path);
}

Path scratchPath(const Path& path) {
    return path.string() + "." + std::to_string(getpid()) + ".tmp";
}

void run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The argument list must end in a null pointer. The other pointers refer into `command`, which
    // must not change before the spawn.
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    int status = 0;
    // Zero means a normal exit with code 0; another code or a death by signal throws.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command.front() + " failed");
    }
}

} // namespace solvenna::packer
