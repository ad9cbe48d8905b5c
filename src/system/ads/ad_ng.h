#pragma once

#include <string>
#include <vector>

#include "platform/http.h"
#include "stage/signal.h"

namespace mewcrest {

class Hub;

/// The NG ("no good") list: pieces of the addresses that an ad may go to inside its own view, instead of in the
/// browser. It is fetched once a run, and until then the list of an earlier run holds.
class AD_NG {
public:
    /// Starts the first attempt.
    explicit AD_NG(Hub& main);
    AD_NG(const AD_NG&) = delete;
    AD_NG& operator=(const AD_NG&) = delete;

    const std::vector<std::string>& get_ng_list() const { return ngArray_; }
    /// Whether a slot's view goes to `location` itself. Without a list it always does.
    bool keeps_inside(std::string_view location) const;

private:
    void check_start();
    void _complete(const std::string& reply);
    void _error();

    Hub& main_;
    std::vector<std::string> ngArray_;
    /// The attempt under way, if any.
    std::unique_ptr<platform::HttpRequest> request_;
    stage::Handle time_out_;
    /// Runs from the first failure on, so that all later attempts keep to its beat.
    stage::Handle retry_;
};

}  // namespace mewcrest
