// A network of either back end on the test's loop, with callbacks that record what they are given.
#pragma once

#include "platform/net/Network.h"
#include "platform/simulated/SimulatedFiles.h"
#include "support/RuntimeTest.h"

namespace solvenna::test {

template <class BackEnd>
class NetworkFixture : public RuntimeTest {
protected:
    template <class... Settings>
    explicit NetworkFixture(Settings... settings) : network(sim().loop(), files, settings...) {}

    auto recordResult() {
        return [this](const LoadResult& result) { results.push_back(result); };
    }

    auto recordProgress() {
        return [this](const LoadProgress& step) { progress.push_back(step); };
    }

    LoadResult fetch(const HttpRequest& request) {
        results.clear();
        network.send(this, request, recordResult(), recordProgress());
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(runUntil([this] { return !results.empty(); }, 600s));
        return results.at(0);
    }

    /// Writes to a socket and gives all that comes back until it ends, followed by its error if any.
    std::string converse(const std::string& host, int port, const Bytes& message) {
        std::string heard;
        const Connection connection = network.connect(this, host, port,
                                                      {.onConnected = [&](Socket& socket) { socket.write(message); },
                                                       .onData = [&](Socket&, const Bytes& bytes) { heard += bytes; },
                                                       .onClosed = [&](const std::string& error) { heard += error; }});
        EXPECT_TRUE(runUntil([&] { return !connection.isActive(); }, 600s));
        connection.cancel();
        return heard;
    }

    SimulatedFiles files;
    BackEnd network;
    std::vector<LoadResult> results;
    std::vector<LoadProgress> progress;
};

} // namespace solvenna::test
