/*
 * Sends one batch as a single blocking POST on a libcurl handle that lives only for the call, and
 * boils the outcome down to a bool.
 */
#include "platform/AnalyticsUpload.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

namespace platform {
#ifdef __EMSCRIPTEN__
// The browser build has no libcurl: an upload fails there as an unreachable endpoint does.
bool PostAnalyticsLines(const std::string&, const std::string&) { return false; }
#else
namespace {
// Claims every byte of the reply as consumed; libcurl fails the transfer on any other count, and
// with no callback it would print the reply to stdout.
size_t ignore(char*, size_t size, size_t n, void*) { return size * n; }
}  // namespace

bool PostAnalyticsLines(const std::string& endpoint, const std::string& body) {
    CURL* c = curl_easy_init();
    if (!c) return false;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-ndjson");
    curl_easy_setopt(c, CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // Keeps libcurl from using signals for its timeouts, since the call runs on a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying, so `body` must stay unchanged until the transfer
    // ends.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ignore);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "fashion-stage/" FS_VERSION);
    CURLcode rc = curl_easy_perform(c);
    // Stays 0 when no HTTP answer came, which fails the 2xx test.
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    return rc == CURLE_OK && status >= 200 && status < 300;
}

#endif

}  // namespace platform
