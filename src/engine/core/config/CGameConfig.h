// The entries of the casino configuration's game table.
#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

class GameVO;

class IGameConfig : public Object {
public:
    enum class Type { SlotGame, Module };

    virtual const std::vector<std::string>& GetFilesToDownload() const = 0;
    virtual Type GetType() const = 0;
    /// Empty for anything but a slot game.
    virtual Ref<GameVO> GetGameConfig() const = 0;
    virtual bool IsReady() const = 0;
    virtual void MarkAsReady() = 0;
    virtual std::string Caption() const = 0;
    virtual void ResetState() = 0;
    virtual void dispose() = 0;
};

class CGameConfig : public IGameConfig {
public:
    const std::vector<std::string>& GetFilesToDownload() const override { return filesToDownload_; }
    Type GetType() const override { return Type::SlotGame; }
    Ref<GameVO> GetGameConfig() const override { return game_; }
    bool IsReady() const override { return ready_; }
    void MarkAsReady() override { ready_ = true; }
    std::string Caption() const override { return {}; }
    void ResetState() override { ready_ = false; }
    void dispose() override;

protected:
    /// Each adds the coded file of a base name that is not empty.
    void PushSWFToDownload(const std::string& name);
    void PushPackToDownload(const std::string& name);

    /// Filled by the subclass.
    Ref<GameVO> game_;

private:
    std::vector<std::string> filesToDownload_;
    bool ready_ = false;
};

/// The entry of a `module` element.
class CCasinoModuleConfig final : public CGameConfig {
public:
    static constexpr Type TYPE = Type::Module;

    struct Record {
        std::string Id;
        std::string Src;
        std::string Pack;
        std::string Type;
        std::string Caption;
    };

    explicit CCasinoModuleConfig(const Xml& element);

    const Record& record() const { return record_; }
    Type GetType() const override { return TYPE; }
    std::string Caption() const override { return record_.Caption; }

private:
    Record record_;
};

} // namespace solvenna::engine
