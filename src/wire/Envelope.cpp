/*
 * Wraps a JSON text for posting by enciphering it and putting it into a form field, and unwraps it
 * in the reverse order.
 */
#include "wire/Envelope.h"

#include "wire/CryptUtil.h"
#include "wire/Form.h"

namespace wire {

std::string SealRequest(std::string_view json, std::string_view passPhrase)
{
    return EncodeForm(EnvelopeField, CryptUtil::AESEncryptString(json, passPhrase));
}

std::optional<std::string> OpenRequest(std::string_view body, std::string_view passPhrase)
{
    const std::optional<std::string> field = FormField(body, EnvelopeField);
    // A missing field and a failed decryption both come out as the same empty result.
    return field ? CryptUtil::AESDecryptString(*field, passPhrase) : std::nullopt;
}

}  // namespace wire
