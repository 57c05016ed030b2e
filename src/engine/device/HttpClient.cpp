/*
 * Starts requests and hands back a transfer to watch; network ones go through Send, while local
 * files are read at once and come back already done.
 */
#include "engine/device/HttpClient.h"

#include "engine/base/Files.h"

namespace engine {

HttpTransferPtr HttpClient::Get(const std::string& url)
{
    constexpr std::string_view FileScheme = "file://";

    auto transfer = std::make_shared<HttpTransfer>();
    if (!url.starts_with(FileScheme))
        Send(url, nullptr, transfer);
    else if (auto bytes = ReadFile(url.substr(FileScheme.size())))
        *transfer = {.done = true, .body = std::move(*bytes)};
    else
        *transfer = {.done = true, .error = "the file cannot be read"};
    return transfer;
}

HttpTransferPtr HttpClient::Post(const std::string& url, const HttpForm& form)
{
    auto transfer = std::make_shared<HttpTransfer>();
    // Send gets a weak pointer, so it is the caller's pointer that keeps the transfer wanted.
    Send(url, &form, transfer);
    return transfer;
}

}  // namespace engine
