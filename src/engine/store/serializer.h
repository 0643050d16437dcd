// Turns records into stored values and back, from one list of properties for each record type.
#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/store/property_reader.h"
#include "engine/store/property_writer.h"

namespace engine {

template <class Record, class Field>
struct Property {
  std::string_view Name;
  Field Record::*Member;
};
template <class Record, class Field>
Property(const char*, Field Record::*) -> Property<Record, Field>;

// A record type is made storable by listing its properties, in stored order:
//
//   template <>
//   struct engine::StoredLayout<Buoy> {
//     static constexpr std::tuple Properties{Property{"Name", &Buoy::Name}, Property{"Depth", &Buoy::Depth}};
//   };
//
// A field may be a bool, int32, int64, float, string, enumeration or record, or a vector or optional of
// these.
template <class T>
struct StoredLayout;

// Writes and reads one value of a type. Its specialisations below are the registry of serializers.
template <class T>
struct TypeSerializer;

template <class T>
struct RecordSerializer {
  static std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    ForEachProperty([&](const auto& property) { names.push_back(property.Name); });
    return names;
  }

  static void WriteObject(const T& record, PropertyWriter& writer) {
    writer.BeginRecord();
    ForEachProperty([&]<class Field>(const Property<T, Field>& property) {
      writer.BeginProperty(property.Name);
      TypeSerializer<Field>::Write(record.*property.Member, writer);
    });
    writer.EndRecord();
  }

  static T ReadObject(PropertyReader reader) {
    T record{};
    ReadObject(reader, record);
    return record;
  }

  // Skips unknown names, and leaves the members whose properties are absent as they are.
  static void ReadObject(PropertyReader reader, T& record) {
    for (std::size_t i = 0, count = reader.PropertyCount(); i < count; ++i) {
      const std::string_view name = reader.PropertyName(i);
      ForEachProperty([&](const auto& property) {
        if (property.Name == name) ReadMember(name, reader.PropertyValue(i), record.*property.Member);
      });
    }
  }

 private:
  template <class Visit>
  static void ForEachProperty(Visit visit) {
    std::apply([&](const auto&... property) { (visit(property), ...); }, StoredLayout<T>::Properties);
  }

  template <class Field>
  static void ReadMember(std::string_view name, PropertyReader value, Field& member) {
    // A member that cannot be absent has nothing to take from a stored null.
    if (std::is_base_of_v<RecordSerializer<Field>, TypeSerializer<Field>> && value.IsNull()) return;
    try {
      member = TypeSerializer<Field>::Read(value);
    } catch (const StoreError& failure) {
      throw StoreError(std::string(name) + ": " + failure.what());
    }
  }
};

template <class T>
struct ArraySerializer {
  static void Write(const std::vector<T>& items, PropertyWriter& writer) {
    writer.BeginArray();
    for (const T& item : items) TypeSerializer<T>::Write(item, writer);
    writer.EndArray();
  }
  static std::vector<T> Read(PropertyReader reader) {
    std::vector<T> items;
    const std::size_t count = reader.IsNull() ? 0 : reader.ItemCount();
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) items.push_back(TypeSerializer<T>::Read(reader.Item(i)));
    return items;
  }
};

template <class T>
struct TypeSerializer : RecordSerializer<T> {
  static void Write(const T& record, PropertyWriter& writer) {
    RecordSerializer<T>::WriteObject(record, writer);
  }
  static T Read(PropertyReader reader) { return RecordSerializer<T>::ReadObject(reader); }
};

template <class T>
struct TypeSerializer<std::vector<T>> : ArraySerializer<T> {};

// Whether a stored record without any property stands for none. Where the record's parameterless constructor
// gives it values of its own, an empty record stands for those.
template <class T>
inline constexpr bool IsEmptyRecordAbsent = true;

template <class T>
struct TypeSerializer<std::optional<T>> {
  static void Write(const std::optional<T>& value, PropertyWriter& writer) {
    value ? TypeSerializer<T>::Write(*value, writer) : writer.WriteNull();
  }
  static std::optional<T> Read(PropertyReader reader) {
    if (reader.IsNull() || (IsEmptyRecordAbsent<T> && reader.IsEmptyRecord())) return std::nullopt;
    return TypeSerializer<T>::Read(reader);
  }
};

template <class T>
requires std::is_enum_v<T> || std::is_same_v<T, std::int32_t>
struct TypeSerializer<T> {
  static void Write(T value, PropertyWriter& writer) {
    writer.WriteInteger(static_cast<std::int32_t>(value));
  }
  static T Read(PropertyReader reader) { return static_cast<T>(reader.ReadInt()); }
};

template <>
struct TypeSerializer<std::int64_t> {
  static void Write(std::int64_t value, PropertyWriter& writer) { writer.WriteInteger(value); }
  static std::int64_t Read(PropertyReader reader) { return reader.ReadLong(); }
};

template <>
struct TypeSerializer<float> {
  static void Write(float value, PropertyWriter& writer) { writer.WriteFloat(value); }
  static float Read(PropertyReader reader) { return reader.ReadFloat(); }
};

template <>
struct TypeSerializer<bool> {
  static void Write(bool value, PropertyWriter& writer) { writer.WriteBool(value); }
  static bool Read(PropertyReader reader) { return reader.ReadBool(); }
};

template <>
struct TypeSerializer<std::string> {
  static void Write(const std::string& value, PropertyWriter& writer) { writer.WriteString(value); }
  static std::string Read(PropertyReader reader) { return reader.IsNull() ? "" : reader.ReadString(); }
};

// The value as JSON text.
template <class T>
std::string ToStoredText(const T& value) {
  PropertyWriter writer;
  TypeSerializer<T>::Write(value, writer);
  return writer.Text();
}

// Throws a StoreError when the value is of another shape than T.
template <class T>
std::optional<T> ReadStored(PropertyReader reader) {
  return TypeSerializer<std::optional<T>>::Read(reader);
}

}  // namespace engine
