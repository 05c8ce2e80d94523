// A movie loader that decodes the file first, a block at a time so that frames go on, and keeps it for a reload.
#pragma once

#include "engine/basecore/loader/CBinDataClassLoader.h"

#include <optional>

namespace solvenna::engine {

class CIterativeProcessData;

class CCodedClassLoader final : public CBinDataClassLoader {
public:
    /// `form` is the name form that the file has, coded or plain.
    CCodedClassLoader(Owner owner, ILoadManager& queue, const std::string& fileName, FileCallback onError, int form);

    /// Does nothing if the file never came.
    void Reload();

private:
    void Init(const Bytes& bytes, Callback done) override;

    int form_;
    Ref<CIterativeProcessData> decoding_;
    std::optional<Bytes> data_;
};

} // namespace solvenna::engine
