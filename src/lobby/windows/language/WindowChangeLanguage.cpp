/*
 * Shows the language names on a sliding panel that starts at the current one, and on saving stores
 * the picked code and asks for a restart of the lobby.
 */
#include "lobby/windows/language/WindowChangeLanguage.h"

#include "lobby/components/slider/SliderPanel.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"

namespace solvenna::lobby {

WindowChangeLanguage::WindowChangeLanguage(bool shade) : BaseWindow(ArtDef::WINDOW_CHANGE_LANGUAGE, shade, true) {
    setTextByKey(TITLE_TF, LocalDef::WINDOW_CHANGE_LANGUAGE_TITLE);
    addButton("saveBtn", LocalDef::BUTTON_SAVE, [this] { save(); });

    const auto& codes = LocaleManager::LOCALE;
    const auto& names = LocaleManager::LOCALE_NAMES;
    // Codes and names are matched by position, so the index of the code also picks the name. If
    // the current language is third among the codes, the panel starts at 2.
    const auto current = std::find(codes.begin(), codes.end(), LocaleManager::langId()) - codes.begin();
    languages_ = make<SliderPanel>(graphicMC->child<Container>("selectLangPanel"),
                                   std::vector<Value>(names.begin(), names.end()), static_cast<int>(current));
    languages_->init();
}

void WindowChangeLanguage::save() {
    const std::string code(at(LocaleManager::LOCALE, languages_->getSelectedId(), "the languages"));
    // Saving the language that is already in use just closes the window, without a restart.
    if (code == LocaleManager::langId()) {
        closeWindows();
        return;
    }
    // The code is stored before the restart is announced, so that the new start can find it.
    getModule<SOManager>().setLangId(code);
    dispatch(MsgDef::LOBBY_RESTART);
}

void WindowChangeLanguage::remove() {
    languages_->remove();
    BaseWindow::remove();
}

} // namespace solvenna::lobby
