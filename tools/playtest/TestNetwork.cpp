/*
 * Holds each request in a queue with a frame countdown and answers it from Poll, which calls the
 * carrier on the spot and writes the result back if the requester still keeps its transfer. One
 * fault can be armed at a time, and it is used up as matching requests are carried, not as they
 * are sent.
 */
#include "playtest/TestNetwork.h"

#include <algorithm>

namespace playtest {

using engine::HttpForm;
using engine::HttpTransfer;

void TestNetwork::Spoil(Fault fault, int count, std::string addressPart)
{
    m_Fault = fault;
    m_FaultsLeft = count;
    m_FaultAddress = std::move(addressPart);
}

void TestNetwork::Poll()
{
    for (Pending& request : m_Pending) {
        // With a delay of 0 the next Poll carries the request, with 2 the third does. The carrying
        // poll leaves the count at -1, which is how the erase below knows it.
        if (request.framesLeft-- > 0)
            continue;
        HttpTransfer answer = Carry(request);
        if (const auto transfer = request.transfer.lock())
            *transfer = std::move(answer);
    }
    std::erase_if(m_Pending, [](const Pending& request) { return request.framesLeft < 0; });
}

void TestNetwork::Send(const std::string& url, const HttpForm* form, std::weak_ptr<HttpTransfer> transfer)
{
    m_Pending.push_back({url, form ? std::optional(*form) : std::nullopt, std::move(transfer), m_Delay});
}

HttpTransfer TestNetwork::Carry(const Pending& request)
{
    const HttpTransfer broken{.done = true, .error = "the connection was cut"};

    const Fault fault = TakeFault(request.url);
    // Hang and Cut return before the carrier is called, so neither the server nor the watcher sees
    // the request.
    if (fault == Fault::Hang)
        return {};
    if (fault == Fault::Cut)
        return broken;

    const HttpForm* form = request.form ? &*request.form : nullptr;
    HttpTransfer answer = m_Carrier(request.url, form);
    if (m_Watcher)
        m_Watcher(request.url, form, answer);
    // The watcher has already seen the reply whole; only the game gets the damaged one.
    if (fault == Fault::Garble)
        std::ranges::reverse(answer.body);
    return fault == Fault::LoseReply ? broken : answer;
}

TestNetwork::Fault TestNetwork::TakeFault(const std::string& url)
{
    if (m_FaultsLeft == 0 || url.find(m_FaultAddress) == std::string::npos)
        return Fault::None;
    --m_FaultsLeft;
    return m_Fault;
}

}  // namespace playtest
