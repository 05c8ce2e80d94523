// Holds the lobby's one scene, whose named children are the places of the panels, the grid, the game and the windows.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class LobbyView : public Module {
public:
    // The layers, from the bottom. The background lies below them, the bottom panel just above the grid, and the
    // tooltip on top.
    static constexpr std::string_view GAME_WINDOW_CONTAINER = "gameWindowContainer";
    static constexpr std::string_view PANEL_TOP = "panelTop";
    static constexpr std::string_view GAMES_CATEGORIES = "gamesCategories";
    static constexpr std::string_view WINDOWS_SHADE = "windowsShade";
    static constexpr std::string_view WINDOWS_CONTAINER = "windowsContainer";
    static constexpr std::string_view WAIT = "wait";
    static constexpr std::string_view ALERTS_SHADE = "alertsShade";
    static constexpr std::string_view ALERTS_CONTAINER = "alertsContainer";

    void init() override;
    void remove() override;

    Clip& getGraphic() const { return *graphic_; }
    /// Null if there is none, as for the grid while a game runs.
    Clip* getChild(std::string_view childName) const { return graphic_->find<Clip>(childName); }
    /// Throws where getChild() gives null.
    Clip& layer(std::string_view childName) const { return graphic_->child<Clip>(childName); }
    /// Despite the name, the child is drawn just in front of the named one.
    void addChildBehindOf(DisplayObject& child, std::string_view behindClipName) const;

private:
    Ref<Clip> graphic_;
};

} // namespace solvenna::lobby
