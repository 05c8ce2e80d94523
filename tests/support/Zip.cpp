/*
 * Builds an archive with libzip in simulated storage and returns the bytes of the finished file.
 */
#include "support/Zip.h"

#include "platform/simulated/SimulatedFiles.h"

#include <zip.h>

namespace solvenna::test {

Bytes makeZip(const std::vector<std::pair<std::string, Bytes>>& entries, const char* password) {
    // The library writes no file for an archive without entries.
    if (entries.empty())
        return "PK\5\6" + Bytes(18, 0);

    const SimulatedFiles files;
    files.storage().createFolder();
    const File file = files.storage() / "archive.zip";
    zip_t* archive = zip_open(file.nativePath().c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The 0 leaves the buffer with the caller. libzip does not copy it and reads it only in
        // `zip_close`, so the entries must stay unchanged until then; the loop therefore binds
        // them by reference.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (password)
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_128, password);
    }
    zip_close(archive);
    return file.read();
}

} // namespace solvenna::test
