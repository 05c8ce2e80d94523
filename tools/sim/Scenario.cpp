/*
 * Reads scenario text into one flat list of steps. `Scanner` walks the text once, character by
 * character, and yields a step at a time; `append` drops the blank ones and puts the steps of an
 * included file where the include stood. `append` and `include` call each other, passing the depth
 * along to stop a circle.
 */
#include "sim/Scenario.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace solvenna::sim {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

/// Cuts a file into steps, and steps into words.
class Scanner {
public:
    Scanner(std::string_view text, std::string path) : text_(text), path_(std::move(path)) {}

    bool atEnd() const { return at_ >= text_.size(); }

    /// The next line; a step without words when it is blank.
    Step step() {
        // Kept for the whole step, so an error in JSON that runs over several lines names the line
        // where the step began.
        place_ = path_ + ":" + std::to_string(line_);
        Step step{.words = {},
                  .place = place_,
                  .source = std::string(text_.substr(at_, text_.find('\n', at_) - at_)),
                  .folder = std::filesystem::path(path_).parent_path()};
        for (skipBlanks(); peek() != '\n'; skipBlanks()) {
            step.words.push_back(word());
        }
        take();
        return step;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

    // The end of the text reads as a line break, so the loops that stop at one need no test of
    // their own for the end.
    char peek() const { return atEnd() ? '\n' : text_[at_]; }

    char take() {
        const char c = peek();
        // Line numbers stay right because every line break is passed through here, also those
        // inside JSON.
        line_ += c == '\n' ? 1 : 0;
        ++at_;
        return c;
    }

    void skipBlanks() {
        while (isBlank(peek())) {
            take();
        }
        skipComment();
    }

    void skipComment() {
        if (peek() == '#') {
            // Stops before the line break, which still has to end the step and be counted.
            at_ = std::min(text_.find('\n', at_), text_.size());
        }
    }

    Word word() {
        if (peek() == '{' || peek() == '[') {
            return {json(), Word::Kind::Json};
        }
        Word word{{}, peek() == '"' ? Word::Kind::Quoted : Word::Kind::Bare};
        // Quotes may stand inside a bare word: name="two words" is the single word name=two words.
        // A # inside a word is kept, since comments are looked for between words.
        while (!isBlank(peek()) && peek() != '\n') {
            word.text += peek() == '"' ? unescape(quoted()) : std::string(1, take());
        }
        return word;
    }

    /// A text in double quotes, as it is written.
    std::string quoted() {
        std::string text(1, take());
        // A backslash escapes the next character unless it is escaped itself. In "a\\" the second
        // backslash is escaped, so the quote after it closes the text.
        for (bool escaped = false;; escaped = !escaped && text.back() == '\\') {
            if (peek() == '\n') {
                throw Error(place_ + ": a quote is not closed");
            }
            text += take();
            if (text.back() == '"' && !escaped) {
                return text;
            }
        }
    }

    static std::string unescape(std::string_view quoted) {
        std::string text;
        // Leaves out the quotes at both ends. \n becomes a line break, and any other escaped
        // character stands for itself.
        for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
            const bool escaped = quoted[i] == '\\';
            const char c = escaped ? quoted[++i] : quoted[i];
            text += escaped && c == 'n' ? '\n' : c;
        }
        return text;
    }

    /// Runs to the matching bracket, over as many lines as that takes.
    std::string json() {
        std::string text;
        int depth = 0;
        do {
            skipComment();
            if (atEnd()) {
                throw Error(place_ + ": a bracket is not closed");
            }
            const char c = peek();
            depth += (c == '{' || c == '[' ? 1 : 0) - (c == '}' || c == ']' ? 1 : 0);
            // A quoted text is taken whole, so brackets in it do not change the depth. It keeps
            // its quotes and escapes, because the result must still be JSON.
            text += c == '"' ? quoted() : std::string(1, take());
        } while (depth > 0);
        return text;
    }

    std::string_view text_;
    std::string path_;
    std::string place_;
    std::size_t at_ = 0;
    int line_ = 1;
};

void append(Scenario& scenario, std::string_view text, const std::string& path, int depth);

void include(Scenario& scenario, const Step& step, int depth) {
    if (step.words.size() != 2) {
        throw Error(step.place + ": write \"include FILE\"");
    }
    // The first file has depth 0, so 16 includes can nest and the next one fails.
    if (depth == MAX_INCLUDE_DEPTH) {
        throw Error(step.place + ": the includes go round in a circle");
    }
    // Relative to the file that holds the step: "../c" in folder "a/b" is "a/c".
    const std::string path = (std::filesystem::path(step.folder) / step.words[1].text).lexically_normal();
    if (!std::filesystem::is_regular_file(path)) {
        throw Error(step.place + ": there is no file " + path);
    }
    append(scenario, readWholeFile(path), path, depth + 1);
}

void append(Scenario& scenario, std::string_view text, const std::string& path, int depth) {
    for (Scanner scanner(text, path); !scanner.atEnd();) {
        Step step = scanner.step();
        if (step.words.empty()) {
            continue;
        }
        if (step.words.front().is("include")) {
            include(scenario, step, depth);
        } else {
            scenario.push_back(std::move(step));
        }
    }
}

} // namespace

Scenario parseScenario(std::string_view text, const std::string& path) {
    Scenario scenario;
    append(scenario, text, path, 0);
    return scenario;
}

Scenario readScenario(const std::string& path) {
    return parseScenario(readWholeFile(path), path);
}

std::string readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens like a file, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw Error("cannot read " + path);
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace solvenna::sim
