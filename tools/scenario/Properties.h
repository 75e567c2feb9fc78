#pragma once
// expect NAME.PROP VALUE: the properties a scenario can compare, as one
// table of property name, the control kinds that have it, and its reader.

#include <string>

namespace scenario {

class Run;

// Compares the property target ("NAME.PROP" or "NAME.PROP[i,j]") with the
// value written in the scenario; fails the step when they differ.
void expectProperty(Run& run, const std::string& target, const std::string& expected);

}  // namespace scenario
