// The lobby's art by name: the classes that the application carries, and pools of loaded content files.
#pragma once

#include "lobby/Framework.h"
#include "lobby/LobbyArt.h"
#include "lobby/def/ArtDef.h"

#include <map>

namespace solvenna::lobby {

class ResourcesManager : public Module, public ArtDef {
public:
    void remove() override;

    static bool hasClass(std::string_view className);
    /// Logs a name that is not found.
    static std::optional<ArtClass> getClass(std::string_view className);
    /// Throws for a name that is not found.
    static Ref<Clip> getClassInstance(std::string_view className);
    /// An empty clip for a name that is not found.
    static Ref<Clip> getMovieOrTemp(std::string_view className);

    void addResource(const std::string& resName, Ref<Clip> resObject);
    bool hasResources(const std::vector<std::string>& names) const;
    /// Takes the newest object out of the pool; empty if there is none.
    Ref<Clip> getResourceInstance(const std::string& resourceName);
    void removeResourceInstance(const std::string& resourceName, const Clip& instance);

    /// Repeats the object's presses, releases and moves on the stage, where the sliders listen.
    void fixEvents(DisplayObject& resObject);
    void fixEventsRemove(DisplayObject& resObject);

private:
    std::map<std::string, std::vector<Ref<Clip>>> resources_;
};

} // namespace solvenna::lobby
