#pragma once
// The names of the files the program writes: a name made of an app's name,
// and the ending a chooser's type asks for.

#include <string>
#include <string_view>

namespace files {

// The app's name with the ending (".pdf", ".appbewertung"): the characters
// / \ : * ? " < > | and control characters become "_", so that the name is
// a file name on every desktop; an empty name gives "App".
std::string fileNameFor(std::string_view appName, std::string_view ending);

// Whether the name ends with the ending, letter case aside (".CSV" too).
bool hasEnding(std::string_view name, std::string_view ending);

// The path as chosen, with the ending added where the user typed a name
// without it.
std::string withEnding(std::string path, std::string_view ending);

}  // namespace files
