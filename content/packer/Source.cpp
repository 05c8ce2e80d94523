#include "Source.h"

#include "Cache.h"

#include <algorithm>

namespace solvenna::packer {
namespace {

/// Jsonnet allows only a literal after `import` and `importstr`, so a scan of the text finds every import. What
/// merely looks like one, in a comment say, costs a needless rebuild at worst.
std::vector<std::string> importedNames(const std::string& text) {
    constexpr std::string_view KEYWORD = "import";
    std::vector<std::string> names;
    for (auto at = text.find(KEYWORD); at != std::string::npos; at = text.find(KEYWORD, at + 1)) {
        const auto open = text.find_first_not_of("str \t\r\n", at + KEYWORD.size());
        if (open != std::string::npos && (text[open] == '\'' || text[open] == '"')) {
            names.push_back(text.substr(open + 1, text.find_first_of("'\"\n", open + 1) - open - 1));
        }
    }
    return names;
}

} // namespace

Source::Source(const Path& file, Path library) : library_(std::move(library)) {
    add(file.lexically_normal());
}

void Source::add(const Path& file) {
    if (std::ranges::find(files_, file) != files_.end()) {
        return;
    }
    files_.push_back(file);
    const std::string text = readFile(file);
    texts_ += text + '\0';
    for (const std::string& name : importedNames(text)) {
        for (const Path& folder : {file.parent_path(), library_}) {
            if (std::filesystem::is_regular_file(folder / name)) {
                add((folder / name).lexically_normal());
                break;
            }
        }
    }
}

std::string Source::evaluate(const std::string& movieExtension) const {
    return cached(movieExtension + '\0' + texts_, [&](const Path& result) {
        // By default the interpreter spends most of its time collecting garbage.
        run({"jsonnet", "--gc-min-objects", "2000000", "--max-stack", "5000", "--jpath", library_, "--ext-str",
             "movieExtension=" + movieExtension, "--output-file", result, files_.front()});
    });
}

} // namespace solvenna::packer
