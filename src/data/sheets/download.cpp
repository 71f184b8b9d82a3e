/*
 * Fetches a text over HTTP on a worker thread and keeps it, or the reason why that failed. The
 * constructor starts the worker, which sets the request up, drives it until it ends or a stop is
 * requested, then checks the status and the content type. The bytes go straight into the object's
 * own text as they arrive, so a failed request may leave a part of it there.
 */
#include "data/sheets/download.h"

#include <curl/curl.h>

#include <memory>

namespace duskrun {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr int kPollMs = 1000;
constexpr size_t kLongestText = 16 << 20;

size_t Append(char* bytes, size_t, size_t count, void* target) {
    std::string& text = *static_cast<std::string*>(target);
    // Answering with another count than the one given makes curl end the transfer with a write
    // error, so a text beyond 16 MiB fails instead of being cut short.
    if (text.size() + count > kLongestText) return 0;
    text.append(bytes, count);
    return count;
}

void Configure(CURL* request, const std::string& url, std::string& text) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps curl's timeouts from using signals, which do not suit a request on a worker thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &text);
}

/// Runs the request in a multi handle, which unlike a plain transfer can be woken up to stop.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so the callback is gone before the handle that it wakes is freed.
    const std::stop_callback wakeUp(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
    // Without a message the loop ended before the transfer did. The result is copied out first,
    // since removing the handle invalidates the message.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

/// Answers what went wrong, or nothing.
std::string Fetch(const std::string& url, std::string& text, const std::stop_token& stop) {
    constexpr long kOk = 200;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    Configure(request.get(), url, text);
    if (const CURLcode result = Perform(request.get(), stop); result != CURLE_OK) return curl_easy_strerror(result);

    long status = 0;
    const char* type = nullptr;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(request.get(), CURLINFO_CONTENT_TYPE, &type);
    if (status != kOk) return "HTTP " + std::to_string(status);
    // A sign-in page would read as a sheet of default rows.
    if (type && std::string_view(type).starts_with("text/html")) return "the answer is a web page";
    return {};
}

}  // namespace

std::string EscapeForUrl(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, which needs a closing zero
    // that a view may lack.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

Download::Download(std::string url) {
    // Runs once, before the first worker uses curl.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this, url = std::move(url)](const std::stop_token& stop) {
        error_ = Fetch(url, text_, stop);
        // Stored after both strings are final, so that a reader who sees true can read them
        // without a lock.
        done_ = true;
    });
}

}  // namespace duskrun
