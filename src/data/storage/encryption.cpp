/*
 * Turns bytes or text into encrypted messages and back through OpenSSL. Encryption puts a fresh
 * random vector first and the ciphertext behind it, and the text forms wrap both in Base64;
 * decryption peels these layers off in reverse. Faults are thrown through Demand. The text form of
 * Decrypt catches them, so DecryptWithChecksum sees a failure as empty text.
 */
#include "data/storage/encryption.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>

#include "core/logging/core_logger.h"

namespace Core::Encryption {
namespace {

constexpr int BlockSize = 16;

// The values matter: RunCipher hands them to EVP_CipherInit_ex, which takes 0 for decryption and 1
// for encryption.
enum Direction { Decrypting, Encrypting };

void Demand(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

Bytes RunCipher(Direction direction, std::span<const std::uint8_t> input, std::string_view keyText,
                const std::uint8_t* vector) {
  std::array<std::uint8_t, BlockSize> key{};
  std::ranges::copy(keyText.substr(0, BlockSize), key.begin());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32. One spare block
  // covers that.
  Bytes output(input.size() + BlockSize);
  int body = 0;
  int tail = 0;
  // A wrong key shows only in the padding that the last call checks, and by chance wrong bytes can
  // pass as padding.
  Demand(cipher &&
             EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), vector, direction) &&
             EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(),
                              static_cast<int>(input.size())) &&
             EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail),
         "the message or its key is wrong");
  output.resize(body + tail);
  return output;
}

std::string ToBase64(const Bytes& bytes) {
  // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock appends
  // but does not count: 32 bytes need 45, of which 44 are returned.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text) {
  Bytes bytes(text.size() + 1);
  const int length = EVP_DecodeBlock(bytes.data(), ToBytes(text).data(), static_cast<int>(text.size()));
  // The library decodes padding as zeros.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The length is -1 for malformed text, which fails even without padding. 44 characters ending in
  // one '=' decode to 33 bytes, of which 32 are kept.
  Demand(length >= padding, "the message is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

Bytes Encrypt(const Bytes& plain, std::string_view key) {
  Bytes message(BlockSize);
  Demand(RAND_bytes(message.data(), BlockSize) == 1, "there are no random numbers");
  // The vector is read from the front of the message, so the cipher must finish before appending
  // can move the message's storage.
  std::ranges::copy(RunCipher(Encrypting, plain, key, message.data()), std::back_inserter(message));
  return message;
}

Bytes Decrypt(const Bytes& message, std::string_view key) {
  Demand(message.size() > BlockSize, "the message is too short");
  return RunCipher(Decrypting, std::span(message).subspan(BlockSize), key, message.data());
}

std::string Encrypt(std::string_view text, std::string_view key) {
  return ToBase64(Encrypt(ToBytes(text), key));
}

std::string Decrypt(std::string_view message, std::string_view key) { return Decrypt(message, key, nullptr); }

std::string Decrypt(std::string_view message, std::string_view key, const std::function<void(bool)>& report) {
  try {
    const Bytes decoded = FromBase64(message);
    // Good Base64 under a wrong key can thus report true and then false.
    if (report) report(true);
    const Bytes plain = Decrypt(decoded, key);
    return {plain.begin(), plain.end()};
  } catch (const std::exception& failure) {
    CoreLogger::Log(std::string("Decode Exception:") + failure.what());
    if (report) report(false);
    return {};
  }
}

std::string GetMD5Hash(const Bytes& bytes) {
  std::array<std::uint8_t, 16> digest{};
  Demand(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr),
         "MD5 is not available");
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string GetMD5Hash(std::string_view text) { return GetMD5Hash(ToBytes(text)); }

std::string EncryptWithChecksum(std::string_view text, std::string_view key) {
  return Encrypt(fmt::format("{},{}", GetMD5Hash(text), text), key);
}

bool DecryptWithChecksum(std::string_view encryptedText, std::string_view key, std::string& result) {
  const std::string plain = Decrypt(encryptedText, key);
  // The digest is hexadecimal and has no comma, so the first one ends it and later commas stay in
  // the text. The empty answer of a failed decryption has none and does not match.
  const std::size_t comma = plain.find(',');
  const bool matches = comma != plain.npos && plain.substr(0, comma) == GetMD5Hash(plain.substr(comma + 1));
  result = matches ? plain.substr(comma + 1) : "";
  return matches;
}

}  // namespace Core::Encryption
