/*
 * Writes a grant's inclusive bounds as text: stored coins 50 to 150 read "50-149".
 */
#include "core/Economy.h"

namespace economy {

std::string RangeText(Grant grant) {
  if (grant.least == grant.most) return std::to_string(grant.least);
  return std::to_string(grant.least) + "-" + std::to_string(grant.most);
}

}  // namespace economy
