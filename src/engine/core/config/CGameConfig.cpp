/*
 * Builds the download list of a game table entry: base names become names of coded files, and a
 * module entry fills its list from its own element as it is constructed.
 */
#include "engine/core/config/CGameConfig.h"

#include "engine/basecore/xml/CXmlObjectReader.h"
#include "engine/core/loader/CasinoDecoder.h"

namespace solvenna::engine {

namespace {

using ModuleRecord = CCasinoModuleConfig::Record;

const XmlMembers<ModuleRecord> MODULE_MEMBERS{{&ModuleRecord::Id, "id"},
                                              {&ModuleRecord::Src, "src"},
                                              {&ModuleRecord::Pack, "pack"},
                                              {&ModuleRecord::Type, "type"},
                                              {&ModuleRecord::Caption, "caption"}};

} // namespace

// With the GameVO gone, CCasinoConfig::GetGameConfig no longer takes this entry for a slot game.
// The ready mark stays as it was.
void CGameConfig::dispose() {
    game_.reset();
    filesToDownload_.clear();
}

void CGameConfig::PushSWFToDownload(const std::string& name) {
    if (!name.empty())
        filesToDownload_.push_back(CasinoDecoder::GenSWFName(name, CasinoDecoder::CODED));
}

void CGameConfig::PushPackToDownload(const std::string& name) {
    if (!name.empty())
        filesToDownload_.push_back(CasinoDecoder::GenPackName(name, CasinoDecoder::CODED));
}

CCasinoModuleConfig::CCasinoModuleConfig(const Xml& element)
    : record_(CXmlObjectReader::ReadObject(element, MODULE_MEMBERS)) {
    // The SWF goes into the list before the pack; either is left out when its attribute is empty.
    PushSWFToDownload(record_.Src);
    PushPackToDownload(record_.Pack);
}

} // namespace solvenna::engine
