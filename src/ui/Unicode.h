#pragma once
// Letter case and the order of texts as readers expect them, by the rules
// and data of Unicode (ICU). The other text rules, those that count and
// order by UTF-16 code units, are in Text.h.

#include <memory>
#include <string>
#include <string_view>

namespace ui {

// The text by full Unicode case folding, composed before and after, so that
// any two spellings that differ only in letter case come out the same: "ß",
// "ẞ", "SS" and "ss" all as "ss", "Größen" and "GRÖSSEN" as "grössen", an
// umlaut typed as a letter and a combining mark as the one character.
std::string foldCase(std::string_view text);

// The order of texts in which readers of a language look things up: letter
// case ignored, umlauts and accents beside their base letters (after them
// when nothing else differs), numbers by their value ("zahl 9" before
// "zahl 10").
class Collation {
public:
    // The collation of a language by its code ("de", "en"); made once per
    // language and kept.
    static const Collation& of(std::string_view language);

    // <0, 0 or >0 as a sorts before, with or after b.
    int compare(std::string_view a, std::string_view b) const;
    // A key whose byte order is the collation order of the texts: sorting
    // many texts, each key is made once.
    std::string key(std::string_view text) const;

    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

private:
    explicit Collation(const std::string& language);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
