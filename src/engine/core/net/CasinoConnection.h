// The engine's connections. Each request is tried up to ten times, five seconds each, under one "nocache" value, by
// which the server tells a retry from a new request. The three kinds differ in how they read the reply.
#pragma once

#include "engine/core/net/ICasinoConnection.h"
#include "platform/core/Connection.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Time.h"

#include <optional>

namespace solvenna::engine {

class CCasinoShared;
class IURLLoader;

class CasinoBinConnection : public ICasinoConnection {
public:
    static constexpr Seconds TRY_TIMEOUT = 5000ms;
    static constexpr int MAGIC_LEGACY_TRY_NUM = 10;

    /// `onError` runs when a request has failed for good. The connection is disposed when `owner` ends.
    CasinoBinConnection(Owner owner, Callback onError, CCasinoShared& shared);
    ~CasinoBinConnection() override;

    void sendRequest(const std::string& url, const UrlVariables& params, ReplyHandler onLoaded) override;
    bool isPending() const override { return timeOut_.isActive(); }
    void dispose() override;

    /// `onStart` runs as the third try goes out; `onEnd` with every reply and before the final failure.
    void addOnConnectionProblemsCallback(Callback onStart, Callback onEnd);

    /// Drops the try in flight.
    void reset();

protected:
    /// What the caller gets for these bytes; nothing if they are unreadable, which fails the try.
    virtual std::optional<Value> onDataLoaded(const std::string& bytes) const;

private:
    void sendTry();
    void receive(const std::string& bytes);
    void processError();
    void endProblems();

    Weak<CCasinoShared> shared_;
    Callback onError_;
    Callback onProblemsStart_;
    Callback onProblemsEnd_;
    OwnedCallback<const Value&> onLoaded_;
    std::string url_;
    UrlVariables variables_;
    Ref<IURLLoader> transport_;
    Connection timeOut_;
    Ref<Registration> tie_;
    int _repeatCount = 0;
    bool _connProblems = false;
};

class CasinoJSONConnection : public CasinoBinConnection {
public:
    using CasinoBinConnection::CasinoBinConnection;

protected:
    std::optional<Value> onDataLoaded(const std::string& bytes) const override;
};

/// Hands on a well-formed document as its compact text.
class CasinoXMLDocumentConnection : public CasinoBinConnection {
public:
    using CasinoBinConnection::CasinoBinConnection;

protected:
    std::optional<Value> onDataLoaded(const std::string& bytes) const override;
};

} // namespace solvenna::engine
