// The encrypted form of requests and replies. A login is encrypted with the password's digest and carries a fresh key,
// which the server uses from its reply on; a configured key, where there is one, serves for everything but the login.
#pragma once

#include "platform/core/Bytes.h"
#include "platform/net/Url.h"

namespace solvenna::engine {

/// A key that there is none of is "".
struct CipherSettings {
    std::string encryptPage;
    std::string sessionKey;
    std::string cipherKey;
};

class RequestCipher {
public:
    /// The address, with its query, that carries this request; nothing while there is no usable key.
    std::optional<std::string> encryptRequest(std::string_view url, UrlVariables variables,
                                              const CipherSettings& settings);
    std::optional<Bytes> decryptReply(std::string_view text);

private:
    /// Goes in the clear, and tells the server whose key to use.
    std::string keyLogin;
    std::string KeyCipherCurrent;
    std::string KeyCipherFuture;
};

} // namespace solvenna::engine
