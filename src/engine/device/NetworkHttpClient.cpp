/*
 * Carries HTTP requests over libcurl on the caller's thread: Send registers a request, and Poll
 * moves all of them on as far as they go without waiting. Received bytes gather in m_Running,
 * keyed by the curl handle, and reach the caller's HttpTransfer when the request ends. Finished
 * requests, abandoned ones and those left at destruction all leave the map through Drop.
 */
#include "engine/device/HttpClient.h"

#include <curl/curl.h>

#include <map>

namespace engine {

namespace {

constexpr size_t LargestBody = 64 << 20;

std::string Escape(CURL* request, const std::string& text)
{
    char* escaped = curl_easy_escape(request, text.data(), static_cast<int>(text.size()));
    std::string result = escaped;
    curl_free(escaped);
    return result;
}

size_t Receive(char* data, size_t /*itemSize*/, size_t size, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // libcurl takes a count other than the one it offered as a failure and ends the transfer. A
    // body of exactly 64 MiB passes; one byte more fails.
    if (body.size() + size > LargestBody)
        return 0;
    body.append(data, size);
    return size;
}

// Runs all transfers on one libcurl multi handle, which also keeps connections open between them.
class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient() : m_Multi(curl_multi_init()) {}
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    ~NetworkHttpClient() override
    {
        while (!m_Running.empty())
            Drop(m_Running.begin()->first);
        curl_multi_cleanup(m_Multi);
    }

    void Poll() override
    {
        for (auto next = m_Running.begin(); next != m_Running.end();) {
            // Steps on before Drop, which erases this entry and invalidates its iterator.
            const auto& [request, running] = *next++;
            if (running.transfer.expired())
                Drop(request);
        }
        if (m_Running.empty())
            return;

        int count = 0;
        curl_multi_perform(m_Multi, &count);
        // Handle and result go by value, because Finish drops the request and the message does not
        // outlive that.
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count))
            Finish(message->easy_handle, message->data.result);
    }

private:
    struct Running {
        std::weak_ptr<HttpTransfer> transfer;
        std::string body;
    };

    void Send(const std::string& url, const HttpForm* form, std::weak_ptr<HttpTransfer> transfer) override
    {
        CURL* request = curl_easy_init();
        // libcurl keeps a pointer to the body below. Entries of a std::map do not move when others
        // come or go, so it stays valid.
        Running& running = m_Running[request] = {std::move(transfer)};
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Turns a status of 400 or more into a failed result, which Finish reports as the error.
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &running.body);
        if (form) {
            std::string fields;
            // The pairs a=1 and b=x y become a=1&b=x%20y.
            for (const auto& [name, value] : *form)
                fields += (fields.empty() ? "" : "&") + Escape(request, name) + '=' + Escape(request, value);
            // libcurl has to take a copy, since the string dies at the end of this block.
            curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, fields.c_str());
        }
        curl_multi_add_handle(m_Multi, request);
    }

    void Finish(CURL* request, CURLcode result)
    {
        Running& running = m_Running.at(request);
        if (const auto transfer = running.transfer.lock())
            *transfer = {true, result == CURLE_OK ? "" : curl_easy_strerror(result), std::move(running.body)};
        Drop(request);
    }

    void Drop(CURL* request)
    {
        curl_multi_remove_handle(m_Multi, request);
        m_Running.erase(request);
        curl_easy_cleanup(request);
    }

    CURLM* m_Multi;
    std::map<CURL*, Running> m_Running;
};

}  // namespace

std::unique_ptr<HttpClient> MakeNetworkHttpClient()
{
    return std::make_unique<NetworkHttpClient>();
}

}  // namespace engine
