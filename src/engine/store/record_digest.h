// A digest of a stored record's content, kept as the record's last property. A reader that does not know it
// skips it as it skips any property it does not store, and a writer that does not know it leaves it out, so
// a record without one still reads. It tells a damaged record from one that merely reads as another.
#pragma once

#include <string>
#include <string_view>

#include "engine/store/property_reader.h"

namespace engine::RecordDigest {

inline constexpr char PropertyName[] = "Digest";

// The stored text of a record with its digest added. The text of any other value stays as it is.
std::string Add(std::string_view text);
// Throws a StoreError when the value is a record whose digest does not match its content.
void Check(PropertyReader value);

}  // namespace engine::RecordDigest
