// Starts a slot game on the desktop: loads its movies, logs in and builds the slot, whose bonus movies and sounds then
// load while it is played. Afterwards it brings the game's errors to the host.
#pragma once

#include "engine/core/ITask.h"
#include "platform/core/Time.h"

#include <functional>

namespace solvenna::engine {

class AutoCodedClassLoader;
class CModuleManager;
class ILoadManager;

class SlotGameTask : public ITask {
public:
    explicit SlotGameTask(CModuleManager& manager);

    void init() override { StartCoreLoad(); }
    void stopLoading() override;
    void Process(const std::vector<Value>& /*args*/) override {}
    void SetBalance(double balance) override;
    void SetJackpot(double jackpot) override;
    void OnConnectionError() override;
    void ReportError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void dispose() override;

protected:
    virtual void StartCoreLoad();
    /// Gives the animations without a rate of their own that of the casino.
    static void parseAdditionalAnimations();
    /// The art is there: connects and logs in.
    void OnLoadComplete();
    virtual void OnLogged();
    /// False, after telling the host, if the slot could not be built.
    bool StartGame();
    void startSounds();
    void ErrorLoad(const std::string& path);

private:
    using FileCallback = std::function<void(const std::string& path)>;

    ILoadManager& newQueue(Callback onComplete, std::function<void(double)> onProgress = {});
    Ref<AutoCodedClassLoader> loadMovie(ILoadManager& queue, const std::string& name, const FileCallback& onError);
    void StartLoad();
    void startLoadBonusGames();
    void startLoadSounds();
    void buildSlot();
    void OnInternalError(const std::string& code);
    void closeSession();

    Weak<CModuleManager> manager_;
    std::vector<Ref<ILoadManager>> queues_;
};

} // namespace solvenna::engine
