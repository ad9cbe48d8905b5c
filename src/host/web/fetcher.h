#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace host {

using RealTime = std::chrono::steady_clock;

struct Reply {
    long status = 0;
    /// Where the request ended up, after redirects.
    std::string location;
    std::string content_type;
    std::string body;

    bool ok() const { return status / 100 == 2; }
};

/// Runs GET requests side by side, without ever waiting unless it is asked to. It outlives its transfers.
class Fetcher {
public:
    Fetcher();

    /// Does whatever the network is ready for.
    void step();
    /// Sleeps until there may be more to do, for a moment at most.
    void await_activity();

private:
    friend class Transfer;

    std::unique_ptr<void, void (*)(void*)> multi_;
};

/// One GET, until it is destroyed. Only http and https are spoken, also after a redirect; other addresses are done
/// at once.
class Transfer {
public:
    static constexpr std::size_t largest_body = std::size_t{2} << 20U;
    /// A reply that takes longer than this, all told, has failed: an ad that has not come by then is not coming.
    static constexpr std::chrono::milliseconds longest{10'000};

    Transfer(Fetcher& fetcher, const std::string& url, std::chrono::milliseconds time_out = longest);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool done() const { return done_; }
    /// The whole reply, whatever its status. Nothing while it is under way, or when it broke off or was too large.
    std::optional<Reply>& reply() { return reply_; }

private:
    friend class Fetcher;

    static std::size_t receive(const char* data, std::size_t size, std::size_t count, void* transfer);
    void finish(bool whole);

    Fetcher& fetcher_;
    std::string url_;
    std::unique_ptr<void, void (*)(void*)> easy_;
    std::string body_;
    bool done_ = false;
    std::optional<Reply> reply_;
};

}  // namespace host
