// The sounds of the spin cycle: the spin, each reel's stop, the ambient loops and the fade-in at the start. Its static
// part serves the whole slot, and does nothing while there is no controller: the queue that lets the most important
// win sound play, and the rule by which a big win is reported to the lobby.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class ISoundChannel;

class CSlotSoundsController final : public CSlotBaseController, public SlotSoundsMessages {
public:
    static constexpr int START_SOUNDS_FADE = 1;
    static constexpr Seconds FADE_TIME = 3s;

    // The lower, the more important.
    static constexpr double FEATURE_SYMBOL_PRIORITY = 1.5;
    static constexpr double SCATTER_SYMBOL_PRIORITY = 3;
    static constexpr double FREESPIN_WIN_PRIORITY = 4;
    static constexpr double WILD_SYMBOL_PRIORITY = 5;
    static constexpr double REGULAR_SYMBOL_PRIORITY = 7;
    static constexpr double SMALL_WIN_PRIORITY = 8;
    static constexpr double LOWEST_PRIORITY = 999;

    static void addWinSound(double priority, int group, const std::string& name);
    /// Plays the most important of the queued sounds, the earliest of equals, and empties the queue. May be null.
    static ISoundChannel* playWinSoundWithCallBack();
    /// Queues the small-win sound of a spin that paid; while the win display is held it also plays "BigWin".
    static void checkWinTypeSound();
    /// Reports a big win to the lobby and holds the win display for it, once a spin. True if this call did.
    static bool processBigWins(bool isJackpot);
    /// Whether the spin is one to report, whether or not it has been.
    static bool HasBigWin(bool isJackpot);
    static void resetBGSound();

    void init() override;
    /// It stops being the one that the static calls reach.
    void dispose() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    struct PriorityStruct {
        double priority;
        int group;
        std::string name;
    };

    static CSlotSoundsController* current();

    void fadeIn();
    void playMainAmbient();
    void onSpinStart();
    void playSpinSound();
    void onSpinEnd();
    void playReelStop(int reel);
    bool isPlainStopHeard(int reel);
    bool isScatterStop(int reel, int symbol) const;
    void onFreeSpinsStart();
    void onFreeSpinsEnd();
    void playFreeSpinIntro();
    void playFreeSpinAmbient();
    bool areFreeSpinsAlternative() const;
    void setSilentReels(const SilentReels& reels);

    std::vector<PriorityStruct> winSounds_;
    std::vector<int> silentReels_;
    bool bigWinSent_ = false;
    bool symbolStopSounds_ = true;
    bool autoMode_ = false;
};

} // namespace solvenna::engine
