#pragma once

#include "service/service.h"

namespace service {

using Query = std::multimap<std::string, std::string>;

/// What the service at `host` has at `path`. Every ad is for an invented app, and links to that app's page there.
Answer sample_page(const std::string& host, const std::string& path, const Query& query);
Answer error_page(int status);

}  // namespace service
