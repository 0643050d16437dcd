// Finds the rows of a table by the value of one field.
#pragma once

#include <map>
#include <vector>

namespace Core {

// Valid for as long as the rows stay as they are.
template <class T, class TKey>
class IndexField {
 public:
  IndexField(std::vector<T>& records, TKey T::*field) {
    for (T& record : records) _rows[record.*field].push_back(&record);
  }

  // The first row with that key; null when there is none.
  T* First(const TKey& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? nullptr : found->second.front();
  }
  // In file order.
  std::vector<T*> All(const TKey& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::vector<T*>() : found->second;
  }

 private:
  std::map<TKey, std::vector<T*>> _rows;
};

}  // namespace Core
