#pragma once
// The texts that repeat on many controls of the editor, and the alignment of
// the question labels.

#include <string>

#include "ui/Controls.h"

namespace catalogue {

// Questions longer than this many UTF-16 code units start at the top of
// their label; shorter ones are centred.
inline constexpr std::size_t kLongQuestion = 120;

// Sets the yes/no choices of the five platform rows, the weight and rating
// captions and the percent signs of every criterion row, then aligns the
// question labels of slots 1 to 8.
void labelsanpassen(ui::Controls& c, const std::string& yes, const std::string& no, const std::string& weight,
                    const std::string& rating, const std::string& percent);

// Long questions top, others (the empty text too) centred; slots 1 to 8.
void alignQuestions(ui::Controls& c);

}  // namespace catalogue
