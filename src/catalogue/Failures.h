#pragma once
// Failures as the user reads them: the sentence for each kind of
// ui::Failure, with the failing part's own words where they help.

#include <exception>
#include <string>

#include "catalogue/Language.h"
#include "ui/Failure.h"

namespace catalogue {

std::string describe(const ui::Failure& failure, Language language);

// The text the error report shows for an exception that escaped a handler:
// the sentence of a failure, the exception's own text for any other.
std::string describe(const std::exception& error, Language language);

}  // namespace catalogue
