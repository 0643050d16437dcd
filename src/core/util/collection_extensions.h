// Small generic operations on collections.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Core::CollectionExtensions {

// Takes a collection, or a pointer or optional that may hold one.
template <class Collection>
bool IsNullOrEmpty(const Collection& self) {
  if constexpr (requires { self.empty(); }) {
    return self.empty();
  } else {
    return !self || self->empty();
  }
}

template <class Collection, class T>
bool Contains(const Collection& self, const T& item) {
  return std::find(std::begin(self), std::end(self), item) != std::end(self);
}

// The value under `key`, which is stored first when there is none.
template <class Map>
typename Map::mapped_type& GetDefault(Map& self, const typename Map::key_type& key,
                                      const typename Map::mapped_type& defaultValue = {}) {
  return self.try_emplace(key, defaultValue).first->second;
}

// Resets `length` elements, by default all, from `startIndex` on.
template <class T>
void Clear(std::vector<T>& array, int startIndex = 0, std::optional<int> length = {}) {
  const int count = length.value_or(static_cast<int>(array.size()) - startIndex);
  for (int i = 0; i < count; ++i) array.at(startIndex + i) = T{};
}

// Copies `length` elements, by default the rest of `source`. A destination that is too short grows.
template <class T>
void Copy(const std::vector<T>& source, std::vector<T>& destination, int sourceIndex = 0,
          int destinationIndex = 0, std::optional<int> length = {}, bool eraseRemainder = false) {
  const int count = length.value_or(static_cast<int>(source.size()) - sourceIndex);
  const int end = destinationIndex + count;
  if (static_cast<int>(destination.size()) < end) destination.resize(end);
  for (int i = 0; i < count; ++i) destination.at(destinationIndex + i) = source.at(sourceIndex + i);
  if (eraseRemainder) Clear(destination, end);
}

// With `avoidClone`, a collection that is a hash set already is answered itself.
template <class Collection, class Set = std::unordered_set<typename Collection::value_type>>
std::shared_ptr<Set> ToHashSet(const std::shared_ptr<Collection>& self, bool allowNull = false,
                               [[maybe_unused]] bool avoidClone = false, bool nullAsEmpty = false) {
  if (allowNull && nullAsEmpty) throw std::invalid_argument("allowNull and nullAsEmpty cannot both be true.");
  if (!self && allowNull) return nullptr;
  if (!self && nullAsEmpty) return std::make_shared<Set>();
  if (!self) throw std::invalid_argument("ToHashSet needs a collection");
  if constexpr (std::is_same_v<Collection, Set>) {
    if (avoidClone) return self;
  }
  return std::make_shared<Set>(self->begin(), self->end());
}

// A lazy walk over a collection, which must outlive it, that skips the elements whose id it has met.
template <class Collection, class GetId>
class DistinctView {
  using Position = typename Collection::const_iterator;
  using Id = std::decay_t<std::invoke_result_t<GetId, const typename Collection::value_type&>>;

 public:
  struct Iterator {
    const DistinctView* View;
    Position At;
    std::unordered_set<Id> Seen;

    const auto& operator*() const { return *At; }
    bool operator==(const Position& position) const { return At == position; }
    Iterator& operator++() {
      Seen.insert(View->_getId(*At));
      while (At != View->end() && Seen.contains(View->_getId(*At))) ++At;
      return *this;
    }
  };

  DistinctView(const Collection& source, GetId getId) : _source(source), _getId(std::move(getId)) {}

  Iterator begin() const { return {this, _source.begin(), {}}; }
  Position end() const { return _source.end(); }

 private:
  const Collection& _source;
  GetId _getId;
};

template <class Collection, class GetId>
DistinctView<Collection, GetId> Distinct(const Collection& self, GetId getId) {
  return {self, std::move(getId)};
}

}  // namespace Core::CollectionExtensions
