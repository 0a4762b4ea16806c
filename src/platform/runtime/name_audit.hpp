#pragma once
// The name audit of test builds: every instance name that a live clip is asked for, and whether
// any such lookup found it. A lookup that finds nothing is no fault on its own (a child that is
// there on some frames only), but a name asked for and never found over the whole test suite is
// a typo. In builds with FISHFARM_NAME_AUDIT, a process whose environment names a folder in
// FISHFARM_NAME_AUDIT_DIR keeps the record and appends it to a file of its own there when it
// ends; tests/name_audit.cmake reads those files at the end of a test run. Other processes keep
// nothing, and other builds have no record at all: noteLookup is empty and inlined away.
#include <string_view>

namespace ff {

#if FISHFARM_NAME_AUDIT
void noteLookup(std::string_view name, bool found);
#else
inline void noteLookup(std::string_view, bool) {}
#endif

}  // namespace ff
