// The packer's few dealings with files and other programs. Every failure throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::packer {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

/// Creates missing folders and replaces the file atomically, as several builds share the cache.
void writeFile(const Path& path, std::string_view bytes);

/// A name beside `path` that no other process uses.
Path scratchPath(const Path& path);

/// Runs a program from the PATH, without a shell, and waits for it to succeed.
void run(std::vector<std::string> command);

} // namespace solvenna::packer
