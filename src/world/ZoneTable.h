#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "world/ZoneInfo.h"

// Zones keyed by zone number. Iterates in the order the zones were added (the order of the rows
// in the level text), so walking it is a plain pass over contiguous records with no allocation;
// the index makes lookups by number O(1).
class ZoneTable {
public:
  using const_iterator = std::vector<ZoneInfo>::const_iterator;

  void clear() {
    records_.clear();
    index_.clear();
  }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  bool contains(int zoneNumber) const { return index_.contains(zoneNumber); }

  // The zone under this number, or nullptr. The pointer stays valid until the next insert or clear.
  const ZoneInfo* find(int zoneNumber) const {
    auto it = index_.find(zoneNumber);
    return it == index_.end() ? nullptr : &records_[it->second];
  }

  // Adds the zone at the end; false (and the table unchanged) when its number is already present.
  bool insert(const ZoneInfo& zone) {
    if (contains(zone.zoneNumber)) return false;
    records_.push_back(zone);
    try {
      index_.emplace(zone.zoneNumber, records_.size() - 1);
    } catch (...) {
      records_.pop_back();  // keep records and index in step if the index cannot grow
      throw;
    }
    return true;
  }

  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

private:
  std::vector<ZoneInfo> records_;
  std::unordered_map<int, std::size_t> index_;
};
