// solvenna-pack: evaluates one Jsonnet source and writes the files that it describes. Run by the content build.
#include "Formats.h"
#include "Source.h"

#include <cstdio>
#include <sstream>

namespace solvenna::packer {
namespace {

// The fields stand in the order of the command line, because `main` fills them by position.
struct Job {
    Path source;
    Path library;
    Path outputRoot;
    Path folder; ///< Where in the output root the source's relative paths start.
    std::string movieExtension;
    Path manifest; ///< Lists what the source wrote, for the archives and for the next run.
};

std::string encode(const Path& name, const Json& value, const Json& library) {
    // A string is written as it stands, whatever the name's extension.
    if (value.is_string()) {
        return value;
    }
    // This is the name that the source gave, so ".movie" is still there to be recognised;
    // `outputPath` swaps it only in the path that is written.
    const Path ending = name.extension();
    if (ending == ".movie") {
        return encodeMovie(value, library);
    }
    if (ending == ".mp3") {
        return encodeSound(value);
    }
    if (ending == ".xml") {
        return encodeXml(value);
    }
    if (ending == ".lang") {
        return encodeLanguage(value);
    }
    return value.dump(1) + '\n';
}

Path outputPath(const Job& job, const Path& name) {
    // An absolute name starts at the output root, any other in the job's folder. With the folder
    // "lobby", "/a.xml" gives "a.xml" and "a.xml" gives "lobby/a.xml", while "../../a.xml" becomes
    // "../a.xml" and is refused.
    Path path = (name.is_absolute() ? name.relative_path() : job.folder / name).lexically_normal();
    if (path.empty() || *path.begin() == "..") {
        throw std::runtime_error("the path leaves the output folder");
    }
    return path.extension() == ".movie" ? path.replace_extension(job.movieExtension) : path;
}

/// Removes what the last run wrote and this one did not.
void removeStaleOutputs(const Job& job, const std::string& manifest) {
    if (!std::filesystem::exists(job.manifest)) {
        return;
    }
    std::istringstream lines(readFile(job.manifest));
    for (std::string line; std::getline(lines, line);) {
        // The line breaks on both sides make only whole lines match, so "a.xml" is not taken for
        // the end of "data.xml".
        if (('\n' + manifest).find('\n' + line + '\n') == std::string::npos) {
            std::filesystem::remove(job.outputRoot / line);
        }
    }
}

// A rule in Make's syntax, by which the target depends on the source and its imports. Spaces get a
// backslash, as they would otherwise separate two names.
std::string dependencyRule(const Path& target, const std::vector<Path>& files) {
    const auto escaped = [](const Path& path) {
        std::string text;
        for (const char letter : path.string()) {
            text += letter == ' ' ? "\\ " : std::string(1, letter);
        }
        return text;
    };
    std::string rule = escaped(target) + ":";
    for (const Path& file : files) {
        rule += " " + escaped(file);
    }
    return rule + '\n';
}

void pack(const Job& job) {
    const Source source(job.source, job.library);
    Json outputs = Json::parse(source.evaluate(job.movieExtension));
    if (!outputs.is_object()) {
        throw std::runtime_error("a source must yield an object that maps paths to contents");
    }
    const Json library = outputs.value("library", Json::object());
    // What is left maps paths to contents, so the library has to go or it would be written as a
    // file.
    outputs.erase("library");

    std::string manifest;
    for (const auto& [name, value] : outputs.items()) {
        try {
            const Path path = outputPath(job, name);
            writeFile(job.outputRoot / path, encode(name, value, library));
            manifest += path.string() + '\n';
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }
    // This reads the previous manifest from disk, so it must run before the new one replaces it.
    // The manifest is written last: a run that throws earlier leaves the old list for the next run
    // to compare with.
    removeStaleOutputs(job, manifest);
    writeFile(job.manifest.string() + ".d", dependencyRule(job.manifest, source.files()));
    writeFile(job.manifest, manifest);
}

} // namespace
} // namespace solvenna::packer

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fputs("usage: solvenna-pack SOURCE LIBRARY OUTPUT_ROOT FOLDER MOVIE_EXTENSION MANIFEST\n", stderr);
        return 2;
    }
    try {
        solvenna::packer::pack({argv[1], argv[2], argv[3], argv[4], argv[5], argv[6]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
