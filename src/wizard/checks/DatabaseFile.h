#pragma once
// What makes a file in the database folder a database's own: the SQL installer will not place
// an instance's files over one.
#include "platform/Text.h"

namespace kelvo {

// A data file (".mdf") or a log file (".ldf"), in any case, with a name before the extension or
// not; the whole name counts, so "x.mdf.bak" and "x.mdfx" are none.
bool IsDatabaseFileName(TextView name);

}  // namespace kelvo
