#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace service {

enum class Fault {
    none,
    /// Status 500, with an error page.
    error,
    /// Status 404, with an error page.
    missing,
    /// The connection breaks off in the middle of the reply.
    drop,
    /// No reply until the fault is changed.
    stall,
    /// A reply without end.
    huge,
    /// A good title, and then tag soup and stray bytes.
    malformed,
};

struct Answer {
    std::string body;
    std::string type = "text/html; charset=utf-8";
    int status = 200;
    /// For a redirect.
    std::string location;
};

/// A stand-in for the app service and the push host, on this machine only. It serves until it is destroyed.
class Service {
public:
    /// Port 0 is any free one. Throws when the port is taken.
    explicit Service(int port = 0);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// HOST:PORT, as the game's settings take it.
    const std::string& host() const { return host_; }

    /// From now on, the paths that contain `path_part` have this fault, and all others none.
    void set_fault(Fault fault, std::string path_part = "");
    /// Replaces or adds the page at `path`.
    void serve(const std::string& path, Answer answer);
    /// The path and query of each request since the last call, exactly as they were sent.
    std::vector<std::string> take_requests();

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::string host_;
    std::thread listener_;

    std::mutex mutex_;
    std::condition_variable fault_changed_;
    Fault fault_ = Fault::none;
    std::string faulty_paths_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
};

}  // namespace service
