#pragma once
#include "platform/Text.h"

namespace kelvo {

// Where the SQL installer puts its server; a second install under this name fails.
inline constexpr TextView kSqlInstance = u"SQLEXPRESS";

}  // namespace kelvo
