#pragma once
// The words of a scenario line and the values written in them: numbers,
// booleans, colours, dialog buttons, indexed property names. Anything that
// is not what a step needs fails the step with a message saying so.

#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Platform.h"

namespace scenario {

// A failed step: the message says what was expected and what was found.
struct StepFailure {
    std::string message;
};
[[noreturn]] void fail(const std::string& message);

// Splits one line into words: blanks separate them, a word in double quotes
// may hold blanks and the escapes \" \\ \n \r \t. Throws std::runtime_error
// on an unterminated quote.
std::vector<std::string> splitWords(const std::string& line);

// A text as a scenario writes it: quoted, with its escapes.
std::string shown(const std::string& text);

double parseNumber(const std::string& word);
int parseInt(const std::string& word);
bool parseBool(const std::string& word);
ui::Color parseColor(const std::string& word);  // 0xAARRGGBB

std::string numberText(double value);
std::string colorText(ui::Color color);
std::string boolText(bool value);

// Dialog buttons by their names in scenarios (Yes, No, OK, Cancel, ...).
ui::DialogButton parseButton(const std::string& name);  // fails on an unknown name
bool isButtonName(const std::string& name);
std::string buttonName(ui::DialogButton button);
// A comma-separated list such as "Yes,No,Cancel".
std::vector<ui::DialogButton> parseButtons(const std::string& word);
std::string buttonsText(const std::vector<ui::DialogButton>& buttons);
std::string typeName(ui::DialogType type);

// A property with its index arguments, such as Cell[3,1] or Line[2].
struct PropertyName {
    std::string base;
    std::vector<int> args;
};
PropertyName parseProperty(const std::string& text);

}  // namespace scenario
