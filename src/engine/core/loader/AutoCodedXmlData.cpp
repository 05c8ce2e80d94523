/*
 * Loads a configuration document by its base name, trying one file form after another until one
 * loads, then decrypts and parses it. Each object serves one request, which starts in the
 * constructor.
 */
#include "engine/core/loader/AutoCodedXmlData.h"

#include "engine/core/EngineCore.h"
#include "engine/core/loader/CasinoDecoder.h"
#include "engine/core/loader/XMLDecryt.h"
#include "platform/core/Log.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"

namespace solvenna::engine {

AutoCodedXmlData::AutoCodedXmlData(Owner owner, std::string baseName, std::function<void(const Xml&)> onComplete,
                                   FileCallback onError, ProgressCallback onProgress)
    : baseName_(std::move(baseName)),
      onComplete_(ownedBy(owner, onComplete)),
      onError_(ownedBy(owner, std::move(onError))),
      onProgress_(ownedBy(owner, std::move(onProgress))),
      nextForm_(EngineCore::state().DEBUG || !EngineCore::state().CODED_CONFIG ? CasinoDecoder::PLAIN
                                                                               : CasinoDecoder::CODED) {
    // Without a name or a completion handler nothing is loaded and no callback runs.
    if (!baseName_.empty() && onComplete)
        tryNextForm();
}

void AutoCodedXmlData::tryNextForm() {
    // Debug mode tries the plain form first. Once that fails, the flag goes off for the whole
    // engine and the search starts at the coded form; with the flag left on, each failure would
    // return to that form without end.
    if (EngineCore::state().DEBUG && nextForm_ > CasinoDecoder::PLAIN) {
        EngineCore::state().DEBUG = false;
        nextForm_ = CasinoDecoder::CODED;
    }
    if (nextForm_ >= CasinoDecoder::GetXMLLen()) {
        onError_(baseName_);
        return;
    }
    CBinLoader::load(
        this, CasinoDecoder::GenXMLName(baseName_, nextForm_++), [this](const Bytes& bytes) { OnLoadComplete(bytes); },
        [this](const std::string&) { tryNextForm(); }, onProgress_);
}

void AutoCodedXmlData::OnLoadComplete(const Bytes& bytes) {
    Xml document;
    try {
        // A document that loaded but fails here ends the request; only a failed load moves on to
        // another form.
        document = Xml::parseDocument(XMLDecryt::decryptAES256ECB(bytes));
    } catch (const Error& error) {
        logLine(concat("AutoCodedXmlData OnLoadComplete ", error.what()));
        onError_(baseName_);
        return;
    }
    // This stays outside the try block, so an Error thrown by the handler is not taken for a
    // damaged document.
    onComplete_(document);
}

} // namespace solvenna::engine
