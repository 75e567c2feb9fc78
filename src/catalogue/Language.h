#pragma once
// The interface language, and the one place that picks a text for it.

namespace catalogue {

enum class Language { German, English };

// The German of a text for German, its English otherwise.
template <class Text>
constexpr const Text& inLanguage(Language language, const Text& german, const Text& english) {
    return language == Language::German ? german : english;
}

}  // namespace catalogue
