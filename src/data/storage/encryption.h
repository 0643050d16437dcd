// AES-128 in CBC mode under a key text, with a random initialisation vector ahead of each message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here authenticates a message: the checksum finds accidents and wrong keys, not forgery.
namespace Core::Encryption {

using Bytes = std::vector<std::uint8_t>;

// The key is the first 16 bytes of `key`, padded with zeros.
Bytes Encrypt(const Bytes& plain, std::string_view key);
// Throws when the bytes are no message under that key.
Bytes Decrypt(const Bytes& message, std::string_view key);

// The text forms carry the message as Base64. A failed decryption is logged and answers the empty text.
std::string Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view message, std::string_view key);
// `report` hears true once the Base64 has been decoded, and false when decoding or decryption fails.
std::string Decrypt(std::string_view message, std::string_view key, const std::function<void(bool)>& report);
inline std::string EncryptNetworkMessage(std::string_view text, std::string_view key) {
  return Encrypt(text, key);
}
inline std::string DecryptNetworkMessage(std::string_view message, std::string_view key) {
  return Decrypt(message, key);
}

// 32 upper-case hexadecimal digits.
std::string GetMD5Hash(const Bytes& bytes);
std::string GetMD5Hash(std::string_view text);

std::string EncryptWithChecksum(std::string_view text, std::string_view key);
// False, with `result` empty, unless the decrypted text matches its checksum.
bool DecryptWithChecksum(std::string_view encryptedText, std::string_view key, std::string& result);

}  // namespace Core::Encryption
