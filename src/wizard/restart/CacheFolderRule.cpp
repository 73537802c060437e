#include "wizard/restart/CacheFolderRule.h"

#include <algorithm>
#include <array>

namespace kelvo {

namespace {

// SYSTEM, Administrators, TrustedInstaller; and the placeholders for the creator and the owner,
// which stand for an owner that is itself checked.
constexpr std::array<TextView, 5> kTrusted = {
    u"S-1-5-18", u"S-1-5-32-544", u"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464",
    u"S-1-3-0", u"S-1-3-4"};

// Writing data, appending or adding a folder, extended attributes, deleting children,
// attributes, deleting, changing the rights or the owner, and the generic forms that include
// them.
constexpr std::uint32_t kChangingRights = 0x0002 | 0x0004 | 0x0010 | 0x0040 | 0x0100 | 0x00010000 |
                                          0x00040000 | 0x00080000 | 0x10000000 | 0x40000000;

bool Trusted(TextView sid) {
  const Text upper = AsciiUpper(sid);
  return std::any_of(kTrusted.begin(), kTrusted.end(),
                     [&upper](TextView trusted) { return upper == trusted; });
}

Text HexRights(std::uint32_t rights) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  Text text = u"0x";
  for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(rights >> shift) & 0xF];
  return text;
}

}  // namespace

Text OthersMayChange(const ObjectSecurity& security) {
  if (!Trusted(security.owner)) return Concat({u"it is owned by ", security.owner});
  if (!security.hasList) return u"it has no access list: everybody may change it";
  for (const AccessEntry& entry : security.entries) {
    if (!entry.allows || entry.inheritOnly || Trusted(entry.sid)) continue;
    if ((entry.rights & kChangingRights) != 0) {
      return Concat({entry.sid, u" may change it (rights ", HexRights(entry.rights), u")"});
    }
  }
  return {};
}

}  // namespace kelvo
