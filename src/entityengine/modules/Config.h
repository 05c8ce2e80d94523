// Reads the embedded configuration, <values><item name="..." value="..."/>...</values>, and applies its stage settings.
#pragma once

#include "entityengine/Module.h"
#include "platform/core/Xml.h"

namespace solvenna::entityengine {

class Config : public Module {
public:
    explicit Config(std::string configData) : configData_(std::move(configData)) {}

    void init() override;

    const Xml& getXML() const { return xml_; }

    /// A document's values by name. Of two items with one name the later counts.
    static Value itemsOf(const Xml& document);

private:
    std::string configData_;
    Xml xml_;
};

} // namespace solvenna::entityengine
