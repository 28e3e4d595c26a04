#pragma once
#include <string>

namespace platform {

// Posts a batch of event-log lines to the analytics endpoint over libcurl: http or https
// only, no redirects, a 10-second bound on the whole transfer. Blocks: the event log's worker
// calls it. True when the server answered 2xx.
bool PostAnalyticsLines(const std::string& endpoint, const std::string& body);

}  // namespace platform
