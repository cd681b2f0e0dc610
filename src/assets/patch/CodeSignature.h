#pragma once

#include <string>
#include <string_view>

// The game-code file's signature: Ed25519 over the file's bytes, the signer's public key a build
// setting (64 hexadecimal digits). An empty or malformed key verifies nothing.
namespace CodeSignature {

bool Verify(std::string_view bytes, std::string_view signature, std::string_view publicKeyHex);

}  // namespace CodeSignature
