// The real network. Nothing blocks and no callback comes from another thread: the loop polls it once a frame.
#pragma once

#include "platform/net/Network.h"

namespace solvenna {

class DesktopNetwork final : public Network {
public:
    /// A runtime on a virtual clock passes the length of a frame as `patience`. While a request is open, each frame
    /// then waits up to that long for the network, so that the application's time-outs do not race ahead of it.
    DesktopNetwork(Loop& loop, const Files& files, Seconds patience = 0s);
    ~DesktopNetwork() override;

    /// Sees every request just before it goes out, and may change it.
    void setRequestFilter(std::function<void(HttpRequest&)> filter) { filter_ = std::move(filter); }

private:
    std::unique_ptr<Transfer> startTransfer(const HttpRequest& request) override;
    std::unique_ptr<Stream> openStream(const std::string& host, int port) override;
    void poll() override;
    Seconds clock() const override;

    /// Whether any request ended or any socket connected.
    bool collectFinished();

    void* multi_;
    Seconds patience_;
    std::function<void(HttpRequest&)> filter_;
};

} // namespace solvenna
