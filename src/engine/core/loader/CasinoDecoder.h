// The names of data files, each a base name with the ending of its coded or its plain form, and the decoding of movies.
#pragma once

#include "engine/shared/IVersionChecker.h"
#include "platform/core/Bytes.h"

namespace solvenna::engine {

class CasinoDecoder {
public:
    static constexpr int CODED = 0;
    static constexpr int PLAIN = 1;

    /// It outlasts any one game. The build supplies all but the checker.
    struct State {
        State();

        /// Every name passes through it, when there is one.
        Ref<IVersionChecker> versionChecker;
        bool CODED_SWF;
        Bytes movieKey;
        /// "%s" in it stands for the file's length.
        std::string moviePhrase;
        std::string configSeed;
    };
    static State& state();

    /// Forms are tried from the first up to, but without, these counts.
    static int GetSWFLen();
    static int GetPackLen() { return GetSWFLen(); }
    static int GetXMLLen();
    static int firstMovieForm();

    static std::string GenSWFName(const std::string& baseName, int form);
    static std::string GenXMLName(const std::string& baseName, int form);
    static std::string GenPackName(const std::string& baseName, int form);

    /// Decodes a stretch of a coded movie in place, and leaves any other form alone. Encoding is the same operation.
    static void Decode(Bytes& bytes, std::size_t start, std::size_t length, int form);
};

} // namespace solvenna::engine
