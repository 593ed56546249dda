#pragma once
// A real HTTP server on the loopback address, for tests of what the game sends.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace nettest {

/// A loopback server on a free port, run on its own thread for the test's length.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    httplib::Server& Http() { return server; }
    int Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server that already listens.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port;
    }
    void Stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

} // namespace nettest
