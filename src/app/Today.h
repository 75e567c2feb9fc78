#pragma once
// The local calendar day: it names the day's backup and dates the reports.

#include <ctime>

namespace app {

std::tm today();

}  // namespace app
