/*
 * Seals a record with a hash of its own properties and verifies it later. Add and Check both hash
 * what Content builds from the parsed values, so spacing in the file does not matter, but the
 * order of the properties does.
 */
#include "engine/store/record_digest.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/store/serializer.h"

namespace engine::RecordDigest {
namespace {

// The record's properties but its digest, each as its name and its value's text.
std::string Content(PropertyReader record) {
  std::string content;
  for (std::size_t i = 0; i < record.PropertyCount(); ++i) {
    // A digest cannot cover itself. Skipping it also lets Add replace an old digest instead of
    // adding a second.
    if (record.PropertyName(i) == PropertyName) continue;
    if (!content.empty()) content += ',';
    content += ToStoredText(record.PropertyName(i)) + ":" + record.PropertyValue(i).Text();
  }
  return content;
}

// 64-bit FNV-1a: every single changed byte changes it.
std::string DigestOf(std::string_view content) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // Without the cast, a byte above 127 would be sign-extended where char is signed, and digests
  // would differ between platforms.
  for (const char c : content) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

}  // namespace

std::string Add(std::string_view text) {
  const StoredDocument document(text);
  const PropertyReader record = document.Root();
  if (!record.IsRecord()) return std::string(text);
  const std::string content = Content(record);
  // {"a":1} becomes {"a":1,"Digest":"..."}, and an empty record gets the digest alone, without a
  // comma.
  return fmt::format("{{{}{}{}:{}}}", content, content.empty() ? "" : ",",
                     ToStoredText(std::string(PropertyName)), ToStoredText(DigestOf(content)));
}

void Check(PropertyReader value) {
  if (!value.IsRecord()) return;
  // A record without a digest runs through the loop and is accepted.
  for (std::size_t i = 0; i < value.PropertyCount(); ++i) {
    if (value.PropertyName(i) != PropertyName) continue;
    const PropertyReader digest = value.PropertyValue(i);
    // IsString comes first, so that a digest of another kind is reported as damage and not as a
    // wrong type.
    if (digest.IsString() && digest.ReadString() == DigestOf(Content(value))) return;
    throw StoreError("its digest does not match its content: the record is damaged");
  }
}

}  // namespace engine::RecordDigest
